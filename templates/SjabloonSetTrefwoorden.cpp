// The _SET keywords: define, fill, empty and delete named sets, walk them, read an element by its
// position, order and cut them.
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSjabloonSetHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
using namespace nsSjabloonSetHulp;
using Lijst = QList<ClsSjabloonParameter>;
using Basis = ClsSjabloonSetBasis;

Lijst naDeNaam(const Lijst &lijst) { return lijst.mid(1); }

// The most elements _SETSIZE makes, in one set and in all sets of a run together: far beyond a
// table by year or by generation, and small enough that a template given by someone else cannot
// make its sets take gigabytes.
constexpr qint32 kMaxSetgrootte = 1000000;

qint32 definieer(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    if (lijst.isEmpty())
        return 0;
    const QString naam = naamVan(lijst);
    // A set needs a container in the context to live in. Without one nothing is made and the error
    // names the set.
    if (!a.context.sets) {
        fout(a, QStringLiteral("Personenset niet gedefinieerd in _SETDEF ") + naam);
        return 0;
    }
    Lijst rest = naDeNaam(lijst);
    bool uniek = true;
    // A token directly after the name makes the set accept equal elements. Which token it is does
    // not matter here; it is removed so that it is not added as an element.
    if (!rest.isEmpty() && isToken(rest.front())) {
        rest.removeFirst();
        uniek = false;
    }
    ClsSjabloonSetPositie positie = a.parser.bronpositie(a.sjabloon);
    const qint32 r = a.context.sets->maakPersonenset(naam, positie, uniek, Basis::kPersonen);
    if (r != ClsSjabloonSetContainer::kGemaakt)
        a.parser.meldSetDefinitieFout(0, naam, r, positie, a.sjabloon, a.context);
    // Each remaining parameter is passed on by itself, so two texts after the name become two
    // separate additions and not a text with its date.
    for (const ClsSjabloonParameter &p : rest)
        a.parser.voegToeAanSet(a, naam, {p});
    a.resultaat.parameters.clear();
    return 0;
}

qint32 voegToe(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    // Up to three parameters, what follows the name is passed on, at most two items. With four or
    // more an empty list is passed instead, so name, a, b, c hands over none of the three.
    if (!lijst.isEmpty())
        a.parser.voegToeAanSet(a, naamVan(lijst), naDeNaam(lijst).mid(0, lijst.size() <= 3 ? 2 : 0));
    a.resultaat.parameters.clear();
    return 0;
}

qint32 verwijder(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.isEmpty())
        return 0;
    const QString naam = naamVan(lijst);
    eSetResultaat r;
    // Two or three parameters name an event by its text and possibly its date; any other number
    // means the current person is removed from a persons set.
    if (lijst.size() == 2 || lijst.size() == 3) {
        ClsSjabloonEvent e{ClsDatum(), tekstVan(lijst[1])};
        // The date stays empty unless a token supplies it, and the event handed to the set carries
        // both text and date.
        if (lijst.size() == 3 && isToken(lijst[2]))
            e.datum = datumVan(a, lijst[2]);
        auto *set = static_cast<ClsSjabloonSetEvents *>(a.parser.zoekSet(a.sjabloon, a.context, naam, Basis::kEvents));
        if (!set) {
            fout(a, (lijst.size() == 3 ? QStringLiteral("Set ") : QStringLiteral("_SETSUB ")) + naam +
                        QStringLiteral(" niet gedefinieerd"));
            return 0;
        }
        r = set->verwijder(e);
    } else {
        auto *set =
            static_cast<ClsSjabloonSetPersonen *>(a.parser.zoekSet(a.sjabloon, a.context, naam, Basis::kPersonen));
        if (!set) {
            fout(a, QStringLiteral("_SETSUB ") + naam + QStringLiteral(" niet gedefinieerd"));
            return 0;
        }
        // Without a current person there is nothing to remove, and no message is given.
        if (!a.persoon)
            return 0;
        r = set->verwijder(*a.persoon);
    }
    // Any outcome other than a removal is reported, such as when the set refuses because of its
    // state.
    if (r != eSetResultaat::Verwijderd)
        a.parser.meldSetFout(r, naam, a.sjabloon, a.context);
    return 0;
}

