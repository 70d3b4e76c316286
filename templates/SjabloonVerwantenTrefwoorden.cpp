// The relative and witness loops: for parents, children, partners and witnesses a yes/no keyword,
// a count and a block walked once per relative; and what a loop element tells about its link.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "settings/nsVoorkeurenRapport.h"
#include "storage/ClsRelatieRecord.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"
#include "templates/nsSjabloonVerwanten.h"

#include <algorithm>
#include <memory>
#include <optional>

// What a set of relatives was read from: the same kind, filter, person and relation read the same
// persons again while the tree stays as it is.
struct ClsSjabloonParser::VerwantenVoorraad {
    // Equality compares every field, so a change in any one of them counts as a miss and the tree
    // is read again. The relation numbers belong here because the children are filled from the
    // relation in the block context: the same person inside another partner's block needs another
    // set.
    struct Sleutel {
        const void *database = nullptr;
        qint32 blok = 0, filter = 0;
        quint32 persoon = 0, vlaggen = 0;
        qint32 relatieId = 0, relatiePersoon1 = 0, relatiePersoon2 = 0;
        bool operator==(const Sleutel &) const = default;
    };
    Sleutel sleutel;
    // Null while no set is in stock. A hit moves the set out and leaves the key behind, so an
    // equal key alone proves nothing and both must be tested.
    std::unique_ptr<ClsSjabloonSetPersonen> set;
};

