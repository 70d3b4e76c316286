// The person keywords: names, sex, flags, research data, notes, age and the one-line description.
#include "foundation/KleineFuncties.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
template <ClsBestandMetTekstrecords ClsDatabase::*Tabel, quint32 ClsPersoonVelden::*Veld>
qint32 tekstveld(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = uitvoertekst(a, Tabel, r->*Veld);
    return 0;
}

qint32 achternaam(ClsTokenAanroep &a) {
    const ClsPersoonRecord *r = record(a);
    if (!r)
        return 0;
    if (r->achternaam == achternaamNietPubliceren) {
        const QString &t = nsInstellingen::PreferencesPrivacy::TextToPublish;
        a.resultaat.tekst = t.isEmpty() ? QStringLiteral("Niet publiceren") : t;
    } else {
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::achternamen, r->achternaam);
    }
    return 0;
}

qint32 sorteernaam(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a); r && r->achternaam != achternaamNietPubliceren)
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::achternamen, r->achternaam, true);
    return 0;
}

qint32 naam(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::voornamen, r->roepnaam ? r->roepnaam : r->voornamen);
    return 0;
}

qint32 interneCode(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = QString::number(r->id);
    return 0;
}

qint32 geslacht(ClsTokenAanroep &a) {
    const ClsPersoonRecord *r = record(a);
    if (!r)
        return 0;
    a.resultaat.getal = r->geslacht == 1 ? 0 : r->geslacht == 0 ? 1 : 2;
    if (a.resultaat.parameters.isEmpty())
        a.resultaat.parameters.append(ClsSjabloonParameter().alsTekst(QStringLiteral("M;V;?")));
    return 0;
}

template <quint8 Geslacht> qint32 isGeslacht(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = Geslacht == 2 ? (r->geslacht != 0 && r->geslacht != 1) : r->geslacht == Geslacht;
    return 0;
}

template <int Bit> qint32 vlag(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = qint32((r->vlaggen >> Bit) & 1u);
    return 0;
}

qint32 kleur(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = kleurAlsHtml(quint32(r->kleur));
    return 0;
}

qint32 uitzoeken(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = (r->vlaggen & 0x7F0u) || r->uitzoeken1 || r->uitzoeken2 || r->uitzoeken3;
    return 0;
}

// The "priv" part of the mode, or a mode without either part, answers the private flag; the
// "levend" part alone answers whether the person lives.
qint32 prive(ClsTokenAanroep &a) {
    const ClsPersoonRecord *r = record(a);
    if (!r)
        return 0;
    const qint32 modus = a.parser.privacyModus;
    const bool levendDeel = ((modus >> 3) & 7) != 0;
    if (modus == 0 || (modus & 7) != 0 || !levendDeel)
        a.resultaat.getal = r->heeftVlag(ePersoonVlag::Prive);
    else
        a.resultaat.getal = !r->isOverleden();
    return 0;
}

qint32 toestemmingsnotitie(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a)) {
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::notities, r->toestemmingNotitie);
        a.resultaat.getal = r->heeftVlag(ePersoonVlag::Toestemming);
    }
    return 0;
}

template <quint32 ClsPersoonVelden::*Veld, bool MetToestemming> qint32 beveiligd(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a)) {
        a.resultaat.tekst = a.parser.beveiligdeNotitie(r->*Veld);
        if (MetToestemming)
            a.resultaat.getal = r->heeftVlag(ePersoonVlag::Toestemming);
    }
    return 0;
}

qint32 leeftijd(ClsTokenAanroep &a) {
    const ClsPersoonRecord *r = record(a);
    if (!r)
        return 0;
    if (!a.resultaat.parameters.isEmpty() && isTokenParameter(a.resultaat.parameters.front())) {
        const ClsTokenResultaat datum = evalueerParameter(a, a.resultaat.parameters.front());
        a.resultaat.tekst = ClsPersoonRecord::leeftijdOpDatum(*r, ClsDatum::vanWaarde(datum.datum), false, false);
    } else {
        a.resultaat.tekst = ClsPersoonRecord::leeftijd(*r, false);
    }
    return 0;
}

