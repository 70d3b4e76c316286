// The media row: one media file as an owner shows it, with the fields of its link to that owner.
#pragma once

#include "storage/ClsMateriaalRecord.h"

// In memory only. The media record's six fields, but `omschrijving` and `publiceren` are those of the
// link; then the link's position in the owner's media strip, its event keyword id and the id of the
// record that event belongs to.
struct ClsMateriaalHoofdvenster : ClsMateriaalRecord {
    quint32 positie = 0;
    qint32 gebeurtenis = 0;
    quint32 gebeurtenisId = 0;

    explicit ClsMateriaalHoofdvenster(quint32 id = 0) : ClsMateriaalRecord(id) {}
    bool operator==(const ClsMateriaalHoofdvenster &) const = default;

    // Whether the link's event belongs to the birth tab (birth, its registration, baptism), the
    // death tab (death, its registration, disposal) or the relation tab (a relation's events).
    static bool isGeboorteMateriaal(const ClsMateriaalHoofdvenster &rij) {
        return rij.gebeurtenis == 589 || rij.gebeurtenis == 590 || rij.gebeurtenis == 15;
    }
    static bool isOverlijdenMateriaal(const ClsMateriaalHoofdvenster &rij) {
        return rij.gebeurtenis == 591 || rij.gebeurtenis == 592 || rij.gebeurtenis == 73;
    }
    static bool isRelatieMateriaal(const ClsMateriaalHoofdvenster &rij) {
        return rij.gebeurtenis == 123 || rij.gebeurtenis == 130 || rij.gebeurtenis == 277 || rij.gebeurtenis == 278;
    }
};
