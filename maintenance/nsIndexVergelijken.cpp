#include "maintenance/nsIndexVergelijken.h"

#include "database/ClsDatabase.h"
#include "storage/AlleenLezenModus.h"
#include "storage/ClsRecordlezer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {
using nsIndexVergelijken::ClsUitkomst;

// How the records and entries of one member carry their key.
template <typename R, typename I> struct ClsLid {
    quint32 (*sleutelVan)(const R &);
    void (*zetSleutel)(R &, quint32);
    quint32 (*sleutelVanIngang)(const I &);
    I (*ingangVan)(const R &, quint32 slot);
    bool (*gelijk)(const I &, const I &);
    // A key stands for one record (not so for value-adds, of which a match has several).
    bool sleutelUniek;
    // Of records that carry one key, only one may be indexed (the relations leave that to check 3,
    // which keeps the one worth most).
    bool eenPerSleutel;
};

// The live records of the file with their slots, in slot order: read once, a block at a time.
template <typename R> using Levend = std::vector<std::pair<quint32, R>>;
template <typename R> Levend<R> leveRecords(ClsBestandMetDatarecords<R> &bestand) {
    Levend<R> uit;
    ClsRecordlezer<R> lezer(bestand);
    R record;
    for (quint32 r = 0; r < bestand.aantalRecords(); ++r)
        if (lezer.leesRecord(record, r) == eLeesresultaat::Gelezen)
            uit.emplace_back(r, record);
    return uit;
}

template <typename I, typename C> std::vector<I> ingangenVan(const ClsBestandMetIndexrecords<I, C> &index) {
    return index.leesRecords([](std::span<const I> r) { return std::vector<I>(r.begin(), r.end()); });
}

// The index as the judge, when it is whole in itself: each entry names a live slot of its own and,
// where a key stands for one record, each key stands once. A record whose key field lost its
// entry's key gets it back when `gehouden` says the tree holds that key and (for a key of one
// record) no other record carries it; a record that no entry names while its key of one record is
// filed at another slot goes. `live` follows what was written.
template <typename R, typename I, typename C, typename Gehouden>
void volgIndex(ClsBestandMetDatarecords<R> &bestand, const ClsBestandMetIndexrecords<I, C> &index,
               const ClsLid<R, I> &lid, Gehouden gehouden, Levend<R> &live, ClsUitkomst &uit) {
    const std::vector<I> ingangen = ingangenVan(index);
    const auto plekVan = [&](quint32 slot) {
        const auto p = std::lower_bound(live.begin(), live.end(), slot,
                                        [](const std::pair<quint32, R> &a, quint32 s) { return a.first < s; });
        return p != live.end() && p->first == slot ? p : live.end();
    };
    std::vector<bool> genoemd(bestand.aantalRecords(), false);
    std::vector<quint32> gevijld;
    for (const I &ingang : ingangen) {
        if (plekVan(ingang.recordnummer) == live.end() || genoemd[ingang.recordnummer])
            return;
        genoemd[ingang.recordnummer] = true;
        gevijld.push_back(lid.sleutelVanIngang(ingang));
    }
    std::sort(gevijld.begin(), gevijld.end());
    if (lid.sleutelUniek && std::adjacent_find(gevijld.begin(), gevijld.end()) != gevijld.end())
        return;
    std::unordered_map<quint32, int> dragers; // key -> the live records that carry it
    dragers.reserve(live.size());
    for (const auto &[r, record] : live)
        ++dragers[lid.sleutelVan(record)];
    for (const I &ingang : ingangen) {
        R &record = plekVan(ingang.recordnummer)->second;
        const quint32 k = lid.sleutelVanIngang(ingang), oud = lid.sleutelVan(record);
        if (oud == k || k == 0 || (lid.sleutelUniek && dragers[k] != 0) || !gehouden(ingang))
            continue;
        lid.zetSleutel(record, k);
        if (!bestand.schrijfRecord(record, ingang.recordnummer, true)) {
            lid.zetSleutel(record, oud);
            continue;
        }
        --dragers[oud];
        ++dragers[k];
        ++uit.teruggegeven;
    }
    if (!lid.sleutelUniek)
        return;
    std::erase_if(live, [&](const std::pair<quint32, R> &p) {
        const bool stuk = !genoemd[p.first] &&
                          std::binary_search(gevijld.begin(), gevijld.end(), lid.sleutelVan(p.second)) &&
                          bestand.verwijderRecord(p.first, true);
        uit.stukken += stuk ? 1 : 0;
        return stuk;
    });
}

