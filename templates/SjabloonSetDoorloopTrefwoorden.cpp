// Walking a set, the element values inside a walk, an element by its position, cutting, positions
// and the order keys.
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSetOpruimen.h"
#include "templates/nsSjabloonSetHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
using namespace nsSjabloonSetHulp;
using Lijst = QList<ClsSjabloonParameter>;
using Basis = ClsSjabloonSetBasis;
// The number is pushed on blokStapel during a walk, and the _MARL keyword searches the stack for
// the same value, so the two constants must stay equal.
constexpr qint32 kSetBegi = 201;

// The body once per event of the copy, with the element's text and date in the pass's context.
void doorloopEvents(ClsTokenAanroep &a, ClsSjabloonSetEvents &set) {
    ClsSjabloonParser &p = a.parser;
    // The count, position and line are fixed before the first pass. Processing the body moves the
    // reading position forward, so every pass first puts it back to the start of the body.
    const qint32 n = qint32(set.aantal());
    const quint32 positie = a.sjabloon.positie;
    const int regel = a.sjabloon.regel;
    // The caller hands in a copy, so sorting here leaves the order of the named set alone.
    set.sorteerOpSleutels();
    for (qint32 i = 0; i < n; ++i) {
        a.sjabloon.positie = positie;
        a.sjabloon.regel = regel;
        const ClsSjabloonEvent &e = *set.element(i);
        // The pass starts from a fresh context, so a field of the outer context that is not copied
        // below has its default value inside the body. With three elements, elementNummer runs 1,
        // 2, 3, with eerste true in the first pass and laatste in the third.
        ClsSjabloonBlokContext kind;
        kind.elementTekst = e.tekst;
        kind.elementDatum = e.datum.waarde();
        kind.laatste = i == n - 1;
        kind.eerste = i == 0;
        kind.elementNummer = i + 1;
        kind.aantalElementen = n;
        kind.sets = a.context.sets;
        kind.dialoogSets = a.context.dialoogSets;
        kind.tabDialogen = a.context.tabDialogen; // the tab dialogs work inside walks as well
        kind.mediaItem = a.context.mediaItem;
        kind.lokaleNamen = a.context.lokaleNamen;
        p.verwerkBlok(a.sjabloon, a.uitvoer, a.persoon, kind, false);
        // On a cancel or return the flags stay set for the callers to see. stopLoop, by contrast,
        // is cleared below, because it ends just this walk and must not stop a loop around it.
        if (p.verzoek->afgebroken.load() || p.terugkeren)
            break;
        if (p.stopLoop) {
            p.stopLoop = false;
            break;
        }
    }
}

qint32 setBegin(ClsTokenAanroep &a) {
    const QString naam = naamVan(a.resultaat.parameters);
    a.resultaat.parameters.clear();
    Basis *set = setVan(a, naam);
    if (!set) {
        fout(a, QStringLiteral("_SETBEGI ") + naam + QStringLiteral(" niet gedefinieerd"));
        // The body has to be skipped explicitly; otherwise reading would go on inside it as if it
        // were ordinary text.
        a.parser.slaBlokOver(a.sjabloon, a.context, true);
        return 0;
    }
    ClsSjabloonParser &p = a.parser;
    if (set->soort() != Basis::kPersonen) {
        // The walk runs over a copy, so keywords in the body may fill, empty or delete the named
        // set without disturbing the elements being walked. A set that is not an events set leaves
        // the copy empty, and its body is skipped.
        ClsSjabloonSetEvents kopie(set->uniek());
        if (auto *events = dynamic_cast<ClsSjabloonSetEvents *>(set))
            kopie = *events;
        if (kopie.aantal() == 0) {
            p.slaBlokOver(a.sjabloon, a.context, true);
            return 0;
        }
        // The open block is on the stack while the body runs, so keywords inside can find the walk
        // and its set name. It must be popped again before returning.
        p.blokStapel.push_back({kSetBegi, naam, 0});
        doorloopEvents(a, kopie);
        p.blokStapel.pop_back();
        return 0;
    }
    auto *personen = static_cast<ClsSjabloonSetPersonen *>(set);
    // Only the set the parser holds as the current numbering set gets numbers. They follow the
    // sorted order from 1 and are written before the copy is made.
    const bool nummering = personen == p.huidigeNummeringsset;
    if (nummering) {
        personen->sorteerOpSleutels();
        for (qint32 i = 0; i < qint32(personen->aantal()); ++i)
            personen->element(i)->sorteerVolgnummer = i + 1;
    }
    // A cancelled run copies no large set only to stop at its first element.
    if (p.verzoek->afgebroken.load()) {
        p.slaBlokOver(a.sjabloon, a.context, true);
        return 0;
    }
    // Persons are walked over a copy as well, for the same reason as events. The static cast below
    // rests on the check of soort above.
    std::unique_ptr<Basis> kopie = personen->kopie();
    p.blokStapel.push_back({kSetBegi, naam, 0});
    p.doorloopPersonenset(a.sjabloon, a.uitvoer, a.context, static_cast<ClsSjabloonSetPersonen &>(*kopie), a.persoon,
                          nummering);
    p.blokStapel.pop_back();
    // After a cancelled walk ownership of the copy passes to nsSetOpruimen; in the normal case it
    // is destroyed when this function ends.
    if (p.verzoek->afgebroken.load())
        nsSetOpruimen::geefAf(std::move(kopie));
    return -1;
}

