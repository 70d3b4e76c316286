// The reads of the plausibility checks that go beyond the plain record readers.
#include "genealogy/nsControleBronnen.h"

#include "genealogy/nsPersoonOmschrijving.h"

namespace nsControleBronnen {

// Gives the checks their view of the database, with id 0 as the sign for no person. A person taken
// by neemPersoon can go straight to omschrijving, which answers id 0 with an empty text.
ClsPersoon neemPersoon(ClsDatabase &db, quint32 id) {
    ClsPersoon persoon = db.geefPersoon(id);
    // The publication test may clear the copy, so a caller tests recordId() on the result even for
    // an id that exists.
    if (persoon.recordId() != 0)
        db.magPubliceren(persoon, true);
    return persoon;
}

QString omschrijving(ClsDatabase &db, const ClsPersoon &persoon) {
    if (persoon.recordId() == 0)
        return {};
    return maakPersoonOmschrijving(db, persoon, false, false);
}

qint32 geboortejaar(ClsDatabase &db, const ClsPersoon &persoon) {
    return db.geboortejaar(persoon);
}

ClsDatum datumVanGebeurtenis(ClsDatabase &db, const ClsPersoonKoppeling &getuige) {
    return db.datumVanGebeurtenis(getuige.persoon, getuige.rol(), getuige.koppeling.Koppelingsoort,
                                  getuige.koppeling.relatieId);
}

std::vector<quint32> materiaalpaden(ClsDatabase &db, quint32 persoonId) {
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(persoonId, 1, joins);
    std::vector<quint32> paden;
    for (const ClsMateriaalJoinRecord &join : joins) {
        const ClsMateriaalRecord *materiaal = db.materiaallijst.zoekOpId(join.id2);
        // A missing record still adds an entry, so the result is as long as the joins. Two zeros
        // are therefore two missing records, not a repeated path.
        paden.push_back(materiaal ? materiaal->pad : 0);
    }
    return paden;
}

} // namespace nsControleBronnen
