/*
 * Tests the two text comparisons of nsCollatie side by side: the linguistic one weighs a run of
 * digits by its value, the 8-bit one goes by character code. The flag at the end ignores case.
 */
#include "platform/nsCollatie.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

TEST(Collatie, CijferreeksenOpWaarde) {
    EXPECT_EQ(nsCollatie::vergelijkLinguistisch(u"Akte 2", u"Akte 10", false), -1);
    // The first difference is '2' against '1', so by code "Akte 2" comes after "Akte 10".
    EXPECT_EQ(nsCollatie::vergelijk8Bit(u"Akte 2", u"Akte 10", false), 1);
}

TEST(Collatie, Hoofdletters) {
    EXPECT_EQ(nsCollatie::vergelijkLinguistisch(u"Jansen", u"JANSEN", true), 0);
    EXPECT_NE(nsCollatie::vergelijkLinguistisch(u"Jansen", u"JANSEN", false), 0);
    EXPECT_EQ(nsCollatie::vergelijk8Bit(u"Jansen", u"JANSEN", true), 0);
    EXPECT_EQ(nsCollatie::vergelijk8Bit(u"JANSEN", u"Jansen", false), -1);
}

TEST(Collatie, StrikteZwakkeOrde) {
    QStringList teksten{"b", "B", "a10", "a2", "A2", "", "é", "e", "Ë", "z", "a02", "1", "01"};
    for (bool negeer : {false, true}) {
        for (const auto &a : teksten)
            for (const auto &b : teksten) {
                const int ab = nsCollatie::vergelijkLinguistisch(a, b, negeer);
                EXPECT_EQ(ab, -nsCollatie::vergelijkLinguistisch(b, a, negeer)) << a.toStdString() << b.toStdString();
                // Transitivity over every triple: a <= b and b <= c must give a <= c, ties
                // included, or a sort could go wrong.
                for (const auto &c : teksten) {
                    if (ab <= 0 && nsCollatie::vergelijkLinguistisch(b, c, negeer) <= 0) {
                        EXPECT_LE(nsCollatie::vergelijkLinguistisch(a, c, negeer), 0);
                    }
                }
            }
    }
}
