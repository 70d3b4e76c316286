// The donate reminder: a first start keeps today, the next reminder comes more than 7 days later.
#include "mainwindow/core/nsDoneerherinnering.h"

#include <gtest/gtest.h>

// Gives bepaal a stored day and a fixed today, and checks both its answer and the day it leaves
// behind, so the outcome does not depend on the clock.
TEST(Doneerherinnering, EensPerWeek) {
    const ClsDatum vandaag = ClsDatum::leesTekst(u"15-06-2026", false);
    ASSERT_NE(vandaag.waarde(), 0u);
    auto dagenEerder = [&](qint32 n) {
        ClsDatum d = vandaag;
        d.telDagenOp(-n);
        return qint32(d.waarde());
    };
    struct Geval {
        const char *naam;
        qint32 bewaard;
        bool herinneren;
        qint32 daarna;
    };
    const Geval gevallen[] = {
        {"first start", 0, false, qint32(vandaag.waarde())},
        {"7 days ago", dagenEerder(7), false, dagenEerder(7)},
        {"8 days ago", dagenEerder(8), true, qint32(vandaag.waarde())},
        {"today", qint32(vandaag.waarde()), false, qint32(vandaag.waarde())},
    };
    for (const Geval &g : gevallen) {
        // bepaal may change dk, so each case gets a copy: 8 days ago becomes today, 7 days ago
        // stays.
        qint32 dk = g.bewaard;
        EXPECT_EQ(nsDoneerherinnering::bepaal(dk, vandaag), g.herinneren) << g.naam;
        EXPECT_EQ(dk, g.daarna) << g.naam;
    }
}
