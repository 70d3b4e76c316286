// Taking the copy of the lists that a collection on another thread reads.
#include "database/ClsLijstenKopie.h"

#include "database/ClsDatabase.h"

// Taken on the main thread right after a tree is shown: each list is walked once under its lock, in
// the id order, so that an order still waiting (the media's, sorted at its first use) stays waiting.
// What the collection finds does not depend on the order.
ClsLijstenKopie ClsLijstenKopie::van(ClsDatabase &db) {
    ClsLijstenKopie kopie;
    kopie.personen.reserve(db.personenlijst.aantal());
    db.personenlijst.voorElkOpId([&](const ClsPersoon &p) { kopie.personen.push_back(p.record); });
    kopie.feiten.reserve(db.feitenlijst.aantal());
    db.feitenlijst.voorElkOpId([&](const ClsFeitRecord &f) { kopie.feiten.push_back(f); });
    kopie.materialen.reserve(db.materiaallijst.aantal());
    db.materiaallijst.voorElkOpId(
        [&](const ClsMateriaalRecord &m) { kopie.materialen.push_back({m.pad, m.omschrijving}); });
    db.aantekeningNodes.verzamelTekstIds(kopie.aantekeningen);
    return kopie;
}
