// The usage search over the records that may hold ids of one text table.
#include "windows/nsTekstgebruik.h"

#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "foundation/IVoortgang.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "windows/nsRecordtekstvelden.h"

#include <algorithm>

using nsRecordtekstvelden::bytesVan;
using nsRecordtekstvelden::veld;
using nsTekstvelden::veldenVan;

namespace {
using B = eTekstveldBron;

// Finds which persons use a given text and collects one row per use, with the code of the field.
// zoekGebruik empties the list, picks one of three searches by the table's file number (material,
// groups, or the fields of ordinary records) and sorts the result. The searches walk their
// records, compare text ids and turn each hit into a person, directly or through link records. The
// struct holds the shared state of one run: the id sought, the caller's list and the bar's
// position.
struct Zoektocht {
    ClsDatabase &db;
    quint32 tabel;
    quint32 t;
    ClsPersoonRegels &lijst;
    IVoortgang *balk;
    qint32 positie = 0;

    void stap() {
        if (balk)
            balk->zetPositie(++positie);
    }
    void persoon(const ClsPersoon &p, qint32 code) {
        lijst.push_back({p.recordId(), code, maakPersoonOmschrijving(db, p, true, false)});
    }
    // One row per field of the record that holds the id, for the person `wie` names.
    template <typename R, typename Wie>
    void record(const R &r, const std::vector<ClsTekstveld> &velden, qint32 soort, Wie wie) {
        // Fields are compared by their offset in the record's bytes, so one loop serves every
        // record type. A record that holds the id in two fields gives two rows with different
        // codes; there is no check for duplicates.
        const auto bytes = bytesVan(r);
        for (const ClsTekstveld &v : velden)
            if (nsTekstvelden::geldtVoorSoort(v, soort) && veld(bytes, v.offset) == t)
                wie(v.code);
    }
    void viaPersoonId(quint32 id, qint32 code) { nsTekstgebruik::voegGebruikToeVoorId(db, lijst, id, code); }
    // For records that don't name a person themselves: the link records of the given kind lead
    // from the id to the persons in id2. A fact linked to three persons gives three rows for each
    // matching field.
    template <typename J, typename F> void viaKoppelingen(const F &joinbestand, quint32 id, qint32 soort, qint32 code) {
        std::vector<J> joins;
        joinbestand.zoekJoinrecords(id, soort, joins);
        for (const auto &j : joins)
            viaPersoonId(j.id2, code);
    }

    template <typename R, typename Index>
    void viaIndex(const Index &index, ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden) {
        for (quint32 i = 0; i < index.aantal(); ++i) {
            stap();
            R r;
            // The lambda may refer to the local record because record calls it at once and does
            // not keep it.
            if (bestand.leesRecord(r, index.geefRecord(i)->recordnummer) == eLeesresultaat::Gelezen)
                record(r, velden, nsTekstvelden::alleSoorten, [&](qint32 code) { viaPersoonId(r.persoonId, code); });
        }
    }

