// Three questions about one person: a note anywhere on it, the date of a witnessed event, the colour
// of its match badge.
#include "database/ClsDatabase.h"

#include <algorithm>

// Answers each question from the person's own record where that suffices and reads partners, facts
// or other records only where it does not. A person with id 0 gets a fixed answer at once. The
// date question puts the partner through the privacy test, and that test in turn asks for these
// dates when it estimates a birth year from witnessed events.
bool ClsDatabase::heeftNotitie(const ClsPersoon &persoon) {
    const ClsPersoonRecord &r = persoon.record;
    if (r.id == 0)
        return false;
    if (r.notitie != 0 || r.geboorteNotitie != 0 || r.overlijdensNotitie != 0 || r.toestemmingNotitie != 0)
        return true;
    // Links come before facts, so that a note on a partner link saves reading the facts.
    const ClsPersoonKoppelingen partners = geefGekoppeldePersonen(r.id, 1, 0);
    if (std::any_of(partners.begin(), partners.end(), [](const ClsPersoonKoppeling &k) { return k.notitie != 0; }))
        return true;
    std::vector<ClsFeitRecord> feiten;
    leesFeiten(r.id, 1, feiten, -1, true);
    return std::any_of(feiten.begin(), feiten.end(), [](const ClsFeitRecord &f) { return f.notitie != 0; });
}

// The code picks the event and soort the variant; relatieId counts only for 13 and 14. Unknown
// combinations give an empty date.
ClsDatum ClsDatabase::datumVanGebeurtenis(const ClsPersoon &persoon, qint32 code, qint32 soort, quint32 relatieId) {
    const ClsPersoonRecord &r = persoon.record;
    if (r.id == 0)
        return {};
    switch (code) {
    case 13:
    case 14: {
        const ClsPersoonKoppelingen partners =
            geefGekoppeldePersonen(r.id, 1, r.heeftVlag(ePersoonVlag::PartnersHandmatig));
        const auto partner = std::find_if(partners.begin(), partners.end(), [relatieId](const ClsPersoonKoppeling &k) {
            return k.koppeling.relatieId == relatieId;
        });
        if (partner == partners.end())
            return {};
        // Tested on a copy, so masking leaves the listed partner alone; an excluded partner comes
        // back emptied, and the date is then withheld.
        ClsPersoon getoetst = geefPersoon(partner->koppeling.anderePersoon);
        magPubliceren(getoetst, true);
        if (getoetst.recordId() == 0)
            return {};
        ClsRelatieRecord relatie;
        relatie.persoon1 = r.id;
        relatie.persoon2 = partner->koppeling.anderePersoon;
        leesRelatie(relatieId, relatie, true);
        // Only the church date comes from the relation record; the other date is already on the
        // partner link.
        return soort == 1 ? relatie.kerkelijkDatum : partner->begindatum;
    }
    case 15:
        if (soort == 0) {
            ClsGeboorteRecord geboorte;
            leesGeboorte(persoon, geboorte);
            return ClsDatum::vanWaarde(geboorte.aangifteDatum);
        }
        return soort == 1 ? r.doopDatum : ClsDatum();
    case 16:
        if (soort == 0) {
            ClsOverlijdenRecord overlijden;
            leesOverlijden(persoon, overlijden);
            return ClsDatum::vanWaarde(overlijden.aangifteDatum);
        }
        return soort == 1 ? r.begrafenisDatum : ClsDatum();
    default:
        return {};
    }
}

QString ClsDatabase::kleurLijstregel(const ClsPersoon &persoon) {
    if (persoon.recordId() == 0)
        return QStringLiteral("FFFFFF");
    // The queue goes before the count: a queued person with 3 matches still gets #C0DCC0.
    if (positieInMatchWachtrij(persoon.recordId()) != 0)
        return QStringLiteral("#C0DCC0");
    return persoon.record.aantalMatches != 0 ? QStringLiteral("#00CF00") : QStringLiteral("#C0DCC0");
}
