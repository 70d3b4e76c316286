// Collecting the text ids that the records of the tree refer to, for one text table.
#include "database/ClsDatabase.h"
#include "database/ClsLijstenKopie.h"
#include "database/nsTekstvelden.h"

#include <QtEndian>
#include <array>
#include <functional>
#include <vector>

namespace {
// The 32-bit words of the record's stored bytes at the fields that apply to it.
template <typename R>
void voegVeldenToe(const R &record, const std::vector<ClsTekstveld> &velden, qint32 soort, std::set<quint32> &ids) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    for (const ClsTekstveld &veld : velden)
        if (nsTekstvelden::geldtVoorSoort(veld, soort))
            ids.insert(qFromLittleEndian<quint32>(bytes.data() + veld.offset));
}

// Calls `f` with each of the `aantal` elements that `geef` gives; `stoppen` is asked every 1,024
// elements, with the element already in hand (a test holds the walk there). False when it stopped.
template <typename Geef, typename F>
bool doorloop(quint32 aantal, Geef geef, const std::function<bool()> &stoppen, F f) {
    for (quint32 i = 0; i < aantal; ++i) {
        const auto &element = geef(i);
        if (stoppen && (i & 0x3FFu) == 0 && stoppen())
            return false;
        f(element);
    }
    return true;
}

// The same over a vector.
template <typename T, typename F>
bool doorloop(const std::vector<T> &lijst, const std::function<bool()> &stoppen, F f) {
    return doorloop(
        quint32(lijst.size()), [&](quint32 i) -> const T & { return lijst[i]; }, stoppen, f);
}

// The live slots that the entries of the index name, in index order; false when `stoppen` ended it.
template <typename R, typename Index>
bool viaIndex(const Index &index, ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden,
              std::set<quint32> &ids, const std::function<bool()> &stoppen) {
    if (velden.empty())
        return true;
    // The numbers are taken under the index's lock: the main thread may change the index meanwhile.
    const std::vector<quint32> nummers = index.leesRecords([](auto records) {
        std::vector<quint32> uit;
        uit.reserve(records.size());
        for (const auto &ingang : records)
            uit.push_back(ingang.recordnummer);
        return uit;
    });
    // Each record is a read from disk: a large tree takes long enough that a stop must not wait.
    return doorloop(nummers, stoppen, [&](quint32 nummer) {
        R record;
        if (bestand.leesRecord(record, nummer) == eLeesresultaat::Gelezen)
            voegVeldenToe(record, velden, nsTekstvelden::alleSoorten, ids);
    });
}

using nsTekstvelden::veldenVan;

// The collection for both: the lists read from the copy, or live when there is none.
bool verzamel(ClsDatabase &db, quint32 bestandsnummer, std::set<quint32> &ids, const std::function<bool()> &stoppen,
              const ClsLijstenKopie *kopie) {
    ids.clear();
    if (bestandsnummer == quint32(db.aantekeningen.bestandsnummer)) {
        if (kopie)
            ids = kopie->aantekeningen;
        else
            db.aantekeningNodes.verzamelTekstIds(ids);
        return true;
    }
    if (bestandsnummer == quint32(db.materiaalteksten.bestandsnummer)) {
        if (kopie)
            for (const auto &[pad, omschrijving] : kopie->materialen) {
                ids.insert(pad);
                ids.insert(omschrijving);
            }
        else
            // In the id order: a media order still waiting is not sorted for a walk that needs none.
            db.materiaallijst.voorElkOpId([&](const ClsMateriaalRecord &m) {
                ids.insert(m.pad);
                ids.insert(m.omschrijving);
            });
        // The copy of each link that starts at the media record carries the link's own text.
        db.materiaalkoppelingen.leesRecords([&](std::span<const ClsMateriaalJoinRecord> joins) {
            for (const ClsMateriaalJoinRecord &j : joins)
                if (j.soort1 == 5)
                    ids.insert(quint32(j.beschrijvingTekstId));
        });
        return true;
    }
    using B = eTekstveldBron;
    if (const auto velden = veldenVan(bestandsnummer, B::Persoon); !velden.empty()) {
        const auto voeg = [&](const ClsPersoonRecord &r) { voegVeldenToe(r, velden, nsTekstvelden::alleSoorten, ids); };
        if (!(kopie ? doorloop(kopie->personen, stoppen, voeg)
                    : doorloop(
                          db.personenlijst.aantal(),
                          [&](quint32 i) -> const ClsPersoonRecord & { return db.personenlijst[i]->record; }, stoppen,
                          voeg)))
            return false;
    }
    if (!viaIndex(db.geboorteIndex, db.geboortes, veldenVan(bestandsnummer, B::Geboorte), ids, stoppen) ||
        !viaIndex(db.relatieIndex, db.relaties, veldenVan(bestandsnummer, B::Relatie), ids, stoppen) ||
        !viaIndex(db.overlijdenIndex, db.overlijdens, veldenVan(bestandsnummer, B::Overlijden), ids, stoppen))
        return false;
    if (const auto velden = veldenVan(bestandsnummer, B::Feit); !velden.empty()) {
        const auto voeg = [&](const ClsFeitRecord &f) { voegVeldenToe(f, velden, f.soort, ids); };
        if (!(kopie ? doorloop(kopie->feiten, stoppen, voeg)
                    : doorloop(
                          db.feitenlijst.aantal(), [&](quint32 i) -> const ClsFeitRecord & { return *db.feitenlijst[i]; },
                          stoppen, voeg)))
            return false;
    }
    // Without the match records the text pass of a restore would delete every URL prefix.
    return viaIndex(db.groepIndex, db.groepen, veldenVan(bestandsnummer, B::Groep), ids, stoppen) &&
           viaIndex(db.myHeritageMatchIndex, db.myHeritageMatches, veldenVan(bestandsnummer, B::Match), ids, stoppen);
}
} // namespace

const std::set<quint32> &ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer) {
    verzamelGebruikteTekstIds(bestandsnummer, gebruikteTekstIds);
    return gebruikteTekstIds;
}

void ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer, std::set<quint32> &ids) {
    verzamelGebruikteTekstIds(bestandsnummer, ids, {});
}

bool ClsDatabase::verzamelGebruikteTekstIds(quint32 bestandsnummer, std::set<quint32> &ids,
                                            const std::function<bool()> &stoppen) {
    return verzamel(*this, bestandsnummer, ids, stoppen, nullptr);
}

bool ClsLijstenKopie::verzamelGebruikteTekstIds(ClsDatabase &db, quint32 bestandsnummer, std::set<quint32> &ids,
                                                const std::function<bool()> &stoppen) const {
    return verzamel(db, bestandsnummer, ids, stoppen, this);
}
