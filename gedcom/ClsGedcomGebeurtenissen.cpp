// The life events a person keeps in its own records: birth, baptism, death, burial and the other
// disposals, and the birth and death registrations of EVEN lines.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

namespace T = nsGedcomTag;
namespace N = nsGedcomNotitieregels;
using nsStringTool::kNegeerHoofdletters;

namespace {
// Unscoped on purpose of use: the values travel as the qint32 soort of verwerkGebeurtenis and are
// compared with it directly.
enum eGebeurtenis : qint32 { Geboorte, Doop, Overlijden, Begrafenis };

// The whole value has to match one of the words, in capitals or not: Stillborn counts, "stillborn
// child" does not.
bool isLevenloos(const QString &waarde) {
    for (const char16_t *woord : {u"stillborn", u"stillbirth", u"inanimate", u"doodgeboren", u"levenloos"})
        if (nsStringTool::isGelijk(waarde, woord, kNegeerHoofdletters))
            return true;
    return false;
}
} // namespace

// Reads one life event. Date, place, note and flags go straight into persoon.record; source, time,
// weight, length and cause go into the separate birth or death record. That record is read first
// and written back whole at the end, because two events share it: BAPM would otherwise wipe the
// source and time that BIRT stored. lijkbezorging counts only for Begrafenis.
bool ClsGedcom::verwerkGebeurtenis(ClsPersoon &persoon, qint32 soort, quint8 lijkbezorging) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsPersoonRecord &r = persoon.record;
    ClsGeboorteRecord geboorte(r.id);
    ClsOverlijdenRecord overlijden(r.id);
    const bool geboortekant = soort == Geboorte || soort == Doop;
    if (geboortekant)
        db->leesGeboorte(persoon, geboorte);
    else
        db->leesOverlijden(persoon, overlijden);
    // These pointers let one loop serve the four events. The loop uses them without a test, so
    // each branch of the switch below has to set all three.
    ClsDatum *datum = nullptr;
    quint32 *plaats = nullptr, *bron = nullptr;
    QStringView naam; // in the note lines of what the event's fields cannot hold
    // Birth and baptism share one note, death and the disposals the other; naam tells in a note
    // line which event it belongs to. As a reference it writes directly into the person's record.
    quint32 &notitie = geboortekant ? r.geboorteNotitie : r.overlijdensNotitie;
    switch (soort) {
    case Geboorte:
        datum = &r.geboorteDatum, plaats = &r.geboortePlaats, bron = &geboorte.geboorteBron;
        naam = N::geboorte;
        break;
    case Doop:
        datum = &r.doopDatum, plaats = &r.doopPlaats, bron = &geboorte.doopBron;
        naam = N::doop;
        break;
    case Overlijden:
        datum = &r.overlijdensDatum, plaats = &r.overlijdensPlaats, bron = &overlijden.overlijdensBron;
        naam = N::overlijden;
        r.zetVlag(ePersoonVlag::Overleden, true);
        break;
    // Begrafenis arrives here. A disposal marks the person as deceased by itself, so a BURI
    // without a DEAT is enough.
    default:
        datum = &r.begrafenisDatum, plaats = &r.begrafenisPlaats, bron = &overlijden.begrafenisBron;
        naam = N::begrafenis;
        r.zetVlag(ePersoonVlag::Overleden, true);
        r.lijkbezorging = lijkbezorging;
        break;
    }
    // The parent's code and tag are copied before the walk replaces huidigeRegel; nietOndersteund
    // names them for each line it reports.
    const qint32 ouderCode = huidigeRegel.tagcode;
    const QString ouderTag = huidigeRegel.tagwoord.toString();
    const auto nietOndersteund = [&] { notitie = meldNietOndersteund(ouderCode, ouderTag, notitie); };
    const quint32 niveau = huidigeRegel.niveau;
    qint32 code = 0;
    while (volgendOnderdeel(niveau, persoon, code)) {
        const QString &waarde = huidigeRegel.waarde;
        switch (code) {
        case T::Date:
        case T::PrivateDate:
            leesGebeurtenisdatum(*datum, notitie, naam);
            break;
        case T::Plac:
            *plaats = bewaar(db->plaatsen, waarde);
            break;
        case T::Placas:
            // The sort key goes to the place that *plaats holds at this moment, so the PLAC line
            // has to come first.
            zetSorteerAls(db->plaatsen, *plaats, waarde);
            break;
        case T::Sour:
            leesGebeurtenisbron(*bron, notitie, naam);
            break;
        case T::Note:
            notitie = voegRegelAanNotitieToe(notitie, leesNotitie(), QString());
            break;
        case T::Witn:
            // Only a baptism and the disposals take witnesses, as note lines that begin with
            // "Getuige: ".
            if (soort == Doop || soort == Begrafenis)
                notitie = voegRegelAanNotitieToe(notitie, leesNotitie(), u"Getuige: "_qs);
            else
                nietOndersteund();
            break;
        case T::Type:
            // Of a TYPE only a stillbirth under BIRT has a flag to go to; another text, or a TYPE
            // under another event, is kept in the note.
            if (soort == Geboorte && isLevenloos(waarde))
                r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
            else
                nietOndersteund();
            break;
        case T::KwendelTime: {
            ClsTijd tijd;
            tijd.leesTekst(waarde);
            if (soort == Geboorte) {
                // The birth time is held twice, in the birth record and in the person's own
                // record; both are set here so that they stay equal.
                geboorte.geboorteTijd = tijd.waarde();
                r.geboorteTijd = ClsTijd::vanWaarde(tijd.waarde());
            } else if (soort == Overlijden) {
                overlijden.overlijdensTijd = tijd.waarde();
            } else {
                nietOndersteund();
            }
            break;
        }
        case T::Weight:
        case T::Length:
            // An empty value is passed over, and a value that leesGeheelGetal rejects leaves the
            // stored number as it was.
            if (soort != Geboorte)
                nietOndersteund();
            else if (qint32 getal = 0; !waarde.isEmpty() && leesGeheelGetal(getal, notitie))
                (huidigeRegel.tagcode == T::Weight ? geboorte.gewicht : geboorte.lengte) = getal;
            break;
        case T::Caus:
            if (soort == Overlijden)
                overlijden.oorzaak = bewaar(db->oorzakenOverlijden, waarde);
            else
                nietOndersteund();
            break;
        case T::Causas:
            if (soort == Overlijden)
                zetSorteerAls(db->oorzakenOverlijden, overlijden.oorzaak, waarde);
            else
                nietOndersteund();
            break;
        case nsGedcomTag::Obje:
        case nsGedcomTag::PrivateObje:
            // The link gets the person's id as its event id right away, since these events have no
            // record id of their own to wait for, as a fact has. The code tells the four events
            // apart.
            verwerkGebeurtenisObje(persoon,
                                   soort == Geboorte ? 590 : soort == Doop ? 15 : soort == Overlijden ? 73 : 592,
                                   qint32(r.id), notitie, ouderCode, ouderTag);
            break;
        default:
            nietOndersteund();
            break;
        }
    }
    if (geboortekant)
        db->schrijfGeboorte(geboorte);
    else
        db->schrijfOverlijden(overlijden);
    return true;
}

