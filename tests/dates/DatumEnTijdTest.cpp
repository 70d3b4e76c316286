// Date with time: adding time over midnight and month ends, order, text, the log's timestamp.
#include "dates/ClsDatumEnTijd.h"
#include "dates/nsDatumLog.h"

#include "DatumHulp.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Runs the combined date and time through adding, comparing and printing, and ends with the
// timestamp of the log. Time added past midnight carries into the date, backwards too for negative
// amounts: 32767 hours is 1365 days and 7 hours, so 08:00 on 10-06-2021 becomes 15:00 on
// 06-03-2025. When the date cannot carry, the time must stay unchanged as well.
TEST(DatumEnTijd, TelTijdOp) {
    struct {
        ClsDatumEnTijd van;
        // Hours, minutes, seconds and hundredths to add. Each overflows into the next: 57 plus 50
        // hundredths is 107, so one second is carried and 7 remain.
        qint16 u, m, s, h;
        ClsDatumEnTijd tot;
    } gevallen[] = {
        {{datum(31, 12, 2020), tijd(23, 45, 0, 0)}, 0, 30, 0, 0, {datum(1, 1, 2021), tijd(0, 15, 0, 0)}},
        {{datum(1, 3, 2020), tijd(0, 10, 0, 0)}, 0, -30, 0, 0, {datum(29, 2, 2020), tijd(23, 40, 0, 0)}},
        {{datum(1, 3, 2020), tijd(12, 0, 0, 57)}, 0, 0, 0, 0, {datum(1, 3, 2020), tijd(12, 0, 0, 57)}},
        {{datum(1, 3, 2020), tijd(12, 0, 0, 57)}, 0, 0, 0, 50, {datum(1, 3, 2020), tijd(12, 0, 1, 7)}},
        {{datum(1, 1, 1900), tijd(0, 0, 0, 0)}, -1, 0, 0, 0, {datum(31, 12, 1899), tijd(23, 0, 0, 0)}},
        {{datum(10, 6, 2021), tijd(8, 0, 0, 0)}, 32767, 0, 0, 0, {datum(6, 3, 2025), tijd(15, 0, 0, 0)}},
        // Qualifier and before-Christ bit of the date and the high bits of the time stay.
        {{datum(31, 12, 2020, K::Omstreeks), ClsTijd::vanWaarde(0x08000000u | tijd(23, 0, 0, 0).waarde())},
         2,
         0,
         0,
         0,
         {datum(1, 1, 2021, K::Omstreeks), ClsTijd::vanWaarde(0x08000000u | tijd(1, 0, 0, 0).waarde())}},
        // Left alone: before 1900, or no real day.
        {{datum(31, 12, 1899), tijd(23, 45, 0, 0)}, 1, 0, 0, 0, {datum(31, 12, 1899), tijd(23, 45, 0, 0)}},
        {{datum(G, 5, 2020), tijd(23, 45, 0, 0)}, 1, 0, 0, 0, {datum(G, 5, 2020), tijd(23, 45, 0, 0)}},
        {{datum(31, 2, 2020), tijd(23, 45, 0, 0)}, 1, 0, 0, 0, {datum(31, 2, 2020), tijd(23, 45, 0, 0)}},
        {{datum(1, 1, OJ), tijd(23, 45, 0, 0)}, 1, 0, 0, 0, {datum(1, 1, OJ), tijd(23, 45, 0, 0)}},
    };
    for (auto &g : gevallen) {
        // telTijdOp changes the object in place, so each case works on a copy.
        ClsDatumEnTijd m = g.van;
        m.telTijdOp(g.u, g.m, g.s, g.h);
        EXPECT_EQ(m.datum, g.tot.datum) << m.alsTekst().toStdString();
        EXPECT_EQ(m.tijd, g.tot.tijd) << m.alsTekst().toStdString();
    }
}

TEST(DatumEnTijd, TelDagenOpLaatDeTijdStaan) {
    ClsDatumEnTijd m(datum(31, 12, 1900), tijd(13, 14, 15, 16));
    m.telDagenOp(1);
    EXPECT_EQ(m.datum, datum(1, 1, 1901));
    EXPECT_EQ(m.tijd, tijd(13, 14, 15, 16));
}

// The date decides before the time: 01:00 on the 4th comes after 09:00 on the 3rd, although its
// time is smaller. The time counts only when the dates are equal.
TEST(DatumEnTijd, Vergelijk) {
    const ClsDatumEnTijd vroeg(datum(3, 5, 2021), tijd(8, 0, 0, 0));
    const ClsDatumEnTijd laat(datum(3, 5, 2021), tijd(9, 0, 0, 0));
    const ClsDatumEnTijd morgen(datum(4, 5, 2021), tijd(1, 0, 0, 0));
    EXPECT_EQ(ClsDatumEnTijd::vergelijk(vroeg, laat), -1);
    EXPECT_EQ(ClsDatumEnTijd::vergelijk(laat, vroeg), 1);
    EXPECT_EQ(ClsDatumEnTijd::vergelijk(laat, laat), 0);
    EXPECT_EQ(ClsDatumEnTijd::vergelijk(laat, morgen), -1);
    EXPECT_EQ(ClsDatumEnTijd::vergelijk(morgen, vroeg), 1);
}

TEST(DatumEnTijd, Tekst) {
    EXPECT_EQ(ClsDatumEnTijd(datum(3, 5, 2021), tijd(14, 5, 9, 7)).alsTekst(),
              QStringLiteral("03-05-2021 14:05:09:07"));
    // A default time prints as nothing, but the space after the date remains.
    EXPECT_EQ(ClsDatumEnTijd(datum(3, 5, 2021), ClsTijd()).alsTekst(), QStringLiteral("03-05-2021 "));
    const ClsDatumEnTijd nu;
    EXPECT_EQ(nu.datum, ClsDatum::vandaag());
}

TEST(DatumEnTijd, TijdstempelVanDeLog) {
    const QString stempel = nsDatumLog::tijdstempel();
    // Fixes only the shape, down to two digits of hundredths; the check after it ties the date
    // part to today.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d\\d$"))
                    .match(stempel)
                    .hasMatch())
        << stempel.toStdString();
    ClsDatum vandaag = ClsDatum::vandaag();
    EXPECT_TRUE(stempel.startsWith(vandaag.alsTekst(eDatumStijl::Numeriek, false, true) + u' '));
}
