#include "maintenance/nsLozeTekstverwijzingen.h"

#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "platform/EKwendelFout.h"
#include "storage/ClsBestandMetTekstrecords.h"

#include <QtEndian>
#include <array>
#include <mutex>
#include <unordered_set>

namespace {
using B = eTekstveldBron;
using Ids = std::unordered_set<quint32>;
using nsTekstvelden::veldenVan;

bool ontbreekt(quint32 id, const Ids &ids) { return id != 0 && !ids.count(id); }

// Sets every field of the record that applies to the kind and names an id outside `ids` to 0;
// whether one changed. Only the stored fields are read back.
template <typename R> bool wisLoze(R &record, const std::vector<ClsTekstveld> &velden, qint32 soort, const Ids &ids) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    bool gewijzigd = false;
    for (const ClsTekstveld &v : velden) {
        const quint32 id = qFromLittleEndian<quint32>(bytes.data() + v.offset);
        if (nsTekstvelden::geldtVoorSoort(v, soort) && ontbreekt(id, ids)) {
            qToLittleEndian<quint32>(0, bytes.data() + v.offset);
            gewijzigd = true;
        }
    }
    if (gewijzigd)
        record.leesVan(std::span<const quint8, R::opgeslagenGrootte>(bytes));
    return gewijzigd;
}

// Every live slot of the file, cleared and written where it named a missing text; the count.
template <typename R>
quint32 wisInBestand(ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden, const Ids &ids) {
    if (velden.empty())
        return 0;
    quint32 n = 0;
    R record;
    for (quint32 r = 0; r < bestand.aantalRecords(); ++r)
        if (bestand.leesRecord(record, r) == eLeesresultaat::Gelezen &&
            wisLoze(record, velden, nsTekstvelden::alleSoorten, ids) && bestand.schrijfRecord(record, r, true))
            ++n;
    return n;
}

quint32 wisInRecords(ClsDatabase &db, quint32 nr, const Ids &ids) {
    quint32 n = 0;
    if (const auto velden = veldenVan(nr, B::Persoon); !velden.empty())
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
            ClsPersoon &p = *db.personenlijst[i];
            ClsPersoonRecord record = p.record;
            if (wisLoze(record, velden, nsTekstvelden::alleSoorten, ids) &&
                db.personen.schrijfRecord(record, quint32(p.recordnummer()), true)) {
                p.record = record;
                ++n;
            }
        }
    n += wisInBestand(db.geboortes, veldenVan(nr, B::Geboorte), ids);
    n += wisInBestand(db.relaties, veldenVan(nr, B::Relatie), ids);
    n += wisInBestand(db.overlijdens, veldenVan(nr, B::Overlijden), ids);
    n += wisInBestand(db.groepen, veldenVan(nr, B::Groep), ids);
    n += wisInBestand(db.myHeritageMatches, veldenVan(nr, B::Match), ids);
    if (const auto velden = veldenVan(nr, B::Feit); !velden.empty())
        for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i) {
            ClsFeitRecord &f = *db.feitenlijst[i];
            ClsFeitRecord record = f;
            if (wisLoze(record, velden, f.soort, ids) && db.feiten.schrijfRecord(record, f.recordnummer, true)) {
                f = record;
                ++n;
            }
        }
    return n;
}

// The media records' path and description, and the link's own description on its copy that starts
// at the media record (the copy the collector of used texts reads).
quint32 wisInMateriaal(ClsDatabase &db, const Ids &ids) {
    quint32 n = 0;
    bool herordenen = false;
    for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i) {
        ClsMateriaalRecord &m = *db.materiaallijst[i];
        if (!ontbreekt(m.pad, ids) && !ontbreekt(m.omschrijving, ids))
            continue;
        ClsMateriaalRecord record = m;
        if (ontbreekt(record.pad, ids))
            record.pad = 0;
        if (ontbreekt(record.omschrijving, ids))
            record.omschrijving = 0;
        if (db.materialen.schrijfRecord(record, record.recordnummer, true)) {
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
        for (ClsMateriaalJoinRecord &j : records)
            if (j.soort1 == 5 && ontbreekt(quint32(j.beschrijvingTekstId), ids)) {
                j.beschrijvingTekstId = 0;
                ++koppelingen;
            }
    });
    if (koppelingen != 0)
        db.materiaalkoppelingen.schrijfIndex(false);
    return n + koppelingen;
}

quint32 wisInAantekeningen(ClsDatabase &db, const Ids &ids) {
    try {
        return db.aantekeningNodes.wisTekstIds([&](quint32 id) { return ontbreekt(id, ids); });
    } catch (const EKwendelFout &fout) {
        if (fout.soort() != eFoutsoort::Beschadigd)
            throw;
        return 0;
    }
}
} // namespace

quint32 nsLozeTekstverwijzingen::wis(ClsDatabase &db, ClsBestandMetTekstrecords &tabel) {
    const quint32 nr = quint32(tabel.bestandsnummer);
    Ids ids;
    {
        std::lock_guard slot(tabel.vergrendeling());
        for (quint32 p = 0; p < tabel.aantalTeksten(); ++p)
            ids.insert(tabel.idOpTekstpositie(p));
    }
    if (nr == quint32(db.aantekeningen.bestandsnummer))
        return wisInAantekeningen(db, ids);
    if (nr == quint32(db.materiaalteksten.bestandsnummer))
        return wisInMateriaal(db, ids);
    return wisInRecords(db, nr, ids);
}
