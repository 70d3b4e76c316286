// The calendar of the packed date: month lengths, the 1582 switch, weekdays, week numbers,
// adding days, intervals and the exact bound of a date before or after.
#include "DatumHulp.h"
#include "dates/nsDatum.h"

#include <QCalendar>
#include <QDate>
#include <gtest/gtest.h>

// Checks the calendar arithmetic of the packed date against tables of known answers and, for
// weekdays and week numbers, day by day against Qt. The expected values follow the Julian calendar
// up to 4 October 1582 and the Gregorian one from 15 October on, which is why 1582 turns up in
// several tables. telDagenOp, verschilMet, ordenDatums and maakVoorNaExact change the dates they
// work on, so tests with a const table row first take a copy.
TEST(DatumKalender, DagenInMaand) {
    struct {
        unsigned maand;
        int jaar;
        bool bc;
        int dagen;
    } gevallen[] = {
        {2, 1500, false, 29}, {2, 1700, false, 28},  {2, 1600, false, 29}, {2, 2000, false, 29},
        {2, 1900, false, 28}, {2, 1580, false, 29},  {2, 1, true, 29},     {2, 4, true, 28},
        {2, 5, true, 29},     {2, -5, false, 29},    {2, -4, false, 28},   {10, 1582, false, 21},
        {10, 1582, true, 21}, {10, 1583, false, 31}, {4, 1900, false, 30}, {13, 1900, false, 0},
        {14, 1900, false, 0}, {0, 1900, false, 0},   {15, 1900, false, 0}, {200, 1900, false, 0},
    };
    // Up to the switch every fourth year is a leap year, so February 1500 has 29 days; 1700 comes
    // after it and has 28. There is no year 0 between the eras, so 5 BC counts as -4 and is a leap
    // year, while 4 BC counts as -3 and is not. A negative year means the same as the flag.
    // October 1582 keeps 31 - 10 = 21 days, and a month outside 1 to 12 gives 0.
    for (const auto &g : gevallen)
        EXPECT_EQ(nsDatum::dagenInMaand(g.maand, g.jaar, g.bc), g.dagen) << g.maand << " " << g.jaar;
}

