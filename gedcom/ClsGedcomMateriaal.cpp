// OBJE structures into media records and their links: a person's own media, the media of an event
// or fact, and the media of a family event linked to the partners.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"

#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"
#include "foundation/KleineFuncties.h"

namespace T = nsGedcomTag;
using nsGedcomTekst::vertaal;

namespace {
// These codes are compared with the tag code of the current line in leesMateriaal, next to the
// ones taken from nsGedcomTag.
constexpr qint32 File = 66;
constexpr qint32 Form = 68;
constexpr qint32 Order = 203;
constexpr qint32 Partner = 205;
// Event code of a link that belongs to the person and not to an event. koppelMateriaal writes it
// for a person's own media, with the person's id as event id, and tests for it when an event
// claims the same media.
constexpr qint32 gebeurtenisPersoon = 81;
} // namespace

// Joins a note to a stored text and returns the id of the combined text; the text under tekstId
// stays as it is. "Foto" with note "Opa links" becomes two lines. With tekstId 0 only the note is
// stored, and trimming drops the line break that an empty note would leave behind.
quint32 ClsGedcom::voegMateriaalTekstToe(quint32 tekstId, const QString &notitie) {
    ClsDatabase *db = database();
    if (!db)
        return 0;
    QString tekst = tekstId ? db->materiaalteksten.geefTekst(tekstId) + u"\r\n"_qs : QString();
    tekst += notitie;
    return bewaar(db->materiaalteksten, tekst.trimmed());
}

// Reads the lines below the current OBJE line into the media record and the link. The caller fills
// the link's defaults (order, event, publish flag) first, since lines found here overwrite them. A
// materiaal.id still 0 afterwards means that no FILE line gave a path, and the callers test for
// that. The walk moves huidigeRegel, so a caller that needs the OBJE line later keeps a copy.
void ClsGedcom::leesMateriaal(ClsMateriaalRecord &materiaal, ClsMateriaalJoinRecord &koppeling, eObjeSoort soort,
                              quint32 *partner, quint32 &notitie) {
    ClsDatabase *db = database();
    materiaal.publiceren = 1;
    materiaal.soort = kMediaOverig;
    // Taken before the loop, because each fetched line replaces huidigeRegel and with it the
    // level.
    const quint32 niveau = huidigeRegel.niveau;
    while (volgendOnderdeel(niveau)) {
        const QString &w = huidigeRegel.waarde;
        const qint32 code = huidigeRegel.tagcode;
        if (code == File) {
            // The media record has no number of its own: the id of its stored path serves as both
            // id and pad.
            materiaal.id = materiaal.pad = bewaar(db->materiaalteksten, w);
        } else if (code == Form) {
            // The value comes without a dot, so "jpg" is looked up as ".jpg".
            materiaal.soort = w.isEmpty() ? kMediaOverig : mediasoortVanExtensie(u'.' + w);
        } else if (code == T::Titl) {
            materiaal.omschrijving = bewaar(db->materiaalteksten, w);
            // The title describes the media itself and, until a NOTE line extends it, this link
            // too.
            koppeling.beschrijvingTekstId = qint32(materiaal.omschrijving);
        } else if (soort == eObjeSoort::Persoon && code == T::Note) {
            // Title and note together go to the link only; the media record, which other persons
            // may share, keeps the bare title.
            koppeling.beschrijvingTekstId = qint32(voegMateriaalTekstToe(materiaal.omschrijving, leesNotitie()));
        } else if (soort == eObjeSoort::Persoon && code == T::Private) {
            // The presence of the line is enough, its value is not read. Both the media and this
            // person's link are withheld.
            materiaal.publiceren = 0;
            koppeling.publiceren = 0;
        } else if (soort == eObjeSoort::Persoon && code == T::Titlas) {
            zetSorteerAls(db->materiaalteksten, materiaal.omschrijving, w);
        } else if (soort == eObjeSoort::Persoon && code == Order) {
            qint32 volgorde = 0;
            // Receives the note id that leesGeheelGetal may return for a bad number, and is
            // dropped: the failure is reported but does not reach the person's note, and the order
            // set by the caller stays.
            quint32 genegeerd = 0;
            if (leesGeheelGetal(volgorde, genegeerd))
                koppeling.volgorde = volgorde;
        } else if (soort == eObjeSoort::Relatie && code == Partner && partner) {
            *partner = verwijzingsnummer();
        } else {
            // This also takes NOTE, the private mark, the sort-as title and the order line under
            // an event or family OBJE, as those branches ask for eObjeSoort::Persoon.
            notitie = meldNietOndersteund(T::Obje, u"OBJE", notitie);
        }
    }
}

