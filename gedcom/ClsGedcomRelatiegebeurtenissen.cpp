// The events of a FAM record into its relation: the wedding, the banns, the divorce, and the
// church wedding and living together of files written by PRO-GEN.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomHuwelijk.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

using nsGedcomTekst::vertaal;
namespace T = nsGedcomTag;

namespace {
// Each method handles one event under a family record and follows the same path: it remembers the
// event's level, lets volgendOnderdeel step through the lines below it, and sends each line by its
// code to a field of the relation or to its note. The banns, the divorce and ORDI first offer a
// line to leesGebeurtenisregel, which does the shared date, place and source, and then treat the
// remaining codes themselves. The wedding collects its values first, because its TYPE decides
// between the civil and the church fields. _LIV ends up as text in the note only. Codes without a
// case go to meldFamilieregel.
constexpr qint32 codeMarr = 83;
constexpr qint32 codeMarb = 80;
// The tag table gives both DIV and _DIV this code.
constexpr qint32 codeDiv = 50;
// This is the table's code for _CHUR. It serves as a case label beside the T:: codes, so it has to
// stay a compile-time constant that differs from every label in that switch.
constexpr qint32 codeChur = 149;
} // namespace

// Date, place and source wait in local variables until all lines are read, since a DATE line may
// stand above the TYPE line that decides where it belongs. Notes and witnesses go into the
// relation at once, because they share one note whatever the kind of wedding.
bool ClsGedcom::verwerkMarr(ClsRelatieRecord &relatie, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsDatum datum;
    quint32 plaats = 0;
    quint32 bron = 0;
    QString sorteerAls;
    qint32 typeResultaat = 0;
    // A flag records that the line was present, apart from the value it gave, so that the code
    // after the loop can tell a missing line from one that yielded 0.
    bool gegeven[3] = {false, false, false}; // date, place, source
    // Level and tag word are taken before the loop, because huidigeRegel moves on to the lines
    // below as soon as volgendOnderdeel is called.
    const quint32 niveau = huidigeRegel.niveau;
    const QString tag = huidigeRegel.tagwoord.toString();
    qint32 code = 0;
    while (volgendOnderdeel(niveau, relatie, code)) {
        const QString &waarde = huidigeRegel.waarde;
        switch (code) {
        case T::Date:
        case T::PrivateDate:
            leesGebeurtenisdatum(datum, relatie.notitie, nsGedcomNotitieregels::huwelijk);
            gegeven[0] = true;
            break;
        case T::Plac:
            plaats = bewaar(db->plaatsen, waarde);
            gegeven[1] = true;
            break;
        case T::Placas:
            plaats = bewaar(db->plaatsen, waarde);
            sorteerAls = waarde;
            gegeven[1] = true;
            break;
        case T::Sour:
            leesGebeurtenisbron(bron, relatie.notitie, nsGedcomNotitieregels::huwelijk);
            gegeven[2] = true;
            break;
        case T::Note:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, leesNotitie(), QString());
            break;
        case T::Witn:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, u"Getuige: "_qs + waarde, QString());
            break;
        case T::Type:
            // Only the result 1 selects the church fields further on; any other result, and a
            // wedding without TYPE, uses the civil ones.
            typeResultaat = leesRelatievorm(relatie, nsGedcomNotitieregels::huwelijk);
            break;
        case T::Obje:
        case T::PrivateObje:
            verwerkRelatieObje(relatie, typeResultaat == 0 ? 123 : 277, codeMarr, tag);
            break;
        default:
            meldFamilieregel(relatie, codeMarr, tag);
            break;
        }
    }
    // A later wedding of the same kind writes only what it gives, so that it erases nothing.
    const bool kerk = typeResultaat == 1;
    // These are references, so the assignments below write into the relation itself. With
    // typeResultaat 1 a given date lands in kerkelijkDatum and relatieDatum stays as it was.
    ClsDatum &doelDatum = kerk ? relatie.kerkelijkDatum : relatie.relatieDatum;
    quint32 &doelPlaats = kerk ? relatie.kerkelijkPlaats : relatie.relatiePlaats;
    quint32 &doelBron = kerk ? relatie.kerkelijkBron : relatie.relatieBron;
    if (gegeven[0])
        doelDatum = datum;
    if (gegeven[1])
        doelPlaats = plaats;
    if (gegeven[2])
        doelBron = bron;
    // A church wedding of which the file gives nothing is still one: its date becomes unknown, so
    // that the relation holds it and the export writes it back as religious. So is a civil one,
    // once the family is read (verwerkFam), where the relation would not show it otherwise.
    if (kerk && doelDatum.isLeeg() && doelPlaats == 0 && doelBron == 0)
        doelDatum = nsGedcomHuwelijk::zonderDatum;
    // A wedding with only a NOTE or WITN also counts here, as neither sets a flag. The member is
    // only ever switched on here, so a later wedding in the same family does not clear it.
    if (!kerk && !gegeven[0] && !gegeven[1] && !gegeven[2])
        burgerlijkZonderGegevens = true;
    if (!sorteerAls.isEmpty())
        zetSorteerAls(db->plaatsen, plaats, sorteerAls);
    return true;
}

