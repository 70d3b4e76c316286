// What the set keywords share: finding a set of a kind, adding, the two messages, the loop test and
// the walk over a persons set.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"

#include <QFileInfo>

namespace {
// The blocks that carry the name of the set they walk.
constexpr qint32 kEigenSetLussen[] = {51, 66, 90, 102, 177, 201, 544};
} // namespace

// Lets vulBronpositie fill a debug record and keeps only the file name and line of it, the two
// values that meldSetDefinitieFout later prints.
ClsSjabloonSetPositie ClsSjabloonParser::bronpositie(const ClsSjabloonBestandenRegelnummer &bestand) const {
    ClsSjabloonDebuggerInformatie plaats;
    vulBronpositie(plaats, bestand, -1);
    return {plaats.bestandsnaam, plaats.regel};
}

// Finds the set by name and hands it out when its kind is the one asked for. An empty set of
// another kind is replaced by a new one under the same name, so the first add settles whether a
// set holds events or persons. The result is null without a container, for an unknown name, and
// for a filled set of another kind.
ClsSjabloonSetBasis *ClsSjabloonParser::zoekSet(ClsSjabloonBestandenRegelnummer &bestand,
                                                ClsSjabloonBlokContext &context, const QString &naam, qint32 soort) {
    ClsSjabloonSetIdentifier entry;
    if (!context.sets || context.sets->zoek(naam, entry) != ClsSjabloonSetContainer::kGevonden)
        return nullptr;
    if (entry.set->soort() == soort)
        return entry.set;
    if (entry.set->aantal() != 0 || (soort != ClsSjabloonSetBasis::kEvents && soort != ClsSjabloonSetBasis::kPersonen))
        return nullptr;
    // The parser must let go of the numbering set before the container removes it, or later walks
    // would look up numbers through a pointer to a removed set.
    if (entry.set == huidigeNummeringsset)
        huidigeNummeringsset = nullptr;
    // Read before the removal, because the new set has to treat duplicates as the old one did and
    // entry.set must not be used after verwijderSet.
    const bool uniek = entry.set->uniek();
    context.sets->verwijderSet(naam);
    ClsSjabloonSetPositie positie = bronpositie(bestand);
    const qint32 r = soort == ClsSjabloonSetBasis::kEvents ? context.sets->maakEventset(naam, positie, uniek)
                                                           : context.sets->maakPersonenset(naam, positie, uniek, soort);
    if (r != ClsSjabloonSetContainer::kGemaakt) {
        meldSetDefinitieFout(soort, naam, r, positie, bestand, context);
        return nullptr;
    }
    // entry still describes the removed set, so a second lookup is needed to get the new one.
    context.sets->zoek(naam, entry);
    return entry.set;
}

// The number of values after the name chooses the kind: one or two make an event of a text and an
// optional date, any other count adds the current person. With the values 1900 and a date token,
// the event gets the text "1900" and the date which that token yields.
void ClsSjabloonParser::voegToeAanSet(ClsTokenAanroep &a, const QString &naam, const QList<ClsSjabloonParameter> &rest) {
    eSetResultaat r;
    if (rest.size() == 1 || rest.size() == 2) {
        ClsSjabloonEvent e;
        const ClsSjabloonParameter &waarde = rest[0];
        e.tekst = waarde.parameterSoort == ClsSjabloonParameter::kSoortGetal ? QString::number(waarde.getal)
                                                                               : waarde.tekstWaarde;
        // A second value that is no token is passed over and the event keeps its initial date. The
        // token runs before the set is looked up, so its effects happen even if the name turns out
        // to be undefined.
        if (rest.size() == 2 && rest[1].parameterSoort == ClsSjabloonParameter::kSoortToken) {
            ClsTokenResultaat datum;
            verwerkToken(a.sjabloon, a.uitvoer, datum, rest[1].tokenIndex, rest[1].tokenId, a.persoon, a.context,
                         a.diepte + 1);
            e.datum = ClsDatum::vanWaarde(datum.datum);
        }
        auto *set = static_cast<ClsSjabloonSetEvents *>(zoekSet(a.sjabloon, a.context, naam, ClsSjabloonSetBasis::kEvents));
        if (!set) {
            meld(QStringLiteral("_SETADD ") + naam + QStringLiteral(" niet gedefinieerd"), 1, a.sjabloon, a.context, -1);
            return;
        }
        r = set->voegToe(e);
    } else {
        auto *set =
            static_cast<ClsSjabloonSetPersonen *>(zoekSet(a.sjabloon, a.context, naam, ClsSjabloonSetBasis::kPersonen));
        if (!set) {
            meld(QStringLiteral("_SETADD ") + naam + QStringLiteral(" niet gedefinieerd"), 1, a.sjabloon, a.context, -1);
            return;
        }
        // Tested after the lookup, so an undefined name is reported even when there is no current
        // person.
        if (!a.persoon)
            return;
        r = set->voegToe(*a.persoon);
    }
    // A duplicate is an ordinary outcome of adding and gives no message.
    if (r != eSetResultaat::Toegevoegd && r != eSetResultaat::Dubbel)
        meldSetFout(r, naam, a.sjabloon, a.context);
}