TEST(DatumKalender, Weekdagen) {
    struct {
        ClsDatum d;
        int weekdag;
    } gevallen[] = {
        {datum(15, 10, 1582), 6}, {datum(4, 10, 1582), 5}, {datum(1, 1, 2000), 7},  {datum(25, 12, 2023), 2},
        {datum(3, 5, 1900), 5},   {datum(1, 1, 1901), 3},  {datum(31, 2, 1900), 7}, // no month-length test
        {datum(G, 5, 1900), 0},   {datum(3, 5, OJ), 0},    {bc(3, 5, 44), -1},      {ClsDatum(), 0},
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. A date without a usable day or year gives
    // 0, one before Christ -1. 31 February 1900 simply counts on three days past the 28th to 3
    // March, a Saturday, hence 7.
    for (const auto &g : gevallen)
        EXPECT_EQ(g.d.dagVanDeWeek(), g.weekdag) << g.d.waarde();
    // With loose parts there is no "unknown" answer: month 13, day 0 and a negative year are each
    // refused with -1.
    EXPECT_EQ(ClsDatum::weekdagVan(1900, 13, 1, false), -1);
    EXPECT_EQ(ClsDatum::weekdagVan(1900, 1, 0, false), -1);
    EXPECT_EQ(ClsDatum::weekdagVan(-1, 1, 1, true), -1);
}

// The remainder turns Qt's numbering, Monday 1 to Sunday 7, into Sunday 1 to Saturday 7: Sunday
// gives 7 % 7 + 1 = 1, Monday 1 % 7 + 1 = 2.
TEST(DatumKalender, WeekdagenVolgenDeWerkelijkeKalender) {
    // Every day from 1583 to 2100 against Qt's proleptic Gregorian calendar; Qt's weekday 7 is Sunday.
    for (QDate q(1583, 1, 1); q.year() <= 2100; q = q.addDays(1))
        ASSERT_EQ(datum(q.day(), q.month(), q.year()).dagVanDeWeek(), q.dayOfWeek() % 7 + 1)
            << q.toString().toStdString();
    const QCalendar juliaans(QCalendar::System::Julian);
    // The loop steps through real days and only names them by their Julian parts, so Julian leap
    // days such as 29 February 1500 are visited too. It ends with 4 October 1582, the last Julian
    // day.
    for (QDate q(1, 1, 1, juliaans); q < QDate(1582, 10, 15); q = q.addDays(1)) {
        const QCalendar::YearMonthDay j = juliaans.partsFromDate(q);
        ASSERT_EQ(datum(j.day, j.month, j.year).dagVanDeWeek(), q.dayOfWeek() % 7 + 1)
            << j.year << "-" << j.month;
    }
    // The switch: 4 October 1582 (Thursday) is followed by 15 October (Friday).
    ClsDatum d = datum(4, 10, 1582);
    // One day added skips ten dates, yet the weekday only moves from 5 to 6.
    d.telDagenOp(1);
    EXPECT_EQ(d, datum(15, 10, 1582));
    EXPECT_EQ(d.dagVanDeWeek(), 6);
}

TEST(DatumKalender, Weeknummers) {
    struct {
        ClsDatum d;
        int week;
    } gevallen[] = {
        {datum(1, 1, 2021), 53},   {datum(4, 1, 2021), 1},    {datum(29, 12, 2014), 1},
        {datum(31, 12, 2024), 1},  {datum(1, 1, 1588), 53},   {datum(1, 1, 1583), 51},
        {datum(2, 1, 1583), 51},   {datum(3, 1, 1583), 1},    {datum(4, 10, 1582), 40},
        {datum(15, 10, 1582), 40}, {datum(18, 10, 1582), 41}, {datum(G, 5, 1900), 0},
        {bc(1, 1, 5), -1},
    };
    // Weeks start on Monday and belong to the year that holds their Thursday, so 29 December 2014
    // is already in week 1 and 1 January 2021 still in week 53. In 1582 the 4th and 15th of
    // October share week 40; the year ran short, so 1 January 1583 falls in week 51. An incomplete
    // date gives 0, a year before Christ -1.
    for (const auto &g : gevallen)
        EXPECT_EQ(g.d.weeknummer(), g.week) << g.d.dag() << "-" << g.d.maand() << "-" << g.d.jaar();
    EXPECT_EQ(ClsDatum::weeknummerVan(0, 1, 1), -1);
    // Starts at Monday 3 January 1583. The two days before it belong to the last week of 1582,
    // which Qt numbers without the ten dropped days and so differently.
    for (QDate q(1583, 1, 3); q.year() <= 2100; q = q.addDays(1))
        ASSERT_EQ(datum(q.day(), q.month(), q.year()).weeknummer(), q.weekNumber())
            << q.toString().toStdString();
}

TEST(DatumKalender, DagenOptellen) {
    struct {
        ClsDatum van;
        qint32 aantal;
        ClsDatum tot;
    } gevallen[] = {
        {datum(31, 12, 1900), 1, datum(1, 1, 1901)},
        {datum(1, 3, 1900), -1, datum(28, 2, 1900)},
        {bc(31, 12, 1), 1, datum(1, 1, 1)},
        {datum(1, 1, 1), -1, bc(31, 12, 1)},
        {datum(3, 5, 1900, K::Omstreeks), 0, datum(3, 5, 1900)},
        {datum(15, 10, 1582), -1, datum(4, 10, 1582)},
        {datum(28, 2, 2000), 2, datum(1, 3, 2000)},
        {datum(1, 1, 2000), 366, datum(1, 1, 2001)},
        {datum(1, 1, 1582), 355, datum(1, 1, 1583)},
        {datum(G, OM, 1900), 0, datum(2, 2, 1901)}, // 33 January of the next year runs into February
        {datum(21, 10, 1582), 1, datum(22, 10, 1582)},
        {datum(10, 10, 1582), 1, datum(15, 10, 1582)},
        {datum(1, 11, 1582), -17, datum(15, 10, 1582)},
        {datum(1, 9, 1582), 40, datum(21, 10, 1582)},
    };
    // telDagenOp both changes the date and returns its new word, so the two are compared apart.
    // Adding 0 is not without effect: it drops the qualifier and turns special part values into a
    // real date. From 1 September 1582, 33 days lead to 4 October, the 34th to the 15th and the
    // 40th to the 21st.
    for (const auto &g : gevallen) {
        ClsDatum d = g.van;
        EXPECT_EQ(d.telDagenOp(g.aantal), g.tot.waarde()) << g.aantal;
        EXPECT_EQ(d, g.tot);
    }
}

TEST(DatumKalender, Verschil) {
    struct {
        ClsDatum a, b;
        int jaren, maanden, dagen;
        eDatumKwalificatie k;
    } gevallen[] = {
        {datum(G, GM, 1900), datum(G, GM, 1950), 50, GM, G, K::Exact},
        {bc(G, GM, 1), datum(G, GM, 1), 1, GM, G, K::Exact},
        {datum(12, 5, 1900), datum(3, 3, 1950), 49, 9, 22, K::Exact},
        {datum(3, 3, 1950), datum(12, 5, 1900), 49, 9, 22, K::Exact}, // either order
        {datum(G, GM, 1900, K::Voor), datum(G, GM, 1950), 50, GM, G, K::Na},
        {datum(G, GM, 1900, K::Na), datum(G, GM, 1950), 50, GM, G, K::Voor},
        {datum(G, GM, 1900, K::Omstreeks), datum(G, GM, 1950), 50, GM, G, K::Omstreeks},
        {datum(G, GM, 1900), datum(G, GM, 1950, K::Na), 50, GM, G, K::Na},
        {datum(G, GM, OJ), datum(G, GM, 1950), GJ, GM, G, K::Exact},
        {datum(15, 3, 0), datum(15, 3, 2), 2, 0, 0, K::Exact}, // year 0 is 1 BC
        // Before Christ the interval runs in real time too.
        {bc(1, 4, 10), bc(1, 3, 5), 4, 11, 0, K::Exact},
        {bc(1, 3, 100), bc(1, 4, 100), 0, 1, 0, K::Exact},
        {bc(1, 4, 10), datum(1, 3, 5), 13, 11, 0, K::Exact},
    };
    // The interval is itself a date word: years, months and days in the fields of the same name.
    // From 12-5-1900 to 3-3-1950 a borrowed month counts 31 days, so 3 + 31 - 12 = 22 days, then 9
    // months and 49 years. Across the era one year is taken off: 10 BC to 5 is 14 years, less the
    // month still missing. An earlier date marked Voor makes the interval longer, hence Na, and
    // the other way round.
    for (const auto &g : gevallen) {
        const ClsDatum r = nsDatum::verschil(g.a, g.b);
        EXPECT_EQ(r.jaar(), g.jaren) << g.a.waarde() << " " << g.b.waarde();
        EXPECT_EQ(r.maand(), g.maanden) << g.a.waarde() << " " << g.b.waarde();
        EXPECT_EQ(r.dag(), g.dagen) << g.a.waarde() << " " << g.b.waarde();
        EXPECT_EQ(r.kwalificatie(), g.k) << g.a.waarde() << " " << g.b.waarde();
        EXPECT_FALSE(r.voorChristus());
    }
    // Two dates "before" (or two "after") give the unknown interval.
    EXPECT_EQ(nsDatum::verschil(datum(G, GM, 1900, K::Voor), datum(G, GM, 1950, K::Voor)).waarde(), OJ * 2u);
    EXPECT_EQ(nsDatum::verschil(datum(G, GM, 1900, K::Na), datum(G, GM, 1950, K::Na)).waarde(), OJ * 2u);
    ClsDatum d = datum(12, 5, 1900);
    // The member form overwrites its own date with the interval, here 22 days, 9 months and 49
    // years.
    d.verschilMet(datum(3, 3, 1950));
    EXPECT_EQ(d, datum(22, 9, 49));
}

TEST(DatumKalender, OrdenDatums) {
    ClsDatum a = datum(3, 3, 1950), b = datum(G, GM, 1900);
    // Both arguments are changed in place; afterwards the first holds the earlier date.
    nsDatum::ordenDatums(a, b);
    EXPECT_EQ(a, datum(G, GM, 1900));
    EXPECT_EQ(b, datum(3, 3, 1950));
}

TEST(DatumKalender, MaakVoorNaExact) {
    struct {
        ClsDatum van, tot;
    } gevallen[] = {
        {datum(28, 2, 1900, K::Na), datum(1, 3, 1900)},
        {datum(28, 2, 2000, K::Na), datum(29, 2, 2000)},
        {datum(31, 12, 1900, K::Na), datum(1, 1, 1901)},
        {datum(1, 1, 1900, K::Voor), datum(31, 12, 1899)},
        {datum(1, 3, 1900, K::Voor), datum(28, 2, 1900)},
        {datum(5, 3, 1900, K::Voor), datum(4, 3, 1900)},
        {datum(G, 12, 1900, K::Na), datum(G, 1, 1901)},
        {datum(G, 3, 1900, K::Voor), datum(G, 2, 1900)},
        {datum(G, 1, 1900, K::Voor), datum(G, 12, 1899)},
        {datum(G, GM, 1900, K::Voor), datum(G, GM, 1899)},
        {datum(G, OM, 1900, K::Na), datum(G, OM, 1901)},
        {datum(G, GM, 1, K::Voor), datum(G, GM, 0)},
        {datum(G, GM, 0, K::Voor), bc(G, GM, 1)},
        {bc(G, GM, 44, K::Voor), bc(G, GM, 45)},
        {bc(G, GM, 1, K::Na), datum(G, GM, 1)},
        {datum(G, GM, 1900, K::Omstreeks), datum(G, GM, 1900, K::Omstreeks)},
        {datum(3, 5, 1900), datum(3, 5, 1900)},
        {datum(G, GM, OJ, K::Voor), datum(G, GM, OJ, K::Voor)},
    };
    // The step is taken in the smallest part that is known: a day, else a month, else a year, with
    // carry into the larger parts. Before Christ the year number runs backwards, so before 44 BC
    // becomes 45 BC. Omstreeks, an exact date and an unknown year are left as they were.
    for (const auto &g : gevallen) {
        ClsDatum d = g.van;
        d.maakVoorNaExact();
        EXPECT_EQ(d, g.tot) << g.van.waarde();
    }
}

TEST(DatumKalender, JaarAlsGetal) {
    EXPECT_EQ(datum(G, GM, 1900, K::Na).jaarAlsGetal(), 0);
    EXPECT_EQ(datum(G, GM, 1900, K::Voor).jaarAlsGetal(), 1900);
    // The era becomes the sign of the number.
    EXPECT_EQ(bc(G, GM, 44).jaarAlsGetal(), -44);
    // An unknown year gives 0, whereas the special value GJ on the next line comes out as it is,
    // so a caller has to test for it.
    EXPECT_EQ(datum(G, GM, OJ).jaarAlsGetal(), 0);
    EXPECT_EQ(datum(G, GM, GJ).jaarAlsGetal(), GJ);
}
