// Unlinking a parent and a child, with the offer to unlink the child from the other parent too.
#include "database/ClsDatabase.h"

#include "database/nsKoppelHulp.h"
#include "foundation/Vragen.h"

using namespace nsKoppelHulp;

// Removes the link between a parent and a child, queues both for matching again, and then deals
// with the child's other parent. That second part runs only for link kind 0 and only if the other
// parent is a partner of the first. The user then chooses between unlinking that parent too and
// keeping the link under a new relation id. A non-zero voorkeuze skips the first question and is
// handed to the second.
void ClsDatabase::ontkoppelOuderEnKind(quint32 ouder, qint32 kant, quint32 kind, const ClsPersoonKoppeling &koppeling,
                                       qint32 voorkeuze, quint32 huidigePersoon) {
    const ClsPersoon p = lees(*this, ouder);
    if (p.recordId() == 0)
        return toonInformatie(QStringLiteral("Ouder niet gevonden"));
    const ClsPersoon k = lees(*this, kind);
    if (k.recordId() == 0)
        return toonInformatie(QStringLiteral("Kind niet gevonden"));
    const ClsPersoon huidig = lees(*this, huidigePersoon);
    // The question names the current person first, so this picks whichever of the two is not that
    // person.
    const ClsPersoon &ander = ouder == huidigePersoon ? k : p;
    const bool alsOuder = kant >= 0;
    if (voorkeuze == 0) {
        const QString tekst = v("Koppeling opheffen tussen") + u' ' + v(alsOuder ? "ouder" : "kind") + u' ' +
                              naam(*this, huidig) + u' ' + v("en") + u' ' + v(alsOuder ? "kind" : "ouder") + u' ' +
                              naam(*this, ander) + u'?';
        // Only an explicit yes goes on; nothing has been changed up to this point.
        if (vraag(tekst) != nsAntwoord::Ja)
            return;
    }
    verwijderKoppeling(koppeling.koppeling, false);
    plaatsInMatchWachtrijMetFamilie(ouder, eMatchAanleiding::GewijzigdeGegevens, false);
    plaatsInMatchWachtrijMetFamilie(kind, eMatchAanleiding::GewijzigdeGegevens, false);
    if (koppeling.koppeling.Koppelingsoort != 0)
        return;

    const quint32 vader = zoekOuder(kind, 0, 1, 0);
    const quint32 moeder = zoekOuder(kind, 0, 0, 0);
    // The mother is tried first, then the father, and the parent just unlinked is passed over.
    // With ouder 10, vader 10 and moeder 20 the result is 20; with moeder 0 it is 0 and the work
    // ends.
    const quint32 andereOuder = moeder != 0 && moeder != ouder ? moeder : vader != 0 && vader != ouder ? vader : 0;
    if (andereOuder == 0)
        return;
    const ClsPersoonKoppelingen eigenPartners = partners(*this, p);
    const ClsPersoonKoppeling *paar = zoek(eigenPartners, andereOuder);
    if (!paar)
        return;
    // The couple's relation id, needed below to point out the child's link to the other parent.
    const quint32 relatieId = paar->koppeling.relatieId;
    const QString andere = naam(*this, lees(*this, andereOuder));
    const QString midden = alsOuder ? v("de andere ouder") + QStringLiteral(" (") + andere + QStringLiteral(") ") +
                                          v("en") + u' ' + v("kind") + u' ' + naam(*this, k)
                                    : v("kind") + u' ' + naam(*this, huidig) + u' ' + v("en") + u' ' +
                                          v("de andere ouder") + u' ' + andere;
    // Unlike the first question, every answer except no counts as consent here.
    if (vraag(v("Ook de koppeling opheffen tussen") + u' ' + midden + u'?', 0, voorkeuze) != nsAntwoord::Nee) {
        verwijderKoppeling(ouderKind(andereOuder, kind, relatieId, 0, 0, 0), false);
        plaatsInMatchWachtrijMetFamilie(andereOuder, eMatchAanleiding::GewijzigdeGegevens, false);
        return;
    }
    // The child stays with the other parent, in a family of its own.
    const ClsPersoonKoppelingen biologisch = geefBiologischeOuders(kind);
    const ClsPersoonKoppeling *eigen = zoek(biologisch, andereOuder);
    // The certainty of the existing link is carried into the record passed on below; 0 stands in
    // when no such link is found.
    const qint32 zekerheid = eigen ? eigen->koppeling.zekerheid : 0;
    wijzigRelatieIdOuderKind(ouderKind(andereOuder, kind, relatieId, 0, zekerheid, 0), nieuwRelatieId());
}