// Turns a result code into a message at the current template position. No case stands for success,
// so callers compare with their own success code first and call this only for the rest.
void ClsSjabloonParser::meldSetFout(eSetResultaat code, const QString &naam, ClsSjabloonBestandenRegelnummer &bestand,
                                    ClsSjabloonBlokContext &context) {
    QString tekst;
    switch (code) {
    case eSetResultaat::Dubbel:
        return;
    case eSetResultaat::NietGevonden:
        tekst = QStringLiteral("Het element bestaat niet in set ") + naam;
        break;
    case eSetResultaat::GeheugenFout:
        tekst = QStringLiteral("Operatie geeft probleem met geheugen in set ") + naam;
        break;
    default:
        if (qint32(code) == 4)
            tekst = QStringLiteral("Het element niet toegevoegd aan set ") + naam;
        break;
    }
    meld(tekst, 3, bestand, context, -1);
}

void ClsSjabloonParser::meldSetDefinitieFout(qint32 soort, const QString &naam, qint32 resultaat,
                                             const ClsSjabloonSetPositie &bestaand,
                                             ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context) {
    static const QString woorden[] = {QStringLiteral("Dialoogset"), QStringLiteral("Tabbladdialoogset"),
                                      QStringLiteral("Eventset"), QStringLiteral("Personenset")};
    // Kinds 3 to 6 select entries 0 to 3, so kind 5 reads "Eventset". The range test keeps the
    // index inside the table, and another kind falls back to "Set".
    const QString woord = soort >= 3 && soort <= 6 ? woorden[soort - 3] : QStringLiteral("Set");
    if (resultaat == ClsSjabloonSetContainer::kBestaatAl)
        meld(woord + u' ' + naam + QStringLiteral(" is al gedefinieerd in bestand ") +
                 QFileInfo(bestaand.bestand).fileName() + QStringLiteral(" op regel ") + QString::number(bestaand.regel),
             3, bestand, context, -1);
    else
        meld(woord + u' ' + naam + QStringLiteral(" kan niet aangemaakt worden"), 3, bestand, context, -1);
}

// A name counts as taken when one of the three containers knows it. Containers that the context
// lacks are skipped.
bool ClsSjabloonParser::bestaatSet(const ClsSjabloonBlokContext &context, const QString &naam) {
    for (const ClsSjabloonSetContainer *c : {context.sets, context.dialoogSets, context.tabDialogen})
        if (c && c->bestaat(naam))
            return true;
    return false;
}

// Looks through the whole stack of open blocks, not just the innermost one, so a walk over another
// set nested inside does not hide the outer walk over this set. A block of another kind with the
// same name does not count.
bool ClsSjabloonParser::isBuitenEigenSetLoop(const QString &naam) const {
    for (const ClsSjabloonOpenBlok &b : blokStapel)
        if (b.naam == naam && std::find(std::begin(kEigenSetLussen), std::end(kEigenSetLussen), b.tokenId) !=
                                  std::end(kEigenSetLussen))
            return false;
    return true;
}

