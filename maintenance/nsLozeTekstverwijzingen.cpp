/*
 * Rewrites the text ids that records, note nodes and media links hold: to 0 where the table has no
 * such text, or from one id to its new number. Both entry points state the change as a function
 * from old id to new id and pass it to vervangOveral, which picks the holders to visit by the
 * table's file number. Records are edited through their stored bytes, at the offsets nsTekstvelden
 * gives, so one routine serves several record types. Persons, facts and media change in their
 * lists only after the file took the record.
 */
#include "maintenance/nsLozeTekstverwijzingen.h"

#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "platform/EKwendelFout.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/nsIdBereik.h"

#include <QtEndian>
#include <array>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace {
using B = eTekstveldBron;
using Ids = std::unordered_set<quint32>;
using nsTekstvelden::veldenVan;

// Id 0 means no text and is never missing: with ids {3, 7}, 9 is missing, 7 and 0 are not.
bool ontbreekt(quint32 id, const Ids &ids) { return id != 0 && !ids.count(id); }

// Replaces every field of the record that applies to the kind by what `nieuw` gives for its id
// (the id itself: unchanged); whether one changed. Only the stored fields are read back.
template <typename R, typename Nieuw>
bool vervang(R &record, const std::vector<ClsTekstveld> &velden, qint32 soort, const Nieuw &nieuw) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    // The record is laid out as in the file, because the field offsets count from the start of
    // that stored form and the ids in it are little-endian.
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    bool gewijzigd = false;
    for (const ClsTekstveld &v : velden) {
        const quint32 id = qFromLittleEndian<quint32>(bytes.data() + v.offset);
        if (!nsTekstvelden::geldtVoorSoort(v, soort))
            continue;
        if (const quint32 ander = nieuw(id); ander != id) {
            qToLittleEndian<quint32>(ander, bytes.data() + v.offset);
            gewijzigd = true;
        }
    }
    if (gewijzigd)
        record.leesVan(std::span<const quint8, R::opgeslagenGrootte>(bytes));
    return gewijzigd;
}

// Every live slot of the file, written where a field changed; the count.
template <typename R, typename Nieuw>
quint32 vervangInBestand(ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden,
                         const Nieuw &nieuw) {
    // No field of this record type names a text of this table, so the file need not be read at
    // all.
    if (velden.empty())
        return 0;
    quint32 n = 0;
    R record;
    // The order of the conditions matters: a slot is written only when it was read and a field
    // changed, and counted only when the write succeeded.
    for (quint32 r = 0; r < bestand.aantalRecords(); ++r)
        if (bestand.leesRecord(record, r) == eLeesresultaat::Gelezen &&
            vervang(record, velden, nsTekstvelden::alleSoorten, nieuw) && bestand.schrijfRecord(record, r, true))
            ++n;
    return n;
}

template <typename Nieuw> quint32 vervangInRecords(ClsDatabase &db, quint32 nr, const Nieuw &nieuw) {
    quint32 n = 0;
    if (const auto velden = veldenVan(nr, B::Persoon); !velden.empty())
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
            ClsPersoon &p = *db.personenlijst[i];
            // Work on a copy: when the write fails, the listed person keeps the ids that the file
            // still has.
            ClsPersoonRecord record = p.record;
            if (vervang(record, velden, nsTekstvelden::alleSoorten, nieuw) &&
                db.personen.schrijfRecord(record, quint32(p.recordnummer()), true)) {
                p.record = record;
                ++n;
            }
        }
    n += vervangInBestand(db.geboortes, veldenVan(nr, B::Geboorte), nieuw);
    n += vervangInBestand(db.relaties, veldenVan(nr, B::Relatie), nieuw);
    n += vervangInBestand(db.overlijdens, veldenVan(nr, B::Overlijden), nieuw);
    n += vervangInBestand(db.groepen, veldenVan(nr, B::Groep), nieuw);
    n += vervangInBestand(db.myHeritageMatches, veldenVan(nr, B::Match), nieuw);
    if (const auto velden = veldenVan(nr, B::Feit); !velden.empty())
        for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i) {
            ClsFeitRecord &f = *db.feitenlijst[i];
            ClsFeitRecord record = f;
            // Which fields of a fact hold a text id depends on its kind, so its own kind is passed
            // here instead of alleSoorten.
            if (vervang(record, velden, f.soort, nieuw) && db.feiten.schrijfRecord(record, f.recordnummer, true)) {
                f = record;
                ++n;
            }
        }
    return n;
}

