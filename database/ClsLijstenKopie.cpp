// Taking the copy of the lists that a collection on another thread reads.
#include "database/ClsLijstenKopie.h"

#include "database/ClsDatabase.h"

ClsLijstenKopie ClsLijstenKopie::van(ClsDatabase &db) {
    ClsLijstenKopie kopie;
    kopie.personen.reserve(db.personenlijst.aantal());
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        kopie.personen.push_back(db.personenlijst[i]->record);
    kopie.feiten.reserve(db.feitenlijst.aantal());
    for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i)
        kopie.feiten.push_back(*db.feitenlijst[i]);
    kopie.materialen.reserve(db.materiaallijst.aantal());
    for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i)
        kopie.materialen.push_back({db.materiaallijst[i]->pad, db.materiaallijst[i]->omschrijving});
    db.aantekeningNodes.verzamelTekstIds(kopie.aantekeningen);
    return kopie;
}
