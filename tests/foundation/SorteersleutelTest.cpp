// Sort keys order texts exactly as the comparison does, in every mode; sorting a list by them.
#include "support/QStringAfdruk.h"
#include "support/Sorteermodus.h"
#include "foundation/nsStringTool.h"
#include "platform/nsCollatie.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <tuple>

namespace {
// Texts on which a sort key could go wrong: digit runs with leading zeros and of any length, case,
// accents composed and decomposed (also in another order of marks), IJ, the empty text, texts the
// collator ignores, characters outside Windows-1252 and outside the basic plane, punctuation.
const QStringList kLastigeTeksten{
    "", "0", "00", "007", "7", "10", "2", "a2", "a02", "a10", "A10", "a 10", "a-10", "akte 12",
    "Akte 102", "12345678901234567890", "12345678901234567891", "1.5", "1,5", "１２", "٣",
    "jansen", "Jansen", "JANSEN", "jAnsen", "e", "é", "É", "è", "ë", "e\u0301", "E\u0301",
    "a\u0323\u0301", "a\u0301\u0323", "IJzer", "ijzer", "Ijzer", "ĳzer", "Yzer", "ÿ", "ß", "ss", "Ł", "ą",
    "中文", "😀", "😁", "\u200B", "\u0001", "\u00AD", " ", "-", "'s-Gravenhage", "s-Gravenhage", "Æ", "ae",
    "Œ", "oe", "?", "€", "\u0081", "\uFFFF", "a\u0000b",
    // Precomposed letters beside combining marks (also out of their canonical order), and digit
    // runs inside words: keys of texts with and without marks are compared with each other.
    "é\u0323", "e\u0323\u0301", "ẹ́", "ê", "e\u0302", "a1b", "a01b", "a1 b", "a001", "A1B", "a 1b", "ǅ", "ǆ"};

int teken(int waarde) { return waarde < 0 ? -1 : (waarde > 0 ? 1 : 0); }

int vergelijkDoorSleutels(const QString &a, const QString &b, quint32 opties) {
    const QByteArray x = nsStringTool::sorteersleutel(a, opties), y = nsStringTool::sorteersleutel(b, opties);
    return nsCollatie::vergelijkSleutels(x.constData(), x.size(), y.constData(), y.size());
}

void verwachtZelfdeOrde(const QStringList &teksten) {
    for (bool natuurlijk : {true, false}) {
        const Sorteermodus modus(natuurlijk);
        for (quint32 opties : {0u, nsStringTool::kNegeerHoofdletters})
            for (const QString &a : teksten)
                for (const QString &b : teksten)
                    ASSERT_EQ(vergelijkDoorSleutels(a, b, opties), teken(nsStringTool::vergelijk(a, b, opties)))
                        << a.toStdString() << " / " << b.toStdString() << " natuurlijk " << natuurlijk << " opties " << opties;
    }
}

// Random texts from pieces that each test a rule, glued together.
QStringList willekeurigeTeksten(unsigned zaad, int aantal) {
    static const QStringList stukken{"a", "A", "b", "z", "Z", "é", "e\u0301", "ij", "IJ", "0", "01", "9", "10",
                                     "007", " ", "-", "'", ".", "ß", "Ł", "中", "😀", "\u200B", "ø", "Ø", "ÿ"};
    std::mt19937 kans(zaad);
    QStringList teksten;
    for (int i = 0; i < aantal; ++i) {
        QString tekst;
        const int lengte = int(kans() % 6);
        for (int k = 0; k < lengte; ++k)
            tekst += stukken[qsizetype(kans() % unsigned(stukken.size()))];
        teksten << tekst;
    }
    return teksten;
}
} // namespace

TEST(Sorteersleutel, OrdeGelijkAanDeVergelijkingOpLastigeTeksten) {
    verwachtZelfdeOrde(kLastigeTeksten);
}

TEST(Sorteersleutel, OrdeGelijkAanDeVergelijkingOpWillekeurigeTeksten) {
    for (unsigned zaad : {1u, 2u, 3u})
        verwachtZelfdeOrde(willekeurigeTeksten(zaad, 120));
}

TEST(Sorteersleutel, EenLangeLijstSorteertOpDradenAlsDeVergelijking) {
    // Long enough for the keys to be made on several threads; the list once shared with a copy
    // (which must stay as it was) and once the caller's own. The reference is a stable sort by
    // the comparison itself.
    for (bool natuurlijk : {true, false}) {
        const Sorteermodus modus(natuurlijk);
        QStringList voor;
        for (int ronde = 0; ronde < 20; ++ronde)
            voor += willekeurigeTeksten(20u + unsigned(ronde), 300) + kLastigeTeksten;
        QStringList verwacht = voor;
        std::stable_sort(verwacht.begin(), verwacht.end(), [](const QString &a, const QString &b) {
            return nsStringTool::vergelijk(a, b, nsStringTool::kNegeerHoofdletters) < 0;
        });
        for (bool gedeeld : {true, false}) {
            SCOPED_TRACE(testing::Message() << "natuurlijk " << natuurlijk << " gedeeld " << gedeeld);
            QStringList ongewijzigd = voor;
            ongewijzigd.detach();
            QStringList lijst = voor;
            if (!gedeeld)
                lijst.detach();
            nsStringTool::sorteerTeksten(lijst, nsStringTool::kNegeerHoofdletters);
            ASSERT_EQ(lijst.size(), verwacht.size());
            for (qsizetype r = 0; r < verwacht.size(); ++r) {
                // Equal code units too: of two equivalent texts, the right one at each place.
                ASSERT_EQ(lijst[r], verwacht[r]) << r;
                ASSERT_EQ(ongewijzigd[r], voor[r]) << r;
            }
        }
    }
}

TEST(Sorteersleutel, SorterenGeeftDeVolgordeVanDeVergelijkingEnHoudtGelijkenOpVolgorde) {
    for (bool natuurlijk : {true, false}) {
        const Sorteermodus modus(natuurlijk);
        QStringList lijst = willekeurigeTeksten(7, 300) + kLastigeTeksten + QStringList{"Jansen", "JANSEN", "jansen"};
        const QStringList voor = lijst;
        nsStringTool::sorteerTeksten(lijst, nsStringTool::kNegeerHoofdletters);
        ASSERT_EQ(lijst.size(), voor.size());
        for (qsizetype i = 0; i + 1 < lijst.size(); ++i) {
            const int c = nsStringTool::vergelijk(lijst[i], lijst[i + 1], nsStringTool::kNegeerHoofdletters);
            ASSERT_LE(c, 0) << lijst[i].toStdString() << " / " << lijst[i + 1].toStdString();
            // Equivalent texts stay in the order they had.
            if (c == 0) {
                ASSERT_LT(voor.indexOf(lijst[i]), voor.lastIndexOf(lijst[i + 1])) << lijst[i].toStdString() << " / " << lijst[i + 1].toStdString();
            }
        }
    }
}
