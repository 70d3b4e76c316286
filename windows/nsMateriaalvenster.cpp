// The media window's stores: the description and publish flag of a file, the event of a link and
// linking an unlinked file to a person.
#include "windows/nsMateriaalvenster.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"

#include <algorithm>

namespace nsMateriaalvenster {

namespace {
// Stores what the media window changes and keeps a media file, its links to persons and the shared
// text table in step. The description and publish methods take the caller's media record and the
// rows from gekoppeldePersonen, and update those copies along with the database. The event and
// linking methods start from ids and look up what they need themselves. In the joins read here the
// media file is the first id and the person the second.
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortMateriaal = 5;

// Whether any media record (other than the description of `eigen`) or any link other than those
// skipped uses the text id of the media text table. Equal texts share one id, so an emptied
// description may still be another file's path or description, or a link's text.
bool elderswGebruikt(ClsDatabase &db, quint32 tekstId, quint32 eigen, const std::vector<ClsMateriaalPersoonRij> &overslaan) {
    bool gebruikt = false;
    {
        // Held for the scan of the media list only; the block ends before the join file is read.
        std::lock_guard slot(db.materiaallijst.vergrendeling());
        for (quint32 i = 0; i < db.materiaallijst.aantal() && !gebruikt; ++i) {
            const ClsMateriaalRecord &m = *db.materiaallijst[i];
            // The path counts for the record `eigen` too, since its path may share the text id;
            // only its description is left out.
            gebruikt = m.pad == tekstId || (m.omschrijving == tekstId && m.id != eigen);
        }
    }
    if (gebruikt)
        return true;
    return db.materiaalkoppelingen.leesRecords([&](std::span<const ClsMateriaalJoinRecord> joins) {
        return std::any_of(joins.begin(), joins.end(), [&](const ClsMateriaalJoinRecord &j) {
            if (quint32(j.beschrijvingTekstId) != tekstId)
                return false;
            return std::none_of(overslaan.begin(), overslaan.end(), [&](const ClsMateriaalPersoonRij &r) {
                const ClsMateriaalJoinRecord &k = r.koppeling;
                // Compares in both directions, because a record may name the person first and the
                // file second. A skipped row 7/5 - 12/1 therefore also skips 12/1 - 7/5; otherwise
                // the mirrored record would count as another user of the text.
                return (j.id1 == k.id1 && j.soort1 == k.soort1 && j.id2 == k.id2 && j.soort2 == k.soort2) ||
                       (j.id1 == k.id2 && j.soort1 == k.soort2 && j.id2 == k.id1 && j.soort2 == k.soort1);
            });
        });
    });
}
} // namespace

// Each row keeps the complete join record beside the person id, because the store methods change
// that record and write it back.
std::vector<ClsMateriaalPersoonRij> gekoppeldePersonen(ClsDatabase &db, quint32 materiaalId) {
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(materiaalId, soortMateriaal, joins);
    std::vector<ClsMateriaalPersoonRij> uit;
    uit.reserve(joins.size());
    for (const ClsMateriaalJoinRecord &j : joins)
        uit.push_back({j.id2, j});
    return uit;
}

qint32 publicatiestatus(ClsDatabase &db, const ClsMateriaalRecord &materiaal) {
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(materiaal.id, soortMateriaal, joins);
    // Without links all_of is true, so the file's own flag decides: 0 or 2.
    const bool eens = std::all_of(joins.begin(), joins.end(),
                                  [&](const ClsMateriaalJoinRecord &j) { return j.publiceren == materiaal.publiceren; });
    return eens ? 2 * (materiaal.publiceren ? 1 : 0) : 1;
}

QString omschrijving(ClsDatabase &db, const ClsMateriaalRecord &materiaal) {
    return materiaal.omschrijving == 0 ? QString() : db.materiaalteksten.geefTekst(materiaal.omschrijving);
}

// True means that the media record was stored. `rijen` should hold the current links of this file,
// as their number decides whether a link's description changes too.
bool bewaarOmschrijving(ClsDatabase &db, ClsMateriaalRecord &materiaal, const QString &tekst,
                        std::vector<ClsMateriaalPersoonRij> &rijen) {
    // No record shown, or nothing changed: nothing to store.
    if (materiaal.id == 0 || tekst == omschrijving(db, materiaal))
        return false;
    const quint32 oud = materiaal.omschrijving;
    // Comes before the media record is written, since that record refers to the text by its id. An
    // empty text gets id 0 and no text record.
    const quint32 nieuw = tekst.isEmpty() ? 0 : db.materiaalteksten.bewaarTekstrecord(0, tekst, true);
    materiaal.omschrijving = nieuw;
    // Any result but 2 counts as not stored; the old id is put back so that the caller's record
    // does not point to the new text.
    if (db.wijzigMateriaal(materiaal) != 2) {
        materiaal.omschrijving = oud;
        return false;
    }
    // A single link takes over the file's description; with several links each keeps its own text.
    const bool linkVolgt = rijen.size() == 1;
    if (linkVolgt) {
        rijen[0].koppeling.beschrijvingTekstId = qint32(nieuw);
        db.materiaalkoppelingen.wijzigJoinrecord(rijen[0].koppeling);
    }
    // The old text is emptied only when nothing else refers to its id. The single link was just
    // changed and is skipped. With two links the empty list makes both count, so a link that still
    // shows the old text keeps it.
    if (tekst.isEmpty() && oud != 0 &&
        !elderswGebruikt(db, oud, materiaal.id, linkVolgt ? rijen : std::vector<ClsMateriaalPersoonRij>{}))
        db.materiaalteksten.bewaarTekstrecord(oud, QString(), true);
    return true;
}

void zetPubliceren(ClsDatabase &db, ClsMateriaalRecord &materiaal, bool publiceren,
                   std::vector<ClsMateriaalPersoonRij> &rijen) {
    materiaal.publiceren = publiceren ? 1 : 0;
    db.wijzigMateriaal(materiaal);
    for (ClsMateriaalPersoonRij &rij : rijen)
        if (rij.koppeling.publiceren != materiaal.publiceren) {
            rij.koppeling.publiceren = materiaal.publiceren;
            db.materiaalkoppelingen.wijzigJoinrecord(rij.koppeling);
        }
}

bool kiesGebeurtenis(ClsDatabase &db, quint32 materiaalId, quint32 persoonId, qint32 code, quint32 id) {
    const ClsMateriaalJoinRecord sleutel(materiaalId, soortMateriaal, persoonId, soortPersoon);
    // When no link is found the bare key serves as the starting record; otherwise the stored one
    // replaces it, so that its other fields survive the change.
    ClsMateriaalJoinRecord koppeling = sleutel;
    if (const qint32 plek = db.materiaalkoppelingen.zoekPositie(sleutel); plek >= 0)
        koppeling = *db.materiaalkoppelingen.geefRecord(quint32(plek));
    // The same event again stores nothing and skips the group update below.
    if (koppeling.gebeurteniscode == code && koppeling.gebeurtenisId == qint32(id))
        return false;
    koppeling.gebeurteniscode = code;
    koppeling.gebeurtenisId = qint32(id);
    db.materiaalkoppelingen.wijzigJoinrecord(koppeling);
    db.werkGroepenBijVoorPersoon(db.geefPersoonVoorBijwerken(persoonId));
    return true;
}

QString volledigPad(const QString &naam) { return nsMateriaalPad::materiaalmap() + naam; }

qint32 koppelAanPersoon(ClsDatabase &db, const QString &naam, quint32 persoonId) {
    // The relation dialog may hand back a person it never stored; a link to it would lead nowhere.
    if (persoonId == 0 || !db.zoekPersoon(persoonId))
        return -1;
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(persoonId, soortPersoon, rijen);
    // Counted before the new link exists, so a person with 3 media files gives 3 and one without
    // any gives 0. The same number goes to koppelBestand and back to the caller, where -1 stands
    // for a refused person.
    const qint32 n = qint32(rijen.size());
    db.koppelBestand(volledigPad(naam), quint32(n), persoonId, false);
    return n;
}

} // namespace nsMateriaalvenster
