// The relation keywords: the form, banns or registration, church wedding or contract, end and note
// of the relation the context stands in, read anew from the tree at every keyword.
#include "storage/ClsRelatieRecord.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"
#include "templates/nsSjabloonVerwanten.h"

#include <algorithm>

namespace nsSjabloonTrefwoordFamilies {
namespace {
// These numbers have to match the ids of their keywords: kMarl is also an index into the table,
// and the other three are compared with the token ids of open blocks.
constexpr qint32 kMarl = 130, kMarwBegi = 137, kRelaBegi = 90, kSetBegi = 201;

// The context's relation; id 0 when it holds none.
ClsRelatieRecord relatie(ClsTokenAanroep &a) {
    // The record is filled only when there is both an open tree and a relation id in the context.
    // Callers that need a real relation test relatieId on the returned copy, so a missing tree and
    // a missing relation look the same to them.
    ClsRelatieRecord r;
    // The form is set to unknown before reading, so a record that is not filled cannot pass for
    // one of the real forms.
    r.zetRelatievorm(eRelatievorm::Onbekend);
    ClsDatabase *db = actieveDatabase.load();
    if (db && a.context.relatieId != 0)
        db->leesRelatie(quint32(a.context.relatieId), r, true);
    return r;
}

// One filled field is enough: a banns with an unknown date but a known place still counts.
bool ondertrouw(const ClsRelatieRecord &r) {
    return !r.ondertrouwDatum.isLeeg() || r.ondertrouwPlaats != 0 || r.ondertrouwBron != 0;
}
bool kerkelijk(const ClsRelatieRecord &r) {
    return !r.kerkelijkDatum.isLeeg() || r.kerkelijkPlaats != 0 || r.kerkelijkBron != 0;
}

// A number of the relation record; the slot stays untouched without a relation.
template <qint32 (*Waarde)(const ClsRelatieRecord &)> qint32 getal(ClsTokenAanroep &a) {
    if (const ClsRelatieRecord r = relatie(a); r.relatieId != 0)
        a.resultaat.getal = Waarde(r);
    return 0;
}
// The member pointer selects the date, so one body serves the banns, church and end dates. Without
// a relation the date slot is not written.
template <ClsDatum ClsRelatieRecord::*Veld> qint32 datum(ClsTokenAanroep &a) {
    if (const ClsRelatieRecord r = relatie(a); r.relatieId != 0)
        a.resultaat.datum = (r.*Veld).waarde();
    return 0;
}

qint32 heeftOndertrouw(const ClsRelatieRecord &r) { return ondertrouw(r); }
qint32 heeftKerkelijk(const ClsRelatieRecord &r) { return kerkelijk(r); }
qint32 heeftEinde(const ClsRelatieRecord &r) { return r.heeftGegevens(); }
// The type holds a single value, so _DIVSPOK and _DIVREG can never both be 1 for a relation; a
// type other than 1 or 2 gives 0 for both.
qint32 uitgesproken(const ClsRelatieRecord &r) { return r.scheidingstype() == 1; }
qint32 ingeschreven(const ClsRelatieRecord &r) { return r.scheidingstype() == 2; }
qint32 kinderloos(const ClsRelatieRecord &r) { return r.kinderloos(); }

qint32 relatieId(ClsTokenAanroep &a) {
    a.resultaat.getal = a.context.relatieId;
    return 0;
}

// This date comes from the current person and not from the relation record, so it needs no read
// from the tree, and without a person nothing is set.
qint32 relatieBegin(ClsTokenAanroep &a) {
    if (a.persoon)
        a.resultaat.datum = a.persoon->relatieBegin;
    return 0;
}

// The stored form of the context's relation-form token, shown by default as a word; outside a
// relation nothing, not the first word.
qint32 relatietype(ClsTokenAanroep &a) {
    const qint32 vorm = nsSjabloonParserHelper::relatievormVanToken(a.context.relatieVorm);
    if (vorm < 0)
        return 0;
    // The number is set in all cases. The word list is added only when the template gave no
    // parameters, so a list written in the template itself takes precedence.
    a.resultaat.getal = vorm;
    // Inside "[?" the bare number is compared.
    if (a.resultaat.parameters.isEmpty() && a.context.blokModus != ClsSjabloonBlokContext::kVoorwaarde)
        a.resultaat.parameters.append(ClsSjabloonParameter().alsTekst(
            QStringLiteral("huwelijk;geregistreerd partnerschap;samenleven;relatie;geen relatie")));
    return 0;
}

// One function serves the whole range of form keywords: it compares the id it was called with to
// the form in the context, giving 1 for the matching keyword and 0 for the others.
qint32 isVorm(ClsTokenAanroep &a) {
    a.resultaat.getal = a.context.relatieVorm == a.tokenId;
    return 0;
}

// The whole stack is searched, not just the innermost block, so a loop further out counts as well.
bool blokOpen(const ClsSjabloonParser &p, std::initializer_list<qint32> ids) {
    return std::any_of(p.blokStapel.begin(), p.blokStapel.end(), [&](const ClsSjabloonOpenBlok &b) {
        return std::find(ids.begin(), ids.end(), b.tokenId) != ids.end();
    });
}

// Inside a marriage-witness loop: the witnessed event; inside a relation loop or set walk: the banns.
qint32 ondertrouwBekend(ClsTokenAanroep &a) {
    // The witness loop is tested first and therefore wins when a relation loop or set walk is open
    // around it. The answer then depends on the event in the context, not on the relation record.
    if (blokOpen(a.parser, {kMarwBegi})) {
        a.resultaat.getal = a.context.gebeurtenisToken == kMarl;
    } else if (blokOpen(a.parser, {kRelaBegi, kSetBegi})) {
        a.resultaat.getal = ondertrouw(relatie(a));
    } else {
        // Outside these blocks the keyword has no event or relation to answer for, so it is
        // reported and -1 is returned instead of 0.
        a.parser.meld(QStringLiteral("_MARL kan niet zelfstandig gebruikt worden."), 1, a.sjabloon, a.context, -1);
        return -1;
    }
    return 0;
}

qint32 relatiediepte(ClsTokenAanroep &a) {
    a.resultaat.getal = a.parser.relatieDiepte;
    return 0;
}

qint32 tekst(ClsTokenAanroep &a) {
    // The token id tells relatieTekst which text is wanted, which is why all place, source and
    // reason keywords can share this handler.
    a.resultaat.tekst = a.parser.relatieTekst(a.context, a.tokenId);
    return 0;
}

qint32 beveiligdeNotitie(ClsTokenAanroep &a) {
    // The note goes through the parser's beveiligdeNotitie, unlike _RELANOTE, which takes the
    // general route for texts.
    if (const ClsRelatieRecord r = relatie(a); r.relatieId != 0)
        a.resultaat.tekst = a.parser.beveiligdeNotitie(r.notitie);
    return 0;
}
} // namespace

void registreerRelaties(Tabel &t) {
    t[trefwoordId(u"_RELAINTE")] = relatieId;
    t[trefwoordId(u"_RELASTAR")] = relatieBegin;
    t[trefwoordId(u"_RELATYPE")] = relatietype;
    // The loop relies on the ids from _MARR up to and including _NORE being consecutive. A keyword
    // inserted between them would be given isVorm too.
    for (qint32 id = trefwoordId(u"_MARR"); id <= trefwoordId(u"_NORE"); ++id)
        t[size_t(id)] = isVorm;
    t[kMarl] = ondertrouwBekend;
    t[trefwoordId(u"_MARLDATE")] = t[trefwoordId(u"_REREDATE")] = datum<&ClsRelatieRecord::ondertrouwDatum>;
    // _RERE reads the relation directly and gives 0 or 1 wherever it stands, without the check on
    // open blocks that _MARL makes.
    t[trefwoordId(u"_RERE")] = getal<heeftOndertrouw>;
    t[trefwoordId(u"_RELACONT")] = t[trefwoordId(u"_MARC")] = getal<heeftKerkelijk>;
    t[trefwoordId(u"_MARCDATE")] = t[trefwoordId(u"_CONTDATE")] = datum<&ClsRelatieRecord::kerkelijkDatum>;
    t[trefwoordId(u"_DIV")] = getal<heeftEinde>;
    t[trefwoordId(u"_DIVSPOK")] = getal<uitgesproken>;
    t[trefwoordId(u"_DIVREG")] = getal<ingeschreven>;
    // The four end dates read the same field; which keyword is used does not depend here on the
    // form of the relation.
    for (qint32 id : {trefwoordId(u"_DIVDATE"), trefwoordId(u"_REDIDATE"), trefwoordId(u"_CODIDATE"),
                      trefwoordId(u"_OTDIDATE")})
        t[size_t(id)] = datum<&ClsRelatieRecord::scheidingDatum>;
    t[trefwoordId(u"_RELACHILLESS")] = getal<kinderloos>;
    t[trefwoordId(u"_INRELA")] = relatiediepte;
    t[trefwoordId(u"_RELANOTESECRET")] = beveiligdeNotitie;
    // The relation texts.
    for (qint32 id : {trefwoordId(u"_RELANOTE"), trefwoordId(u"_RELAPLAC"), trefwoordId(u"_RELASOUR"),
                      trefwoordId(u"_MARLPLAC"), trefwoordId(u"_MARLSOUR"), trefwoordId(u"_MARCPLAC"),
                      trefwoordId(u"_MARCSOUR"), trefwoordId(u"_DIVREAS"), trefwoordId(u"_DIVSOUR"),
                      trefwoordId(u"_DIVPLAC"), trefwoordId(u"_REREPLAC"), trefwoordId(u"_RERESOUR"),
                      trefwoordId(u"_REDISOUR"), trefwoordId(u"_REDIREAS"), trefwoordId(u"_REDIPLAC"),
                      trefwoordId(u"_CONTPLAC"), trefwoordId(u"_CONTSOUR"), trefwoordId(u"_CODIREAS"),
                      trefwoordId(u"_CODISOUR"), trefwoordId(u"_CODIPLAC"), trefwoordId(u"_OTDIREAS"),
                      trefwoordId(u"_OTDISOUR"), trefwoordId(u"_OTDIPLAC")})
        t[size_t(id)] = tekst;
}
} // namespace nsSjabloonTrefwoordFamilies