qint32 verwijderSet(ClsTokenAanroep &a) {
    const QString naam = naamVan(a.resultaat.parameters);
    a.resultaat.parameters.clear();
    Basis *set = setVan(a, naam);
    if (!set) {
        fout(a, QStringLiteral("_SETDEL ") + naam + QStringLiteral(" niet gedefinieerd"));
        return 0;
    }
    // The parser keeps a bare pointer to the numbering set. It is cleared before the set is
    // destroyed, because _SETBEGI compares sets with it and it would otherwise point at freed
    // memory.
    if (set == a.parser.huidigeNummeringsset)
        a.parser.huidigeNummeringsset = nullptr;
    if (a.context.sets->verwijderSet(naam) != ClsSjabloonSetContainer::kVerwijderd)
        fout(a, QStringLiteral("_SETDEL ") + naam + QStringLiteral(" is niet geslaagd"));
    return 0;
}

// Emptying leaves the set defined under its name, so it can be filled again without a new _SETDEF.
qint32 wisSet(ClsTokenAanroep &a) {
    const QString naam = naamVan(a.resultaat.parameters);
    a.resultaat.parameters.clear();
    if (Basis *set = setVan(a, naam))
        set->wis();
    else
        fout(a, QStringLiteral("_SETCLR ") + naam + QStringLiteral(" niet gedefinieerd"));
    return 0;
}

qint32 wisAlleSets(ClsTokenAanroep &a) {
    // Without a container there are no sets to empty, which is not an error. The entries
    // themselves stay in the container.
    if (a.context.sets)
        for (const auto &[naam, entry] : a.context.sets->sets())
            entry.set->wis();
    return 0;
}

qint32 vervangTekst(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.size() < 2)
        return 0;
    const QString naam = naamVan(lijst);
    Basis *basis = setVan(a, naam);
    if (!basis) {
        fout(a, QStringLiteral("Set '") + naam + QStringLiteral("' niet gedefinieerd."));
        return 0;
    }
    // The keyword replaces a text, so it needs an events set; the cast further on relies on this
    // test.
    if (basis->soort() != Basis::kEvents) {
        fout(a, QStringLiteral("_SETIN kan niet voor set '") + naam + QStringLiteral("' gebruikt worden."));
        return 0;
    }
    // Replacing is refused while a walk over the same set is open. The check comes before the
    // position is worked out, so that refusal is the message the user sees.
    if (!a.parser.isBuitenEigenSetLoop(naam)) {
        fout(a, QStringLiteral("_SETIN '") + naam + QStringLiteral("' kan niet binnen een loop van de eigen set gebruikt worden."));
        return 0;
    }
    qint32 positie = 0;
    const QString probleem = a.parser.getalUitEersteParameter(lijst.mid(1), positie);
    if (!probleem.isEmpty()) {
        fout(a, QStringLiteral("_SETIN ") + naam + u' ' + probleem);
        return 0;
    }
    auto *set = static_cast<ClsSjabloonSetEvents *>(basis);
    // The lower bound is tested first, so the cast to unsigned never sees a negative number. For
    // three elements the valid positions are 1, 2 and 3. The set is not sorted here, so they count
    // in its present order, unlike in _SETEXP.
    if (positie < 1 || quint32(positie) > set->aantal()) {
        fout(a, QStringLiteral("De gevraagde positie van het element in _SETIN '") + naam +
                    QStringLiteral("' valt buiten het bereik van de set."), 3);
        return 0;
    }
    // The replacement is a complete event with an empty date, so a date the old element had is not
    // kept. Without a third parameter the text becomes empty.
    const ClsSjabloonEvent e{ClsDatum(), lijst.size() > 2 ? tekstVan(lijst[2]) : QString()};
    // The template counts from 1 and vervang from 0, so position 1 goes in as index 0.
    if (set->vervang(positie - 1, &e) != eSetResultaat::Vervangen)
        fout(a, QStringLiteral("Element in _SETIN '") + naam +
                    QStringLiteral("' is niet gewijzigd: er bestaat al een element met dezelfde waarde."), 3);
    return 0;
}