qint32 setTekst(ClsTokenAanroep &a) {
    // The element's text is handed over with escaping switched off.
    a.resultaat.tekst = a.context.elementTekst;
    a.resultaat.escape = false;
    return 0;
}

qint32 setDatum(ClsTokenAanroep &a) {
    a.resultaat.datum = a.context.elementDatum;
    a.resultaat.uitvoerformaat = ClsSjabloonTokens::kFormaatDatum;
    return 0;
}

qint32 setElement(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    // A name, a position and a token are the least that is needed; anything after those belongs to
    // the token.
    if (lijst.size() < 3)
        return 0;
    const QString naam = naamVan(lijst);
    Basis *set = setVan(a, naam);
    if (!set) {
        fout(a, QStringLiteral("_SETEXP ") + naam + QStringLiteral(" is niet gedefinieerd"));
        return 0;
    }
    const qint32 n = qint32(set->aantal());
    if (n == 0)
        return 0;
    qint32 p = 0;
    const QString probleem = a.parser.getalUitEersteParameter(lijst.mid(1), p);
    if (!probleem.isEmpty()) {
        fout(a, probleem);
        return 0;
    }
    // Positions count from 1, and zero or a negative number counts back from the end. With five
    // elements, 0 gives the fifth, -1 the fourth and -4 the first, while 6 and -5 fall outside and
    // give nothing.
    if (p > n || p <= -n)
        return 0;
    if (p <= 0)
        p += n;
    // The named set itself is sorted here, not a copy, so the position refers to the order of the
    // keys and the set keeps that order afterwards.
    set->sorteerOpSleutels();
    const ClsSjabloonParameter &token = lijst[2];
    ClsTokenResultaat r;
    // The inner token gets its own result and the remaining parameters: from name, 2, token, x it
    // receives just x.
    r.parameters = lijst.mid(3);
    // The element's values go into a copy of the context, so they hold for the inner token and not
    // for what follows it.
    ClsSjabloonBlokContext kind = a.context.kopieer();
    qint32 code = 0;
    if (auto *events = dynamic_cast<ClsSjabloonSetEvents *>(set)) {
        const ClsSjabloonEvent &e = *events->element(p - 1);
        kind.elementTekst = e.tekst;
        kind.elementDatum = e.datum.waarde();
        code = a.parser.verwerkToken(a.sjabloon, a.uitvoer, r, token.tokenIndex, token.tokenId, a.persoon, kind,
                                     a.diepte + 1);
    } else if (auto *personen = dynamic_cast<ClsSjabloonSetPersonen *>(set)) {
        // For a persons set the element takes the place of the current person, and the context is
        // passed on with its contents unchanged.
        code = a.parser.verwerkToken(a.sjabloon, a.uitvoer, r, token.tokenIndex, token.tokenId,
                                     personen->element(p - 1), kind, a.diepte + 1);
    } else {
        return 0;
    }
    // The whole result of the inner token replaces that of this keyword, including its formatting
    // and any parameters left over.
    a.resultaat = r;
    return code;
}

