/*
 * Writes byte sequences to a temporary folder and checks which encoding is recognised, which
 * UTF-16 text comes out and which failures throw. The fixture's helpers wrap the reader: one turns
 * the returned block into a QString and releases it, the other turns an exception into its
 * message. Recognition and reading are tested side by side, since the reader must arrive at the
 * same encoding that the separate recognition gives. The line reader, the UTF-8 test on a stream
 * and the byte swap are called directly.
 */
#include "foundation/nsGeheugen.h"
#include "foundation/nsTekstbestand.h"
#include "platform/EKwendelFout.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {
class Tekstbestand : public ::testing::Test {
protected:
    // Calls without a name overwrite the same t.txt, so a test that needs two files at once must
    // name them.
    QString schrijf(const QByteArray &bytes, const QString &naam = "t.txt") {
        const QString pad = map.pad(naam);
        EXPECT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
        return pad;
    }

    // The text the reader gives, with its encoding; a null QString for no block.
    QString lees(const QString &pad, eCodering &codering, quint32 &aantal) {
        char16_t *blok = nsBestand::leesTekstbestand(pad, aantal, codering);
        if (!blok)
            return {};
        // The block holds one unit more than the count: a terminating zero behind the text.
        EXPECT_EQ(blok[aantal], 0);
        // QString copies the units here, which is why the block can be released before the text is
        // returned.
        QString tekst(reinterpret_cast<const QChar *>(blok), qsizetype(aantal));
        nsGeheugen::geefVrij(blok);
        return tekst;
    }

    // Gives the message of the exception, or a null QString when reading succeeds; a comparison
    // with the expected message therefore also fails when nothing is thrown.
    QString foutVan(const QString &pad) {
        quint32 aantal = 0;
        eCodering c = eCodering::Ansi;
        try {
            char16_t *blok = nsBestand::leesTekstbestand(pad, aantal, c);
            nsGeheugen::geefVrij(blok);
        } catch (const EKwendelFout &e) {
            return e.bericht();
        }
        return {};
    }

    TijdelijkeMap map;
};

// One input with the encoding and text expected from it; naam only labels a failure.
struct Geval {
    const char *naam;
    QByteArray bytes;
    eCodering codering;
    QString tekst;
};
} // namespace

TEST_F(Tekstbestand, HerkentEnLeestElkeCodering) {
    // Without a mark, text that is not strict UTF-8 falls back to ANSI: an overlong form, a
    // surrogate or a value above 10FFFF is enough. Three bytes EF BB BF alone are also read as
    // ANSI, giving three characters. A mark at the start is dropped, while a later one becomes
    // U+2060. An odd last byte in UTF-16 is ignored, so five bytes give just "A". Some literals
    // are split because a hex escape would otherwise swallow a following letter such as c or a.
    const Geval gevallen[] = {
        {"ansi", QByteArray("Caf\xE9 \x80 ok"), eCodering::Ansi, QString::fromUtf8("Café € ok")},
        {"utf8 zonder bom", QByteArray("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), eCodering::Utf8,
         QString::fromUtf8("Café € 😀")},
        {"utf8 met bom", QByteArray("\xEF\xBB\xBFJ\xC3\xABl"), eCodering::Utf8MetBom,
         QString::fromUtf8("Jël")},
        {"utf16 le", QByteArray("\xFF\xFE\x41\x00\x42\x00", 6), eCodering::Utf16LE, "AB"},
        {"utf16 be", QByteArray("\xFE\xFF\x00\x41\x20\xAC", 6), eCodering::Utf16BE, QString::fromUtf8("A€")},
        {"utf16 le oneven", QByteArray("\xFF\xFE\x41\x00\x42", 5), eCodering::Utf16LE, "A"},
        {"kort met bom", QByteArray("\xEF\xBB\xBF"), eCodering::Ansi, QString::fromUtf8("ï»¿")},
        {"kort", QByteArray("ab"), eCodering::Ansi, "ab"},
        {"ongeldig utf8",
         QByteArray("ab\xC0\xAF"
                    "cd"),
         eCodering::Ansi, QString::fromUtf8("abÀ¯cd")},
        {"surrogaat", QByteArray("ab\xED\xA0\x80"), eCodering::Ansi, QString::fromUtf8("abí\u00A0\u20AC")},
        {"boven 10FFFF", QByteArray("ab\xF4\x90\x80\x80"), eCodering::Ansi,
         QString::fromUtf8("abô\u0090\u20AC\u20AC")},
        {"bom midden in",
         QByteArray("\xEF\xBB\xBF"
                    "a\xEF\xBB\xBF"
                    "b"),
         eCodering::Utf8MetBom, QString::fromUtf8("a\u2060b")},
        {"dubbele bom",
         QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                    "ab"),
         eCodering::Utf8MetBom, QString::fromUtf8("\u2060ab")},
        {"utf16 bom midden in", QByteArray("\xFF\xFE\x41\x00\xFF\xFE", 6), eCodering::Utf16LE,
         QString::fromUtf8("A\u2060")},
    };
    for (const Geval &g : gevallen) {
        const QString pad = schrijf(g.bytes);
        EXPECT_EQ(nsBestand::bepaalCodering(pad), g.codering) << g.naam;
        // Start values that no case expects, so a match proves that the reader filled in both.
        eCodering c = eCodering::Utf32BE;
        quint32 aantal = 99;
        EXPECT_EQ(lees(pad, c, aantal), g.tekst) << g.naam;
        EXPECT_EQ(c, g.codering) << g.naam;
        // The count is in UTF-16 units, not characters or bytes: "Café € 😀" gives 9, as the last
        // character takes two.
        EXPECT_EQ(aantal, quint32(g.tekst.size())) << g.naam;
    }
}

