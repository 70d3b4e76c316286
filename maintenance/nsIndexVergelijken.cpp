#include "maintenance/nsIndexVergelijken.h"

#include "database/ClsDatabase.h"
#include "storage/AlleenLezenModus.h"

#include <algorithm>
#include <vector>

namespace {
// The entries `maak` (record, slot) gives for the live records, compared by `gelijk` with the index.
// The index must hold them in its own order as stored: its look-ups are binary searches, so the right
// entries in the wrong order hide records as surely as missing ones. Only entries with one key may
// stand in any order; for the comparison both sides are put in slot order among them.
template <typename R, typename I, typename C, typename Maak, typename Gelijk>
bool herbouwAlsAnders(ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index, Maak maak,
                      Gelijk gelijk) {
    const auto volgorde = [](const I &a, const I &b) {
        if (C{}(a, b) || C{}(b, a))
            return C{}(a, b);
        return a.recordnummer < b.recordnummer;
    };
    std::vector<I> echt;
    R record;
    for (quint32 r = 0; r < bestand.aantalRecords(); ++r)
        if (bestand.leesRecord(record, r) == eLeesresultaat::Gelezen)
            echt.push_back(maak(record, r));
    std::sort(echt.begin(), echt.end(), volgorde);
    std::vector<I> nu = index.leesRecords([](std::span<const I> r) { return std::vector<I>(r.begin(), r.end()); });
    const bool opVolgorde = std::is_sorted(nu.begin(), nu.end(), C{});
    std::sort(nu.begin(), nu.end(), volgorde);
    if ((opVolgorde && std::equal(echt.begin(), echt.end(), nu.begin(), nu.end(), gelijk)) ||
        nsAlleenLezen::weigertHuidigeThread())
        return false;
    index.wijzigRecords([&](std::vector<I> &records) { records = std::move(echt); });
    index.schrijfIndex(false);
    return true;
}

bool zelfdeSleutel(const ClsIndexRecord &a, const ClsIndexRecord &b) {
    return a.sleutel == b.sleutel && a.recordnummer == b.recordnummer;
}

template <typename R> bool persoonIndex(ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index) {
    return herbouwAlsAnders(
        bestand, index, [](const R &record, quint32 r) { return ClsIndexRecord(record.persoonId, r); }, zelfdeSleutel);
}
} // namespace

bool nsIndexVergelijken::geboorteIndex(ClsDatabase &db) { return persoonIndex(db.geboortes, db.geboorteIndex); }

bool nsIndexVergelijken::overlijdenIndex(ClsDatabase &db) { return persoonIndex(db.overlijdens, db.overlijdenIndex); }

bool nsIndexVergelijken::relatieIndex(ClsDatabase &db) {
    return herbouwAlsAnders(
        db.relaties, db.relatieIndex,
        [](const ClsRelatieRecord &record, quint32 r) {
            ClsRelatieIndexRecord ingang(record.relatieId);
            ingang.persoon1 = record.persoon1;
            ingang.persoon2 = record.persoon2;
            ingang.recordnummer = r;
            ingang.relatievorm = record.relatievorm();
            return ingang;
        },
        // The form is filled only by a rebuild: an entry made by an edit carries 0 and is sound.
        [](const ClsRelatieIndexRecord &a, const ClsRelatieIndexRecord &b) {
            return a.relatieId == b.relatieId && a.recordnummer == b.recordnummer && a.persoon1 == b.persoon1 &&
                   a.persoon2 == b.persoon2;
        });
}

bool nsIndexVergelijken::groepIndex(ClsDatabase &db) {
    return herbouwAlsAnders(
        db.groepen, db.groepIndex, [](const ClsGroepRecord &record, quint32 r) { return ClsIndexRecord(record.id, r); },
        zelfdeSleutel);
}
