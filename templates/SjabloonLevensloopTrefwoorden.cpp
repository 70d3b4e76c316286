// Birth, baptism, death and burial of the current person, with the birth and death records.
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
template <quint32 ClsPersoonVelden::*Veld> qint32 plaats(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::plaatsen, r->*Veld);
    return 0;
}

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
    ClsGeboorteRecord g;
    if (ClsDatabase *db = actieveDatabase.load(); db && a.persoon)
        db->leesGeboorte(a.persoon->persoon, g);
    return g;
}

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
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = !r->doopDatum.isLeeg() || r->doopPlaats != 0;
    return 0;
}

qint32 soortLijkbezorging(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a); r && r->isOverleden())
        a.resultaat.getal = r->lijkbezorging + 1;
    return 0;
}

template <quint8 Soort> qint32 isLijkbezorging(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = r->isOverleden() && r->lijkbezorging == Soort;
    return 0;
}
} // namespace

void registreerLevensloop(Tabel &t) {
    using V = ClsPersoonVelden;
    t[35] = datumveld<&V::geboorteDatum>;                 // _BIRTDATE
    t[38] = plaats<&V::geboortePlaats>;               // _BIRTPLAC
    t[39] = geboortetijd;                             // _BIRTTIME
    t[36] = gewicht;                                  // _BIRTWEIG
    t[37] = lengte;                                   // _BIRTLENG
    t[2] = geboorteaangifte;                          // _BIRRDATE
    t[34] = t[1] = t[16] = geboortebron;              // _BIRTSOUR, _BIRRSOUR, _BAPTSOUR
    t[70] = notitie<&V::geboorteNotitie>;             // _BIRTNOTE
    t[547] = beveiligd<&V::geboorteNotitie>;          // _BIRTNOTESECRET
    t[15] = gedoopt;                                  // _BAPT
    t[17] = datumveld<&V::doopDatum>;                     // _BAPTDATE
    t[18] = plaats<&V::doopPlaats>;                   // _BAPTPLAC
    t[75] = datumveld<&V::overlijdensDatum>;              // _DEATDATE
    t[77] = plaats<&V::overlijdensPlaats>;            // _DEATPLAC
    t[78] = overlijdenstijd;                          // _DEATTIME
    t[114] = overlijdensaangifte;                     // _DEARDATE
    t[74] = t[76] = t[115] = t[8] = t[11] = overlijdensbron; // _DEATSOUR, _DEATCAUS, _DEARSOUR, _BURISOUR, _CREMSOUR
    t[72] = notitie<&V::overlijdensNotitie>;          // _DEATNOTE
    t[549] = beveiligd<&V::overlijdensNotitie>;       // _DEATNOTESECRET
    t[6] = soortLijkbezorging;                        // _BURITYPE
    t[14] = isLijkbezorging<0>;                       // _CREM
    t[7] = isLijkbezorging<1>;                        // _BURI
    t[112] = isLijkbezorging<2>;                      // _SCIE
    t[113] = isLijkbezorging<3>;                      // _LOST
    t[468] = isLijkbezorging<4>;                      // _UNBU
    t[601] = isLijkbezorging<5>;                      // _RESO
    t[9] = t[12] = datumveld<&V::begrafenisDatum>;        // _BURIDATE, _CREMDATE
    t[10] = t[13] = plaats<&V::begrafenisPlaats>;     // _BURIPLAC, _CREMPLAC
}
} // namespace nsSjabloonTrefwoordFamilies
