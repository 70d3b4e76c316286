// Easter and the holidays that hang on it.
#include "DatumHulp.h"
#include "dates/nsDatum.h"

#include <gtest/gtest.h>

namespace {
// Meeus' Julian computus and the anonymous Gregorian algorithm, for comparison.
void paasdatumMeeus(int y, int &maand, int &dag) {
    // Years through 1582 take the Julian branch and leave early. For 1000: c = 12, d = 3, e = 6,
    // so f = 123; 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31, the 31 March of the table
    // below.
    if (y <= 1582) {
        const int a = y % 4, b = y % 7, c = y % 19, d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
        const int f = d + e + 114;
        maand = f / 31;
        dag = f % 31 + 1;
        return;
    }
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25,
              g = (b - f + 1) / 3;
    // The constant 32 covers the most that h (29) and k (3) can take away, so the left side of % 7
    // never turns negative. For 2024: h = 4, l = 5, m = 0, n = 123, again 31 March.
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451, n = h + l - 7 * m + 114;
    maand = n / 31;
    dag = n % 31 + 1;
}
} // namespace

TEST(Feestdag, Paasdatum) {
    struct {
        int jaar, maand, dag;
    } gevallen[] = {{1583, 4, 10}, {1900, 4, 15}, {1954, 4, 18}, {1981, 4, 19}, {2000, 4, 23},
                    {2024, 3, 31}, {2285, 3, 22}, {1000, 3, 31}, {326, 4, 3},   {4099, 4, 19}};
    for (const auto &g : gevallen) {
        int maand = 0, dag = 0;
        nsDatum::paasdatum(g.jaar, maand, dag);
        EXPECT_EQ(maand, g.maand) << g.jaar;
        EXPECT_EQ(dag, g.dag) << g.jaar;
    }
    // The fixed dates above are samples; this loop compares the two computations for each accepted
    // year. Month and day go into one number, 331 for 31 March, and ASSERT stops at the first year
    // that differs.
    for (int jaar = 326; jaar <= 4099; ++jaar) {
        int maand = 0, dag = 0, meeusMaand = 0, meeusDag = 0;
        nsDatum::paasdatum(jaar, maand, dag);
        paasdatumMeeus(jaar, meeusMaand, meeusDag);
        ASSERT_EQ(maand * 100 + dag, meeusMaand * 100 + meeusDag) << jaar;
    }
    // A year outside 326 to 4099 leaves both outputs as the caller set them, so a caller has to
    // give them a value beforehand.
    for (int jaar : {325, 4100, 0, -5}) {
        int maand = 7, dag = 9;
        nsDatum::paasdatum(jaar, maand, dag);
        EXPECT_EQ(maand, 7);
        EXPECT_EQ(dag, 9);
    }
}

TEST(Feestdag, Codes) {
    // Easter 2024 falls on 31 March, and the movable codes follow from it: 7 is two days before, 6
    // one day after, 8, 9 and 10 are 39, 49 and 50 days after. Code 0 means no holiday; it is also
    // the answer for 25 December in 1582 and 4100, just outside the accepted years, and for an
    // empty date.
    struct {
        ClsDatum d;
        int code;
    } gevallen[] = {
        {datum(31, 12, 1900), 1}, {datum(1, 1, 1901), 2},   {datum(25, 12, 2000), 3},
        {datum(26, 12, 2000), 4}, {datum(31, 3, 2024), 5},  {datum(1, 4, 2024), 6},
        {datum(29, 3, 2024), 7},  {datum(9, 5, 2024), 8},   {datum(19, 5, 2024), 9},
        {datum(20, 5, 2024), 10}, {datum(2, 4, 2024), 0},   {datum(G, 12, 2000), 0},
        {datum(25, 12, 1582), 0}, {datum(25, 12, 4100), 0}, {bc(25, 12, 2000), 0},
        {ClsDatum(), 0},          {datum(25, 12, 4099), 3}, {datum(25, 12, 1583, K::Voor), 3},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(nsDatum::feestdag(g.d), g.code) << g.d.waarde();
}
