#include "database/ClsVerwezenIds.h"

#include "database/ClsDatabase.h"
#include "storage/nsIdBereik.h"

#include <algorithm>
#include <vector>

namespace {
constexpr qint32 persoon = 1, feit = 4, groep = 6;

// The ids the entries of the file name at either end for the kind. Copied out first: a file's
// callback may call no other file.
template <typename Bestand> std::vector<quint32> eindenVan(const Bestand &bestand, qint32 soort) {
    return bestand.leesRecords([&](auto records) {
        std::vector<quint32> ids;
        for (const auto &j : records) {
            if (j.soort1 == soort)
                ids.push_back(j.id1);
            if (j.soort2 == soort)
                ids.push_back(j.id2);
        }
        return ids;
    });
}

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
        if (id > h && id != nsIdBereik::top && !bestaat(id))
            h = id;
    }
}
} // namespace

ClsVerwezenIds::Hoogste ClsVerwezenIds::geef(const ClsDatabase &db) {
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
    persoonWeg(eindenVan(db.feitenkoppelingen, persoon));
    persoonWeg(eindenVan(db.groepkoppelingen, persoon));
    persoonWeg(eindenVan(db.materiaalkoppelingen, persoon));
    hoogsteWeg(eindenVan(db.feitenkoppelingen, feit), feitW, [&](quint32 id) { return db.feitenlijst.bevatId(id); });
    const auto groepBestaat = [&](quint32 id) { return db.bestaatGroep(id); };
    hoogsteWeg(eindenVan(db.groepkoppelingen, groep), groepW, groepBestaat);
    hoogsteWeg(veldVan(db.conditieIndex, sleutel), groepW, groepBestaat);
    return {persoonW.onder, feitW.onder, groepW.onder, persoonW.bovenaan, feitW.bovenaan, groepW.bovenaan};
}
