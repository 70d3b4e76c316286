// The current person's media rows: selecting one, and its link's description and publish flag.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsMateriaalOpdrachten.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"

namespace {
// With kSoortMateriaal this forms the key of a link: media id, media kind, person id, person kind.
constexpr qint32 kSoortPersoon = 1;
constexpr qint32 kSoortMateriaal = 5;
} // namespace

// Outside the list it gives the shared empty row, never a null. Callers compare the address with
// legeMateriaalRij to find out that nothing is selected, and must do so before they write to the
// row.
ClsMateriaalHoofdvenster &ClsPersoonHoofdvenster::geefMateriaalRij(qint32 index) {
    return index >= 0 && index < qint32(materiaal.size()) ? materiaal[std::size_t(index)] : legeMateriaalRij;
}

ClsMateriaalHoofdvenster &ClsPersoonHoofdvenster::geselecteerdMateriaal() {
    return geefMateriaalRij(geselecteerdMateriaalIndex);
}

// Brings the index within the list and returns the one now in force: with three rows 7 becomes 2
// and -1 becomes 0.
qint32 ClsPersoonHoofdvenster::selecteerMateriaal(qint32 index) {
    // An empty list would give std::clamp an upper bound of -1, below its lower bound, which it
    // doesn't allow.
    if (materiaal.empty())
        return geselecteerdMateriaalIndex;
    geselecteerdMateriaalIndex = std::clamp(index, 0, qint32(materiaal.size()) - 1);
    return geselecteerdMateriaalIndex;
}

// Id 0 means that no row is selected. The range test is repeated here because
// geselecteerdMateriaal isn't const.
quint32 ClsPersoonHoofdvenster::geselecteerdMateriaalId() const {
    const qint32 i = geselecteerdMateriaalIndex;
    return i >= 0 && i < qint32(materiaal.size()) ? materiaal[std::size_t(i)].id : 0;
}

ClsMateriaalJoinRecord ClsPersoonHoofdvenster::materiaalKoppeling(const ClsMateriaalHoofdvenster &rij,
                                                                  quint32 eigenaar) const {
    return nsMateriaalOpdrachten::koppelingVan(rij, eigenaar);
}

// Looks the link up in the join file, so that the callers show what is stored and not what the row
// holds. The result is null when there is no such link, and the caller doesn't own it.
const ClsMateriaalJoinRecord *ClsPersoonHoofdvenster::opgeslagenKoppeling(const ClsMateriaalHoofdvenster &rij) const {
    const ClsMateriaalJoinbestand &joins = actieveDatabase.load()->materiaalkoppelingen;
    const qint32 positie =
        joins.zoekPositie(ClsMateriaalJoinRecord(rij.id, kSoortMateriaal, persoon.recordId(), kSoortPersoon));
    return positie >= 0 ? joins.geefRecord(quint32(positie)) : nullptr;
}

// With zetten 0 it only reads. It doesn't look at persoonVerborgen itself; veldwaarde passes 0 for
// a hidden person.
QString ClsPersoonHoofdvenster::materiaalTitel(quint8 zetten, const QString &waarde) {
    ClsMateriaalHoofdvenster &rij = geselecteerdMateriaal();
    if (&rij == &legeMateriaalRij)
        return {};
    ClsDatabase &db = *actieveDatabase.load();
    if (zetten != 0) {
        ClsMateriaalJoinRecord k = materiaalKoppeling(rij, persoon.recordId());
        // The text is stored first, because the link keeps only the id of the text.
        k.beschrijvingTekstId = qint32(db.materiaalteksten.bewaarTekstrecord(0, waarde, true));
        db.materiaalkoppelingen.wijzigJoinrecord(k);
        std::vector<ClsMateriaalJoinRecord> koppelingen;
        // Searched after the link was written, so that the one record found already carries the
        // new text id.
        db.materiaalkoppelingen.zoekJoinrecords(rij.id, kSoortMateriaal, koppelingen);
        // Linked to this person only: the media's own description follows the link's.
        if (koppelingen.size() == 1) {
            // A media item linked to two persons keeps its own description, and only this person's
            // link gets the new text.
            rij.omschrijving = quint32(koppelingen.front().beschrijvingTekstId);
            db.wijzigMateriaal(rij);
            const qint32 venster = qint32(eVenstersoort::Materiaal);
            // Only a media window that is open needs to show the new description.
            if (nsKwendel::openVensters.zoek(venster))
                nsKwendel::openVensters.ververs(venster);
        }
    }
    const ClsMateriaalJoinRecord *opgeslagen = opgeslagenKoppeling(rij);
    return opgeslagen ? db.materiaalteksten.geefTekst(quint32(opgeslagen->beschrijvingTekstId)) : QString();
}

bool ClsPersoonHoofdvenster::eigenschapMateriaal(quint8 zetten, quint8 waarde) {
    if (&geselecteerdMateriaal() == &legeMateriaalRij)
        return false;
    if (zetten != 0 && !persoonVerborgen) {
        ClsDatabase &db = *actieveDatabase.load();
        // The hook may be unset, which counts as Shift not being pressed. With Shift the value
        // goes to all the media rows of the person, otherwise to the selected one.
        const bool alle = nsGenealogieHaken::shiftIngedrukt && nsGenealogieHaken::shiftIngedrukt();
        for (qint32 i = 0; i < qint32(materiaal.size()); ++i) {
            if (!alle && i != geselecteerdMateriaalIndex)
                continue;
            ClsMateriaalJoinRecord k = materiaalKoppeling(materiaal[std::size_t(i)], persoon.recordId());
            k.publiceren = waarde;
            db.materiaalkoppelingen.wijzigJoinrecord(k);
        }
    }
    // Read back for the selected row, also when all the rows were changed. A row without a stored
    // link counts as not published.
    const ClsMateriaalJoinRecord *opgeslagen = opgeslagenKoppeling(geselecteerdMateriaal());
    return opgeslagen && opgeslagen->publiceren != 0;
}
