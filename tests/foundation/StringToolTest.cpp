// The small text functions of nsStringTool: replacing, parts, filling, numbers, names, positions.
#include "support/QStringAfdruk.h"
#include "foundation/nsStringTool.h"

#include <gtest/gtest.h>

using namespace nsStringTool;

// Pins the edge cases of the small text functions, mostly as tables of input and expected result.
// Each test stands alone and shares no state with the others. The cases show conventions that a
// caller could easily get wrong: a count of zero often means the whole text, positions start at 1,
// and null pointers are accepted by the functions on C texts. A failing table row prints its
// input, so that the row can be found.
TEST(StringTool, VervangAlles) {
    struct Geval {
        QString tekst, gezocht, vervanging, verwacht;
    };
    // Replacing is repeated until the searched text is gone: "aaaa" becomes "aa" and then "a".
    // When the replacement holds the searched text this would never end, hence the single pass in
    // the last two rows.
    const Geval gevallen[] = {
        {"aaaa", "aa", "a", "a"},  // replacements that form new occurrences
        {"abc", "b", "b", "abc"},  // equal texts: unchanged at once
        {"a b c", " ", "", "abc"}, // deleting
        {"abc", "", "x", "abc"},   // an empty searched text never occurs
        {"r1\r\nr2\r\n", "\r\n", " ", "r1 r2 "},
        {"xaab", "ab", "b", "xb"},     // "aab" -> "ab" -> "b"
        {"Jan", "jan", "Piet", "Jan"}, // case-sensitive
        {"", "a", "b", ""},
        {"a", "a", "aa", "aa"}, // replacement holds the searched text: one pass
        {"aXa", "a", "ba", "baXba"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(vervangAlles(g.tekst, g.gezocht, g.vervanging), g.verwacht) << g.tekst.toStdString();
}

TEST(StringTool, LinksRechtsEnLengte) {
    EXPECT_EQ(links("abc", 3), "abc");
    // A count of zero or less gives the whole text, not an empty one; rechts does the same for
    // zero.
    EXPECT_EQ(links("abc", 0), "abc");
    EXPECT_EQ(links("abc", -1), "abc");
    EXPECT_EQ(links("abc", 2), "ab");
    EXPECT_EQ(rechts("abc", 3), "abc");
    EXPECT_EQ(rechts("abc", 4), "abc");
    EXPECT_EQ(rechts("abc", 0), "abc");
    EXPECT_EQ(rechts("abc", 1), "c");
    EXPECT_EQ(maakLengte("abc", u' ', 5), "abc  ");
    // The length is exact: a longer text is cut, a shorter one is filled.
    EXPECT_EQ(maakLengte("abcdef", u' ', 4), "abcd");
    EXPECT_EQ(maakLengte("", u'.', 0), "");
    EXPECT_EQ(maakLengteLinks("7", u'0', 3), "007");
    // Only the filling happens on the left. Cutting still keeps the first characters, so the
    // result is "123" and not "345".
    EXPECT_EQ(maakLengteLinks("12345", u'0', 3), "123");
}

TEST(StringTool, GetallenAlsTekst) {
    EXPECT_EQ(alsTekst(0), "0");
    EXPECT_EQ(alsTekst(-12345), "-12345");
    EXPECT_EQ(getalAlsTekst(1234567), "1234567");
    // The positive counterpart of this value does not fit in 32 bits, so a conversion that first
    // drops the sign would overflow.
    EXPECT_EQ(alsTekst(std::numeric_limits<qint32>::min()), "-2147483648");
    EXPECT_EQ(longAlsTekst(std::numeric_limits<qint32>::min()), "-2147483648");
    EXPECT_EQ(alsTekst64(std::numeric_limits<qint64>::min()), "-9223372036854775808");
    // Too large for 32 bits, so a narrowing on the way would show.
    EXPECT_EQ(alsTekst64(9000000000LL), "9000000000");
}

TEST(StringTool, IsGeheelGetal) {
    // An empty text holds no character that is not a digit and so passes; a caller that needs a
    // number must test for empty itself.
    EXPECT_TRUE(isGeheelGetal(""));
    EXPECT_TRUE(isGeheelGetal("0123456789"));
    EXPECT_FALSE(isGeheelGetal("-1"));
    EXPECT_FALSE(isGeheelGetal("1 2"));
    EXPECT_FALSE(isGeheelGetal("+1"));
    EXPECT_FALSE(isGeheelGetal(QString::fromUtf16(u"١٢"))); // other digits than 0 to 9
}

TEST(StringTool, MaskeerAanhalingstekens) {
    EXPECT_EQ(maskeerAanhalingstekens("a\"b"), "a\\\"b");
    EXPECT_EQ(maskeerAanhalingstekens("\\"), "\\\\");
    // Both characters get their own backslash, so two characters become four. Escaping the quote
    // first and the backslashes afterwards would double the new backslash too.
    EXPECT_EQ(maskeerAanhalingstekens("\\\""), "\\\\\\\"");
    EXPECT_EQ(maskeerAanhalingstekens(""), "");
}

TEST(StringTool, NaamHoofdletters) {
    // A capital follows a space, hyphen, bracket, full stop or apostrophe, and other letters
    // become small. A first letter directly before an apostrophe stays small, as in "d'Artagnan",
    // provided that something follows the apostrophe.
    const std::pair<QString, QString> gevallen[] = {
        {"JAN DE VRIES", "Jan De Vries"},
        {"ijzerman", "IJzerman"},
        {"IJSBRAND", "IJsbrand"},
        {"van der berg-smit", "Van Der Berg-Smit"},
        {"d'artagnan", "d'Artagnan"},
        {"d'", "D'"}, // the look-ahead does not reach a final apostrophe
        {"d'a", "d'A"},
        {"ij", "IJ"},
        {"a", "A"},
        {"", ""},
        {"jan (piet)", "Jan (Piet)"},
        {"j.h. ijsselstein", "J.H. Ijsselstein"}, // IJ only at the start of the whole text
        {QString::fromUtf16(u"ÉMILE ÖZTÜRK"), QString::fromUtf16(u"Émile Öztürk")},
    };
    for (const auto &[invoer, verwacht] : gevallen)
        EXPECT_EQ(naamHoofdletters(invoer), verwacht) << invoer.toStdString();
}

TEST(StringTool, MaakInitialen) {
    // Each word gives its first letter, in its own case, and a full stop. A hyphen between words
    // replaces that full stop: "Klaas-Bram Tom" gives "K-B.T.". Repeated separators count once,
    // and hyphens at either end disappear.
    const std::pair<QString, QString> gevallen[] = {
        {"Jan Pieter", "J.P."},
        {"Klaas-Bram Tom", "K-B.T."},
        {"jan", "j."},
        {"", ""},
        {"--", ""},
        {"Jan  (Piet)", "J.P."},
        {"-Anna-", "A."},
        {"a.b;c/d,e", "a.b.c.d.e."},
        {QString::fromUtf16(u"Eva\u00A0Maria"), "E.M."},
        {"Jan--Piet", "J-P."},
    };
    for (const auto &[invoer, verwacht] : gevallen)
        EXPECT_EQ(maakInitialen(invoer), verwacht) << invoer.toStdString();
}

TEST(StringTool, ZoekAllePosities) {
    // Positions count from 1, and the search goes on after a whole match, so the overlapping "aa"
    // at position 2 is not reported.
    EXPECT_EQ(zoekAllePosities("aaa", "aa"), QList<qint32>({1}));
    EXPECT_EQ(zoekAllePosities("abcabcab", "ab"), QList<qint32>({1, 4, 7}));
    EXPECT_EQ(zoekAllePosities("abc", ""), QList<qint32>());
    EXPECT_EQ(zoekAllePosities("abc", "x"), QList<qint32>());
    EXPECT_EQ(zoekAllePosities("", "x"), QList<qint32>());
}

TEST(StringTool, KopieerTekst) {
    char16_t doel[8];
    // The filling makes visible which elements a call leaves untouched.
    std::fill(std::begin(doel), std::end(doel), u'#');
    EXPECT_EQ(kopieerTekst(doel, u"ab", 4), doel);
    // A short text is filled with zeros up to the count, and the fifth element stays as it was.
    // The explicit length is needed because the expected text itself contains zeros.
    EXPECT_EQ(std::u16string(doel, 5), std::u16string(u"ab\0\0#", 5));

    std::fill(std::begin(doel), std::end(doel), u'#');
    kopieerTekst(doel, u"abcdef", 4);
    EXPECT_EQ(std::u16string(doel, 5), u"abcd#"); // no terminator

    std::fill(std::begin(doel), std::end(doel), u'#');
    // A count of zero copies the whole text and its terminator, four elements here.
    kopieerTekst(doel, u"abc", 0);
    EXPECT_EQ(std::u16string(doel, 5), std::u16string(u"abc\0#", 5));

    std::fill(std::begin(doel), std::end(doel), u'#');
    // A null source leaves the target alone, while the null QString further down counts as empty
    // and writes a terminator.
    EXPECT_EQ(kopieerTekst(doel, static_cast<const char16_t *>(nullptr), 3), doel);
    EXPECT_EQ(doel[0], u'#');
    EXPECT_EQ(kopieerTekst(nullptr, u"abc", 3), nullptr);

    kopieerTekst(doel, QString("xy"), 3);
    EXPECT_EQ(std::u16string(doel, 4), std::u16string(u"xy\0#", 4));
    kopieerTekst(doel, QString(), 0);
    EXPECT_EQ(doel[0], u'\0');
    EXPECT_EQ(kopieerTekst(nullptr, QString("x"), 0), nullptr);
}

TEST(StringTool, CTekstFuncties) {
    EXPECT_EQ(lengte(nullptr), 0u);
    EXPECT_EQ(lengte(u""), 0u);
    EXPECT_EQ(lengte(u"abc"), 3u);
    // Two bytes for each of three elements; the terminator is not counted.
    EXPECT_EQ(bytelengte(u"abc"), 6u);
    EXPECT_EQ(bytelengte(nullptr), 0u);

    const char16_t *tekst = u"ababc";
    // The attempt at the start matches "ab" and then fails, so the search must resume inside the
    // part already matched.
    EXPECT_EQ(zoek(tekst, u"abc"), tekst + 2);
    EXPECT_EQ(zoek(tekst, u"a"), tekst);
    // The match from offset 2 meets the end of the text before the "d" and must stop there.
    EXPECT_EQ(zoek(tekst, u"abcd"), nullptr);
    EXPECT_EQ(zoek(tekst, u"x"), nullptr);
    EXPECT_EQ(zoek(nullptr, u"a"), nullptr);
    EXPECT_EQ(zoek(tekst, nullptr), nullptr);
}
