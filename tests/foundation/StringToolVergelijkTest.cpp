// The text comparison: natural and 8-bit order, case, null and empty texts, strict weak order.
#include "support/QStringAfdruk.h"
#include "support/Sorteermodus.h"
#include "foundation/nsStringTool.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
// Checks the comparison of texts in two modes: natural, where digits count as numbers and accented
// letters sort near their base letter, and 8-bit, where character values decide. A Sorteermodus
// object selects the mode and has to exist before the first comparison of a block. A table fixes
// single results, after which a list of awkward texts is compared in all combinations to prove
// that the order is consistent. The last tests use that order for sorting and from several threads
// at once.
struct Vergelijking {
    bool natuurlijk;
    const char16_t *a;
    const char16_t *b;
    // Bit 0 set means that case is ignored.
    quint32 opties;
    // Exactly -1, 0 or 1, not just a sign; the tests below rely on that.
    int verwacht;
};

// Chosen to strain the order: pairs that differ only in case or leading zeros, an é as one
// character and as e with a combining accent, and invisible characters that a collator may ignore.
// Such near-equal texts are where transitivity breaks first.
const QStringList kTeksten{"",
                           "a",
                           "A",
                           "b",
                           "B",
                           "a10",
                           "a2",
                           "A2",
                           "a02",
                           "1",
                           "01",
                           "10",
                           "é",
                           "e",
                           "E",
                           "Ë",
                           "f",
                           "Akte 2",
                           "akte 10",
                           "Akte 10",
                           "Jansen",
                           "JANSEN",
                           "jansen",
                           "z",
                           " a",
                           "a ",
                           "-",
                           "ß",
                           "ss",
                           "Ærø",
                           "van Dam",
                           "Van Dam",
                           "\x01",
                           "a\x01",
                           QString::fromUtf16(u"\u200B"),
                           QString::fromUtf16(u"e\u0301")};
} // namespace

TEST(StringToolVergelijk, TabelVanGevallen) {
    // "Akte 2" comes before "Akte 10" in natural order because 2 < 10, but after it in 8-bit order
    // because '2' > '1'. Likewise é precedes f only in natural order, and "a" follows "B" in 8-bit
    // order unless case is ignored.
    const Vergelijking gevallen[] = {
        {true, u"Akte 2", u"Akte 10", 0, -1},
        {false, u"Akte 2", u"Akte 10", 0, 1},
        {true, u"Akte 10", u"Akte 2", 0, 1},
        {true, u"Jansen", u"JANSEN", 1, 0},
        {false, u"Jansen", u"JANSEN", 1, 0},
        {true, u"jansen", u"Pietersen", 1, -1},
        {true, u"e", u"é", 1, -1},
        {true, u"é", u"f", 0, -1},
        {false, u"é", u"f", 0, 1},
        {true, u"a", u"B", 1, -1},
        {false, u"a", u"B", 1, -1},
        {false, u"a", u"B", 0, 1},
        {true, u"", u"a", 0, -1},
        {false, u"", u"a", 0, -1},
        {true, u"abc", u"abc", 0, 0},
        {true, u"Jan 9", u"jan 10", 1, -1},
    };
    for (const auto &g : gevallen) {
        // Made anew for each row, as the rows mix both modes.
        Sorteermodus modus(g.natuurlijk);
        EXPECT_EQ(nsStringTool::vergelijkNatuurlijk(g.a, g.b, g.opties), g.verwacht)
            << QString::fromUtf16(g.a).toStdString() << " / " << QString::fromUtf16(g.b).toStdString()
            << " natuurlijk " << g.natuurlijk;
        // The same row goes through the pointer and the QString versions, which must agree.
        EXPECT_EQ(nsStringTool::vergelijk(QString::fromUtf16(g.a), QString::fromUtf16(g.b), g.opties),
                  g.verwacht);
        EXPECT_EQ(nsStringTool::isGelijk(g.a, g.b, g.opties), g.verwacht == 0);
    }
}

TEST(StringToolVergelijk, HoofdlettersTellenZonderBit0) {
    for (bool natuurlijk : {true, false}) {
        Sorteermodus modus(natuurlijk);
        EXPECT_FALSE(nsStringTool::isGelijk(QString("Jansen"), QString("JANSEN"), 0));
        EXPECT_TRUE(nsStringTool::isGelijk(QString("Jansen"), QString("JANSEN"), 1));
        // Covers the version that takes a QString and a pointer together.
        EXPECT_TRUE(nsStringTool::isGelijk(QString("Jansen"), u"JANSEN", 1));
    }
}

