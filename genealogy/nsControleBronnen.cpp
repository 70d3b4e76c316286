// The reads of the plausibility checks that go beyond the plain record readers.
#include "genealogy/nsControleBronnen.h"

namespace nsControleBronnen {

// The checks take every person through the publication test with clearing; in the privacy modes the
// checks run in (1 and 2) that test lets every person through unchanged.
ClsPersoon neemPersoon(ClsDatabase &db, quint32 id) {
    return db.geefPersoon(id);
}

QString omschrijving(ClsDatabase &db, const ClsPersoon &persoon) {
    if (persoon.recordId() == 0)
        return {};
    return db.naamVanPersoon(persoon, 0, false);
}

qint32 geboortejaar(ClsDatabase &, const ClsPersoon &persoon) {
    return persoon.geboortedatumOfVervanger().jaarAlsGetal();
}

ClsDatum datumVanGebeurtenis(ClsDatabase &db, const ClsPersoonKoppeling &getuige) {
    return getuige.gebeurtenisdatum(db);
}

std::vector<quint32> materiaalpaden(ClsDatabase &db, quint32 persoonId) {
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(persoonId, 1, joins);
    std::vector<quint32> paden;
    for (const ClsMateriaalJoinRecord &join : joins) {
        const ClsMateriaalRecord *materiaal = db.materiaallijst.zoekOpId(join.id2);
        paden.push_back(materiaal ? materiaal->pad : 0);
    }
    return paden;
}

} // namespace nsControleBronnen
