// The repair checks on links between persons: links to persons that are gone, the kind of partner
// links, and the relation ids that parent-child links carry.
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "storage/AlleenLezenModus.h"

#include <algorithm>

namespace {
constexpr qint16 rolPartner = 1, rolOuder = 2, rolKind = 3;

// Every link filed under the person, as stored.
std::vector<ClsKoppelingRecord> koppelingenVan(ClsDatabase &db, quint32 persoon) {
    ClsKoppelingRecord sleutel;
    sleutel.persoon = persoon;
    return db.koppelingen.geefReeks(sleutel);
}

bool heeftPartnerMetRelatie(const std::vector<ClsKoppelingRecord> &eigen, quint32 relatieId) {
    return std::any_of(eigen.begin(), eigen.end(), [&](const ClsKoppelingRecord &k) {
        return k.KoppelingRol == rolPartner && k.relatieId == relatieId;
    });
}
} // namespace

void ClsThreadBestandreparatie::controleerKoppelingen() {
    auto &index = m_db.koppelingen;
    begin("Koppelingen", qint32(2 * index.aantal()));
    log(QStringLiteral("Bestandsreparatie koppeling: controleer op verweesde records."));
    quint32 verweesd = 0, partnersoort = 0;
    // One pass over the whole index, written once: removing entry by entry would rewrite it each time.
    // When the read-only mode refuses this thread nothing is read: both counts stay 0, nothing changes.
    std::vector<ClsKoppelingRecord> blijft;
    if (!nsAlleenLezen::weigertHuidigeThread()) {
        std::vector<ClsKoppelingRecord> alle = index.leesRecords(
            [](std::span<const ClsKoppelingRecord> r) { return std::vector<ClsKoppelingRecord>(r.begin(), r.end()); });
        blijft.reserve(alle.size());
        for (const ClsKoppelingRecord &k : alle) {
            if (Terminated()) {
                blijft.push_back(k);
                continue;
            }
            stap();
            if (m_db.geefPersoon(k.persoon).recordId() != 0 && m_db.geefPersoon(k.anderePersoon).recordId() != 0)
                blijft.push_back(k);
            else
                ++verweesd;
        }
    }
    log(QStringLiteral("Bestandsreparatie koppeling: ") + QString::number(verweesd) +
        QStringLiteral(" koppelingen verweesd"));
    log(QStringLiteral("Bestandsreparatie koppeling: Maak Koppelingsoort 0 in geval van een relatie "
                       "(KoppelingRol == eKoppelingRol::Partner)."));
    for (ClsKoppelingRecord &k : blijft) {
        if (Terminated())
            break;
        stap();
        if (k.KoppelingRol == rolPartner && k.Koppelingsoort != 0) {
            k.Koppelingsoort = 0;
            ++partnersoort;
        }
    }
    const bool gewijzigd = verweesd != 0 || partnersoort != 0;
    if (gewijzigd) {
        // The kind is part of the index order: the changed entries move to their places.
        std::sort(blijft.begin(), blijft.end(), ClsKoppelingRecordVolledigVergelijk{});
        index.wijzigRecords([&](std::vector<ClsKoppelingRecord> &records) { records = std::move(blijft); });
    }
    log(QStringLiteral("Bestandsreparatie koppeling: Van ") + QString::number(partnersoort) +
        QStringLiteral(" partnerkoppelingen de koppelingsoort gewijzigd"));
    if (gewijzigd)
        index.schrijfIndex(false);
}

bool ClsThreadBestandreparatie::geefEigenRelatieId(ClsKoppelingRecord kind) {
    const quint32 nieuw = m_db.nieuwRelatieId();
    return m_db.vervangKoppeling(kind, [nieuw](ClsKoppelingRecord &k) { k.relatieId = nieuw; });
}

void ClsThreadBestandreparatie::controleerNietBiologischeOuderKindrelaties() {
    auto &lijst = m_db.personenlijst;
    begin("Niet-biologische ouder-kindrelatie", qint32(lijst.aantal()));
    inGeheugenmodus([&] {
        for (quint32 i = 0; i < lijst.aantal() && !Terminated(); ++i, stap()) {
            const quint32 ouder = lijst[i]->recordId();
            const std::vector<ClsKoppelingRecord> eigen = koppelingenVan(m_db, ouder);
            for (const ClsKoppelingRecord &c : eigen)
                if (c.KoppelingRol == rolKind && c.Koppelingsoort != 0 && heeftPartnerMetRelatie(eigen, c.relatieId))
                    geefEigenRelatieId(c);
        }
    });
}

void ClsThreadBestandreparatie::controleerBiologischeOuderKindrelaties() {
    auto &lijst = m_db.personenlijst;
    begin("Biologische ouder-kindrelatie", qint32(2 * lijst.aantal()));
    inGeheugenmodus([&] {
        // A child with one biological parent does not share that parent's relation with a partner.
        for (quint32 i = 0; i < lijst.aantal() && !Terminated(); ++i, stap()) {
            const quint32 ouder = lijst[i]->recordId();
            const std::vector<ClsKoppelingRecord> eigen = koppelingenVan(m_db, ouder);
            for (const ClsKoppelingRecord &c : eigen)
                if (c.KoppelingRol == rolKind && c.Koppelingsoort == 0 && heeftPartnerMetRelatie(eigen, c.relatieId) &&
                    m_db.telOudersVanSoort(c.anderePersoon, 0) == 1)
                    geefEigenRelatieId(c);
        }
        // A child of two biological parents carries their common relation id in both parent links.
        for (quint32 i = 0; i < lijst.aantal() && !Terminated(); ++i, stap()) {
            const quint32 kind = lijst[i]->recordId();
            std::vector<ClsKoppelingRecord> ouders;
            for (const ClsKoppelingRecord &k : koppelingenVan(m_db, kind))
                if (k.KoppelingRol == rolOuder && k.Koppelingsoort == 0)
                    ouders.push_back(k);
            if (ouders.size() != 2 || ouders[0].anderePersoon == ouders[1].anderePersoon)
                continue;
            const quint32 eerste = ouders[0].anderePersoon, tweede = ouders[1].anderePersoon;
            quint32 relatieId = 0;
            for (const ClsKoppelingRecord &k : koppelingenVan(m_db, eerste))
                if (k.KoppelingRol == rolPartner && k.anderePersoon == tweede)
                    relatieId = k.relatieId;
            if (relatieId == 0) {
                // Recorded as linking a second parent records it: a partner link both ways and a
                // relation of unknown form, so that the relation shows in the main window.
                relatieId = m_db.nieuwRelatieId();
                std::vector<quint32> gewijzigd;
                m_db.maakRelatieTussenOuders(m_db.geefPersoon(eerste), tweede, relatieId, gewijzigd);
            }
            for (ClsKoppelingRecord &k : ouders) {
                if (k.relatieId == relatieId)
                    continue;
                if (&k != &ouders[0] && Terminated())
                    break;
                m_db.vervangKoppeling(k, [relatieId](ClsKoppelingRecord &l) { l.relatieId = relatieId; });
            }
        }
    });
}