TEST(StringToolVergelijk, NullGaatVoorLeeg) {
    for (bool natuurlijk : {true, false}) {
        Sorteermodus modus(natuurlijk);
        EXPECT_EQ(nsStringTool::vergelijkNatuurlijk(nullptr, nullptr, 0), 0);
        // A missing text is distinct from an empty one and sorts first; two missing texts are
        // equal.
        EXPECT_EQ(nsStringTool::vergelijkNatuurlijk(nullptr, u"", 0), -1);
        EXPECT_EQ(nsStringTool::vergelijkNatuurlijk(u"", nullptr, 0), 1);
        EXPECT_TRUE(nsStringTool::isGelijk(nullptr, nullptr, 1));
        // A text, even a null QString, counts as an empty string and so follows the missing one.
        EXPECT_EQ(nsStringTool::vergelijk(QString(), nullptr, 0), 1);
        EXPECT_EQ(nsStringTool::vergelijk(QString(""), nullptr, 0), 1);
        EXPECT_EQ(nsStringTool::vergelijk(QString(), QString(""), 0), 0);
        // Unlike a null pointer, a null QString equals the empty text, also when compared with a
        // pointer.
        EXPECT_EQ(nsStringTool::vergelijk(QString(), u"", 0), 0);
        EXPECT_TRUE(nsStringTool::isGelijk(QString(), QString(""), 0));
    }
}

// Sorted indexes and translation look-ups rely on this: antisymmetry, transitivity of the order
// and of the equivalence, and isGelijk exactly at the equivalence.
TEST(StringToolVergelijk, StrikteZwakkeOrdeInBeideModi) {
    // Runs all triples of the list for both modes and both case options. Any new text in the list
    // is therefore tested against every pair, and the running time grows with the third power of
    // its length.
    for (bool natuurlijk : {true, false}) {
        Sorteermodus modus(natuurlijk);
        for (quint32 opties : {0u, 1u}) {
            for (const QString &a : kTeksten)
                for (const QString &b : kTeksten) {
                    const int ab = nsStringTool::vergelijk(a, b, opties);
                    // Negating works because the results are -1, 0 or 1. When a and b are the same
                    // text this also forces the result to 0.
                    ASSERT_EQ(ab, -nsStringTool::vergelijk(b, a, opties))
                        << a.toStdString() << "|" << b.toStdString();
                    ASSERT_EQ(nsStringTool::isGelijk(a, b, opties), ab == 0);
                    for (const QString &c : kTeksten) {
                        const int bc = nsStringTool::vergelijk(b, c, opties);
                        const int ac = nsStringTool::vergelijk(a, c, opties);
                        // Covers the strict order too: if a < b and b <= c but a equalled c, then
                        // the triple b, c, a would give b <= a and contradict the first step.
                        if (ab <= 0 && bc <= 0) {
                            ASSERT_LE(ac, 0)
                                << a.toStdString() << "|" << b.toStdString() << "|" << c.toStdString();
                        }
                        if (ab == 0 && bc == 0) {
                            // Equivalence must carry over as well, otherwise std::sort and a
                            // binary search have no defined outcome.
                            ASSERT_EQ(ac, 0);
                        }
                    }
                }
        }
    }
}

TEST(StringToolVergelijk, SorterenGeeftDeNatuurlijkeVolgorde) {
    Sorteermodus modus(true);
    QStringList lijst{"Akte 10", "akte 2", "Akte 1", "Bakker", "Åsbjørn", "akte 20"};
    // No two texts in the list compare equal, so the result is fixed although std::sort is not
    // stable.
    std::sort(lijst.begin(), lijst.end(),
              [](const QString &x, const QString &y) { return nsStringTool::vergelijk(x, y, 1) < 0; });
    // Case does not separate the Akte texts, their numbers do, and Å sorts as a form of A, before
    // B.
    EXPECT_EQ(lijst, (QStringList{"Akte 1", "akte 2", "Akte 10", "akte 20", "Åsbjørn", "Bakker"}));
}

// Worker threads compare at the same time as the main thread; every thread has its own collator.
TEST(StringToolVergelijk, GelijktijdigInMeerdereThreads) {
    Sorteermodus modus(true);
    // One counter per thread, so the threads never write to the same element and need no lock.
    std::vector<int> fouten(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &fouten] {
            for (int i = 0; i < 2000; ++i) {
                const QString a = QStringLiteral("Akte %1").arg(i);
                const QString b = QStringLiteral("akte %1").arg(i + 1);
                // Neighbouring numbers include steps such as 9 to 10, where only natural order
                // gives -1. The opposite case of the first letter must not matter with bit 0 set.
                if (nsStringTool::vergelijk(a, b, 1) != -1 || nsStringTool::vergelijk(b, a, 1) != 1)
                    ++fouten[t];
            }
        });
    // Joining must come before the counters are read, and a std::thread destroyed without it would
    // end the program.
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(fouten, std::vector<int>(4, 0));
}
