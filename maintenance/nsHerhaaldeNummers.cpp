#include "maintenance/nsHerhaaldeNummers.h"

#include "database/ClsDatabase.h"
#include "storage/AlleenLezenModus.h"
#include "storage/ClsRecordlezer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortFeit = 4;

using Nummers = std::map<quint32, quint32>; // slot -> id

template <typename R> Nummers nummersVan(ClsBestandMetDatarecords<R> &bestand) {
    Nummers uit;
    ClsRecordlezer<R> lezer(bestand);
    R record;
    for (quint32 r = 0; r < bestand.aantalRecords(); ++r)
        if (lezer.leesRecord(record, r) == eLeesresultaat::Gelezen)
            uit.emplace_hint(uit.end(), r, record.id);
    return uit;
}

// Whether the list (as loaded from the file) holds an id twice: only then is there anything to
// give back, and the file is read.
template <typename T> bool heeftHerhaling(const ClsGenericList<T> &lijst) {
    std::vector<quint32> ids;
    ids.reserve(lijst.aantal());
    for (quint32 i = 0; i < lijst.aantal(); ++i)
        ids.push_back(nsGenericList::recordIdVan(*lijst[i]));
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

// An id that more than one slot holds: its slots in order, and the ids that something names and no
// slot holds between it and the next id a slot holds (where the later slots' own ids lay).
struct ClsHerhaling {
    std::vector<quint32> plekken;
    std::vector<quint32> vrij;
};
std::vector<ClsHerhaling> herhalingen(const Nummers &nummers, const std::set<quint32> &genoemd) {
    std::map<quint32, std::vector<quint32>> perId;
    for (const auto &[slot, id] : nummers)
        perId[id].push_back(slot);
    std::vector<ClsHerhaling> uit;
    for (auto it = perId.begin(); it != perId.end(); ++it) {
        if (it->second.size() < 2 || it->first == 0)
            continue;
        const auto volgende = std::next(it);
        const quint32 grens = volgende == perId.end() ? std::numeric_limits<quint32>::max() : volgende->first;
        ClsHerhaling h{it->second, {}};
        for (auto n = genoemd.upper_bound(it->first); n != genoemd.end() && *n < grens; ++n)
            h.vrij.push_back(*n);
        uit.push_back(std::move(h));
    }
    return uit;
}

// The persons that links, joins and relations name.
std::set<quint32> genoemdePersonen(ClsDatabase &db) {
    std::set<quint32> ids;
    db.koppelingen.leesRecords([&](auto records) {
        for (const ClsKoppelingRecord &k : records)
            ids.insert({k.persoon, k.anderePersoon});
    });
    for (const std::vector<quint32> &einden :
         {db.feitenkoppelingen.eindenVan(soortPersoon), db.groepkoppelingen.eindenVan(soortPersoon),
          db.materiaalkoppelingen.eindenVan(soortPersoon)})
        ids.insert(einden.begin(), einden.end());
    ClsRecordlezer<ClsRelatieRecord> lezer(db.relaties);
    ClsRelatieRecord relatie;
    for (quint32 r = 0; r < db.relaties.aantalRecords(); ++r)
        if (lezer.leesRecord(relatie, r) == eLeesresultaat::Gelezen)
            ids.insert({relatie.persoon1, relatie.persoon2});
    return ids;
}

// The key each slot number has in the index; a slot named twice has none.
std::map<quint32, quint32> sleutelPerSlot(const ClsSleutelIndexbestand &index) {
    std::map<quint32, quint32> uit;
    std::set<quint32> dubbel;
    index.leesRecords([&](std::span<const ClsIndexRecord> records) {
        for (const ClsIndexRecord &i : records)
            if (!uit.emplace(i.recordnummer, i.sleutel).second)
                dubbel.insert(i.recordnummer);
    });
    for (const quint32 slot : dubbel)
        uit.erase(slot);
    return uit;
}

// The slots' records written with their new ids, and the listed elements of those slots filed anew;
// what could not be written keeps its id. The number given back.
template <typename R, typename T>
quint32 schrijfTerug(ClsBestandMetDatarecords<R> &bestand, ClsGenericList<T> &lijst, const Nummers &nieuw,
                     R &(*recordVan)(T &)) {
    std::map<quint32, T *> gelijst;
    for (quint32 i = 0; i < lijst.aantal(); ++i)
        gelijst.emplace(quint32(recordVan(*lijst[i]).recordnummer), lijst[i]);
    quint32 n = 0;
    for (const auto &[slot, id] : nieuw) {
        R record;
        if (bestand.leesRecord(record, slot) != eLeesresultaat::Gelezen)
            continue;
        record.id = id;
        if (!bestand.schrijfRecord(record, slot, true))
            continue;
        ++n;
        if (const auto e = gelijst.find(slot); e != gelijst.end())
            lijst.wijzigId(e->second, [&](T &element) { recordVan(element).id = id; });
    }
    return n;
}

ClsPersoonRecord &persoonsrecord(ClsPersoon &p) { return p.record; }
ClsFeitRecord &feitrecord(ClsFeitRecord &f) { return f; }
} // namespace

quint32 nsHerhaaldeNummers::geefPersonenTerug(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    if (!heeftHerhaling(db.personenlijst))
        return 0;
    const Nummers nummers = nummersVan(db.personen);
    std::set<quint32> genoemd = genoemdePersonen(db);
    for (const auto &[slot, id] : nummers)
        genoemd.erase(id);
    const std::map<quint32, quint32> geboorte = sleutelPerSlot(db.geboorteIndex);
    const std::map<quint32, quint32> overlijden = sleutelPerSlot(db.overlijdenIndex);
    // The id that the two indexes give the slot; none when they disagree.
    const auto bewijs = [&](quint32 slot) -> quint32 {
        const auto g = geboorte.find(slot), o = overlijden.find(slot);
        if (g != geboorte.end() && o != overlijden.end() && g->second != o->second)
            return 0;
        return g != geboorte.end() ? g->second : o != overlijden.end() ? o->second : 0;
    };
    Nummers nieuw;
    for (const ClsHerhaling &h : herhalingen(nummers, genoemd)) {
        std::map<quint32, std::vector<quint32>> claims; // id -> the slots that it would go to
        for (const quint32 slot : h.plekken)
            if (const quint32 k = bewijs(slot); std::binary_search(h.vrij.begin(), h.vrij.end(), k))
                claims[k].push_back(slot);
        for (const auto &[k, plekken] : claims)
            if (plekken.size() == 1)
                nieuw.emplace(plekken.front(), k);
    }
    const quint32 n = schrijfTerug(db.personen, db.personenlijst, nieuw, persoonsrecord);
    if (n != 0)
        db.sorteerPersonenlijst();
    return n;
}

quint32 nsHerhaaldeNummers::geefFeitenTerug(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    if (!heeftHerhaling(db.feitenlijst))
        return 0;
    const Nummers nummers = nummersVan(db.feiten);
    const std::vector<quint32> einden = db.feitenkoppelingen.eindenVan(soortFeit);
    std::set<quint32> genoemd(einden.begin(), einden.end());
    for (const auto &[slot, id] : nummers)
        genoemd.erase(id);
    Nummers nieuw;
    for (const ClsHerhaling &h : herhalingen(nummers, genoemd))
        if (h.vrij.size() + 1 == h.plekken.size())
            for (size_t i = 1; i < h.plekken.size(); ++i)
                nieuw.emplace(h.plekken[i], h.vrij[i - 1]);
    return schrijfTerug(db.feiten, db.feitenlijst, nieuw, feitrecord);
}