// Runs the block body once per person by setting the template reader back to the start of the body
// for each pass. An empty set has no pass that would read the body, so the block is skipped
// explicitly. The owner may be null.
void ClsSjabloonParser::doorloopPersonenset(ClsSjabloonBestandenRegelnummer &sjabloon,
                                            ClsSjabloonBestandenRegelnummer &uitvoer, ClsSjabloonBlokContext &context,
                                            ClsSjabloonSetPersonen &set, ClsSjabloonPersoonData *eigenaar,
                                            bool isNummeringsset) {
    // The count is fixed here, so persons added by the body do not lengthen the walk.
    const qint32 n = qint32(set.aantal());
    if (n == 0) {
        slaBlokOver(sjabloon, context, true);
        return;
    }
    // Position and line belong together: restoring only the position would make messages from
    // later passes name the wrong line.
    const quint32 positie = sjabloon.positie;
    const int regel = sjabloon.regel;
    set.sorteerOpSleutels();
    // A cancel during the sort: the body is not run for an element of a half-made order.
    if (verzoek->afgebroken.load()) {
        slaBlokOver(sjabloon, context, true);
        return;
    }
    // Each pass overwrites this field of the owner with the element's value, so the original is
    // kept to be put back after the loop.
    const quint32 relatieBegin = eigenaar ? eigenaar->relatieBegin : 0;
    const ClsSjabloonBlokContext relatie = context.kopieer();
    for (qint32 i = 0; i < n; ++i) {
        sjabloon.positie = positie;
        sjabloon.regel = regel;
        ClsSjabloonPersoonData *el = set.element(i);
        ClsSjabloonBlokContext kind;
        kind.lusEigenaar = kind.wisselPersoon = eigenaar;
        // Numbers for the template count from 1: with three persons, i = 2 gives number 3 and
        // marks the last one.
        kind.laatste = i == n - 1;
        kind.eerste = i == 0;
        kind.elementNummer = i + 1;
        kind.aantalElementen = n;
        // The body works on the same containers as the surrounding block, so a set made inside the
        // walk is still known after it.
        kind.sets = context.sets;
        kind.dialoogSets = context.dialoogSets;
        kind.tabDialogen = context.tabDialogen; // the tab dialogs work inside walks as well
        kind.mediaItem = context.mediaItem;
        kind.lokaleNamen = context.lokaleNamen;
        const ClsKoppelingRecord &k = el->koppeling;
        // Only a link with a second person and role 1 describes a relation here; for other persons
        // the relation fields keep the values of a fresh context.
        if (k.anderePersoon != 0 && k.KoppelingRol == 1) {
            kind.relatiePersoon1 = qint32(k.persoon);
            kind.relatiePersoon2 = qint32(k.anderePersoon);
            kind.relatieId = qint32(k.relatieId);
            kind.relatieExtra = {k.zekerheid, k.Koppelingsoort, k.sorteerpositie, qint32(k.gereserveerd2)};
            kind.relatieGenomen = 1;
        }
        kind.zekerheid = k.zekerheid;
        kind.gebeurtenisToken = el->huwelijksgebeurtenisToken;
        kind.getuigeRol = el->getuigeToken;
        kind.koppelingSoort = el->ouderKindToken;
        kind.relatieVorm = el->relatievormToken;
        if (eigenaar)
            eigenaar->relatieBegin = el->relatieBegin;
        // Outside the numbering walk a person takes over the numbers it has in the current
        // numbering set, so it is printed with the same number in other lists. Without such a set,
        // or when the person is not in it, generation, branches and number text are emptied so
        // that no older number shows.
        if (!isNummeringsset) {
            const ClsSjabloonPersoonData *bron = nullptr;
            if (huidigeNummeringsset) {
                const qint32 j = huidigeNummeringsset->zoekIndex(*el);
                bron = j < 0 ? nullptr : huidigeNummeringsset->element(j);
            }
            if (bron) {
                el->generatie = bron->generatie;
                el->takken = bron->takken;
                el->nummerTekst = bron->nummerTekst;
                el->nummerInGeneratie = bron->nummerInGeneratie;
                el->sorteerVolgnummer = bron->sorteerVolgnummer;
            } else {
                el->generatie = 0;
                el->takken.fill(0);
                el->nummerTekst.clear();
            }
        }
        verwerkBlok(sjabloon, uitvoer, el, kind, false);
        // These flags stay raised, so an enclosing walk ends on them too. stopLoop below is
        // lowered again, because it ends this walk alone.
        if (verzoek->afgebroken.load() || diepteGemeld || terugkeren)
            break;
        if (stopLoop) {
            stopLoop = false;
            break;
        }
        // The order is rebuilt before the next index is read, so the next pass follows the sort
        // values as the body left them.
        set.sorteerOpSleutels();
    }
    if (eigenaar)
        eigenaar->relatieBegin = relatieBegin;
    context.relatiePersoon1 = relatie.relatiePersoon1;
    context.relatiePersoon2 = relatie.relatiePersoon2;
    context.relatieId = relatie.relatieId;
    context.relatieGenomen = relatie.relatieGenomen;
    context.relatieExtra = relatie.relatieExtra;
}
