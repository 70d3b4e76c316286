// The generated tree with names, dates and places that the report benchmarks run over: 3 000
// surnames, 500 first names and places spread over the persons, a birth date for each and a date for
// each relation.
#pragma once

#include "Gezinsboom.h"

#include <vector>

namespace nsNaamboom {
inline bool vul(ClsDatabase &db, quint32 aantal) {
    std::vector<quint32> achternamen, voornamen, plaatsen;
    for (quint32 i = 0; i < 3000; ++i)
        achternamen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Achternaam%1").arg(i * 7919 % 100003), true));
    for (quint32 i = 0; i < 500; ++i) {
        voornamen.push_back(db.voornamen.schrijfTekstrecord(QStringLiteral("Voornaam%1").arg(i), true));
        plaatsen.push_back(db.plaatsen.schrijfTekstrecord(QStringLiteral("Plaats%1").arg(i), true));
    }
    return nsGezinsboom::vul(
        db, aantal,
        [&](ClsPersoonRecord &r) {
            const quint32 toeval = r.id * 2654435761u;
            r.achternaam = achternamen[(toeval >> 8) % achternamen.size()];
            r.voornamen = voornamen[(toeval >> 4) % voornamen.size()];
            r.geboortePlaats = plaatsen[(toeval >> 12) % plaatsen.size()];
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + (toeval >> 3) % 12, 1700 + (toeval >> 5) % 250);
        },
        [](ClsRelatieRecord &relatie, quint32 p) { relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 1 + p % 12, 1750); });
}
} // namespace nsNaamboom
