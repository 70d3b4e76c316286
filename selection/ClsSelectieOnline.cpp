// The rules on the counters of a person's stored online match.
#include "selection/ClsSelectie.h"

#include "database/ClsPersoon.h"

bool ClsSelectie::evalueerOnlineTellers(bool heeftMatch, const OnlineTellers &tellers, qint32 veld,
                                        qint32 operatorCode, qint32 getal) {
    if (!heeftMatch || veld < 504 || veld > 515)
        return false;
    return vergelijkGetal(tellers[size_t(veld - 504)], getal, operatorCode);
}

bool ClsSelectie::evalueerOnlineZoekresultaat(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    // The tree's store of online matches is not part of this program yet: every person counts as
    // never matched, which satisfies no online field.
    (void)persoon;
    return evalueerOnlineTellers(false, {}, regel.veld, regel.operatorCode, regel.getal);
}