// Links one person to one media record, with three outcomes: a new link, an update of the link
// found, or a line in the note when the link found belongs to another event. The link is passed by
// value, so that verwerkRelatieObje can offer the same one for both partners.
bool ClsGedcom::koppelMateriaal(quint32 persoonId, const ClsMateriaalRecord &materiaal,
                                ClsMateriaalJoinRecord koppeling, bool persoonseigen, quint32 *notitie) {
    ClsDatabase *db = database();
    if (materiaal.id == 0 || persoonId == 0) {
        // Without a FILE nothing identifies the media: no record.
        return false;
    }
    // The two ids and their kinds must be filled in before the search below, which gets this
    // record to look for.
    koppeling.id1 = persoonId;
    koppeling.soort1 = eigenaarPersoon;
    koppeling.id2 = materiaal.id;
    koppeling.soort2 = qint32(eObjectsoort::Materiaal);
    const std::optional<ClsMateriaalJoinRecord> gevonden = db->zoekMateriaalkoppeling(koppeling);
    if (!gevonden) {
        if (persoonseigen) {
            // An event's link already carries its code and id from the caller; only a person's own
            // media gets them here.
            koppeling.gebeurteniscode = gebeurtenisPersoon;
            koppeling.gebeurtenisId = qint32(persoonId);
        }
        return db->voegMateriaalToe(persoonId, eigenaarPersoon, materiaal, koppeling, false);
    }
    // Own media keep the event tie of the link found, so a picture first linked by an event stays
    // with that event. The other way round, a link with code 81 is free: it passes the test below
    // and takes over the event's code and id. The same event met again also just updates the link.
    if (persoonseigen) {
        koppeling.gebeurteniscode = gevonden->gebeurteniscode;
        koppeling.gebeurtenisId = gevonden->gebeurtenisId;
        db->wijzigMateriaal(materiaal);
    } else if (notitie && gevonden->gebeurteniscode != gebeurtenisPersoon &&
               (gevonden->gebeurteniscode != koppeling.gebeurteniscode ||
                gevonden->gebeurtenisId != koppeling.gebeurtenisId)) {
        // Moving the link would drop the first event's tie without a word.
        const QString pad = db->materiaalteksten.geefTekst(materiaal.pad);
        const QString regel = nsGedcomNotitieregels::materiaalregel(
            nsGedcomNotitieregels::gebeurtenisVanCode(koppeling.gebeurteniscode), pad);
        meld(vertaal("Materiaal ") + pad + vertaal(" hoort al bij een andere gebeurtenis; bewaard in de notitie op regel ") +
                 QString::number(verwijzingsregel ? verwijzingsregel : huidigeRegel.regelnummer),
             0);
        // Both partners of a relation share one note, so without this test the same line would be
        // written twice.
        if (!notitieHeeftRegels(*notitie, regel))
            *notitie = voegRegelAanNotitieToe(*notitie, regel, QString());
        // The link is unchanged, but the data is kept in the note, which counts as success.
        return true;
    }
    return db->wijzigMateriaalkoppeling(koppeling);
}

// Handles an OBJE of a person and returns the media id, or 0 when nothing was stored. The order
// passed in holds unless an order line in the structure replaces it.
quint32 ClsGedcom::verwerkObje(ClsPersoon &persoon, qint32 volgorde) {
    ClsDatabase *db = database();
    if (!db) {
        // The lines below must still be consumed, or the caller's walk would meet them as its own.
        slaOnderdelenOver();
        return 0;
    }
    if (!huidigeRegel.pointer.isEmpty()) {
        // Read again for every pointer: each reference makes the person's link.
        return volgVerwijzing(-5, true, [&] { return verwerkObje(persoon, volgorde); });
    }
    // A copy, because leesMateriaal moves on and the report of a missing FILE must name the OBJE
    // line.
    const ClsGedcomHuidigeRegel objeRegel = huidigeRegel;
    ClsMateriaalRecord materiaal;
    ClsMateriaalJoinRecord koppeling;
    koppeling.volgorde = volgorde;
    koppeling.publiceren = 1;
    leesMateriaal(materiaal, koppeling, eObjeSoort::Persoon, nullptr, persoon.record.notitie);
    if (materiaal.id == 0)
        meldObjeZonderBestand(objeRegel, persoon.record.notitie, T::Indi);
    else
        koppelMateriaal(persoon.record.id, materiaal, koppeling, true);
    return materiaal.id;
}