// An empty file has no block, yet both outputs are written: the count becomes 0 and the encoding
// Ansi. That distinguishes it from a file that is missing.
TEST_F(Tekstbestand, LeegBestandGeeftGeenBlok) {
    eCodering c = eCodering::Utf32BE;
    quint32 aantal = 99;
    EXPECT_TRUE(lees(schrijf(QByteArray()), c, aantal).isNull());
    EXPECT_EQ(aantal, 0u);
    EXPECT_EQ(c, eCodering::Ansi);
}

// For a missing file nothing is thrown and neither the outputs nor the list of lines change, so a
// caller keeps the values it had set beforehand.
TEST_F(Tekstbestand, OntbrekendBestandLaatUitvoerOngemoeid) {
    eCodering c = eCodering::Utf16BE;
    quint32 aantal = 7;
    EXPECT_EQ(nsBestand::leesTekstbestand(map.pad("weg.txt"), aantal, c), nullptr);
    EXPECT_EQ(aantal, 7u);
    EXPECT_EQ(c, eCodering::Utf16BE);
    QStringList regels{"x"};
    nsBestand::leesRegels(map.pad("weg.txt"), regels);
    EXPECT_EQ(regels, QStringList{"x"});
}

TEST_F(Tekstbestand, Utf32WordtGeweigerd) {
    // The little-endian mark begins with the same FF FE as UTF-16; just the two zero bytes after
    // it tell them apart. Recognition names both UTF-32 forms, and it is reading that throws.
    const QString le = schrijf(QByteArray("\xFF\xFE\x00\x00\x41\x00\x00\x00", 8), "le.txt");
    const QString be = schrijf(QByteArray("\x00\x00\xFE\xFF\x00\x00\x00\x41", 8), "be.txt");
    EXPECT_EQ(nsBestand::bepaalCodering(le), eCodering::Utf32LE);
    EXPECT_EQ(nsBestand::bepaalCodering(be), eCodering::Utf32BE);
    EXPECT_EQ(foutVan(le), "Kwendel kan geen UTF32-bestanden lezen");
    EXPECT_EQ(foutVan(be), "Kwendel kan geen UTF32-bestanden lezen");
}

// A last character cut off, in UTF-8 or after an ANSI "é" without a line end, is no UTF-8: the file is
// read whole as ANSI instead of failing in the conversion.
TEST_F(Tekstbestand, AfgebrokenLaatsteTekenWordtAlsAnsiGelezen) {
    const Geval gevallen[] = {
        {"utf8 afgebroken", QByteArray("abc \xE2\x82"), eCodering::Ansi, QString::fromUtf8("abc â‚")},
        {"ansi é aan het eind", QByteArray("[Main]\r\nNaam=Caf\xE9"), eCodering::Ansi,
         QString::fromUtf8("[Main]\r\nNaam=Café")},
        {"utf8 van vier bytes afgebroken", QByteArray("ok \xF0\x9F\x98"), eCodering::Ansi,
         QString::fromUtf8("ok ðŸ˜")},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = schrijf(g.bytes);
        EXPECT_EQ(nsBestand::bepaalCodering(pad), g.codering);
        // Starts at an encoding other than the expected Ansi, to show that the reader overwrites
        // it.
        eCodering codering = eCodering::Utf8;
        quint32 aantal = 0;
        EXPECT_EQ(lees(pad, codering, aantal), g.tekst);
        EXPECT_EQ(codering, g.codering);
    }
}

