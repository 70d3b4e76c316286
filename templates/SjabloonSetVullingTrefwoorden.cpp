// _SETFILL and _SETSPLICE: a set filled in one step from a text, the group names, another set or
// the persons of the tree.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSjabloonSetHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"
#include "templates/nsSjabloonVerwanten.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
using namespace nsSjabloonSetHulp;
using Lijst = QList<ClsSjabloonParameter>;
using Basis = ClsSjabloonSetBasis;
// kSetFill is both an index in the table and the way the shared code tells _SETFILL from
// _SETSPLICE; it must be the id of _SETFILL.
constexpr qint32 kSetFill = 211, kGroupNames = 529;

bool isTekst(const ClsSjabloonParameter &p) { return p.parameterSoort == ClsSjabloonParameter::kSoortTekst; }
bool isGetal(const ClsSjabloonParameter &p) { return p.parameterSoort == ClsSjabloonParameter::kSoortGetal; }

// One call of either keyword with its parameters taken apart. It holds a reference to the call, so
// it must not outlive it. The methods are const because the members do not change, but they do
// change the named set and report through the parser.
struct Vulling {
    ClsTokenAanroep &a;
    QString naam;
    Lijst rest;

    void nietGedefinieerd() const {
        fout(a, (a.tokenId == kSetFill ? QStringLiteral("_SETFILL ") : QStringLiteral("_SETSPLICE ")) + naam +
                    QStringLiteral(" niet gedefinieerd"));
    }
    // The set is emptied as soon as it is found, so a caller that stops afterwards leaves it
    // empty. A null result has already been reported, and callers can simply return.
    ClsSjabloonSetEvents *eventset() const {
        auto *set = static_cast<ClsSjabloonSetEvents *>(a.parser.zoekSet(a.sjabloon, a.context, naam, Basis::kEvents));
        if (!set)
            nietGedefinieerd();
        else
            set->wis();
        return set;
    }

    void groepnamen() const {
        ClsSjabloonSetEvents *set = eventset();
        ClsDatabase *db = actieveDatabase.load();
        if (!set || !db)
            return;
        for (quint32 n = 0, aantal = db->groepen.aantalRecords(); n < aantal; ++n) {
            ClsGroepRecord groep;
            // A group record that cannot be read is passed over and the rest still follow.
            if (db->groepen.leesRecord(groep, n) != eLeesresultaat::Gelezen)
                continue;
            // Index 0 stands for no name and gives an empty text. In a set that refuses duplicates
            // a second nameless group is therefore reported, after which the loop goes on.
            const QString groepnaam = groep.naam == 0 ? QString() : db->groepnamen.geefTekst(groep.naam);
            if (const eSetResultaat r = set->voegToe({ClsDatum(), groepnaam}); r != eSetResultaat::Toegevoegd)
                a.parser.meldSetFout(r, naam, a.sjabloon, a.context);
        }
    }

    void snijTekst() const {
        ClsSjabloonSetEvents *set = eventset();
        if (!set)
            return;
        // These values stand for a width and limit that were not given, and they are handed to the
        // splitter as they are.
        qint32 breedte = 0, grens = -1;
        QString scheiding;
        const qsizetype n = rest.size();
        // The kinds of the parameters decide their meaning: a text followed by 80, 5 and ";" gives
        // width 80, limit 5 and that separator, while a text followed by 80 alone sets just the
        // width. Any other combination ends without splitting.
        if (n == 2 && isTekst(rest[1])) {
            scheiding = rest[1].tekstWaarde;
        } else if (n == 2 && isGetal(rest[1])) {
            breedte = rest[1].getal;
        } else if (n == 3 && isGetal(rest[1]) && isTekst(rest[2])) {
            breedte = rest[1].getal, scheiding = rest[2].tekstWaarde;
        } else if (n == 4 && isGetal(rest[1]) && isGetal(rest[2]) && isTekst(rest[3])) {
            breedte = rest[1].getal, grens = rest[2].getal, scheiding = rest[3].tekstWaarde;
        } else {
            return;
        }
        // The last argument is the one difference between the two keywords when a text is split.
        nsSjabloonParserHelper::splitsTekstInEvents(*set, rest[0].tekstWaarde, breedte, grens, scheiding,
                                                    a.tokenId == kSetFill);
    }

