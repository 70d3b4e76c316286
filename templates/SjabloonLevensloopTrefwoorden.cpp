// Birth, baptism, death and burial of the current person, with the birth and death records.
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
// The record holds a number for the place, not its name; uitvoertekst gets that number together
// with the database member to look it up in. Without a record the result text is left alone.
template <quint32 ClsPersoonVelden::*Veld> qint32 plaats(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::plaatsen, r->*Veld);
    return 0;
}

// Works as plaats does, but over the notes. The keywords ending in SECRET read the same fields
// through beveiligd, so a field changed here must be changed there too.
template <quint32 ClsPersoonVelden::*Veld> qint32 notitie(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::notities, r->*Veld);
    return 0;
}

template <quint32 ClsPersoonVelden::*Veld> qint32 beveiligd(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = a.parser.beveiligdeNotitie(r->*Veld);
    return 0;
}

// Read at every keyword: nothing is kept between keywords.
ClsGeboorteRecord geboorte(ClsTokenAanroep &a) {
    // Starts as a default record and is returned as such when no database is open or there is no
    // current person, so callers use the fields without a check of their own.
    ClsGeboorteRecord g;
    if (ClsDatabase *db = actieveDatabase.load(); db && a.persoon)
        db->leesGeboorte(a.persoon->persoon, g);
    return g;
}

// Follows the same pattern as geboorte: one database read per keyword, and a default record when
// there is nothing to read from.
ClsOverlijdenRecord overlijden(ClsTokenAanroep &a) {
    ClsOverlijdenRecord o;
    if (ClsDatabase *db = actieveDatabase.load(); db && a.persoon)
        db->leesOverlijden(a.persoon->persoon, o);
    return o;
}

qint32 geboortetijd(ClsTokenAanroep &a) {
    a.resultaat.tijd = geboorte(a).geboorteTijd;
    return 0;
}
qint32 gewicht(ClsTokenAanroep &a) {
    // Goes into the text slot as decimal digits, where times and dates have slots of their own. A
    // default record therefore also gives digits and not an empty text; lengte behaves the same.
    a.resultaat.tekst = QString::number(quint32(geboorte(a).gewicht));
    return 0;
}
qint32 lengte(ClsTokenAanroep &a) {
    a.resultaat.tekst = QString::number(quint32(geboorte(a).lengte));
    return 0;
}
qint32 geboorteaangifte(ClsTokenAanroep &a) {
    a.resultaat.datum = geboorte(a).aangifteDatum;
    return 0;
}
qint32 overlijdenstijd(ClsTokenAanroep &a) {
    a.resultaat.tijd = overlijden(a).overlijdensTijd;
    return 0;
}
qint32 overlijdensaangifte(ClsTokenAanroep &a) {
    a.resultaat.datum = overlijden(a).aangifteDatum;
    return 0;
}

// Serves several keywords at once: the token id passed along tells geboorteTekst which text is
// wanted. A keyword added to this group must be known there as well.
qint32 geboortebron(ClsTokenAanroep &a) {
    if (a.persoon)
        a.resultaat.tekst = a.parser.geboorteTekst(a.persoon->persoon, a.tokenId);
    return 0;
}
qint32 overlijdensbron(ClsTokenAanroep &a) {
    if (a.persoon)
        a.resultaat.tekst = a.parser.overlijdenTekst(a.persoon->persoon, a.tokenId);
    return 0;
}

qint32 gedoopt(ClsTokenAanroep &a) {
    // Either a date or a place is enough. An empty date with place number 12 gives 1; an empty
    // date with place 0 gives 0.
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = !r->doopDatum.isLeeg() || r->doopPlaats != 0;
    return 0;
}

qint32 soortLijkbezorging(ClsTokenAanroep &a) {
    // The stored kinds start at 0, so one is added to keep the first kind apart from zero: stored
    // 0 gives 1, stored 5 gives 6. For a living person, or without a record, the result is not
    // set.
    if (const ClsPersoonRecord *r = record(a); r && r->isOverleden())
        a.resultaat.getal = r->lijkbezorging + 1;
    return 0;
}