// Handles the lines that several events have in common and writes straight into the fields the
// caller passes by reference. The result false means that nothing was done with the line, so the
// caller must still treat or report it. Callers check database() before their loop, as db is used
// here without a test.
bool ClsGedcom::leesGebeurtenisregel(qint32 code, ClsDatum &datum, quint32 &plaats, quint32 &bron,
                                     quint32 &notitie, bool metSorteerAls, QStringView gebeurtenis) {
    ClsDatabase *db = database();
    const QString &waarde = huidigeRegel.waarde;
    switch (code) {
    case T::Date:
    case T::PrivateDate:
        leesGebeurtenisdatum(datum, notitie, gebeurtenis);
        return true;
    case T::Plac:
        plaats = bewaar(db->plaatsen, waarde);
        return true;
    case T::Placas:
        // Returning false hands the line back, so that the caller's default case reports it.
        if (!metSorteerAls)
            return false;
        // The sort text belongs to the place that plaats holds at this moment, so it relies on the
        // PLAC line having been read before it.
        zetSorteerAls(db->plaatsen, plaats, waarde);
        return true;
    case T::Sour:
        leesGebeurtenisbron(bron, notitie, gebeurtenis);
        return true;
    default:
        return false;
    }
}

// The banns have a single set of fields, so values need no holding back: each line overwrites its
// own field at once, and fields that a second MARB does not mention keep their value.
bool ClsGedcom::verwerkMarb(ClsRelatieRecord &relatie, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    const quint32 niveau = huidigeRegel.niveau;
    const QString tag = huidigeRegel.tagwoord.toString();
    qint32 code = 0;
    while (volgendOnderdeel(niveau, relatie, code)) {
        // The continue goes on to the next line, so the switch below sees only codes the shared
        // reader left alone.
        if (leesGebeurtenisregel(code, relatie.ondertrouwDatum, relatie.ondertrouwPlaats,
                                 relatie.ondertrouwBron, relatie.notitie, true,
                                 nsGedcomNotitieregels::ondertrouw))
            continue;
        switch (code) {
        case T::Note:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, leesNotitie(), u" "_qs);
            break;
        case T::Obje:
        case T::PrivateObje:
            verwerkRelatieObje(relatie, 130, codeMarb, tag);
            break;
        default:
            meldFamilieregel(relatie, codeMarb, tag);
            break;
        }
    }
    return true;
}