    void velden() {
        const auto persoonVelden = veldenVan(tabel, B::Persoon);
        const auto geboorteVelden = veldenVan(tabel, B::Geboorte);
        const auto relatieVelden = veldenVan(tabel, B::Relatie);
        const auto overlijdenVelden = veldenVan(tabel, B::Overlijden);
        const auto feitVelden = veldenVan(tabel, B::Feit);
        // Counts the steps of the loops below, with 0 for a source that has no fields for this
        // table because its loop is skipped. Both must change together or the bar no longer ends
        // at its maximum.
        qint32 maximum = 0;
        maximum += persoonVelden.empty() ? 0 : qint32(db.personenlijst.aantal());
        maximum += geboorteVelden.empty() ? 0 : qint32(db.geboorteIndex.aantal());
        maximum += relatieVelden.empty() ? 0 : qint32(db.relatieIndex.aantal());
        maximum += overlijdenVelden.empty() ? 0 : qint32(db.overlijdens.aantalRecords());
        maximum += feitVelden.empty() ? 0 : qint32(db.feitenlijst.aantal());
        if (balk)
            balk->zetMaximum(maximum);
        if (!persoonVelden.empty())
            for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
                stap();
                const ClsPersoon &p = *db.personenlijst[i];
                // The person is already at hand from the list, so the row is made without another
                // lookup by id.
                record(p.record, persoonVelden, nsTekstvelden::alleSoorten, [&](qint32 code) { persoon(p, code); });
            }
        if (!geboorteVelden.empty())
            viaIndex(db.geboorteIndex, db.geboortes, geboorteVelden);
        if (!relatieVelden.empty())
            for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
                stap();
                ClsRelatieRecord r;
                // A relation names its person in persoon1, so viaIndex, which reads persoonId,
                // can't be used here.
                if (db.relaties.leesRecord(r, db.relatieIndex.geefRecord(i)->recordnummer) == eLeesresultaat::Gelezen)
                    record(r, relatieVelden, nsTekstvelden::alleSoorten,
                           [&](qint32 code) { viaPersoonId(r.persoon1, code); });
            }
        // Deaths by record number: a deleted slot is not live and is skipped.
        if (!overlijdenVelden.empty())
            for (quint32 n = 0; n < db.overlijdens.aantalRecords(); ++n) {
                stap();
                ClsOverlijdenRecord r;
                if (db.overlijdens.leesRecord(r, n) == eLeesresultaat::Gelezen)
                    record(r, overlijdenVelden, nsTekstvelden::alleSoorten,
                           [&](qint32 code) { viaPersoonId(r.persoonId, code); });
            }
        if (!feitVelden.empty())
            for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i) {
                stap();
                const ClsFeitRecord f = *db.feitenlijst[i];
                // The fact's kind decides which of its fields count for this table. The persons
                // follow from the links of kind 4, looked up only when a field matches.
                record(f, feitVelden, f.soort,
                       [&](qint32 code) { viaKoppelingen<ClsFeitJoinRecord>(db.feitenkoppelingen, f.id, 4, code); });
            }
    }

    void materiaal() {
        std::vector<ClsMateriaalJoinRecord> koppelingen;
        // The span is only handed to the callback, so the links are copied for use after it. Their
        // number is also needed for the bar's maximum before the loops start.
        db.materiaalkoppelingen.leesRecords([&](std::span<const ClsMateriaalJoinRecord> joins) {
            koppelingen.assign(joins.begin(), joins.end());
        });
        if (balk)
            balk->zetMaximum(qint32(db.materiaallijst.aantal() + koppelingen.size()));
        for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i) {
            stap();
            const ClsMateriaalRecord m = *db.materiaallijst[i];
            // First use of a material text: as the path of an item. Everyone linked to that item
            // gets a row with code 26.
            if (m.pad == t)
                viaKoppelingen<ClsMateriaalJoinRecord>(db.materiaalkoppelingen, m.id, 5, 26);
        }
        for (const ClsMateriaalJoinRecord &j : koppelingen) {
            stap();
            // Second use: as the description on the link itself. Only links with soort1 equal to 1
            // carry a person in id1, so others are passed over, though they still count as a step.
            if (j.soort1 == 1 && quint32(j.beschrijvingTekstId) == t)
                viaPersoonId(j.id1, 25);
        }
    }

    void groep() {
        const ClsGroepRecord g = db.zoekGroepMetNaam(t);
        // Id 0 means that no group bears this name, and the list stays empty. Otherwise the
        // members follow from the links of kind 6, with code 0 because no field is involved.
        if (g.id == 0)
            return;
        std::vector<ClsGroepJoinRecord> leden;
        db.groepkoppelingen.zoekJoinrecords(g.id, 6, leden);
        if (balk)
            balk->zetMaximum(qint32(leden.size()));
        for (const ClsGroepJoinRecord &j : leden)
            viaPersoonId(j.id2, 0);
    }
};
} // namespace

void nsTekstgebruik::voegGebruikToeVoorId(ClsDatabase &db, ClsPersoonRegels &lijst, quint32 persoonId, qint32 code) {
    // The privacy decision works on a local person and comes before the description, so the row
    // shows what the filter left. A person it empties still gets a row, with id 0, and callers
    // must allow for that.
    ClsPersoon p = db.geefPersoon(persoonId);
    db.magPubliceren(p, true);
    lijst.push_back({p.recordId(), code, maakPersoonOmschrijving(db, p, true, false)});
}

void nsTekstgebruik::zoekGebruik(ClsDatabase &db, quint32 bestandsnummer, quint32 tekstId, ClsPersoonRegels &lijst,
                                 IVoortgang *balk) {
    // Rows from an earlier search are dropped first, so the caller may reuse its list.
    lijst.clear();
    if (balk)
        balk->zetPositie(0);
    Zoektocht z{db, bestandsnummer, tekstId, lijst, balk};
    // Material and group names are used through link records rather than through the fields that
    // velden walks, hence their own searches. Every other file number goes to velden, which finds
    // nothing if no record type has fields for it.
    if (bestandsnummer == quint32(db.materiaalteksten.bestandsnummer))
        z.materiaal();
    else if (bestandsnummer == quint32(db.groepnamen.bestandsnummer))
        z.groep();
    else
        z.velden();
    // The searches add rows source by source, so persons are only in their final order after this
    // sort.
    std::sort(lijst.begin(), lijst.end(), ClsPersoonRegelVergelijk{});
}
