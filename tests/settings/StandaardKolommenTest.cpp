// The built-in column layouts of the three lists and the person list's sort fields.
#include "settings/nsProgrammaSettings.h"
#include "settings/nsSorteervelden.h"
#include "settings/nsStandaardKolommen.h"

#include <gtest/gtest.h>

namespace ps = nsProgrammaSettings;

namespace {
// The hook installed in SetUp reads this flag at each call, so a test can change the answer
// between two calls of zetStandaardKolommen. It lives at namespace scope because the lambda
// captures nothing.
bool matchingUit = false;

class StandaardKolommen : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before the hook goes in: a test that ended with true must not hide column 18 for
        // the next one.
        matchingUit = false;
        ps::isMatchingUitgeschakeld = [] { return matchingUit; };
    }
    void TearDown() override { ps::isMatchingUitgeschakeld = {}; }
};
} // namespace

TEST_F(StandaardKolommen, Personenlijst) {
    // The 9 marks entries that the call leaves alone. Only the first three become 2, 3 and the end
    // mark 0; the other 18 must still read 9.
    ps::PersonsList::ColumnSort.fill(9);
    ps::zetStandaardKolommen();
    using namespace ps::PersonsList;
    // A permutation: the indexes 0 to 20 occur once each, so a changed layout must not repeat or
    // drop one.
    EXPECT_EQ(ColumnOrder, (ps::PersonenKolommen{13, 18, 15, 12, 11, 0, 17, 1,  2,  3, 4,
                                                 5,  16, 6,  7,  8,  9, 10, 14, 19, 20}));
    EXPECT_EQ(ColumnWidth, (ps::PersonenKolommen{55, 125, 125, 75,  70, 110, 60, 70, 110, 60, 55,
                                                 25, 100, 100, 140, 70, 250, 75, 50, 250, 75}));
    // An entry is either 0 or equal to its ColumnWidth. Index 0 keeps 55 there and has 0 here,
    // index 1 has 125 in both.
    EXPECT_EQ(ColumnVWidth, (ps::PersonenKolommen{0, 125, 125, 0,   70, 110, 0, 70, 110, 0, 55,
                                                  0, 0,   100, 140, 0,  250, 0, 50, 250, 0}));
    // Surname, then first name; the entries after the end mark keep their values.
    EXPECT_EQ(ColumnSort,
              (ps::PersonenKolommen{2, 3, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));

    // Index 18 was 50 in both arrays after the first call. With matching off it becomes 0 in both,
    // unlike the columns above that are 0 in ColumnVWidth alone.
    matchingUit = true;
    ps::zetStandaardKolommen();
    EXPECT_EQ(ColumnWidth[18], 0);
    EXPECT_EQ(ColumnVWidth[18], 0);
}

TEST_F(StandaardKolommen, MateriaalEnNietGekoppeld) {
    using namespace ps::MaterialList;
    ColumnSort.fill(9);
    ps::zetStandaardKolommenMateriaal();
    EXPECT_EQ(ColumnWidth, (std::array<qint32, 9>{85, 65, 125, 130, 115, 80, 95, 80, 80}));
    EXPECT_EQ(ColumnVWidth, (std::array<qint32, 9>{0, 65, 125, 130, 115, 80, 95, 80, 80}));
    EXPECT_EQ(ColumnOrder, (std::array<qint32, 9>{3, 4, 2, 1, 5, 6, 0, 7, 8}));
    EXPECT_EQ(ColumnSort, (std::array<qint32, 9>{4, 0, 9, 9, 9, 9, 9, 9, 9}));

    // The fill values tell the arrays' fourth entries apart afterwards: 7, 8 and 9 survive in the
    // widths and the sort list, while the order gets all four entries written, the last one 3.
    NietGekoppeldColumnWidth.fill(7);
    NietGekoppeldColumnVWidth.fill(8);
    NietGekoppeldColumnOrder.fill(9);
    NietGekoppeldColumnSort.fill(9);
    ps::zetStandaardKolommenNietGekoppeld();
    EXPECT_EQ(NietGekoppeldColumnWidth, (std::array<qint32, 4>{125, 130, 65, 7}));
    EXPECT_EQ(NietGekoppeldColumnVWidth, (std::array<qint32, 4>{125, 130, 65, 8}));
    EXPECT_EQ(NietGekoppeldColumnOrder, (std::array<qint32, 4>{0, 1, 2, 3}));
    EXPECT_EQ(NietGekoppeldColumnSort, (std::array<qint32, 4>{1, 2, 0, 9}));
}

TEST(Sorteervelden, UitDeSorteerkolommen) {
    // Columns count from 1 and a 0 ends the list, so {2, 3, 0, 5} gives two codes and ignores the
    // 5. A column outside 1 to 21, such as 22, -1 or the smallest integer, yields code 0 without
    // ending the list: {-1, 1, 0} gives 0 and then 104.
    const struct {
        std::vector<qint32> kolommen;
        std::vector<qint32> codes;
    } gevallen[] = {
        {{0, 2, 3}, {}},
        {{2, 3, 0, 5}, {3, 105}},
        {{22, 0}, {0}},
        {{-1, 1, 0}, {0, 104}},
        {{std::numeric_limits<qint32>::min(), 0}, {0}},
        {{21, 19, 15, 11, 0}, {-956, 502, -959, -960}},
    };
    for (const auto &g : gevallen) {
        ps::PersonsList::ColumnSort.fill(0);
        std::copy(g.kolommen.begin(), g.kolommen.end(), ps::PersonsList::ColumnSort.begin());
        // Old codes are put in first, so a call that appended instead of replacing would fail,
        // most clearly in the case that expects none.
        ps::sorteervelden = {1, 2, 3, 4};
        ps::bepaalSorteervelden();
        // Compared as vectors: Qt 6.4 compares an empty list through memcmp with a null pointer.
        EXPECT_EQ(std::vector<qint32>(ps::sorteervelden.begin(), ps::sorteervelden.end()), g.codes)
            << "first column " << g.kolommen.front();
    }
    // Every column once: 21 codes, in the order of the table.
    for (int n = 0; n < ps::kPersonenKolommen; ++n)
        ps::PersonsList::ColumnSort[n] = n + 1;
    // No 0 is left in the array here, so reading has to stop at its end after 21 columns.
    ps::bepaalSorteervelden();
    EXPECT_EQ(ps::sorteervelden, QList<qint32>(ps::kolomVeldcodes.begin(), ps::kolomVeldcodes.end()));
    // An unknown column was added to the table with code 0.
    EXPECT_EQ(ps::sorteerveldPerKolom.at(21), 0);
}
