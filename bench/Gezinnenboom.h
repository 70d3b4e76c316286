// A generated tree of couples and their children for the benchmarks: persons 2c + 1 and 2c + 2 are
// couple c with relation id c + 1, and every person past the first couple is a child of couple
// (p - 1) / 4. Everything goes in with bulk adds.
#pragma once

#include "database/ClsDatabase.h"

#include <functional>
#include <vector>

namespace nsGezinnenboom {

inline ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, quint32 relatieId) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = ander;
    k.KoppelingRol = rol;
    k.relatieId = relatieId;
    return k;
}

// Persons 1 to `personen` with id, sex (p % 2) and record number, further fields by `vulPersoon`;
// each couple's relation filled further by `vulRelatie` (given the couple's second person).
inline bool vul(ClsDatabase &db, quint32 personen, const std::function<void(ClsPersoonRecord &)> &vulPersoon,
                const std::function<void(ClsRelatieRecord &, quint32)> &vulRelatie) {
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    for (quint32 p = 1; p <= personen; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.geslacht = p % 2;
        r.recordnummer = p - 1;
        vulPersoon(r);
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true))
            return false;
        if (p % 2 == 0) {
            const quint32 relatieId = p / 2;
            ClsRelatieRecord relatie(relatieId);
            relatie.persoon1 = p - 1;
            relatie.persoon2 = p;
            vulRelatie(relatie, p);
            ClsRelatieIndexRecord ingang(relatieId);
            ingang.recordnummer = db.relaties.aantalRecords();
            if (!db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(relatie, true))
                return false;
            relatieIngangen.push_back(ingang);
            links.push_back(link(p - 1, p, 1, relatieId));
            links.push_back(link(p, p - 1, 1, relatieId));
        }
        if (p > 2) {
            const quint32 gezin = (p - 1) / 4;
            for (const quint32 ouder : {2 * gezin + 1, 2 * gezin + 2}) {
                links.push_back(link(ouder, p, 3, gezin + 1));
                links.push_back(link(p, ouder, 2, gezin + 1));
            }
        }
    }
    return db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
           db.vulPersonenlijst();
}

} // namespace nsGezinnenboom