bool ClsGedcom::verwerkBirt(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Geboorte, 0);
}
bool ClsGedcom::verwerkBapm(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Doop, 0);
}
bool ClsGedcom::verwerkDeat(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Overlijden, 0);
}
// This handler and the five after it store the same event and differ only in lijkbezorging. They
// share its fields, so the last line decides: BURI and then CREM leaves 0.
bool ClsGedcom::verwerkBuri(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Begrafenis, 1);
}
bool ClsGedcom::verwerkCrem(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Begrafenis, 0);
}
bool ClsGedcom::verwerkTbs(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Begrafenis, 2);
}
bool ClsGedcom::verwerkVrm(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Begrafenis, 3);
}
bool ClsGedcom::verwerkOnb(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Begrafenis, 4);
}
bool ClsGedcom::verwerkReso(ClsPersoon &persoon, qint32) {
    return verwerkGebeurtenis(persoon, Begrafenis, 5);
}

// Looks ahead for a TYPE that makes the event a birth or death registration. The search leaves the
// reading position alone, so that without such a TYPE verwerkEvenAlsFeit still gets the event from
// its first sub-line.
bool ClsGedcom::verwerkEven(ClsPersoon &persoon, qint32) {
    const quint32 niveau = huidigeRegel.niveau;
    // this-> is needed because the local niveau hides the method of that name.
    for (qint32 i = volgendeRegelIndex; size_t(i) < regels.size() && this->niveau(size_t(i)) > niveau; ++i) {
        if (regels[size_t(i)].tagcode != T::Type)
            continue;
        const QStringView type = regels[size_t(i)].waarde().in(tekst);
        const bool geboorte = nsStringTool::isGelijk(type, u"birth registration", kNegeerHoofdletters);
        if (!geboorte && !nsStringTool::isGelijk(type, u"death registration", kNegeerHoofdletters))
            continue;
        // The lines before the TYPE line are no part of the registration: kept as unsupported data.
        quint32 &notitie = geboorte ? persoon.record.geboorteNotitie : persoon.record.overlijdensNotitie;
        while (volgendeRegelIndex < i && volgendeRegel())
            notitie = meldNietOndersteund(T::Even, notitie);
        volgendeRegelIndex = i;
        return geboorte ? verwerkGeboorteaangifte(persoon, 0) : verwerkOverlijdensaangifte(persoon, 0);
    }
    return verwerkEvenAlsFeit(persoon);
}