// The entries of the live records, in the index's order and, among entries of one key, in slot
// order. With one record per key, of records that carry one key the one that the index files under
// it stays (else the first); the others are pieces and their slots land in `stukken`.
template <typename R, typename I, typename C>
std::vector<I> ingangenVanRecords(const Levend<R> &live, const std::vector<I> &nu, const ClsLid<R, I> &lid,
                                  std::vector<quint32> &stukken) {
    std::vector<I> uit;
    uit.reserve(live.size());
    for (const auto &[r, record] : live)
        uit.push_back(lid.ingangVan(record, r));
    std::stable_sort(uit.begin(), uit.end(), C{});
    if (!lid.eenPerSleutel)
        return uit;
    std::vector<std::pair<quint32, quint32>> gevijld;
    for (const I &ingang : nu)
        gevijld.emplace_back(lid.sleutelVanIngang(ingang), ingang.recordnummer);
    std::sort(gevijld.begin(), gevijld.end());
    const auto isGevijld = [&](const I &i) {
        return std::binary_search(gevijld.begin(), gevijld.end(), std::pair(lid.sleutelVanIngang(i), i.recordnummer));
    };
    std::vector<I> enkel;
    enkel.reserve(uit.size());
    for (auto van = uit.begin(); van != uit.end();) {
        const auto tot = std::find_if(van, uit.end(), [&](const I &i) { return C{}(*van, i); });
        const auto blijft = std::find_if(van, tot, isGevijld);
        enkel.push_back(blijft != tot ? *blijft : *van);
        for (auto i = van; i != tot; ++i)
            if (i->recordnummer != enkel.back().recordnummer)
                stukken.push_back(i->recordnummer);
        van = tot;
    }
    return enkel;
}

// An index that differs from what the live records give, or does not hold its entries in its own
// order (its look-ups are binary searches, so the right entries in the wrong order hide records as
// surely as missing ones), is rebuilt from them and written.
template <typename R, typename I, typename C>
void herbouwAlsAnders(ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index,
                      const ClsLid<R, I> &lid, const Levend<R> &live, ClsUitkomst &uit) {
    const auto volgorde = [](const I &a, const I &b) {
        if (C{}(a, b) || C{}(b, a))
            return C{}(a, b);
        return a.recordnummer < b.recordnummer;
    };
    std::vector<I> nu = ingangenVan(index);
    std::vector<quint32> stukken;
    std::vector<I> echt = ingangenVanRecords<R, I, C>(live, nu, lid, stukken);
    std::sort(echt.begin(), echt.end(), volgorde);
    const bool opVolgorde = std::is_sorted(nu.begin(), nu.end(), C{});
    std::sort(nu.begin(), nu.end(), volgorde);
    if ((opVolgorde && std::equal(echt.begin(), echt.end(), nu.begin(), nu.end(), lid.gelijk)) ||
        nsAlleenLezen::weigertHuidigeThread())
        return;
    for (const quint32 r : stukken)
        uit.stukken += bestand.verwijderRecord(r, true) ? 1 : 0;
    index.wijzigRecords([&](std::vector<I> &records) { records = std::move(echt); });
    index.schrijfIndex(false);
    uit.herbouwd = true;
}

template <typename R, typename I, typename C, typename Gehouden>
ClsUitkomst beoordeel(ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index,
                      const ClsLid<R, I> &lid, Gehouden gehouden) {
    ClsUitkomst uit;
    if (nsAlleenLezen::weigertHuidigeThread())
        return uit;
    Levend<R> live = leveRecords(bestand);
    volgIndex(bestand, index, lid, gehouden, live, uit);
    herbouwAlsAnders(bestand, index, lid, live, uit);
    return uit;
}

quint32 sleutelVan(const ClsIndexRecord &i) { return i.sleutel; }
bool zelfdeSleutel(const ClsIndexRecord &a, const ClsIndexRecord &b) {
    return a.sleutel == b.sleutel && a.recordnummer == b.recordnummer;
}

// A birth or death is the record of the person its first field names.
template <typename R> ClsUitkomst persoonIndex(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand,
                                               ClsSleutelIndexbestand &index) {
    const ClsLid<R, ClsIndexRecord> lid{
        [](const R &r) { return r.persoonId; }, [](R &r, quint32 k) { r.persoonId = k; }, sleutelVan,
        [](const R &r, quint32 slot) { return ClsIndexRecord(r.persoonId, slot); }, zelfdeSleutel, true, true};
    return beoordeel(bestand, index, lid,
                     [&](const ClsIndexRecord &ingang) { return db.personenlijst.bevatId(ingang.sleutel); });
}
} // namespace

