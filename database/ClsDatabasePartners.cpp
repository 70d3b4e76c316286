// Partners: a new partner with its relation, the offer to complete the children's parents, and
// whether a couple's relation has children.
#include "database/ClsDatabase.h"

#include "database/nsKoppelHulp.h"
#include "foundation/Vragen.h"

using namespace nsKoppelHulp;

void ClsDatabase::voegPartnerToe(const ClsPersoonNieuw &nieuw, qint32 voorkeuze, quint32 huidigePersoon,
                                 quint8 huidigGeslacht, qint32 aantalPartners) {
    const quint32 partner = nieuw.persoon.recordId();
    // The first relation of a tree gets id 1, unless a link already carries that id.
    const bool eerste = relatieIndex.aantal() == 0 && !koppelingRelatieIds.bevat(1, koppelingen);
    const ClsKoppelingRecord koppeling =
        partnerKoppeling(huidigePersoon, partner, eerste ? 1 : nieuwRelatieId(), aantalPartners + 1);
    ClsRelatieRecord relatie(koppeling.relatieId);
    relatie.persoon1 = huidigGeslacht == 1 ? huidigePersoon : partner;
    relatie.persoon2 = huidigGeslacht == 1 ? partner : huidigePersoon;
    relatie.zetRelatievorm(quint16(nieuw.soort & 0xFFFF));
    // The relation before the links that carry its id, so that no link ever names a relation that
    // is not stored; a link that cannot be added takes its relation out again.
    const bool bestond = zoekRelatiePositie(relatie.relatieId) >= 0;
    if (voegRelatieToe(relatie, true) && !voegKoppelingToe(koppeling, false, true, true) && !bestond)
        verwijderRelatie(relatie.persoon1, relatie.persoon2, relatie.relatieId);
    ClsPersoon huidig = lees(*this, huidigePersoon);
    huidig.record.geslacht = huidigGeslacht;
    koppelKinderenAanNieuwePartner(huidig, nieuw.persoon, koppeling, voorkeuze);
    koppelKinderenAanNieuwePartner(nieuw.persoon, huidig, koppeling, voorkeuze);
}

void ClsDatabase::koppelKinderenAanNieuwePartner(const ClsPersoon &a, const ClsPersoon &b,
                                                 const ClsKoppelingRecord &partner, qint32 voorkeuze) {
    const quint8 geslacht = b.record.geslacht;
    if (geslacht > 1)
        return;
    const ClsPersoonKoppelingen zijnKinderen = kinderen(*this, a);
    // The children the question names: those without a biological parent of B's sex.
    const auto zonderOuder = [&](quint32 kind) { return zoekOuder(kind, 0, geslacht, 0) == 0; };
    const bool nodig =
        std::any_of(zijnKinderen.begin(), zijnKinderen.end(),
                    [&](const ClsPersoonKoppeling &k) { return zonderOuder(k.koppeling.anderePersoon); });
    if (!nodig)
        return;
    const bool vader = geslacht == 1;
    const QString tekst = v("Is ") + naam(*this, b) +
                          v(vader ? " de biologische vader van die kinderen van "
                                  : " de biologische moeder van die kinderen van ") +
                          naam(*this, a) +
                          v(vader ? " aan wie nog geen biologische vader is gekoppeld?"
                                  : " aan wie nog geen biologische moeder is gekoppeld?");
    if (vraag(tekst, 0, voorkeuze) == nsAntwoord::Nee)
        return;
    const quint32 relatieId = partner.relatieId;
    for (const ClsPersoonKoppeling &k : zijnKinderen) {
        const quint32 kind = k.koppeling.anderePersoon;
        // Every other child keeps its links: B would join a stepchild's family beside its own
        // parent of B's sex, or become a second biological parent of A's own sex.
        if (telOudersVanSoort(kind, 0) > 1 || !zonderOuder(kind))
            continue;
        // The partner link is the template: the child links carry its sort position.
        ClsKoppelingRecord vanA = partner;
        vanA.persoon = a.recordId();
        vanA.anderePersoon = kind;
        vanA.KoppelingRol = 3;
        vanA.Koppelingsoort = k.koppeling.Koppelingsoort;
        vanA.zekerheid = k.koppeling.zekerheid;
        ClsKoppelingRecord vanB = vanA;
        vanB.persoon = b.recordId();
        if (isBiologischeOuder(b.recordId(), kind)) {
            wijzigRelatieIdOuderKind(vanA, relatieId);
            wijzigRelatieIdOuderKind(vanB, relatieId);
        } else {
            vanB.relatieId = relatieId;
            vanB.zekerheid = 0;
            voegKoppelingToe(vanB, false, true, true);
            wijzigRelatieIdOuderKind(vanA, relatieId);
        }
    }
}

bool ClsDatabase::relatieHeeftKinderen(const ClsKoppelingRecord &partner) {
    const ClsPersoonKoppelingen eerste = geefGekoppeldePersonen(partner.persoon, 3, 0);
    const ClsPersoonKoppelingen tweede = geefGekoppeldePersonen(partner.anderePersoon, 3, 0);
    return std::any_of(eerste.begin(), eerste.end(), [&](const ClsPersoonKoppeling &k) {
        return k.koppeling.relatieId == partner.relatieId && zoek(tweede, k.koppeling.anderePersoon);
    });
}
