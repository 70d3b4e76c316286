// The descendant number of a person element.
#include "templates/ClsSjabloonPersoonData.h"

// Joins generation and branches up to the first zero, unless nummerTekst is set: generation 3 with
// 1, 12, 0 gives 003.01.12.
QString ClsSjabloonPersoonData::afstammingsnummerTekst() const {
    if (!nummerTekst.isEmpty())
        return nummerTekst;
    QString t = QString::asprintf("%03d", generatie);
    for (qint32 i = 0; i < qMin<qint32>(takkenCapaciteit, qint32(takken.size())) && takken[size_t(i)] != 0; ++i)
        t += QString::asprintf(".%02d", int(takken[size_t(i)]));
    return t;
}
