// The check benchmarks' tree: 100 000 persons of the generated families with names, birth and
// death dates, so that the per-person rules and the duplicate search find things to report.
#pragma once

#include "Gezinsboom.h"

#include <cmath>
#include <vector>

namespace nsControleboom {
constexpr quint32 personen = 100'000;

// The generated couples and children (about 8 generations); 2000 surnames and 100 first names (50
// persons a surname, runs of one initial of about 4); birth dates, and death dates for two persons in three.
inline bool vul(ClsDatabase &db) {
    std::vector<quint32> achternamen, voornamen;
    for (int i = 0; i < 2000; ++i)
        achternamen.push_back(db.achternamen.schrijfTekstrecord("Achternaam" + QString::number(i), true));
    for (int i = 0; i < 100; ++i)
        voornamen.push_back(
            db.voornamen.schrijfTekstrecord(QChar('A' + i % 26) + QString("naam%1").arg(i), true));
    const auto jaarVan = [](quint32 p) { return 1500 + int(25 * std::log2(double(p) + 1)); };
    return nsGezinsboom::vul(
        db, personen,
        [&](ClsPersoonRecord &r) {
            const quint32 p = r.id;
            r.achternaam = achternamen[(p * 7) % achternamen.size()];
            r.voornamen = voornamen[(p * 13) % voornamen.size()];
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, jaarVan(p));
            if (p % 3 != 0)
                r.overlijdensDatum =
                    ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, jaarVan(p) + 40 + int(p % 50));
        },
        [&](ClsRelatieRecord &relatie, quint32 p) {
            relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, jaarVan(p) + 22);
        });
}
} // namespace nsControleboom
