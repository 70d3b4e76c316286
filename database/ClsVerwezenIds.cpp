/*
 * Finds the highest person, fact and group ids that links and indexes name without a matching
 * record. bepaal copies ids out with veldVan and folds them through hoogsteWeg into one running
 * maximum per kind and range. geef keeps that result until wis drops it.
 */
#include "database/ClsVerwezenIds.h"

#include "database/ClsDatabase.h"
#include "storage/nsIdBereik.h"

#include <algorithm>
#include <vector>

namespace {
constexpr qint32 persoon = 1, feit = 4, groep = 6;

// Only gathers ids inside leesRecords; whether they exist is tested after it has returned.
template <typename Bestand, typename Veld> std::vector<quint32> veldVan(const Bestand &bestand, Veld veld) {
    return bestand.leesRecords([&](auto records) {
        std::vector<quint32> ids;
        for (const auto &r : records)
            veld(r, ids);
        return ids;
    });
}

// The highest ids of the list that `bestaat` denies, below the top part of the range and in it (the
// top itself left out: new ids pass below it).
struct Weg {
    quint32 onder = 0, bovenaan = 0;
};
template <typename Bestaat> void hoogsteWeg(const std::vector<quint32> &ids, Weg &hoogste, Bestaat bestaat) {
    for (const quint32 id : ids) {
        quint32 &h = nsIdBereik::isBovenaan(id) ? hoogste.bovenaan : hoogste.onder;
        // The look-up comes last, so it runs only for an id that would raise the maximum. With h
        // at 500, 300 is passed over unasked, a missing 700 makes h 700, and 600 is then skipped.
        // Id 0 never counts, as h starts at 0.
        if (id > h && id != nsIdBereik::top && !bestaat(id))
            h = id;
    }
}
} // namespace

ClsVerwezenIds::Hoogste ClsVerwezenIds::geef(const ClsDatabase &db) {
    // Held during the walk too, so a second thread waits for the result instead of walking as
    // well.
    std::lock_guard slot(m_slot);
    if (!m_hoogste)
        m_hoogste = bepaal(db);
    return *m_hoogste;
}

void ClsVerwezenIds::wis() {
    std::lock_guard slot(m_slot);
    m_hoogste.reset();
}

ClsVerwezenIds::Hoogste ClsVerwezenIds::bepaal(const ClsDatabase &db) {
    // Shared by the calls below: each source can only raise them.
    Weg persoonW, feitW, groepW;
    const auto persoonWeg = [&](const std::vector<quint32> &ids) {
        hoogsteWeg(ids, persoonW, [&](quint32 id) { return db.personenlijst.bevatId(id); });
    };
    persoonWeg(veldVan(db.koppelingen, [](const ClsKoppelingRecord &k, std::vector<quint32> &ids) {
        ids.push_back(k.persoon);
        ids.push_back(k.anderePersoon);
    }));
    persoonWeg(veldVan(db.relatieIndex, [](const ClsRelatieIndexRecord &r, std::vector<quint32> &ids) {
        ids.push_back(r.persoon1);
        ids.push_back(r.persoon2);
    }));
    // Births and deaths of gone persons, also where their index is out of order.
    const auto sleutel = [](const ClsIndexRecord &r, std::vector<quint32> &ids) { ids.push_back(r.sleutel); };
    persoonWeg(veldVan(db.geboorteIndex, sleutel));
    persoonWeg(veldVan(db.overlijdenIndex, sleutel));
    const auto matchPersoon = [](const auto &r, std::vector<quint32> &ids) { ids.push_back(r.persoonId); };
    persoonWeg(veldVan(db.myHeritageMatchIndex, matchPersoon));
    persoonWeg(veldVan(db.myHeritageValueAddIndex, matchPersoon));
    persoonWeg(db.feitenkoppelingen.eindenVan(persoon));
    persoonWeg(db.groepkoppelingen.eindenVan(persoon));
    persoonWeg(db.materiaalkoppelingen.eindenVan(persoon));
    hoogsteWeg(db.feitenkoppelingen.eindenVan(feit), feitW, [&](quint32 id) { return db.feitenlijst.bevatId(id); });
    const auto groepBestaat = [&](quint32 id) { return db.bestaatGroep(id); };
    hoogsteWeg(db.groepkoppelingen.eindenVan(groep), groepW, groepBestaat);
    // The key of a condition entry is tested as a group id here.
    hoogsteWeg(veldVan(db.conditieIndex, sleutel), groepW, groepBestaat);
    // Filled by position: this must follow the field order of Hoogste.
    return {persoonW.onder, feitW.onder, groepW.onder, persoonW.bovenaan, feitW.bovenaan, groepW.bovenaan};
}
