// Links of a person, the generation counts over the link index and the generations column text.
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
class GeneratiesTest : public ::testing::Test {
protected:
    // A line of n generations of parents above the person; the topmost ancestor's id.
    quint32 voorouders(quint32 persoon, int n) {
        for (int i = 0; i < n; ++i) {
            const quint32 ouder = boom.persoon({});
            boom.ouderEnKind(ouder, persoon);
            persoon = ouder;
        }
        return persoon;
    }
    qint32 voor(quint32 id, qint32 limiet, qint32 start = 0) {
        boom.db.telGeneratiesVoorgeslacht(id, limiet, start);
        return start;
    }
    qint32 na(quint32 id, qint32 limiet, qint32 start = 0) {
        boom.db.telGeneratiesNageslacht(id, limiet, start);
        return start;
    }
    QString tekst(quint32 id, bool alles = false) { return boom.db.generatiesAlsTekst(boom.db.geefPersoon(id), alles); }
    ClsTestStamboom boom;
};
} // namespace

TEST_F(GeneratiesTest, ZonderKoppelingenGR) {
    const quint32 los = boom.persoon({});
    EXPECT_FALSE(boom.db.heeftKoppelingen(boom.db.geefPersoon(los).record));
    EXPECT_EQ(tekst(los), "GR");
    EXPECT_EQ(tekst(los, true), "GR");
    const quint32 a = boom.persoon({}), b = boom.persoon({});
    boom.partners(a, b);
    EXPECT_TRUE(boom.db.heeftKoppelingen(boom.db.geefPersoon(a).record));
    EXPECT_EQ(tekst(a), "0.......0"); // only a partner
}

TEST_F(GeneratiesTest, DiepsteLijnTotDeLimiet) {
    const quint32 kind = boom.persoon({});
    const quint32 vader = voorouders(kind, 1);
    const quint32 moeder = boom.persoon({});
    boom.ouderEnKind(moeder, kind);
    voorouders(moeder, 5); // the mother's line is the deepest: 6 generations above the child
    EXPECT_EQ(voor(vader, 4), 0);
    EXPECT_EQ(na(vader, 4), 1);
    EXPECT_EQ(voor(kind, 4), 4);
    EXPECT_EQ(voor(kind, 9999), 6);
    EXPECT_EQ(voor(kind, 0), 0);
    EXPECT_EQ(tekst(kind), "3+......0");
    EXPECT_EQ(tekst(kind, true), "6.......0");

    // A counter that starts at 5 rises by the depth: not at all without parents.
    EXPECT_EQ(voor(vader, 4, 5), 5);
    const quint32 kleinkind = boom.persoon({});
    boom.ouderEnKind(vader, kleinkind);
    const quint32 ander = boom.persoon({});
    boom.ouderEnKind(kleinkind, ander);
    EXPECT_EQ(na(vader, 4, 5), 7);
}

TEST_F(GeneratiesTest, TekstMetPuntenOpVierTekens) {
    const quint32 midden = boom.persoon({});
    voorouders(midden, 2);
    quint32 kind = midden;
    for (int i = 0; i < 3; ++i) {
        const quint32 volgend = boom.persoon({});
        boom.ouderEnKind(kind, volgend);
        kind = volgend;
    }
    EXPECT_EQ(tekst(midden), "2.......3");
    EXPECT_EQ(tekst(midden, true), "2.......3");
}

TEST_F(GeneratiesTest, EenKwartierlusTeltDeLimiet) {
    const quint32 a = boom.persoon({}), b = boom.persoon({});
    boom.ouderEnKind(a, b);
    boom.ouderEnKind(b, a);
    EXPECT_EQ(voor(a, 4), 4);
    EXPECT_EQ(voor(b, 4), 4);
    EXPECT_EQ(na(a, 4), 4);
    // Below the loop a person without children: its ancestor count is capped at 9999.
    const quint32 onder = boom.persoon({});
    boom.ouderEnKind(a, onder);
    EXPECT_EQ(voor(onder, 9999), 9999);
    EXPECT_EQ(tekst(onder, true), "9998+....0");
    EXPECT_EQ(tekst(onder), "3+......0");
}

TEST_F(GeneratiesTest, VeleLussenBlijvenSnel) {
    // Forty generations in which every person has the two persons of the generation above as
    // parents, and the top pair are each other's parents: 2^40 paths, yet each person is counted once.
    quint32 onder[2] = {boom.persoon({}), boom.persoon({})};
    const quint32 eerste = onder[0];
    for (int g = 0; g < 40; ++g) {
        const quint32 boven[2] = {boom.persoon({}), boom.persoon({})};
        for (quint32 kind : onder)
            for (quint32 ouder : boven)
                boom.ouderEnKind(ouder, kind);
        std::copy(std::begin(boven), std::end(boven), onder);
    }
    boom.ouderEnKind(onder[0], onder[1]);
    boom.ouderEnKind(onder[1], onder[0]);
    EXPECT_EQ(voor(eerste, 9999), 9999);
    EXPECT_EQ(na(onder[0], 9999), 9999);
}
