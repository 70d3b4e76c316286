#include "maintenance/nsGroepRecords.h"

#include "database/ClsDatabase.h"
#include "storage/AlleenLezenModus.h"

#include <map>
#include <set>
#include <vector>

namespace {
// The slot the group index names for each id whose record there carries that id: what read at open.
std::map<quint32, quint32> geindexeerd(ClsDatabase &db) {
    std::map<quint32, quint32> uit;
    const std::vector<ClsIndexRecord> ingangen = db.groepIndex.leesRecords(
        [](std::span<const ClsIndexRecord> r) { return std::vector<ClsIndexRecord>(r.begin(), r.end()); });
    for (const ClsIndexRecord &ingang : ingangen) {
        ClsGroepRecord g;
        if (!uit.count(ingang.sleutel) && db.groepen.leesRecord(g, ingang.recordnummer) == eLeesresultaat::Gelezen &&
            g.id == ingang.sleutel)
            uit.emplace(ingang.sleutel, ingang.recordnummer);
    }
    return uit;
}
// The groups that a membership names.
std::set<quint32> genoemdInJoins(const ClsDatabase &db) {
    const std::vector<quint32> ids = db.groepkoppelingen.eindenVan(6);
    return std::set<quint32>(ids.begin(), ids.end());
}
} // namespace

quint32 nsGroepRecords::geefNummersTerug(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    std::map<quint32, quint32> eigen = geindexeerd(db);
    std::set<quint32> gehouden;
    ClsGroepRecord g;
    for (quint32 r = 0; r < db.groepen.aantalRecords(); ++r)
        if (db.groepen.leesRecord(g, r) == eLeesresultaat::Gelezen)
            gehouden.insert(g.id);
    const std::set<quint32> genoemd = genoemdInJoins(db);
    const std::vector<ClsIndexRecord> ingangen = db.groepIndex.leesRecords(
        [](std::span<const ClsIndexRecord> r) { return std::vector<ClsIndexRecord>(r.begin(), r.end()); });
    std::map<quint32, int> keerGenoemd; // slot -> index entries naming it
    for (const ClsIndexRecord &ingang : ingangen)
        ++keerGenoemd[ingang.recordnummer];
    quint32 n = 0;
    for (const ClsIndexRecord &ingang : ingangen) {
        const quint32 k = ingang.sleutel, r = ingang.recordnummer;
        if (k == 0 || gehouden.count(k) || !genoemd.count(k) || keerGenoemd[r] != 1 ||
            db.groepen.leesRecord(g, r) != eLeesresultaat::Gelezen)
            continue;
        const auto herhaald = eigen.find(g.id);
        if (herhaald == eigen.end() || herhaald->second == r || (g.naam != 0 && db.groepnamen.geefTekst(g.naam).isNull()))
            continue;
        g.id = k;
        if (!db.groepen.schrijfRecord(g, r, true))
            continue;
        gehouden.insert(k);
        eigen.emplace(k, r);
        ++n;
    }
    return n;
}

quint32 nsGroepRecords::laatVreemdeVallen(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    const std::map<quint32, quint32> eigen = geindexeerd(db);
    std::map<quint32, quint32> gezien; // id -> the slot that keeps it
    std::vector<quint32> weg, zonderNaam;
    ClsGroepRecord g;
    for (quint32 r = 0; r < db.groepen.aantalRecords(); ++r) {
        if (db.groepen.leesRecord(g, r) != eLeesresultaat::Gelezen)
            continue;
        if (g.id == 0) {
            weg.push_back(r);
            continue;
        }
        const auto e = eigen.find(g.id);
        const quint32 houder = e != eigen.end() ? e->second : gezien.emplace(g.id, r).first->second;
        if (houder != r)
            weg.push_back(r);
        else if (g.naam != 0 && db.groepnamen.geefTekst(g.naam).isNull())
            zonderNaam.push_back(r);
    }
    // A name whose text is gone is no sign by itself (a cut name table leaves real groups so); only
    // in a member that holds pieces is such a record one of them.
    if (!weg.empty())
        weg.insert(weg.end(), zonderNaam.begin(), zonderNaam.end());
    quint32 n = 0;
    for (quint32 r : weg)
        n += db.groepen.verwijderRecord(r, true) ? 1 : 0;
    return n;
}
