// The fact keywords: counting a person's facts, the fact loop and the current fact's fields.
#include "foundation/Shellfuncties.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <algorithm>
#include <vector>

namespace nsSjabloonTrefwoordFamilies {
namespace {
constexpr qint32 kFactBegi = 139;
constexpr qint32 kReli = 166, kCivi = 167;

// The keyword that names each stored kind, in kind order.
constexpr qint32 kSoortTrefwoord[] = {168, 165, 166, 176, 173, 174, 170, 172, 171, 169, 175};

// The kind a keyword names; -1 for all kinds (token id 0), -2 for none.
qint32 soortVan(qint32 tokenId) {
    if (tokenId == 0)
        return -1;
    for (qint32 soort = 0; soort < qint32(std::size(kSoortTrefwoord)); ++soort)
        if (kSoortTrefwoord[soort] == tokenId)
            return soort;
    return -2;
}

struct Keuze {
    qint32 optie = 0; // the token id of the option, 0 for all
    std::vector<ClsFeitRecord> feiten;
};

// The kind option: a leading keyword parameter selects (and leaves the list), any other
// parameter stays for the formatting.
Keuze leesFeiten(ClsTokenAanroep &a) {
    Keuze k;
    QList<ClsSjabloonParameter> &lijst = a.resultaat.parameters;
    if (!lijst.isEmpty() && lijst.front().parameterSoort == ClsSjabloonParameter::kSoortToken &&
        lijst.front().tokenId >= 0) {
        k.optie = lijst.front().tokenId;
        lijst.removeFirst();
    }
    const qint32 soort = soortVan(k.optie);
    ClsDatabase *db = actieveDatabase.load();
    const ClsPersoonRecord *r = record(a);
    if (db && r && soort != -2)
        db->leesFeiten(r->id, 1, k.feiten, soort, true);
    return k;
}

qint32 heeftFeiten(ClsTokenAanroep &a) {
    a.resultaat.getal = leesFeiten(a).feiten.empty() ? 0 : 1;
    return 0;
}

qint32 aantalFeiten(ClsTokenAanroep &a) {
    a.resultaat.getal = qint32(leesFeiten(a).feiten.size());
    return 0;
}

// The body once per fact, the fact in a child context. The walk itself is kept to these steps so
// that the interpreter's shared loop can take it over.
qint32 feitenlus(ClsTokenAanroep &a) {
    const Keuze k = leesFeiten(a);
    const qint32 aantal = a.context.aantalElementen;
    a.parser.doorloop(
        a, qint32(k.feiten.size()),
        [&](qint32 i, ClsSjabloonBlokContext &kind, ClsSjabloonPersoonData *&) {
            kind.huidigFeit = k.feiten[size_t(i)];
            kind.aantalElementen = aantal; // _AMOU keeps the enclosing loop's count
            return true;
        },
        k.optie);
    return -1;
}

const ClsFeitRecord *feit(ClsTokenAanroep &a) {
    return a.context.huidigFeit.id != 0 ? &a.context.huidigFeit : nullptr;
}

template <qint32 Soort> qint32 isSoort(ClsTokenAanroep &a) {
    const ClsFeitRecord *f = feit(a);
    a.resultaat.getal = f && f->soort == Soort;
    return 0;
}

// Inside a marriage-witness loop or a set walk, whose element carries the witnessed event.
bool inGetuigenOfSet(ClsTokenAanroep &a) {
    return std::any_of(a.parser.blokStapel.begin(), a.parser.blokStapel.end(),
                       [](const ClsSjabloonOpenBlok &b) { return b.tokenId == 137 || b.tokenId == 201; });
}

qint32 religie(ClsTokenAanroep &a) {
    if (const ClsFeitRecord *f = feit(a)) {
        a.resultaat.getal = f->soort == nsFeitsoort::Religie;
    } else if (inGetuigenOfSet(a)) {
        a.resultaat.getal = a.context.gebeurtenisToken == kReli;
    } else {
        a.parser.meld(QStringLiteral("_RELI kan alleen binnen een _FACTBEGI/END, _MARWBEGI/END of _SETBEGI/END "
                                     "aangeroepen worden."),
                      1, a.sjabloon, a.context, -1);
        return -1;
    }
    return 0;
}

qint32 burgerlijk(ClsTokenAanroep &a) {
    if (inGetuigenOfSet(a)) {
        a.resultaat.getal = a.context.gebeurtenisToken == kCivi;
        return 0;
    }
    a.parser.meld(QStringLiteral("_CIVI kan alleen binnen een _MARWBEGI/END of _SETBEGI/END aangeroepen worden."), 1,
                  a.sjabloon, a.context, -1);
    return -1;
}

template <quint32 ClsFeitRecord::*Veld> qint32 datum(ClsTokenAanroep &a) {
    if (const ClsFeitRecord *f = feit(a))
        a.resultaat.datum = f->*Veld;
    return 0;
}

// A postcode belongs to an address: another kind may keep one from before a change of kind.
qint32 postcode(ClsTokenAanroep &a) {
    if (const ClsFeitRecord *f = feit(a); f && f->soort == nsFeitsoort::Adres)
        a.resultaat.tekst = vervangPadMacros(f->postcodeAlsTekst(),
                                             nsInstellingen::PreferencesReportText::PublishSecretText ? 1 : 0, false,
                                             true);
    return 0;
}

qint32 tekst(ClsTokenAanroep &a) {
    a.resultaat.tekst = a.parser.feitTekst(a.context, a.tokenId);
    return 0;
}

qint32 beveiligdeNotitie(ClsTokenAanroep &a) {
    if (const ClsFeitRecord *f = feit(a))
        a.resultaat.tekst = a.parser.beveiligdeNotitie(f->notitie);
    return 0;
}
} // namespace

void registreerFeiten(Tabel &t) {
    t[trefwoordId(u"_FACT")] = heeftFeiten;
    t[trefwoordId(u"_FACTAMOU")] = aantalFeiten;
    t[kFactBegi] = feitenlus;                      // _FACTBEGI
    t[trefwoordId(u"_FACTSTAR")] = datum<&ClsFeitRecord::begindatum>;
    t[trefwoordId(u"_FACTSTOP")] = datum<&ClsFeitRecord::einddatum>;
    t[trefwoordId(u"_FACTZIP")] = postcode;
    t[trefwoordId(u"_ADDR")] = isSoort<nsFeitsoort::Adres>;
    t[trefwoordId(u"_OCCU")] = isSoort<nsFeitsoort::Beroep>;
    t[trefwoordId(u"_MISC")] = isSoort<nsFeitsoort::Categorie>;
    t[trefwoordId(u"_SOCF")] = isSoort<nsFeitsoort::Functie>;
    t[trefwoordId(u"_ESTA")] = isSoort<nsFeitsoort::Heerlijkheid>;
    t[trefwoordId(u"_PROM")] = isSoort<nsFeitsoort::Onderscheiding>;
    t[trefwoordId(u"_EDUC")] = isSoort<nsFeitsoort::Opleiding>;
    t[trefwoordId(u"_PRED")] = isSoort<nsFeitsoort::Predikaat>;
    t[trefwoordId(u"_TITL")] = isSoort<nsFeitsoort::Titel>;
    t[trefwoordId(u"_MENT")] = isSoort<nsFeitsoort::Vermelding>;
    t[kReli] = religie;                            // _RELI
    t[kCivi] = burgerlijk;                         // _CIVI
    for (qint32 id : {trefwoordId(u"_FACTSOUR"), trefwoordId(u"_FACTNOTE"), trefwoordId(u"_FACTSTRE"),
                      trefwoordId(u"_FACTCITY"), trefwoordId(u"_FACTCOUN"), trefwoordId(u"_FACTOCCU"),
                      trefwoordId(u"_FACTRELI"), trefwoordId(u"_FACTTITL"), trefwoordId(u"_FACTPROM"),
                      trefwoordId(u"_FACTPRED"), trefwoordId(u"_FACTMENT"), trefwoordId(u"_FACTEDUC"),
                      trefwoordId(u"_FACTSOCF"), trefwoordId(u"_FACTESTA"), trefwoordId(u"_FACTCAT"),
                      trefwoordId(u"_FACTDES1"), trefwoordId(u"_FACTCITYSORT"),
                      trefwoordId(u"_FACTSTRESORT")})
        t[size_t(id)] = tekst;
    t[trefwoordId(u"_FACTNOTESECRET")] = beveiligdeNotitie;
}
} // namespace nsSjabloonTrefwoordFamilies