bool ClsGedcom::verwerkDiv(ClsRelatieRecord &relatie, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    // Set before the lines are read, so that a divorce without a TYPE line still counts as type 1.
    // A TYPE of "Geregistreerd", in any case, turns it into 2, and an unrecognised text leaves the
    // type as it stands.
    relatie.zetScheidingstype(1);
    const quint32 niveau = huidigeRegel.niveau;
    const QString tag = huidigeRegel.tagwoord.toString();
    qint32 code = 0;
    while (volgendOnderdeel(niveau, relatie, code)) {
        if (leesGebeurtenisregel(code, relatie.scheidingDatum, relatie.scheidingPlaats, relatie.scheidingBron,
                                 relatie.notitie, true, nsGedcomNotitieregels::scheiding))
            continue;
        const QString &waarde = huidigeRegel.waarde;
        switch (code) {
        case T::Caus:
            relatie.scheidingReden = bewaar(db->redenenScheiding, waarde);
            break;
        case T::Causas:
            // Works on the reason already stored in the relation, which the CAUS line sets.
            zetSorteerAls(db->redenenScheiding, relatie.scheidingReden, waarde);
            break;
        case T::Note:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, leesNotitie(), u" "_qs);
            break;
        case T::Type:
            if (nsStringTool::isGelijk(waarde, u"uitgesproken", nsStringTool::kNegeerHoofdletters))
                relatie.zetScheidingstype(1);
            else if (nsStringTool::isGelijk(waarde, u"geregistreerd", nsStringTool::kNegeerHoofdletters))
                relatie.zetScheidingstype(2);
            break;
        case T::Obje:
        case T::PrivateObje:
            verwerkRelatieObje(relatie, 278, codeDiv, tag);
            break;
        default:
            meldFamilieregel(relatie, codeDiv, tag);
            break;
        }
    }
    return true;
}

// Fills the same church fields as a wedding whose TYPE gives 1, so of the two the one read last
// decides each field it gives. The witness and the church have no field of their own here and
// become labelled text in the note.
bool ClsGedcom::verwerkOrdiProGen(ClsRelatieRecord &relatie, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, relatie, code)) {
        // PRO-GEN writes no sort-as place here: such a line is reported like any unknown one.
        if (leesGebeurtenisregel(code, relatie.kerkelijkDatum, relatie.kerkelijkPlaats, relatie.kerkelijkBron,
                                 relatie.notitie, false, nsGedcomNotitieregels::huwelijk))
            continue;
        const QString &waarde = huidigeRegel.waarde;
        switch (code) {
        case T::Note:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, leesNotitie(), u" "_qs);
            break;
        case T::Witn:
            relatie.notitie = voegRegelAanNotitieToe(
                relatie.notitie, u"Kerkelijk objRelatie (getuige): "_qs + waarde, QString());
            break;
        case codeChur:
            relatie.notitie = voegRegelAanNotitieToe(relatie.notitie,
                                                     u"Kerkelijk objRelatie (kerk): "_qs + waarde, QString());
            break;
        default:
            meldFamilieregel(relatie, T::Ordi, u"ORDI");
            break;
        }
    }
    return true;
}

// Living together touches no date, place or source field of the relation: each recognised line
// becomes one labelled piece of the note, in file order.
bool ClsGedcom::verwerkLivProGen(ClsRelatieRecord &relatie, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, relatie, code)) {
        QString regel;
        switch (code) {
        case T::Date:
        case T::PrivateDate:
            // The date comes from the parsed datum1 of the line and is written out as numeric
            // text, since the note can hold only text.
            regel =
                u"Samenleven (datum): "_qs + huidigeRegel.datum1.alsTekst(eDatumStijl::Numeriek, false, true);
            break;
        case T::Note:
            regel = u"Samenleven (notitie): "_qs + leesNotitie();
            break;
        case T::Plac:
            regel = u"Samenleven (plaats): "_qs + huidigeRegel.waarde;
            break;
        case T::Sour:
            regel = u"Samenleven (bron): "_qs + leesNotitie();
            break;
        default:
            meldFamilieregel(relatie, T::Liv, u"_LIV");
            // This continues the while loop, not just the switch, so a reported line skips the
            // append below and adds no empty text to the note.
            continue;
        }
        relatie.notitie = voegRegelAanNotitieToe(relatie.notitie, regel, QString());
    }
    return true;
}
