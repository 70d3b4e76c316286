// The blocked text order against a plain sorted array: inserts, deletes, splits and emptied blocks.
#include "storage/ClsTekstvolgorde.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {
// Keys of two to twenty bytes from a small alphabet: many share their first sixteen bytes.
QByteArray willekeurigeSleutel(std::mt19937 &kans) {
    QByteArray sleutel(2 + int(kans() % 19), 'a');
    for (char &c : sleutel)
        c = char('a' + kans() % 3);
    return sleutel;
}

struct Model {
    QByteArray sleutel;
    quint32 positie;
};

// An order built over `aantal` random keys at positions 0 … aantal-1, and its sorted model.
std::vector<Model> bouwWillekeurig(std::mt19937 &kans, quint32 aantal, ClsTekstvolgorde &volgorde) {
    std::vector<quint32> posities;
    std::vector<QByteArray> sleutels;
    for (quint32 p = 0; p < aantal; ++p) {
        posities.push_back(p);
        sleutels.push_back(willekeurigeSleutel(kans));
    }
    volgorde.bouw(posities, [&](quint32 p, QByteArray &uit) { uit += sleutels[p]; });
    std::vector<Model> model;
    for (quint32 p : posities)
        model.push_back({sleutels[p], p});
    std::sort(model.begin(), model.end(), [](const Model &a, const Model &b) {
        return a.sleutel != b.sleutel ? a.sleutel < b.sleutel : a.positie < b.positie;
    });
    return model;
}
} // namespace

TEST(TekstvolgordeBlokken, VolgtEenGesorteerdeRijBijInvoegenEnVerwijderen) {
    std::mt19937 kans(3);
    ClsTekstvolgorde volgorde;
    std::vector<Model> model = bouwWillekeurig(kans, 3000, volgorde);
    quint32 volgende = 3000;
    // Two inserts to a delete first, then deletes only, until every block has emptied.
    for (int stap = 0; stap < 3000 || !model.empty(); ++stap) {
        if (stap < 3000 && kans() % 3 != 0) {
            const QByteArray sleutel = willekeurigeSleutel(kans);
            const size_t rang = volgorde.ondergrens(sleutel);
            const auto verwacht = std::partition_point(model.begin(), model.end(),
                                                       [&](const Model &m) { return m.sleutel < sleutel; });
            ASSERT_EQ(rang, size_t(verwacht - model.begin()));
            volgorde.voegIn(rang, volgorde.maakIngang(volgende, sleutel));
            model.insert(verwacht, {sleutel, volgende++});
        } else {
            const size_t rang = kans() % model.size();
            volgorde.verwijder(rang);
            model.erase(model.begin() + qsizetype(rang));
        }
        ASSERT_EQ(volgorde.grootte(), model.size());
        if (stap % 500 == 0 || model.size() < 600)
            for (size_t r = 0; r < model.size(); ++r) {
                ASSERT_EQ(volgorde.op(r).positie, model[r].positie) << r;
                ASSERT_EQ(volgorde.vergelijk(model[r].sleutel, volgorde.op(r)), 0) << r;
            }
    }
    EXPECT_TRUE(volgorde.leeg());
    volgorde.voegIn(0, volgorde.maakIngang(1, "b"));
    EXPECT_EQ(volgorde.ondergrens(QByteArray("a")), 0u);
    EXPECT_EQ(volgorde.ondergrens(QByteArray("c")), 1u);
}

TEST(TekstvolgordeBlokken, WachtendeIngangenKomenOpHunPlaats) {
    // Runs of stores into a built order: short runs go in one by one, long ones in one merge. A
    // store finds an equal key among the waiting entries as well as in the blocks, and every read
    // (or delete) sees the sorted order.
    std::mt19937 kans(5);
    ClsTekstvolgorde volgorde;
    std::vector<Model> model = bouwWillekeurig(kans, 2000, volgorde);
    quint32 volgende = 2000;
    for (int ronde = 0; ronde < 40; ++ronde) {
        SCOPED_TRACE(ronde);
        const int lengte = ronde % 4 == 0 ? 600 + int(kans() % 1500) : 1 + int(kans() % 40);
        for (int k = 0; k < lengte; ++k) {
            const QByteArray sleutel = willekeurigeSleutel(kans);
            const ClsTekstvolgorde::Plek plek = volgorde.zoekPlek(sleutel);
            const auto verwacht = std::partition_point(model.begin(), model.end(),
                                                       [&](const Model &m) { return m.sleutel < sleutel; });
            const bool gelijk = verwacht != model.end() && verwacht->sleutel == sleutel;
            ASSERT_EQ(plek.gelijk, gelijk) << k;
            if (gelijk) {
                ASSERT_EQ(plek.positie, verwacht->positie) << k;
                continue;
            }
            volgorde.voegLaterIn(plek, volgorde.maakIngang(volgende, sleutel));
            model.insert(verwacht, {sleutel, volgende++});
        }
        if (ronde % 3 == 1) {
            const size_t rang = kans() % model.size();
            volgorde.verwijder(rang);
            model.erase(model.begin() + qsizetype(rang));
        }
        ASSERT_EQ(volgorde.grootte(), model.size());
        EXPECT_EQ(volgorde.aantalWachtend(), 0u);
        for (size_t r = 0; r < model.size(); ++r) {
            ASSERT_EQ(volgorde.op(r).positie, model[r].positie) << r;
            ASSERT_EQ(volgorde.vergelijk(model[r].sleutel, volgorde.op(r)), 0) << r;
        }
    }
}