    // The target takes the kind of the source, whose elements, order and keys it receives.
    void kopieer() const {
        const QString bronnaam = rest[0].tekstWaarde;
        if (Basis *doel = setVan(a, naam))
            doel->wis();
        ClsSjabloonParser &p = a.parser;
        // The source is first looked up as an events set and then as a persons set. The target is
        // requested as the same kind, which the static casts depend on.
        if (Basis *bron = p.zoekSet(a.sjabloon, a.context, bronnaam, Basis::kEvents)) {
            if (auto *doel = static_cast<ClsSjabloonSetEvents *>(p.zoekSet(a.sjabloon, a.context, naam, Basis::kEvents)))
                *doel = *static_cast<ClsSjabloonSetEvents *>(bron);
            else
                nietGedefinieerd();
            return;
        }
        Basis *bron = p.zoekSet(a.sjabloon, a.context, bronnaam, Basis::kPersonen);
        auto *doel = bron ? static_cast<ClsSjabloonSetPersonen *>(p.zoekSet(a.sjabloon, a.context, naam, Basis::kPersonen))
                          : nullptr;
        if (!doel) {
            nietGedefinieerd();
            return;
        }
        using Personen = ClsSjabloonSetVan<ClsSjabloonPersoonData>;
        // The assignment goes through the shared base class, so elements, order and keys are
        // copied while whatever ClsSjabloonSetPersonen adds of its own stays with the target.
        static_cast<Personen &>(*doel) = static_cast<const Personen &>(*static_cast<ClsSjabloonSetPersonen *>(bron));
    }

    void personen() const {
        ClsSjabloonParser &p = a.parser;
        auto *set = static_cast<ClsSjabloonSetPersonen *>(p.zoekSet(a.sjabloon, a.context, naam, Basis::kPersonen));
        if (!set) {
            nietGedefinieerd();
            return;
        }
        // Filling makes this the numbering set, so a later _SETBEGI on it numbers the persons. A
        // set filled earlier loses that role.
        p.huidigeNummeringsset = set;
        set->wis();
        p.vulPersonenset(*set, a.sjabloon, rest, a.persoon, a.context, naam);
    }
};

qint32 vul(ClsTokenAanroep &a) {
    const Lijst lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    if (lijst.size() < 2)
        return 0;
    // The list was copied before the parameters were cleared. At least two items are present, so
    // rest has a first element.
    const Vulling v{a, naamVan(lijst), lijst.mid(1)};
    const ClsSjabloonParameter &eerste = v.rest.front();
    // The first item after the name picks the route. A token or number leads to the persons,
    // except that _SETFILL with the group names token reads the groups; a text with more behind it
    // is split.
    if (!isTekst(eerste)) {
        if (a.tokenId == kSetFill && isToken(eerste) && eerste.tokenId == kGroupNames)
            v.groepnamen();
        else
            v.personen();
    } else if (v.rest.size() >= 2) {
        v.snijTekst();
    } else {
        qint32 getal = 0;
        // An empty problem text means the parameter could be read as a number. So with _SETFILL
        // "12" selects persons, while a text that is no number is taken as the name of a set to
        // copy. _SETSPLICE never copies and goes to the persons in both cases.
        if (a.parser.getalUitEersteParameter(v.rest, getal).isEmpty() || a.tokenId != kSetFill)
            v.personen();
        else
            v.kopieer();
    }
    return 0;
}
} // namespace

void registreerSetVullingen(Tabel &t) {
    // Both keywords share vul, which looks at tokenId where they differ.
    t[kSetFill] = vul; // _SETFILL
    t[trefwoordId(u"_SETSPLICE")] = vul;
}
} // namespace nsSjabloonTrefwoordFamilies