// The truncations and positions: the events set with a text (and date), else the persons set.
template <class F> void metReferentie(ClsTokenAanroep &a, const QString &woord, F &&doe) {
    const Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.isEmpty())
        return;
    const QString naam = naamVan(lijst);
    // The number of parameters chooses the kind: a name alone refers to the current person, a name
    // with a text to an event. The third parameter counts as a date only if it is a token.
    if (lijst.size() >= 2) {
        ClsSjabloonEvent e{ClsDatum(), tekstVan(lijst[1])};
        if (lijst.size() >= 3 && isToken(lijst[2]))
            e.datum = datumVan(a, lijst[2]);
        // The cast relies on zoekSet having been asked for this kind. Success returns at once, so
        // the message at the end is for a set that was not found.
        if (auto *set = static_cast<ClsSjabloonSetEvents *>(a.parser.zoekSet(a.sjabloon, a.context, naam, Basis::kEvents)))
            return doe(*set, e);
    } else if (auto *set = static_cast<ClsSjabloonSetPersonen *>(
                   a.parser.zoekSet(a.sjabloon, a.context, naam, Basis::kPersonen))) {
        // Without a current person there is nothing to compare with, and the keyword passes
        // without a message.
        if (a.persoon)
            doe(*set, *a.persoon);
        return;
    }
    fout(a, woord + u' ' + naam + QStringLiteral(" niet gedefinieerd"));
}

template <bool Voor> qint32 kapAf(ClsTokenAanroep &a) {
    metReferentie(a, Voor ? QStringLiteral("_SETTRUNPREV") : QStringLiteral("_SETTRUNNEXT"), [](auto &set, const auto &e) {
        // Before and after refer to the order of the keys, so the set has to be sorted before it
        // is cut. The generic lambda works for events and persons alike.
        set.sorteerOpSleutels();
        if (Voor)
            set.afkappenVoor(e);
        else
            set.afkappenNa(e);
    });
    return 0;
}

template <bool Gesorteerd> qint32 plaats(ClsTokenAanroep &a) {
    metReferentie(a, Gesorteerd ? QStringLiteral("_SETORDESORT") : QStringLiteral("_SETORDE"),
                  [&a](auto &set, const auto &e) {
                      // _SETORDESORT asks the set for positie and _SETORDE for zoekVolgnummer;
                      // neither sorts the set here.
                      a.resultaat.getal = qint32(Gesorteerd ? set.positie(e) : set.zoekVolgnummer(e));
                  });
    return 0;
}

template <bool Omgekeerd> qint32 sorteer(ClsTokenAanroep &a) {
    Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.size() < 2)
        return 0;
    const QString naam = naamVan(lijst);
    // Bit k of the mask reverses key k + 1, so 7 reverses all three keys and 0 none. These are
    // starting values that a number behind a key can change.
    qint16 masker = Omgekeerd ? 7 : 0;
    Basis *set = setVan(a, naam);
    if (!set) {
        fout(a, (Omgekeerd ? QStringLiteral("_SETREVSORT ") : QStringLiteral("_SETSORT ")) + naam +
                    QStringLiteral(" niet gedefinieerd"));
        return 0;
    }
    qint32 sleutels[3] = {lijst[1].tokenId, 0, 0};
    qsizetype i = 2;
    // A key may be followed by a number: nonzero reverses it, zero does not. In _SETREVSORT with
    // keys A, B and then 0, the first key keeps its bit and the second loses it, so the mask goes
    // from 7 to 5.
    for (qint32 k = 0; k < 3; ++k) {
        if (k > 0) {
            // The first item that is not a token ends the list, and the keys not reached stay 0.
            if (i >= lijst.size() || !isToken(lijst[i]))
                break;
            sleutels[k] = lijst[i++].tokenId;
        }
        if (i < lijst.size() && lijst[i].parameterSoort == ClsSjabloonParameter::kSoortGetal) {
            if (lijst[i++].getal != 0)
                masker = qint16(masker | (1 << k));
            else
                masker = qint16(masker & ~(1 << k));
        }
    }
    // The keys and mask are just stored; the elements move when a later keyword calls
    // sorteerOpSleutels.
    set->zetSleutel1(sleutels[0]);
    set->zetSleutel2(sleutels[1]);
    set->zetSleutel3(sleutels[2]);
    set->zetOmgekeerd(masker);
    return 0;
}
} // namespace

void registreerSetDoorlopen(Tabel &t) {
    t[trefwoordId(u"_SETBEGI")] = setBegin;
    t[trefwoordId(u"_SETSTRI")] = setTekst;
    t[trefwoordId(u"_SETDATE")] = setDatum;
    t[trefwoordId(u"_SETEXP")] = setElement;
    t[trefwoordId(u"_SETTRUNPREV")] = kapAf<true>;
    t[trefwoordId(u"_SETTRUNNEXT")] = kapAf<false>;
    t[trefwoordId(u"_SETORDE")] = plaats<false>;
    t[trefwoordId(u"_SETORDESORT")] = plaats<true>;
    t[trefwoordId(u"_SETSORT")] = sorteer<false>;
    t[trefwoordId(u"_SETREVSORT")] = sorteer<true>;
}
} // namespace nsSjabloonTrefwoordFamilies
