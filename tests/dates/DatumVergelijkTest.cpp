// The one date order of the program.
#include "DatumHulp.h"

#include <gtest/gtest.h>

namespace {
// Every date in the list compares before every later one, equal to itself.
void verwachtOplopend(const std::vector<ClsDatum> &reeks) {
    for (size_t i = 0; i < reeks.size(); ++i)
        for (size_t j = 0; j < reeks.size(); ++j) {
            const int verwacht = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(reeks[i].vergelijk(reeks[j]), verwacht) << "positie " << i << " tegen " << j;
        }
}
} // namespace

TEST(DatumVergelijk, VolgordeVanLeegTotNaChristus) {
    verwachtOplopend({ClsDatum(), datum(G, GM, OJ), bc(G, GM, 10), bc(G, GM, 5), bc(1, 1, 1), datum(1, 1, 1),
                      datum(31, 12, 1899), datum(G, GM, 1900), datum(G, OM, 1900), datum(1, 1, 1900),
                      datum(G, 3, 1900), datum(OD, 3, 1900), datum(1, 3, 1900), datum(1, 1, 1901)});
}

TEST(DatumVergelijk, KwalificatieBeslistAlsLaatste) {
    for (ClsDatum d : {datum(G, GM, 1900), datum(G, 3, 1900), datum(3, 3, 1900)}) {
        ClsDatum voor = d, na = d;
        voor.zetKwalificatie(K::Voor);
        na.zetKwalificatie(K::Na);
        verwachtOplopend({voor, d, na});
    }
}

TEST(DatumVergelijk, GelijkeWaarden) {
    // Unknown and not-given years are alike, whatever the rest of the word.
    EXPECT_EQ(datum(3, 5, OJ).vergelijk(datum(G, GM, GJ, K::Na)), 0);
    EXPECT_EQ(datum(G, GM, 1900).vergelijk(datum(G, GM, 1900, K::Omstreeks)), 0);
    EXPECT_EQ(datum(3, 5, 1900, K::Omstreeks).vergelijk(datum(3, 5, 1900)), 0);
    EXPECT_EQ(ClsDatum().vergelijk(ClsDatum()), 0);
    EXPECT_EQ(ClsDatum().vergelijk(datum(G, GM, OJ)), -1);
}

TEST(DatumVergelijk, VoorChristusOokMaandenEnDagenOmgekeerd) {
    EXPECT_EQ(bc(1, 3, 100).vergelijk(bc(1, 4, 100)), 1);
    EXPECT_EQ(bc(2, 3, 100).vergelijk(bc(1, 3, 100)), -1);
    EXPECT_EQ(bc(G, GM, 10).vergelijk(bc(G, GM, 5)), -1);
    // The qualifier tie-break keeps its direction.
    EXPECT_EQ(bc(G, GM, 44, K::Voor).vergelijk(bc(G, GM, 44)), -1);
}

TEST(DatumVergelijk, BijzondereMaandEnDagMetKwalificatie) {
    // With a known month on one side only, the qualifier decides first.
    EXPECT_EQ(datum(G, OM, 1900, K::Na).vergelijk(datum(5, 5, 1900)), 1);
    EXPECT_EQ(datum(5, 5, 1900).vergelijk(datum(G, OM, 1900, K::Na)), -1);
    EXPECT_EQ(datum(G, 5, 1900, K::Voor).vergelijk(datum(7, 5, 1900)), -1);
    EXPECT_EQ(datum(OD, 5, 1900).vergelijk(datum(G, 5, 1900)), 1);
}
