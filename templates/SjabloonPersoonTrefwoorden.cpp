// The person keywords: names, sex, flags, research data, notes, age and the one-line description.
#include "foundation/KleineFuncties.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
// The table and the field are template arguments, so every instance has the plain signature the
// keyword table needs. Both are member pointers of one type each, so the compiler accepts a field
// paired with the wrong table: the key would then be looked up among other texts. Without a record
// the result stays as it came in.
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
    // The reserved surname key is caught before any lookup and replaced by the configured text, or
    // by a fixed one when that setting is empty.
    if (r->achternaam == achternaamNietPubliceren) {
        const QString &t = nsInstellingen::PreferencesPrivacy::TextToPublish;
        a.resultaat.tekst = t.isEmpty() ? QStringLiteral("Niet publiceren") : t;
    } else {
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::achternamen, r->achternaam);
    }
    return 0;
}

// The reserved surname yields no text at all here, so the replacement text of _SURN does not turn
// up among sort names.
qint32 sorteernaam(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a); r && r->achternaam != achternaamNietPubliceren)
        a.resultaat.tekst = uitvoertekst(a, &ClsDatabase::achternamen, r->achternaam, true);
    return 0;
}

qint32 naam(ClsTokenAanroep &a) {
    // Both fields hold keys into the same table, and key 0 means no call name: with roepnaam 0 and
    // voornamen 12 the text of key 12 is used, with roepnaam 7 that of key 7.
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
    // The stored values 1 and 0 swap places so that the number follows the order of the default
    // list below: stored 1 gives 0 (M), stored 0 gives 1 (V), anything else gives 2 (?).
    a.resultaat.getal = r->geslacht == 1 ? 0 : r->geslacht == 0 ? 1 : 2;
    // Texts given in the template stay in the list; the default is added only when there are none.
    if (a.resultaat.parameters.isEmpty())
        a.resultaat.parameters.append(ClsSjabloonParameter().alsTekst(QStringLiteral("M;V;?")));
    return 0;
}

template <quint8 Geslacht> qint32 isGeslacht(ClsTokenAanroep &a) {
    // The value 2 stands for every stored value except 0 and 1, so a stored 3 answers 1 for _SEXUN
    // and 0 for _MALE and _FEMA.
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = Geslacht == 2 ? (r->geslacht != 0 && r->geslacht != 1) : r->geslacht == Geslacht;
    return 0;
}

template <ePersoonVlag Vlag> qint32 vlag(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = r->heeftVlag(Vlag) ? 1 : 0;
    return 0;
}

qint32 kleur(ClsTokenAanroep &a) {
    // The colour is given whether or not the person's colour flag is set; a template asks for that
    // flag with _PERSUSECOLO.
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = kleurAlsHtml(quint32(r->kleur));
    return 0;
}

qint32 uitzoeken(ClsTokenAanroep &a) {
    // The mask takes bits 4 to 10 of the flags. The logical or reduces the answer to 0 or 1: flags
    // 0x030 with three empty categories give 1, not 0x030.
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
    // Bits 0 to 2 hold the "priv" part and bits 3 to 5 the "levend" part. Mode 24, set by
    // _METAPRIVATE for "levend" level 2, gives 24 >> 3 = 3 and 24 & 7 = 0, so the living test
    // answers; mode 3 has a "priv" part and gives the private flag.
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
        // Text and number are both filled: the note itself and whether permission was given.
        a.resultaat.getal = r->heeftVlag(ePersoonVlag::Toestemming);
    }
    return 0;
}

// Reads the note through the parser's beveiligdeNotitie instead of uitvoertekst. Without
// MetToestemming the number is left untouched.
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
    // Only a keyword as first parameter is evaluated to a reference date; a plain text there is
    // ignored and gives the same age as no parameter.
    if (!a.resultaat.parameters.isEmpty() && isTokenParameter(a.resultaat.parameters.front())) {
        const ClsTokenResultaat datum = evalueerParameter(a, a.resultaat.parameters.front());
        a.resultaat.tekst = ClsPersoonRecord::leeftijdOpDatum(*r, ClsDatum::vanWaarde(datum.datum), false, false);
    } else {
        a.resultaat.tekst = ClsPersoonRecord::leeftijd(*r, false);
    }
    return 0;
}

qint32 persoonsregel(ClsTokenAanroep &a) {
    // Loaded once, so the null check and the calls below use the same database pointer.
    ClsDatabase *db = actieveDatabase.load();
    const ClsPersoonRecord *r = record(a);
    if (!db || !r)
        return 0;
    ClsPersoon p = db->geefPersoon(r->id);
    // This must come before the description is made: the privacy filter works on the local copy p
    // and can blank it, down to a record id of 0, and the line is built from what is left.
    db->magPubliceren(p, true);
    a.resultaat.tekst = maakPersoonOmschrijving(*db, p, false, false);
    return 0;
}
} // namespace