nsIndexVergelijken::ClsUitkomst nsIndexVergelijken::geboorteIndex(ClsDatabase &db) {
    return persoonIndex(db, db.geboortes, db.geboorteIndex);
}

nsIndexVergelijken::ClsUitkomst nsIndexVergelijken::overlijdenIndex(ClsDatabase &db) {
    return persoonIndex(db, db.overlijdens, db.overlijdenIndex);
}

nsIndexVergelijken::ClsUitkomst nsIndexVergelijken::relatieIndex(ClsDatabase &db) {
    const ClsLid<ClsRelatieRecord, ClsRelatieIndexRecord> lid{
        [](const ClsRelatieRecord &r) { return r.relatieId; },
        [](ClsRelatieRecord &r, quint32 k) { r.relatieId = k; },
        [](const ClsRelatieIndexRecord &i) { return i.relatieId; },
        [](const ClsRelatieRecord &record, quint32 slot) {
            ClsRelatieIndexRecord ingang(record.relatieId);
            ingang.persoon1 = record.persoon1;
            ingang.persoon2 = record.persoon2;
            ingang.recordnummer = slot;
            ingang.relatievorm = record.relatievorm();
            return ingang;
        },
        // The form is filled only by a rebuild: an entry made by an edit carries 0 and is sound.
        [](const ClsRelatieIndexRecord &a, const ClsRelatieIndexRecord &b) {
            return a.relatieId == b.relatieId && a.recordnummer == b.recordnummer && a.persoon1 == b.persoon1 &&
                   a.persoon2 == b.persoon2;
        },
        true, false};
    // The entry's persons are those of the relation when it was made (an edit keeps them).
    return beoordeel(db.relaties, db.relatieIndex, lid, [&](const ClsRelatieIndexRecord &ingang) {
        return db.personenlijst.bevatId(ingang.persoon1) || db.personenlijst.bevatId(ingang.persoon2);
    });
}

namespace {
// Matches and value-adds are only judged by their index: their files are not compared with it.
template <typename R, typename I, typename C>
nsIndexVergelijken::ClsUitkomst volgMatchindex(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand,
                                               ClsBestandMetIndexrecords<I, C> &index, bool eenPerPersoon) {
    const ClsLid<R, I> lid{[](const R &r) { return r.persoonId; },
                           [](R &r, quint32 k) { r.persoonId = k; },
                           [](const I &i) { return i.persoonId; },
                           nullptr,
                           nullptr,
                           eenPerPersoon,
                           eenPerPersoon};
    nsIndexVergelijken::ClsUitkomst uit;
    if (nsAlleenLezen::weigertHuidigeThread())
        return uit;
    Levend<R> live = leveRecords(bestand);
    volgIndex(bestand, index, lid, [&](const I &ingang) { return db.personenlijst.bevatId(ingang.persoonId); },
              live, uit);
    return uit;
}
} // namespace

nsIndexVergelijken::ClsUitkomst nsIndexVergelijken::matchIndex(ClsDatabase &db) {
    return volgMatchindex(db, db.myHeritageMatches, db.myHeritageMatchIndex, true);
}

nsIndexVergelijken::ClsUitkomst nsIndexVergelijken::valueAddIndex(ClsDatabase &db) {
    return volgMatchindex(db, db.myHeritageValueAdds, db.myHeritageValueAddIndex, false);
}

nsIndexVergelijken::ClsUitkomst nsIndexVergelijken::groepIndex(ClsDatabase &db) {
    const ClsLid<ClsGroepRecord, ClsIndexRecord> lid{
        [](const ClsGroepRecord &r) { return r.id; }, [](ClsGroepRecord &r, quint32 k) { r.id = k; }, sleutelVan,
        [](const ClsGroepRecord &r, quint32 slot) { return ClsIndexRecord(r.id, slot); }, zelfdeSleutel, true, true};
    ClsUitkomst uit;
    if (!nsAlleenLezen::weigertHuidigeThread())
        herbouwAlsAnders(db.groepen, db.groepIndex, lid, leveRecords(db.groepen), uit);
    return uit;
}

QStringList nsIndexVergelijken::logregels(const ClsUitkomst &uit, const QString &begin) {
    QStringList regels;
    if (uit.teruggegeven != 0)
        regels << begin + QString::number(uit.teruggegeven) + QStringLiteral(" records het nummer van hun indexingang teruggegeven");
    if (uit.stukken != 0)
        regels << begin + QString::number(uit.stukken) + QStringLiteral(" records zonder eigen indexingang verwijderd");
    if (uit.herbouwd)
        regels << begin + QStringLiteral("index opnieuw opgebouwd");
    return regels;
}