qint32 persoonsregel(ClsTokenAanroep &a) {
    ClsDatabase *db = actieveDatabase.load();
    const ClsPersoonRecord *r = record(a);
    if (!db || !r)
        return 0;
    ClsPersoon p = db->geefPersoon(r->id);
    db->magPubliceren(p, true);
    a.resultaat.tekst = maakPersoonOmschrijving(*db, p, false, false);
    return 0;
}
} // namespace

void registreerPersoonEnNaam(Tabel &t) {
    t[3] = achternaam;                                                               // _SURN
    t[68] = naam;                                                                    // _NAME
    t[105] = tekstveld<&ClsDatabase::voornamen, &ClsPersoonVelden::voornamen>;       // _NAMEFIRS
    t[104] = tekstveld<&ClsDatabase::tussenvoegsels, &ClsPersoonVelden::tussenvoegsel>; // _NAMEPREF
    t[96] = tekstveld<&ClsDatabase::voornamen, &ClsPersoonVelden::roepnaam>;         // _NAMENICK
    t[106] = tekstveld<&ClsDatabase::codes, &ClsPersoonVelden::code>;                // _CODE
    t[179] = interneCode;                                                            // _CODEINTE
    t[46] = geslacht;                                                                // _SEX
    t[79] = isGeslacht<1>;                                                           // _MALE
    t[63] = isGeslacht<0>;                                                           // _FEMA
    t[490] = isGeslacht<2>;                                                          // _SEXUN
    t[471] = sorteernaam;                                                            // _NAMESORT
    t[73] = vlag<11>;                                                                // _DEAT
    t[107] = vlag<14>;                                                               // _STIL
    t[61] = vlag<15>;                                                                // _CHILLESS
    t[62] = vlag<16>;                                                                // _RELALESS
    t[491] = vlag<12>;                                                               // _EXCLPUBL
    t[84] = prive;                                                                   // _PRIV
    t[458] = vlag<21>;                                                               // _EXCLVERI
    t[262] = vlag<23>;                                                               // _PERMCHCK
    t[459] = vlag<0>;                                                                // _PERSBOLD
    t[460] = vlag<1>;                                                                // _PERSITAL
    t[461] = vlag<2>;                                                                // _PERSUNDE
    t[558] = vlag<24>;                                                               // _PERSUSECOLO
    t[462] = kleur;                                                                  // _PERSCOLO
    t[251] = uitzoeken;                                                              // _INQU
    t[252] = vlag<4>;                                                                // _INQUBIRT
    t[253] = vlag<5>;                                                                // _INQURELA
    t[254] = vlag<6>;                                                                // _INQUCHIL
    t[255] = vlag<7>;                                                                // _INQUDEAT
    t[256] = vlag<8>;                                                                // _INQUVAR1
    t[257] = vlag<9>;                                                                // _INQUVAR2
    t[258] = vlag<10>;                                                               // _INQUVAR3
    t[259] = tekstveld<&ClsDatabase::uitzoeken, &ClsPersoonVelden::uitzoeken1>;      // _INQUVAR1CAT
    t[260] = tekstveld<&ClsDatabase::uitzoeken, &ClsPersoonVelden::uitzoeken2>;      // _INQUVAR2CAT
    t[261] = tekstveld<&ClsDatabase::uitzoeken, &ClsPersoonVelden::uitzoeken3>;      // _INQUVAR3CAT
    t[69] = tekstveld<&ClsDatabase::notities, &ClsPersoonVelden::notitie>;           // _NOTE
    t[263] = toestemmingsnotitie;                                                    // _PERMNOTE
    t[546] = beveiligd<&ClsPersoonVelden::notitie, false>;                           // _NOTESECRET
    t[551] = beveiligd<&ClsPersoonVelden::toestemmingNotitie, true>;                 // _PERMNOTESECRET
    t[57] = leeftijd;                                                                // _AGE
    t[622] = persoonsregel;                                                          // _PERSLINE
}
} // namespace nsSjabloonTrefwoordFamilies
