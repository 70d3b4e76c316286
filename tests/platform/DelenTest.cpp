// Sharing between opens of one file: within one process and between two real processes.
#include "platform/nsBestandssysteem.h"
#include "support/ClsSlothoudendKind.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
struct Open {
    eToegang toegang;
    eDelen delen;
};
struct Geval {
    Open eerste, tweede;
    bool tweedeLukt;
};
constexpr auto L = eToegang::Lezen, S = eToegang::Schrijven, LS = eToegang::LezenSchrijven;
constexpr auto Niemand = eDelen::Niemand, Lezers = eDelen::Lezers, Iedereen = eDelen::Iedereen;
}  // namespace

TEST(Delen, TweedeOpenVolgtDeDeelregels) {
    const Geval gevallen[] = {
        {{L, Lezers}, {L, Lezers}, true},     // two readers that refuse writers
        {{L, Lezers}, {S, Lezers}, false},    // a writer is refused by a deny-write reader
        {{S, Lezers}, {L, Lezers}, false},    // a deny-write reader is refused while someone writes
        {{S, Lezers}, {L, Iedereen}, true},   // a reader that shares everything may join a writer
        {{S, Iedereen}, {S, Iedereen}, true},
        {{L, Niemand}, {L, Iedereen}, false}, // an exclusive open refuses everyone
        {{L, Iedereen}, {L, Niemand}, false}, // and is refused by anyone
        {{LS, Lezers}, {L, Iedereen}, true},
        {{L, Iedereen}, {S, Iedereen}, true},
    };
    TijdelijkeMap map;
    ASSERT_TRUE(nsBestandssysteem::maakNieuwBestand(map.pad("f")));
    int i = 0;
    for (const Geval &g : gevallen) {
        auto eerste = nsBestandssysteem::probeerOpen(map.pad("f"), g.eerste.toegang, g.eerste.delen);
        ASSERT_NE(eerste, nullptr) << "geval " << i;
        auto tweede = nsBestandssysteem::probeerOpen(map.pad("f"), g.tweede.toegang, g.tweede.delen);
        EXPECT_EQ(tweede != nullptr, g.tweedeLukt) << "geval " << i;
        if (!tweede) {
            EXPECT_EQ(errno, EBUSY) << "geval " << i;
        }
        ++i;
    }
    // Closing releases: the exclusive open succeeds now.
    EXPECT_NE(nsBestandssysteem::probeerOpen(map.pad("f"), L, Niemand), nullptr);
}

TEST(Delen, EenGeweigerdeOpenMetAltijdAanmakenLeegtHetBestandNiet) {
    TijdelijkeMap map;
    auto s = nsBestandssysteem::openStroom(map.pad("f"), S, Lezers, eAanmaak::Altijd);
    s->schrijfPrecies(QByteArray("bewaard"));
    EXPECT_EQ(nsBestandssysteem::probeerOpen(map.pad("f"), S, Niemand, eAanmaak::Altijd), nullptr);
    EXPECT_EQ(s->grootte(), 7);
}

TEST(Delen, EenOpenBestandWordtNietVerwijderdOfHernoemd) {
    TijdelijkeMap map;
    auto s = nsBestandssysteem::openStroom(map.pad("f"), L, Lezers, eAanmaak::Altijd);
    EXPECT_FALSE(nsBestandssysteem::verwijder(map.pad("f")));
    EXPECT_EQ(errno, EBUSY);
    EXPECT_FALSE(nsBestandssysteem::hernoem(map.pad("f"), map.pad("g")));
    s.reset();
    EXPECT_TRUE(nsBestandssysteem::hernoem(map.pad("f"), map.pad("g")));
    EXPECT_TRUE(nsBestandssysteem::verwijder(map.pad("g")));
}

TEST(Delen, InGebruikDoorEenOpenOfEenSlotInDitProces) {
    TijdelijkeMap map;
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(map.pad("HK")));  // missing
    auto s = nsBestandssysteem::openStroom(map.pad("HK"), L, Iedereen, eAanmaak::Altijd);
    EXPECT_TRUE(nsBestandssysteem::isInGebruik(map.pad("HK")));
    s.reset();
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(map.pad("HK")));
}

// The tree lock: one process holds "HK" open without sharing and locked; a second process sees it in use
// for as long as the first lives, and no longer once it has ended.
TEST(Delen, SlotVanEenAnderProcesMaaktHetBestandInGebruik) {
    TijdelijkeMap map;
    const QString hk = map.pad("HK");
    ClsSlothoudendKind kind(hk);
    ASSERT_TRUE(kind.houdtSlot());
    EXPECT_TRUE(nsBestandssysteem::isInGebruik(hk));
    EXPECT_EQ(nsBestandssysteem::probeerOpen(hk, L, Iedereen), nullptr);
    kind.stop();
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(hk));
}

TEST(Delen, TweedeSlotInDitProcesFaalt) {
    TijdelijkeMap map;
    auto a = nsBestandssysteem::openStroom(map.pad("f"), L, Iedereen, eAanmaak::Altijd);
    auto b = nsBestandssysteem::openStroom(map.pad("f"), L, Iedereen);
    EXPECT_TRUE(a->vergrendel());
    EXPECT_FALSE(b->vergrendel());
}

TEST(Delen, EenBlikDieVervangenDeeltHoudtGeenVervangingTegen) {
    TijdelijkeMap map;
    nsBestandssysteem::openStroom(map.pad("f"), S, Lezers, eAanmaak::Altijd)->schrijfPrecies(QByteArray("oud"));
    nsBestandssysteem::openStroom(map.pad("nieuw"), S, Lezers, eAanmaak::Altijd)->schrijfPrecies(QByteArray("nieuw"));
    auto blik = nsBestandssysteem::openStroom(map.pad("f"), L, eDelen::Vervangen);
    // Others may open, replace and delete it meanwhile; the look reads what it opened.
    EXPECT_NE(nsBestandssysteem::probeerOpen(map.pad("f"), L, Niemand), nullptr);
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(map.pad("f")));
    EXPECT_TRUE(nsBestandssysteem::huidig().vervang(map.pad("nieuw"), map.pad("f")));
    char bytes[3];
    EXPECT_EQ(blik->lees(bytes, 3), 3);
    EXPECT_EQ(QByteArray(bytes, 3), "oud");
    // Only a look: writing or creating with it is refused.
    EXPECT_EQ(nsBestandssysteem::probeerOpen(map.pad("f"), S, eDelen::Vervangen), nullptr);
    EXPECT_EQ(nsBestandssysteem::probeerOpen(map.pad("g"), L, eDelen::Vervangen, eAanmaak::Altijd), nullptr);
    EXPECT_FALSE(QFile::exists(map.pad("g")));
}