qint32 vulMetAantal(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.isEmpty())
        return 0;
    const QString naam = naamVan(lijst);
    auto *set = static_cast<ClsSjabloonSetEvents *>(a.parser.zoekSet(a.sjabloon, a.context, naam, Basis::kEvents));
    if (!set) {
        fout(a, QStringLiteral("Set '") + naam + QStringLiteral("' niet gedefinieerd."));
        return 0;
    }
    // Only an empty set is accepted, so the number asked for is the size the set gets and not an
    // addition to what it holds.
    if (set->aantal() != 0) {
        fout(a, QStringLiteral("Set '") + naam + QStringLiteral("' is niet leeg."));
        return 0;
    }
    qint32 aantal = 0;
    const QString probleem = a.parser.getalUitEersteParameter(lijst.mid(1), aantal);
    if (!probleem.isEmpty()) {
        fout(a, QStringLiteral("_SETSIZE '") + naam + QStringLiteral("' ") + probleem);
        return 0;
    }
    // Zero and negative numbers are refused here, before the number is used in the total below.
    if (aantal < 1) {
        fout(a, QStringLiteral("Het aantal elementen in _SETSIZE '") + naam + QStringLiteral("' is te weinig."), 3);
        return 0;
    }
    if (aantal > kMaxSetgrootte) {
        fout(a, QStringLiteral("Het aantal elementen in _SETSIZE '") + naam +
                    QStringLiteral("' is te groot (ten hoogste %1).").arg(kMaxSetgrootte));
        return 0;
    }
    // A unique set keeps one of the equal elements.
    const qint32 nieuw = set->uniek() ? 1 : aantal;
    // The total runs over all sets the parser fills this way: after 600000 elements a request for
    // 500000 would make 1100000 and is refused whole, not cut down. Because aantal was checked
    // above, the addition stays far below the limit of 32 bits.
    if (a.parser.setsizeElementen + nieuw > kMaxSetgrootte) {
        fout(a, QStringLiteral("De set '") + naam +
                    QStringLiteral("' is niet gevuld: _SETSIZE maakt in een sjabloon samen ten hoogste %1 elementen.")
                        .arg(kMaxSetgrootte));
        return 0;
    }
    // The elements are counted before they are added. _SETCLR and _SETDEL do not lower the total,
    // so emptying and filling again keeps using it up.
    a.parser.setsizeElementen += nieuw;
    const ClsSjabloonEvent e{ClsDatum(), lijst.size() > 2 ? tekstVan(lijst[2]) : QString()};
    // Every element is the same event, so in a unique set the second addition is a duplicate and
    // ends the loop: asking for 5 leaves 1. Any other refusal is reported once and also stops the
    // filling.
    for (qint32 i = 0; i < aantal; ++i) {
        const eSetResultaat r = set->voegToe(e);
        if (r == eSetResultaat::Dubbel)
            break; // a unique set keeps one; the rest are equal as well
        if (r != eSetResultaat::Toegevoegd) {
            a.parser.meldSetFout(r, naam, a.sjabloon, a.context);
            break;
        }
    }
    return 0;
}

qint32 aantalElementen(ClsTokenAanroep &a) {
    // The name is read before the parameters are cleared, as the error message still needs it.
    const QString naam = naamVan(a.resultaat.parameters);
    a.resultaat.parameters.clear();
    if (Basis *set = setVan(a, naam))
        a.resultaat.getal = qint32(set->aantal());
    else
        fout(a, QStringLiteral("_SETAMOU ") + naam + QStringLiteral(" niet gedefinieerd"));
    return 0;
}

qint32 bestaat(ClsTokenAanroep &a) {
    // A missing set is a valid answer for this keyword, so it gives 0 without a message.
    a.resultaat.getal = ClsSjabloonParser::bestaatSet(a.context, naamVan(a.resultaat.parameters)) ? 1 : 0;
    a.resultaat.parameters.clear();
    return 0;
}
} // namespace

void registreerSetDefinities(Tabel &t) {
    t[trefwoordId(u"_SETDEF")] = definieer;
    t[trefwoordId(u"_SETADD")] = voegToe;
    t[trefwoordId(u"_SETSUB")] = verwijder;
    t[trefwoordId(u"_SETDEL")] = verwijderSet;
    t[trefwoordId(u"_SETCLR")] = wisSet;
    t[trefwoordId(u"_SETCLRALL")] = wisAlleSets;
    t[trefwoordId(u"_SETIN")] = vervangTekst;
    t[trefwoordId(u"_SETSIZE")] = vulMetAantal;
    t[trefwoordId(u"_SETAMOU")] = aantalElementen;
    t[trefwoordId(u"_SETEXIS")] = bestaat;
}
} // namespace nsSjabloonTrefwoordFamilies