void registreerPersoonEnNaam(Tabel &t) {
    t[trefwoordId(u"_SURN")] = achternaam;
    t[trefwoordId(u"_NAME")] = naam;
    // Gives the first names even when a call name is set, where _NAME prefers the call name.
    t[trefwoordId(u"_NAMEFIRS")] = tekstveld<&ClsDatabase::voornamen, &ClsPersoonVelden::voornamen>;
    t[trefwoordId(u"_NAMEPREF")] = tekstveld<&ClsDatabase::tussenvoegsels, &ClsPersoonVelden::tussenvoegsel>;
    t[trefwoordId(u"_NAMENICK")] = tekstveld<&ClsDatabase::voornamen, &ClsPersoonVelden::roepnaam>;
    t[trefwoordId(u"_CODE")] = tekstveld<&ClsDatabase::codes, &ClsPersoonVelden::code>;
    t[trefwoordId(u"_CODEINTE")] = interneCode;
    t[trefwoordId(u"_SEX")] = geslacht;
    t[trefwoordId(u"_MALE")] = isGeslacht<1>;
    t[trefwoordId(u"_FEMA")] = isGeslacht<0>;
    t[trefwoordId(u"_SEXUN")] = isGeslacht<2>;
    t[trefwoordId(u"_NAMESORT")] = sorteernaam;
    t[trefwoordId(u"_DEAT")] = vlag<ePersoonVlag::Overleden>;
    t[trefwoordId(u"_STIL")] = vlag<ePersoonVlag::LevenloosGeboren>;
    t[trefwoordId(u"_CHILLESS")] = vlag<ePersoonVlag::Kinderloos>;
    t[trefwoordId(u"_RELALESS")] = vlag<ePersoonVlag::Ongehuwd>;
    // Answers the bare private flag whatever the privacy mode, unlike _PRIV below.
    t[trefwoordId(u"_EXCLPUBL")] = vlag<ePersoonVlag::Prive>;
    t[trefwoordId(u"_PRIV")] = prive;
    t[trefwoordId(u"_EXCLVERI")] = vlag<ePersoonVlag::UitsluitenControle>;
    t[trefwoordId(u"_PERMCHCK")] = vlag<ePersoonVlag::Toestemming>;
    t[trefwoordId(u"_PERSBOLD")] = vlag<ePersoonVlag::Vet>;
    t[trefwoordId(u"_PERSITAL")] = vlag<ePersoonVlag::Schuin>;
    t[trefwoordId(u"_PERSUNDE")] = vlag<ePersoonVlag::Onderstreept>;
    t[trefwoordId(u"_PERSUSECOLO")] = vlag<ePersoonVlag::Kleur>;
    t[trefwoordId(u"_PERSCOLO")] = kleur;
    t[trefwoordId(u"_INQU")] = uitzoeken;
    t[trefwoordId(u"_INQUBIRT")] = vlag<ePersoonVlag::UitzoekenGeboorte>;
    t[trefwoordId(u"_INQURELA")] = vlag<ePersoonVlag::UitzoekenRelatie>;
    t[trefwoordId(u"_INQUCHIL")] = vlag<ePersoonVlag::UitzoekenKinderen>;
    t[trefwoordId(u"_INQUDEAT")] = vlag<ePersoonVlag::UitzoekenOverlijden>;
    t[trefwoordId(u"_INQUVAR1")] = vlag<ePersoonVlag::Uitzoeken1>;
    t[trefwoordId(u"_INQUVAR2")] = vlag<ePersoonVlag::Uitzoeken2>;
    t[trefwoordId(u"_INQUVAR3")] = vlag<ePersoonVlag::Uitzoeken3>;
    // The three research categories have their own fields but share one table of texts.
    t[trefwoordId(u"_INQUVAR1CAT")] = tekstveld<&ClsDatabase::uitzoeken, &ClsPersoonVelden::uitzoeken1>;
    t[trefwoordId(u"_INQUVAR2CAT")] = tekstveld<&ClsDatabase::uitzoeken, &ClsPersoonVelden::uitzoeken2>;
    t[trefwoordId(u"_INQUVAR3CAT")] = tekstveld<&ClsDatabase::uitzoeken, &ClsPersoonVelden::uitzoeken3>;
    t[trefwoordId(u"_NOTE")] = tekstveld<&ClsDatabase::notities, &ClsPersoonVelden::notitie>;
    t[trefwoordId(u"_PERMNOTE")] = toestemmingsnotitie;
    // The same two fields as _NOTE and _PERMNOTE; only the permission note also answers the
    // permission flag.
    t[trefwoordId(u"_NOTESECRET")] = beveiligd<&ClsPersoonVelden::notitie, false>;
    t[trefwoordId(u"_PERMNOTESECRET")] = beveiligd<&ClsPersoonVelden::toestemmingNotitie, true>;
    t[trefwoordId(u"_AGE")] = leeftijd;
    t[trefwoordId(u"_PERSLINE")] = persoonsregel;
}
} // namespace nsSjabloonTrefwoordFamilies
