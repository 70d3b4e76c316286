// The person record of the person data file: fields, flag bits, copy, comparison and age texts.
#pragma once

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QString>
#include <QtGlobal>
#include <span>

// The bits of the person flag word that have a meaning (bit 0 = the least significant bit).
enum class ePersoonVlag : quint8 {
    Vet = 0,                  // _PERSBOLD
    Schuin = 1,               // _PERSITAL
    Onderstreept = 2,         // _PERSUNDE
    Ongebruikt3 = 3,          // never carried by a copy, ignored by the comparison
    UitzoekenGeboorte = 4,    // _INQUBIRT
    UitzoekenRelatie = 5,     // _INQURELA
    UitzoekenKinderen = 6,    // _INQUCHIL
    UitzoekenOverlijden = 7,  // _INQUDEAT
    Uitzoeken1 = 8,           // _INQUVAR1
    Uitzoeken2 = 9,           // _INQUVAR2
    Uitzoeken3 = 10,          // _INQUVAR3
    Overleden = 11,           // _DEAT
    Prive = 12,               // _PRIV: excluded from publication
    LevenloosGeboren = 14,    // _STIL
    Kinderloos = 15,          // _CHILLESS
    Ongehuwd = 16,            // _RELALESS
    PartnersHandmatig = 17,   // _RELASORT: partners in the user's order
    KinderenHandmatig = 18,   // _CHILSORT: children in the user's order
    UitsluitenControle = 21,  // _EXCLVERI
    Toestemming = 23,         // _PERMCHCK: permission to publish given
    Kleur = 24,               // _PERSCOLO: highlighted in `kleur`
    MatchGezocht = 25,        // _MHSRCH
    MatchZoekfout = 26,       // _MHSRCHERR
    MatchDerdeVlag = 27,      // the third online-matching flag, without a field tag
};

// The surname id of a person whose name is withheld by the privacy filter.
inline constexpr quint32 achternaamNietPubliceren = 0xFFFFFFFFu;

// The fields of a person record, copied as a whole; ClsPersoonRecord adds the copy rule of bit 3.
struct ClsPersoonVelden {
    quint32 id = 0;
    ClsDatum aanmaakDatum;
    ClsTijd aanmaakTijd;
    ClsDatum wijzigDatum;
    ClsTijd wijzigTijd;
    quint8 invoersoort = 0;   // 0 not set, 1 entered, 2 imported from GEDCOM, 3 without creation date
    quint8 lijkbezorging = 1; // 0 cremated, 1 buried, 2 science, 3 missing, 4 unknown, 5 resomated
    ClsDatum geboorteDatum;
    ClsDatum overlijdensDatum;
    quint8 geslacht = 2; // 0 woman, 1 man, 2 not specified
    quint32 vlaggen = 0;
    quint32 recordnummer = 0;
    qint32 aantalMatches = 0;
    qint32 kleur = 0;
    ClsDatum doopDatum;
    ClsDatum begrafenisDatum;
    ClsDatum aangifteGeboorteDatum;
    ClsDatum aangifteOverlijdenDatum;
    quint8 aanvullingen = 0;
    ClsTijd geboorteTijd;
    quint32 code = 0;
    quint32 achternaam = 0;
    quint32 tussenvoegsel = 0;
    quint32 voornamen = 0;
    quint32 roepnaam = 0;
    quint32 ongebruikt = 0; // the word at 96
    quint32 geboortePlaats = 0;
    quint32 doopPlaats = 0;
    quint32 overlijdensPlaats = 0;
    quint32 begrafenisPlaats = 0;
    quint32 uitzoeken1 = 0;
    quint32 uitzoeken2 = 0;
    quint32 uitzoeken3 = 0;
    quint32 notitie = 0;
    quint32 geboorteNotitie = 0;
    quint32 overlijdensNotitie = 0;
    quint32 toestemmingNotitie = 0;
};

// One person, 144 stored bytes, little endian: id 0-3, creation date 4 and time 8, change date 12
// and time 16, entry kind 20, burial kind 21, padding 22-23, birth date 24, death date 28, sex 32,
// flag word 33-36 (unaligned), padding 37-39, record number 40, match count 44, colour 48, baptism
// date 52, burial date 56, birth- and death-registration dates 60 and 64, value-add byte 68,
// padding 69-71, birth time 72, then text ids: code 76, surname 80, particle 84, first names 88,
// call name 92, an unused word 96 (kept as read), places of birth, baptism, death and burial 100-112,
// research items 116-124, notes on the person, birth, death and permission 128-140.
// Padding is written as 0. Dates and times are packed words, text ids 0 mean no text.
struct ClsPersoonRecord : ClsPersoonVelden {
    static constexpr quint32 opgeslagenGrootte = 144;

    // Every field 0 except the burial kind 1 (buried) and the sex 2 (not specified).
    ClsPersoonRecord() = default;
    // A copy carries every field and flag bit except bit 3, which keeps the target's value (so a
    // new copy has it 0).
    ClsPersoonRecord(const ClsPersoonRecord &ander) { *this = ander; }
    ClsPersoonRecord &operator=(const ClsPersoonRecord &ander);

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const;
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron);

    bool heeftVlag(ePersoonVlag vlag) const { return (vlaggen >> quint8(vlag)) & 1u; }
    void zetVlag(ePersoonVlag vlag, bool aan) {
        const quint32 bit = 1u << quint8(vlag);
        vlaggen = aan ? (vlaggen | bit) : (vlaggen & ~bit);
    }
    bool isOverleden() const { return heeftVlag(ePersoonVlag::Overleden); }
    bool isLevenloosGeboren() const { return heeftVlag(ePersoonVlag::LevenloosGeboren); }

    // The age text between two dates; with `nulAlsGetal` an age under a year is "0".
    static QString leeftijdTussen(ClsDatum start, ClsDatum eind, bool nulAlsGetal);
    // The age of the person at `eind`, from the birth date or else the baptism date; "~" before an
    // age taken from the baptism date or asked as approximate.
    static QString leeftijdOpDatum(const ClsPersoonRecord &r, ClsDatum eind, bool ongeveer, bool nulAlsGetal);
    // The age now, or at death (the burial date standing in for a missing death date).
    static QString leeftijd(const ClsPersoonRecord &r, bool nulAlsGetal);

};

// True when the two agree in every field and every flag bit but bit 3; padding takes no part.
bool persoonRecordsGelijk(const ClsPersoonRecord &a, const ClsPersoonRecord &b);

static_assert(ClsPersoonRecord::opgeslagenGrootte == 144);