// The media records' path and description, and the link's own description on its copy that starts
// at the media record (the copy the collector of used texts reads).
template <typename Nieuw> quint32 vervangInMateriaal(ClsDatabase &db, const Nieuw &nieuw) {
    quint32 n = 0;
    bool herordenen = false;
    for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i) {
        ClsMateriaalRecord &m = *db.materiaallijst[i];
        ClsMateriaalRecord record = m;
        record.pad = nieuw(record.pad);
        record.omschrijving = nieuw(record.omschrijving);
        if ((record.pad != m.pad || record.omschrijving != m.omschrijving) &&
            db.materialen.schrijfRecord(record, record.recordnummer, true)) {
            m = record;
            herordenen = true;
            ++n;
        }
    }
    // The list is ordered by its texts.
    if (herordenen)
        db.sorteerMateriaallijst();
    quint32 koppelingen = 0;
    db.materiaalkoppelingen.wijzigRecords([&](std::vector<ClsMateriaalJoinRecord> &records) {
        // The field is signed while text ids are unsigned, hence the casts both ways.
        for (ClsMateriaalJoinRecord &j : records)
            if (const quint32 id = quint32(j.beschrijvingTekstId); j.soort1 == 5 && nieuw(id) != id) {
                j.beschrijvingTekstId = qint32(nieuw(id));
                ++koppelingen;
            }
    });
    // The joins are changed in memory first and written once, only if one of them changed.
    if (koppelingen != 0)
        db.materiaalkoppelingen.schrijfIndex(false);
    return n + koppelingen;
}

quint32 vervangInAantekeningen(ClsDatabase &db, const std::function<quint32(quint32)> &nieuw) {
    try {
        return db.aantekeningNodes.vervangTekstIds(nieuw);
    } catch (const EKwendelFout &fout) {
        // Damaged notes count as nothing changed, so the caller can go on with its other work; any
        // other error is passed on.
        if (fout.soort() != eFoutsoort::Beschadigd)
            throw;
        return 0;
    }
}

// Every record, node and link that names a text of the table, each id replaced by what `nieuw`
// gives for it; the number changed.
template <typename Nieuw> quint32 vervangOveral(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, const Nieuw &nieuw) {
    // Notes and media have holders of their own; the texts of the other tables are found through
    // the field lists.
    const quint32 nr = quint32(tabel.bestandsnummer);
    if (nr == quint32(db.aantekeningen.bestandsnummer))
        return vervangInAantekeningen(db, nieuw);
    if (nr == quint32(db.materiaalteksten.bestandsnummer))
        return vervangInMateriaal(db, nieuw);
    return vervangInRecords(db, nr, nieuw);
}
} // namespace

quint32 nsLozeTekstverwijzingen::wis(ClsDatabase &db, ClsBestandMetTekstrecords &tabel) {
    Ids ids;
    {
        // The lock is held only while the ids are copied; the replacing works on that copy.
        std::lock_guard slot(tabel.vergrendeling());
        for (quint32 p = 0; p < tabel.aantalTeksten(); ++p)
            ids.insert(tabel.idOpTekstpositie(p));
    }
    // With texts 3 and 7 in the table, a field holding 9 becomes 0 and one holding 7 stays. A
    // table without texts clears every id it is asked about.
    return vervangOveral(db, tabel, [&](quint32 id) { return ontbreekt(id, ids) ? 0 : id; });
}

quint32 nsLozeTekstverwijzingen::verplaatsTop(ClsDatabase &db, ClsBestandMetTekstrecords &tabel) {
    constexpr quint32 top = nsIdBereik::top;
    // The text itself moves first, since its new number is what the references must get; 0 means
    // none was given, and then no reference is touched.
    const quint32 nieuw = tabel.hernummerTekstrecord(top, true);
    if (nieuw == 0)
        return 0;
    // The texts that sort as it, then everything else that names it.
    std::vector<quint32> ids;
    {
        std::lock_guard slot(tabel.vergrendeling());
        for (quint32 p = 0; p < tabel.aantalTeksten(); ++p)
            ids.push_back(tabel.idOpTekstpositie(p));
    }
    // Runs on the collected ids, not on positions, as the loop writes to the table it would be
    // walking.
    for (quint32 id : ids)
        if (tabel.geefSorteerAls(id) == top)
            tabel.zetSorteerAls(id, nieuw, true);
    vervangOveral(db, tabel, [&](quint32 id) { return id == top ? nieuw : id; });
    return nieuw;
}