// As verwerkObje, but the link carries the event's code and id, and both unsupported lines and a
// clash with another event end up in the event's note. The parent code and tag serve only the
// report of an OBJE without FILE.
quint32 ClsGedcom::verwerkGebeurtenisObje(ClsPersoon &persoon, qint32 gebeurteniscode, qint32 gebeurtenisId,
                                          quint32 &notitie, qint32 ouderCode, QStringView ouderTag) {
    if (!huidigeRegel.pointer.isEmpty())
        return volgVerwijzing(-5, true, [&] {
            return verwerkGebeurtenisObje(persoon, gebeurteniscode, gebeurtenisId, notitie, ouderCode, ouderTag);
        });
    const ClsGedcomHuidigeRegel objeRegel = huidigeRegel;
    ClsMateriaalRecord materiaal;
    ClsMateriaalJoinRecord koppeling;
    koppeling.publiceren = 1;
    koppeling.gebeurteniscode = gebeurteniscode;
    koppeling.gebeurtenisId = gebeurtenisId;
    leesMateriaal(materiaal, koppeling, eObjeSoort::Gebeurtenis, nullptr, notitie);
    if (materiaal.id == 0)
        meldObjeZonderBestand(objeRegel, notitie, ouderCode, ouderTag);
    else
        koppelMateriaal(persoon.record.id, materiaal, koppeling, false, &notitie);
    return materiaal.id;
}

// Links the media of a family event to the partners, with the relation id as event id. A partner
// of 0 means that no partner was named; the recursive call passes on the one found under the
// pointer.
quint32 ClsGedcom::verwerkRelatieObje(ClsRelatieRecord &relatie, qint32 gebeurteniscode, qint32 ouderCode,
                                      QStringView ouderTag, quint32 partner) {
    if (!huidigeRegel.pointer.isEmpty()) {
        // A _PARTNER under the pointer names the one partner the record's picture belongs to: it
        // is read first, and the walk goes on after it.
        const ClsGedcomHuidigeRegel objeRegel = huidigeRegel;
        // Both positions are kept, because looking for the partner line reads past the pointer
        // line that volgVerwijzing has to start from.
        const qint32 index = huidigeRegelIndex, volgende = volgendeRegelIndex;
        while (volgendOnderdeel(objeRegel.niveau))
            if (huidigeRegel.tagcode == Partner)
                partner = verwijzingsnummer();
        // The position behind the lines under the pointer. The three assignments that follow put
        // the pointer line back as if nothing below it had been read.
        const qint32 na = volgendeRegelIndex;
        huidigeRegel = objeRegel;
        huidigeRegelIndex = index;
        volgendeRegelIndex = volgende;
        const quint32 id = volgVerwijzing(
            -5, true, [&] { return verwerkRelatieObje(relatie, gebeurteniscode, ouderCode, ouderTag, partner); });
        // Jumps over the lines already searched; otherwise the caller would read them a second
        // time.
        volgendeRegelIndex = na;
        return id;
    }
    const ClsGedcomHuidigeRegel objeRegel = huidigeRegel;
    ClsMateriaalRecord materiaal;
    ClsMateriaalJoinRecord koppeling;
    koppeling.publiceren = 1;
    koppeling.gebeurteniscode = gebeurteniscode;
    koppeling.gebeurtenisId = qint32(relatie.relatieId);
    leesMateriaal(materiaal, koppeling, eObjeSoort::Relatie, &partner, relatie.notitie);
    if (materiaal.id == 0) {
        meldObjeZonderBestand(objeRegel, relatie.notitie, ouderCode, ouderTag);
        return 0;
    }
    // With a _PARTNER line only that partner, else both.
    const quint32 personen[2] = {partner ? partner : relatie.persoon1, partner ? 0 : relatie.persoon2};
    // With partner 12 the array is {12, 0}, so one link is made. Without one it holds persoon1 and
    // persoon2, and an unknown partner (0) is passed over.
    for (const quint32 p : personen)
        if (p != 0)
            koppelMateriaal(p, materiaal, koppeling, false, &relatie.notitie);
    return materiaal.id;
}

// Makes the OBJE line current for the length of the report, so that tag, value and line number in
// message and note are those of the OBJE, then restores the last line read. The line positions are
// not touched, so the walk goes on where it was.
void ClsGedcom::meldObjeZonderBestand(const ClsGedcomHuidigeRegel &objeRegel, quint32 &notitie, qint32 ouderCode,
                                      QStringView ouderTag) {
    const ClsGedcomHuidigeRegel laatste = huidigeRegel;
    huidigeRegel = objeRegel;
    notitie = meldNietOndersteund(ouderCode, ouderTag, notitie);
    huidigeRegel = laatste;
}