namespace nsSjabloonTrefwoordFamilies {
namespace {
using namespace nsSjabloonParserHelper;
using Voorraad = ClsSjabloonParser::VerwantenVoorraad;

enum class eVerwanten { Vaders, Moeders, Kinderen, Partners, GetuigeVan, Geboorte, Doop, Overlijden, Begrafenis,
                        Huwelijk, Registratie };

// The ids of a family's yes/no, count and block keywords, which share one reading of the
// relatives, and the kind that decides how that reading is done.
struct Familie {
    qint32 ja, aantal, blok;
    eVerwanten soort;
};
// An id may occur only once in this table, as familieVan stops at the first row that holds it. A
// row added here is registered without further work, but its kind also needs a case in filterVan,
// neemtOptie and verwanten.
constexpr Familie kFamilies[] = {
    {trefwoordId(u"_FATH"), trefwoordId(u"_FATHAMOU"), trefwoordId(u"_FATHBEGI"), eVerwanten::Vaders},
    {trefwoordId(u"_MOTH"), trefwoordId(u"_MOTHAMOU"), trefwoordId(u"_MOTHBEGI"), eVerwanten::Moeders},
    {trefwoordId(u"_CHIL"), trefwoordId(u"_CHILAMOU"), trefwoordId(u"_CHILBEGI"), eVerwanten::Kinderen},
    {trefwoordId(u"_RELA"), trefwoordId(u"_RELAAMOU"), trefwoordId(u"_RELABEGI"), eVerwanten::Partners},
    {trefwoordId(u"_WITN"), trefwoordId(u"_WITNAMOU"), trefwoordId(u"_WITNBEGI"), eVerwanten::GetuigeVan},
    {trefwoordId(u"_BIRW"), trefwoordId(u"_BIRWAMOU"), trefwoordId(u"_BIRWBEGI"), eVerwanten::Geboorte},
    {trefwoordId(u"_BAPW"), trefwoordId(u"_BAPWAMOU"), trefwoordId(u"_BAPWBEGI"), eVerwanten::Doop},
    {trefwoordId(u"_DERW"), trefwoordId(u"_DERWAMOU"), trefwoordId(u"_DERWBEGI"), eVerwanten::Overlijden},
    {trefwoordId(u"_BURW"), trefwoordId(u"_BURWAMOU"), trefwoordId(u"_BURWBEGI"), eVerwanten::Begrafenis},
    {trefwoordId(u"_MARW"), trefwoordId(u"_MARWAMOU"), trefwoordId(u"_MARWBEGI"), eVerwanten::Huwelijk},
    {trefwoordId(u"_RERW"), trefwoordId(u"_RERWAMOU"), trefwoordId(u"_RERWBEGI"), eVerwanten::Registratie},
};
constexpr qint32 kRerwBegi = 135;
// The witness roles, by the keyword that tests each.
constexpr qint32 kGetuigerollen[] = {trefwoordId(u"_WITNBIRT"), trefwoordId(u"_WITNBAPT"),
                                     trefwoordId(u"_WITNCIVI"), trefwoordId(u"_WITNRELI"),
                                     trefwoordId(u"_WITNREGI"), trefwoordId(u"_WITNDEAT"),
                                     trefwoordId(u"_WITNBURI"), trefwoordId(u"_WITNMARL")};

// Null for an id outside the table.
const Familie *familieVan(qint32 id) {
    const auto *f = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                 [&](const Familie &x) { return x.ja == id || x.aantal == id || x.blok == id; });
    return f == std::end(kFamilies) ? nullptr : f;
}

// The filter the option token selects; without an option everyone is kept.
qint32 filterVan(const Familie &f, qint32 id, const ClsSjabloonParameter *optie) {
    const qint32 token = optie ? optie->tokenId : 0;
    switch (f.soort) {
    case eVerwanten::Vaders:
    case eVerwanten::Moeders:
    case eVerwanten::Kinderen:
        return koppelingsoortVanToken(token);
    case eVerwanten::Partners:
        return relatievormVanToken(token);
    case eVerwanten::GetuigeVan:
        // No option and a wrong option differ: the first gives 0, the second -1. A listed role is
        // its own filter, so _WITNBIRT as option returns the id of _WITNBIRT.
        if (!optie)
            return 0;
        return std::find(std::begin(kGetuigerollen), std::end(kGetuigerollen), token) != std::end(kGetuigerollen)
                   ? token
                   : -1; // any other token selects nothing
    case eVerwanten::Huwelijk:
    case eVerwanten::Registratie:
        // Under any id but kRerwBegi neemtOptie leaves the parameter in the list, so there is no
        // option to translate here.
        if (f.soort == eVerwanten::Registratie && id != kRerwBegi)
            return -1;
        return huwelijksgebeurtenisVanToken(token);
    // Birth, baptism, death and burial: verwanten passes no filter on for these, so the value is
    // not used.
    default:
        return -1;
    }
}

// Whether a token in first place belongs to the choice of relatives. Where it does not, it stays
// in the list as an ordinary parameter of the keyword.
bool neemtOptie(const Familie &f, qint32 id) {
    return f.soort != eVerwanten::Geboorte && f.soort != eVerwanten::Doop && f.soort != eVerwanten::Overlijden &&
           f.soort != eVerwanten::Begrafenis && (f.soort != eVerwanten::Registratie || id == kRerwBegi);
}

// The relatives of the family, read for the current person. `sleutel` is set when the set may be
// kept for a later keyword: read cleanly, of a kind that depends on the tree and the person alone.
std::unique_ptr<ClsSjabloonSetPersonen> verwanten(ClsTokenAanroep &a, const Familie &f,
                                                  std::optional<Voorraad::Sleutel> &sleutel) {
    std::unique_ptr<ClsSjabloonSetPersonen> set = f.soort == eVerwanten::Partners
                                                      ? std::make_unique<ClsSjabloonSetRelaties>()
                                                      : std::make_unique<ClsSjabloonSetPersonen>(true);
    const ClsSjabloonParameter *optie = nullptr;
    ClsSjabloonParameter bewaard;
    QList<ClsSjabloonParameter> &lijst = a.resultaat.parameters;
    // The option leaves the list before the test for a tree or person, so the remaining parameters
    // are the same whether or not anything can be read. It is held in a local because the list no
    // longer owns it; a first parameter that is not a token stays where it is.
    if (neemtOptie(f, a.tokenId) && !lijst.isEmpty() && lijst.front().parameterSoort == ClsSjabloonParameter::kSoortToken) {
        bewaard = lijst.takeFirst();
        optie = &bewaard;
    }
    const qint32 filter = filterVan(f, a.tokenId, optie);
    ClsDatabase *db = actieveDatabase.load();
    // The set goes back as it was made and the key stays unset, so nothing is stocked for a later
    // keyword.
    if (!db || !a.persoon)
        return set;
    const ClsPersoon &p = a.persoon->persoon;
    const ClsSjabloonBlokContext &c = a.context;
    // The witness kinds are read anew each time. Those of a relation, for one, are given the whole
    // block context, of which the key holds only the relation numbers.
    const bool bewaarbaar = f.soort == eVerwanten::Vaders || f.soort == eVerwanten::Moeders ||
                            f.soort == eVerwanten::Kinderen || f.soort == eVerwanten::Partners;
    if (bewaarbaar) {
        // The key takes the block id rather than the id of the keyword being run; that is what
        // lets _CHIL, _CHILAMOU and _CHILBEGI find each other's set.
        sleutel = Voorraad::Sleutel{db,          f.blok,       filter,      p.recordId(), p.record.vlaggen,
                                    c.relatieId, c.relatiePersoon1, c.relatiePersoon2};
        std::shared_ptr<Voorraad> &voorraad = a.parser.verwantenVoorraad;
        // A hit hands over ownership, so a loop keeps its set even when keywords inside it stock
        // another. After _CHILAMOU the first _CHILBEGI takes the set; a second one finds the stock
        // empty and reads the tree again.
        if (voorraad && voorraad->set && voorraad->sleutel == *sleutel) {
            std::unique_ptr<ClsSjabloonSetPersonen> bewaard = std::move(voorraad->set);
            return bewaard;
        }
    }
    ClsRelatieRecord relatie;
    eSetResultaat r = eSetResultaat::Toegevoegd;
    switch (f.soort) {
    case eVerwanten::Vaders: r = vulVaders(*db, p, *set, filter); break;
    case eVerwanten::Moeders: r = vulMoeders(*db, p, *set, filter); break;
    case eVerwanten::Kinderen:
        // Only the three numbers are copied from the context; the relation itself is not read from
        // the tree here.
        relatie.persoon1 = quint32(c.relatiePersoon1), relatie.persoon2 = quint32(c.relatiePersoon2);
        relatie.relatieId = quint32(c.relatieId);
        r = vulKinderen(*db, p, *set, relatie, filter);
        break;
    case eVerwanten::Partners: r = vulPartners(*db, p, *set, filter); break;
    case eVerwanten::GetuigeVan: r = vulGetuigeVan(*db, p, *set, filter); break;
    case eVerwanten::Geboorte: r = vulGebeurtenisgetuigen(*db, p, *set, 9, 0); break;
    case eVerwanten::Doop: r = vulGebeurtenisgetuigen(*db, p, *set, 9, 1); break;
    case eVerwanten::Overlijden: r = vulGebeurtenisgetuigen(*db, p, *set, 10, 0); break;
    case eVerwanten::Begrafenis: r = vulGebeurtenisgetuigen(*db, p, *set, 10, 1); break;
    case eVerwanten::Huwelijk:
    case eVerwanten::Registratie:
        // Without a relation in the context the record keeps its initial state, and the call below
        // still runs with it.
        if (c.relatieId != 0)
            db->leesRelatie(quint32(c.relatieId), relatie, true);
        r = vulRelatiegetuigen(*db, p, *set, relatie, f.soort == eVerwanten::Huwelijk ? 7 : 8, filter, c);
        break;
    }
    // After a failure the set is still returned and used as far as it was filled, but without a
    // key, so the next keyword tries the reading again.
    if (r != eSetResultaat::Toegevoegd) {
        sleutel.reset();
        a.parser.meldSetFout(r, QString(), a.sjabloon, a.context);
    }
    return set;
}

qint32 verwant(ClsTokenAanroep &a) {
    // The dereference holds because registreerVerwanten enters this function only under ids taken
    // from kFamilies.
    const Familie &f = *familieVan(a.tokenId);
    std::optional<Voorraad::Sleutel> sleutel;
    std::unique_ptr<ClsSjabloonSetPersonen> set = verwanten(a, f, sleutel);
    if (a.tokenId != f.blok) {
        // The number must be taken before the set is moved into the stock below. With three
        // children _CHIL gives 1 and _CHILAMOU gives 3.
        a.resultaat.getal = a.tokenId == f.ja ? set->aantal() != 0 : qint32(set->aantal());
        // "_CHILAMOU?_BEGI … _CHILBEGI": the loop reads the same persons.
        if (sleutel) {
            std::shared_ptr<Voorraad> &voorraad = a.parser.verwantenVoorraad;
            if (!voorraad)
                voorraad = std::make_shared<Voorraad>();
            voorraad->sleutel = *sleutel;
            voorraad->set = std::move(set);
        }
        return 0;
    }
    ClsSjabloonParser &p = a.parser;
    // The stack entry and the depth surround the walk and must be undone in step with it, since
    // blocks nest: a partner loop within a partner loop raises relatieDiepte by 2, and each takes
    // off its own 1. Other families add 0.
    p.blokStapel.push_back({f.blok, QString(), 0});
    const bool relaties = f.soort == eVerwanten::Partners;
    p.relatieDiepte += relaties;
    p.doorloopPersonenset(a.sjabloon, a.uitvoer, a.context, *set, a.persoon, false);
    p.relatieDiepte -= relaties;
    p.blokStapel.pop_back();
    a.resultaat.parameters.clear();
    return -1;
}

// The context keeps the kind of link as a token id, so comparing it with the keyword's own id
// gives 1 or 0.
qint32 isKoppelingsoort(ClsTokenAanroep &a) {
    a.resultaat.getal = a.context.koppelingSoort == a.tokenId;
    return 0;
}

qint32 koppelingsoort(ClsTokenAanroep &a) {
    a.resultaat.getal = std::max(koppelingsoortVanToken(a.context.koppelingSoort), 0); // biological or none: 0
    return 0;
}

// The certainty of the link, shown by default as the user's certainty words.
qint32 zekerheid(ClsTokenAanroep &a) {
    namespace Ra = nsInstellingen::PreferencesReport;
    a.resultaat.getal = a.context.zekerheid;
    // The words are added only when the template gave no parameters of its own. In a condition
    // they are left out, so that the bare number is what gets tested.
    if (a.resultaat.parameters.isEmpty() && a.context.blokModus != ClsSjabloonBlokContext::kVoorwaarde)
        a.resultaat.parameters.append(ClsSjabloonParameter().alsTekst(
            QStringList{Ra::ReliabilityText0, Ra::ReliabilityText1, Ra::ReliabilityText2, Ra::ReliabilityText3}.join(
                u';')));
    return 0;
}

// The number is the role's place in kGetuigerollen, counted from 1: _WITNBIRT gives 1, _WITNMARL
// 8. Reordering that list or inserting a role would change what existing templates receive. A role
// outside the list leaves the number untouched.
qint32 getuigerol(ClsTokenAanroep &a) {
    const auto *rol = std::find(std::begin(kGetuigerollen), std::end(kGetuigerollen), a.context.getuigeRol);
    if (rol != std::end(kGetuigerollen))
        a.resultaat.getal = qint32(rol - std::begin(kGetuigerollen)) + 1;
    return 0;
}

qint32 isGetuigerol(ClsTokenAanroep &a) {
    a.resultaat.getal = a.context.getuigeRol == a.tokenId;
    return 0;
}
} // namespace

// Keyword ids serve directly as indexes into the table, and a later assignment to the same id
// replaces the earlier one.
void registreerVerwanten(Tabel &t) {
    for (const Familie &f : kFamilies)
        t[size_t(f.ja)] = t[size_t(f.aantal)] = t[size_t(f.blok)] = verwant;
    for (qint32 id : {trefwoordId(u"_ADOP"), trefwoordId(u"_FOST"), trefwoordId(u"_BIOL"),
                      trefwoordId(u"_STEP"), trefwoordId(u"_LEGA")})
        t[size_t(id)] = isKoppelingsoort;
    t[trefwoordId(u"_CHILTYPE")] = t[trefwoordId(u"_PARETYPE")] = koppelingsoort;
    t[trefwoordId(u"_QUAY")] = zekerheid;
    t[trefwoordId(u"_WITNTYPE")] = getuigerol;
    for (qint32 id : kGetuigerollen)
        t[size_t(id)] = isGetuigerol;
}
} // namespace nsSjabloonTrefwoordFamilies
