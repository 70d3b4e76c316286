// The birth and death records of persons: adding, reading and writing them through their indexes.
#include "database/ClsDatabase.h"
#include "storage/nsZetTerug.h"

namespace {
// How the log names the adding of a record of the kind, and the gone ones.
template <typename R> constexpr const char *handeling = "Geboorte toevoegen";
template <> constexpr const char *handeling<ClsOverlijdenRecord> = "Overlijden toevoegen";
template <typename R> constexpr const char *verdwenen = "geboortes";
template <> constexpr const char *verdwenen<ClsOverlijdenRecord> = "overlijdens";

// Entries of gone records (a cut, emptied or missing member) would show the next record to their
// persons, or hold a person's own record back: they go first.
template <typename R>
void laatVerdwenenVallen(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index) {
    db.laatVerdwenenIngangenVallen(index, bestand.aantalRecords(), handeling<R>, verdwenen<R>);
}

// Adds the record with its index entry {person id, next slot}. The record goes in first: an entry
// never names a slot before that slot holds its record, so an interrupted add leaves at most a
// record that nothing names. When the entry is refused or raises, the record is deleted again.
template <typename R>
bool voegToe(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index, const R &record) {
    laatVerdwenenVallen(db, bestand, index);
    const quint32 slot = bestand.aantalRecords();
    const ClsIndexRecord ingang(record.persoonId, slot);
    if (index.zoekPositie(ingang) >= 0)
        return false;
    if (!bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(record, true))
        return false;
    return nsZetTerug::schrijfOfZetTerug([&] { return index.voegToe(ingang) >= 0; },
                                         [&] { bestand.verwijderRecord(slot, false); });
}

// The slot of the person's record, or -1 when the index has no entry for the person.
qint64 slotVan(const ClsSleutelIndexbestand &index, quint32 persoonId) {
    return index.leesRecords([&](std::span<const ClsIndexRecord> ingangen) -> qint64 {
        const auto p = std::lower_bound(ingangen.begin(), ingangen.end(), ClsIndexRecord(persoonId, 0),
                                        ClsIndexRecordVergelijk{});
        return p != ingangen.end() && p->sleutel == persoonId ? qint64(p->recordnummer) : -1;
    });
}

template <typename R>
void lees(ClsBestandMetDatarecords<R> &bestand, const ClsSleutelIndexbestand &index, quint32 persoonId,
          R &uit) {
    const qint64 slot = slotVan(index, persoonId);
    if (slot < 0)
        return;
    R gelezen;
    if (bestand.leesRecord(gelezen, quint32(slot)) == eLeesresultaat::Gelezen)
        uit = gelezen;
}

// An overwrite brings the person's selection groups up to date; an add or an equal record does not.
template <typename R>
bool schrijf(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index,
             const R &record) {
    laatVerdwenenVallen(db, bestand, index);
    const qint64 slot = slotVan(index, record.persoonId);
    if (slot < 0)
        return voegToe(db, bestand, index, record);
    R opgeslagen;
    if (bestand.leesRecord(opgeslagen, quint32(slot)) != eLeesresultaat::Gelezen)
        return false;
    if (opgeslagen == record)
        return true;
    if (!bestand.schrijfRecord(record, quint32(slot), true))
        return false;
    db.werkGroepenBijVoorPersoon(db.geefPersoonVoorBijwerken(record.persoonId));
    return true;
}
} // namespace

bool ClsDatabase::voegGeboorteToe(const ClsGeboorteRecord &record) {
    return voegToe(*this, geboortes, geboorteIndex, record);
}

bool ClsDatabase::voegOverlijdenToe(const ClsOverlijdenRecord &record) {
    return voegToe(*this, overlijdens, overlijdenIndex, record);
}

void ClsDatabase::leesGeboorte(const ClsPersoon &persoon, ClsGeboorteRecord &uit) {
    ClsPersoon getoetst = persoon;
    if (!magPubliceren(getoetst, false))
        return;
    lees(geboortes, geboorteIndex, persoon.recordId(), uit);
}

void ClsDatabase::leesOverlijden(const ClsPersoon &persoon, ClsOverlijdenRecord &uit) {
    ClsPersoon getoetst = persoon;
    if (!magPubliceren(getoetst, false))
        return;
    lees(overlijdens, overlijdenIndex, persoon.recordId(), uit);
}

bool ClsDatabase::schrijfGeboorte(const ClsGeboorteRecord &record) {
    return schrijf(*this, geboortes, geboorteIndex, record);
}

bool ClsDatabase::schrijfOverlijden(const ClsOverlijdenRecord &record) {
    return schrijf(*this, overlijdens, overlijdenIndex, record);
}