TEST_F(Tekstbestand, OngeldigeUtf8AchterBomFaalt) {
    // A mark commits the file to UTF-8. The invalid FF then leads to an error, where the same byte
    // in a file without a mark would lead to ANSI.
    const QString pad = schrijf(QByteArray("\xEF\xBB\xBF"
                                           "ab\xFF"));
    EXPECT_EQ(foutVan(pad), "Fout 84 tijdens inlezen bestand " + pad);
}

TEST_F(Tekstbestand, TeGrootBestandWordtGeweigerdZonderTeLezen) {
    const QString pad = schrijf("ab");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // One byte over the limit. The file still starts with the readable "ab", so its size alone
    // causes the refusal.
    ASSERT_TRUE(f.resize(nsBestand::grootsteTekstbestand + 1)); // sparse: costs nothing
    f.close();
    EXPECT_EQ(foutVan(pad), "Het bestand " + pad + " is te groot om in te lezen (meer dan 1 GiB)");
}

TEST_F(Tekstbestand, Utf8TestOverStukgrenzen) {
    // A long file whose multi-byte characters straddle the test's read chunks.
    QByteArray bytes;
    // Each round adds 1 + 3 + 4 = 8 bytes, so the loop stops at exactly 3 MiB with the last
    // character complete.
    while (bytes.size() < (3 << 20))
        bytes += "x\xE2\x82\xAC\xF0\x9F\x98\x80";
    QBuffer stroom(&bytes);
    ASSERT_TRUE(stroom.open(QIODevice::ReadOnly));
    EXPECT_TRUE(nsBestand::isGeldigUtf8("mem", stroom));
    // This is the second byte of the last four-byte character. Damage so near the end is found
    // only if the test reads the whole stream. QBuffer works on bytes itself, so it sees the
    // change.
    bytes[bytes.size() - 3] = 'y';
    // Back to the start, or the second test would begin where the first stopped; an empty
    // remainder counts as valid, as the last check shows.
    stroom.seek(0);
    EXPECT_FALSE(nsBestand::isGeldigUtf8("mem", stroom));
    QByteArray leeg;
    QBuffer leegStroom(&leeg);
    ASSERT_TRUE(leegStroom.open(QIODevice::ReadOnly));
    EXPECT_TRUE(nsBestand::isGeldigUtf8("mem", leegStroom));
}

TEST_F(Tekstbestand, RegelsSplitsenOpLineFeed) {
    QStringList regels;
    // Only the line feed splits: the carriage return stays in "a\r" and an empty line is kept. A
    // line feed at the very end adds no empty last line, and an empty file leaves the list as it
    // was.
    nsBestand::leesRegels(schrijf("a\r\nb\n\nc"), regels);
    EXPECT_EQ(regels, (QStringList{"a\r", "b", "", "c"}));
    regels.clear();
    nsBestand::leesRegels(schrijf("a\n"), regels);
    EXPECT_EQ(regels, QStringList{"a"});
    regels = QStringList{"eerst"};
    nsBestand::leesRegels(schrijf(""), regels);
    EXPECT_EQ(regels, QStringList{"eerst"});
}

TEST(Tekstcodering, WisselBytes) {
    EXPECT_EQ(nsBestand::wisselBytes(0x1234), 0x3412);
}

TEST_F(Tekstbestand, LangeGemengdeTekstGelijkAanUtf8Decodering) {
    // Runs of ASCII of every length between characters of one to four bytes.
    const QString stukken[] = {"a",
                               "bcdefghijklmnopqrstuvwxyz0123456789",
                               QString::fromUtf8("é"),
                               QString::fromUtf8("€"),
                               QString::fromUtf8("😀"),
                               "\r\n",
                               "0123456789abcdef"};
    QString tekst;
    for (int i = 0; tekst.size() < 100'000; ++i)
        tekst += stukken[(i * 7 + i / 3) % std::size(stukken)];
    eCodering c = eCodering::Ansi;
    quint32 aantal = 0;
    // Qt's own encoder supplies the bytes, so the reader must turn them back into exactly the same
    // units. Whole pieces are added, so no surrogate pair is cut at the end.
    EXPECT_EQ(lees(schrijf(tekst.toUtf8()), c, aantal), tekst);
    EXPECT_EQ(c, eCodering::Utf8);
}
