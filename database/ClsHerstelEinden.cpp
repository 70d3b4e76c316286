/*
 * Answers, by kind, whether the record a link points to exists; a group missing from the index
 * gets its joins deleted on the spot, so the answer for a group is true either way.
 */
#include "database/ClsHerstelEinden.h"

#include "database/ClsDatabase.h"

#include <algorithm>

namespace {
constexpr qint32 persoon = 1, feit = 4, materiaal = 5, groep = 6;
}

bool ClsHerstelEinden::bestaatGekoppeldRecord(qint32 soort, quint32 id) {
    switch (soort) {
    case persoon:
        return id != 0 && m_db.personenlijst.bevatId(id);
    case feit:
        return m_db.feitenlijst.bevatId(id);
    case materiaal:
        return m_db.materiaallijst.bevatId(id);
    case groep:
        if (m_db.groepIndex.zoekPositie(ClsIndexRecord(id, 0)) < 0) {
            m_db.groepkoppelingen.wijzigRecords([&](std::vector<ClsGroepJoinRecord> &records) {
                std::erase_if(records, [&](const ClsGroepJoinRecord &j) {
                    // The id counts only together with its kind, since group 12 and person 12 are
                    // different records.
                    return (j.id1 == id && j.soort1 == groep) || (j.id2 == id && j.soort2 == groep);
                });
                std::sort(records.begin(), records.end(), ClsJoinRecordVergelijk{});
            });
            m_db.groepkoppelingen.schrijfIndex(false);
        }
        return true;
    default:
        return true;
    }
}