// Compares with the stored number, without the one that soortLijkbezorging adds: stored 1 makes
// _BURI true while _BURITYPE gives 2. The test on death is needed because a stored 0 on a living
// person would otherwise count as _CREM.
template <quint8 Soort> qint32 isLijkbezorging(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = r->isOverleden() && r->lijkbezorging == Soort;
    return 0;
}
} // namespace

void registreerLevensloop(Tabel &t) {
    using V = ClsPersoonVelden;
    t[trefwoordId(u"_BIRTDATE")] = datumveld<&V::geboorteDatum>;
    t[trefwoordId(u"_BIRTPLAC")] = plaats<&V::geboortePlaats>;
    t[trefwoordId(u"_BIRTTIME")] = geboortetijd;
    t[trefwoordId(u"_BIRTWEIG")] = gewicht;
    t[trefwoordId(u"_BIRTLENG")] = lengte;
    t[trefwoordId(u"_BIRRDATE")] = geboorteaangifte;
    t[trefwoordId(u"_BIRTSOUR")] = t[trefwoordId(u"_BIRRSOUR")] = t[trefwoordId(u"_BAPTSOUR")] = geboortebron;
    t[trefwoordId(u"_BIRTNOTE")] = notitie<&V::geboorteNotitie>;
    t[trefwoordId(u"_BIRTNOTESECRET")] = beveiligd<&V::geboorteNotitie>;
    t[trefwoordId(u"_BAPT")] = gedoopt;
    t[trefwoordId(u"_BAPTDATE")] = datumveld<&V::doopDatum>;
    t[trefwoordId(u"_BAPTPLAC")] = plaats<&V::doopPlaats>;
    t[trefwoordId(u"_DEATDATE")] = datumveld<&V::overlijdensDatum>;
    t[trefwoordId(u"_DEATPLAC")] = plaats<&V::overlijdensPlaats>;
    t[trefwoordId(u"_DEATTIME")] = overlijdenstijd;
    t[trefwoordId(u"_DEARDATE")] = overlijdensaangifte;
    t[trefwoordId(u"_DEATSOUR")] = t[trefwoordId(u"_DEATCAUS")] = t[trefwoordId(u"_DEARSOUR")] =
        t[trefwoordId(u"_BURISOUR")] = t[trefwoordId(u"_CREMSOUR")] = overlijdensbron;
    t[trefwoordId(u"_DEATNOTE")] = notitie<&V::overlijdensNotitie>;
    t[trefwoordId(u"_DEATNOTESECRET")] = beveiligd<&V::overlijdensNotitie>;
    t[trefwoordId(u"_BURITYPE")] = soortLijkbezorging;
    // The template arguments are the numbers stored in lijkbezorging and have to stay equal to
    // them.
    t[trefwoordId(u"_CREM")] = isLijkbezorging<0>;
    t[trefwoordId(u"_BURI")] = isLijkbezorging<1>;
    t[trefwoordId(u"_SCIE")] = isLijkbezorging<2>;
    t[trefwoordId(u"_LOST")] = isLijkbezorging<3>;
    t[trefwoordId(u"_UNBU")] = isLijkbezorging<4>;
    t[trefwoordId(u"_RESO")] = isLijkbezorging<5>;
    // Burial and cremation share one date and one place in the record. These keywords do not look
    // at the kind, so a template that needs the difference has to ask _BURI or _CREM first.
    t[trefwoordId(u"_BURIDATE")] = t[trefwoordId(u"_CREMDATE")] = datumveld<&V::begrafenisDatum>;
    t[trefwoordId(u"_BURIPLAC")] = t[trefwoordId(u"_CREMPLAC")] = plaats<&V::begrafenisPlaats>;
}
} // namespace nsSjabloonTrefwoordFamilies