TEST(TekstvolgordeBlokken, EenLegeVolgordeNeemtEenReeksInEenKeerOp) {
    ClsTekstvolgorde volgorde;
    for (const char *sleutel : {"d", "b", "c", "a"})
        volgorde.voegLaterIn(volgorde.zoekPlek(sleutel), volgorde.maakIngang(quint32(sleutel[0]), sleutel));
    EXPECT_TRUE(volgorde.zoekPlek("c").gelijk);
    EXPECT_EQ(volgorde.zoekPlek("c").positie, quint32('c'));
    EXPECT_FALSE(volgorde.zoekPlek("e").gelijk);
    EXPECT_EQ(volgorde.aantalWachtend(), 4u);
    EXPECT_EQ(volgorde.ondergrens(QByteArray("c")), 2u);
    EXPECT_EQ(volgorde.aantalWachtend(), 0u);
    for (size_t r = 0; r < 4; ++r)
        EXPECT_EQ(volgorde.op(r).positie, quint32('a' + r));
}

TEST(TekstvolgordeBlokken, EenGroteBouwOpDradenGeeftDeVolgordeVanEenSortering) {
    // Large enough for the keys to be made and sorted in parts on threads and merged: the order
    // is the one sort by key and then position gives, equal keys included, and each rank's value
    // belongs to its own record. The positions come shuffled, so that ties cross the parts.
    std::mt19937 kans(11);
    constexpr quint32 aantal = 60000;
    std::vector<quint32> posities(aantal);
    std::vector<QByteArray> sleutels(aantal);
    for (quint32 p = 0; p < aantal; ++p) {
        posities[p] = p;
        sleutels[p] = willekeurigeSleutel(kans);
    }
    std::shuffle(posities.begin(), posities.end(), kans);
    ClsTekstvolgorde volgorde;
    std::vector<quint32> waarden;
    volgorde.bouw(
        posities, [&](quint32 p, QByteArray &uit) { uit += sleutels[p]; }, [](quint32 p) { return p * 7 + 1; },
        &waarden);
    std::vector<Model> model;
    for (quint32 p : posities)
        model.push_back({sleutels[p], p});
    std::sort(model.begin(), model.end(), [](const Model &a, const Model &b) {
        return a.sleutel != b.sleutel ? a.sleutel < b.sleutel : a.positie < b.positie;
    });
    ASSERT_EQ(volgorde.grootte(), size_t(aantal));
    ASSERT_EQ(waarden.size(), size_t(aantal));
    EXPECT_TRUE(volgorde.heeftGelijkeSleutels());
    for (size_t r = 0; r < model.size(); ++r) {
        ASSERT_EQ(volgorde.op(r).positie, model[r].positie) << r;
        ASSERT_EQ(volgorde.vergelijk(model[r].sleutel, volgorde.op(r)), 0) << r;
        ASSERT_EQ(waarden[r], model[r].positie * 7 + 1) << r;
    }
    EXPECT_EQ(volgorde.ondergrens(model[aantal / 2].sleutel),
              size_t(std::partition_point(model.begin(), model.end(),
                                          [&](const Model &m) { return m.sleutel < model[aantal / 2].sleutel; }) -
                     model.begin()));
}

TEST(TekstvolgordeBlokken, EenGroteBouwZietEenGelijkPaarOpElkePlek) {
    // Distinct keys but for one pair, at the middle rank (where parts of a threaded build meet),
    // just after the start, or nowhere.
    constexpr quint32 aantal = 60000;
    for (const qint64 paar : {qint64(aantal / 2), qint64(1), qint64(-1)}) {
        SCOPED_TRACE(paar);
        std::vector<quint32> posities(aantal);
        std::iota(posities.begin(), posities.end(), 0);
        std::shuffle(posities.begin(), posities.end(), std::mt19937(13));
        // The key of position p is its number, big-endian; the pair's second takes the first's.
        const auto sleutelVan = [&](quint32 p) {
            const quint32 getal = qint64(p) == paar ? p - 1 : p;
            QByteArray sleutel(4, '\0');
            qToBigEndian(getal, sleutel.data());
            return sleutel;
        };
        ClsTekstvolgorde volgorde;
        volgorde.bouw(posities, [&](quint32 p, QByteArray &uit) { uit += sleutelVan(p); });
        EXPECT_EQ(volgorde.heeftGelijkeSleutels(), paar >= 0);
        for (quint32 r = 0; r < aantal; ++r)
            ASSERT_EQ(volgorde.op(r).positie, r);
    }
}
