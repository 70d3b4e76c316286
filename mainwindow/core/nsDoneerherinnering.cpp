// The donate reminder's weekly rule.
#include "mainwindow/core/nsDoneerherinnering.h"

bool nsDoneerherinnering::bepaal(qint32 &bewaardeDatum, const ClsDatum &vandaag) {
    if (bewaardeDatum == 0) {
        bewaardeDatum = qint32(vandaag.waarde());
        return false;
    }
    // The limit itself does not remind yet: with 1 March kept the limit is 8 March, which answers
    // false, and 9 March is the first day to answer true.
    ClsDatum grens = ClsDatum::vanWaarde(quint32(bewaardeDatum));
    grens.telDagenOp(7);
    if (vandaag.vergelijk(grens) <= 0)
        return false;
    bewaardeDatum = qint32(vandaag.waarde());
    return true;
}
