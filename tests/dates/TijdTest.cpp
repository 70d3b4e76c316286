// The packed time of day: the word, reading, styles, order and elapsed time.
#include "dates/ClsTijd.h"

#include "DatumHulp.h"

#include <gtest/gtest.h>

namespace {
// The word starts out non-zero, so a refused text must really reset it to 0; a reader that left
// the old value alone would fail the cases that expect 0.
ClsTijd gelezen(const char16_t *tekst) {
    ClsTijd t = ClsTijd::vanWaarde(0x12345);
    t.leesTekst(QStringView(tekst));
    return t;
}
} // namespace

TEST(Tijd, Woord) {
    // The parts sit at fixed shifts: 14 << 22 is 0x03800000, 5 << 16 is 0x00050000, 9 << 10 is
    // 0x00002400 and 7 stays in the low ten bits. Hours are the highest part.
    EXPECT_EQ(tijd(14, 5, 9, 7).waarde(), 0x03852407u);
    ClsTijd t = ClsTijd::vanWaarde(0xF8000000u | 0x03852407u);
    t.zetMinuten(6);
    EXPECT_EQ(t.waarde(), 0xF8000000u | 0x03862407u); // bits 27-31 stay as they were
    EXPECT_EQ(t.uren(), 14);
}

TEST(Tijd, LeesTekst) {
    // Word 0 stands for a refused text, so midnight cannot be 0 and becomes 1, one hundredth past.
    // 24:00 also gives 1, but 24:30 is refused. One separator must serve for the whole text, an
    // empty part counts as 0 as long as some part has digits, and "-1" is therefore an empty hour
    // and minute 1.
    struct {
        const char16_t *tekst;
        quint32 woord;
    } gevallen[] = {
        {u"12:30", tijd(12, 30, 0, 0).waarde()},
        {u"12.30", tijd(12, 30, 0, 0).waarde()},
        {u"12-30", tijd(12, 30, 0, 0).waarde()},
        {u"12 30", tijd(12, 30, 0, 0).waarde()},
        {u"9", tijd(9, 0, 0, 0).waarde()},
        {u"12:30:15:50", tijd(12, 30, 15, 50).waarde()},
        {u":30", tijd(0, 30, 0, 0).waarde()},
        {u"12:", tijd(12, 0, 0, 0).waarde()},
        {u"23:59:59:99", tijd(23, 59, 59, 99).waarde()},
        {u"0", 1},
        {u"00:00", 1},
        {u"0:0:0:0", 1},
        {u"24", 1},
        {u"24:00", 1},
        {u"1230", 0},
        {u"12:30:15:50:00", 0},
        {u"12:3a", 0},
        {u"12:30 ", 0},
        {u"12:30.15", 0},
        {u":", 0},
        {u"::", 0},
        {u"", 0},
        {u"24:30", 0},
        {u"23:60", 0},
        {u"12:30:60", 0},
        {u"12:30:15:100", 0},
        {u"99999999999:00", 0},
        {u"-1", tijd(0, 1, 0, 0).waarde()},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(gelezen(g.tekst).waarde(), g.woord) << QString::fromUtf16(g.tekst).toStdString();
}

TEST(Tijd, Stijlen) {
    const ClsTijd t = tijd(14, 5, 9, 7);
    // Styles 0 to 3 each add a part, style 4 joins hours and minutes without a separator, and any
    // other number tried here gives an empty text.
    const char *verwacht[] = {"14", "14:05", "14:05:09", "14:05:09:07", "1405", "", ""};
    for (int stijl = 0; stijl <= 5; ++stijl)
        EXPECT_EQ(t.alsTekst(stijl), QString::fromLatin1(verwacht[stijl])) << stijl;
    EXPECT_EQ(t.alsTekst(-1), QString());
    EXPECT_EQ(ClsTijd::vanWaarde(1).alsTekst(3), QStringLiteral("00:00:00:01"));
    EXPECT_EQ(ClsTijd().alsTekst(3), QString());
    EXPECT_EQ(tijd(9, 0, 0, 0).alsTekst(3), QStringLiteral("09:00:00:00"));
    // Printing does not limit a part to its range: all ten low bits set come out as 1023, wider
    // than two digits.
    EXPECT_EQ(ClsTijd::vanWaarde(0x3FFu).alsTekst(3), QStringLiteral("00:00:00:1023"));
}

TEST(Tijd, Vergelijk) {
    // A higher part outweighs everything below it: one hour more wins although minutes, seconds
    // and hundredths are all lower.
    EXPECT_EQ(tijd(10, 0, 0, 0).vergelijk(tijd(9, 59, 59, 99)), 1);
    EXPECT_EQ(tijd(9, 59, 59, 99).vergelijk(tijd(10, 0, 0, 0)), -1);
    EXPECT_EQ(tijd(9, 59, 59, 98).vergelijk(tijd(9, 59, 59, 99)), -1);
    EXPECT_EQ(tijd(12, 30, 0, 0).vergelijk(tijd(12, 30, 0, 0)), 0);
}

TEST(Tijd, VerstrekenTijd) {
    // Half a second to midnight and a tenth after it: sixty hundredths.
    EXPECT_EQ(tijd(23, 59, 59, 50).verstrekenTijdTot(tijd(0, 0, 0, 10)), tijd(0, 0, 0, 60));
    EXPECT_EQ(tijd(10, 20, 30, 40).verstrekenTijdTot(tijd(12, 25, 35, 45)), tijd(2, 5, 5, 5));
    EXPECT_EQ(tijd(10, 59, 59, 99).verstrekenTijdTot(tijd(11, 0, 0, 0)), tijd(0, 0, 0, 1));
    // An end that lies before the start is taken to be on the next day, so 8:00 to 7:00 is 23
    // hours and not a negative time.
    EXPECT_EQ(tijd(8, 0, 0, 0).verstrekenTijdTot(tijd(7, 0, 0, 0)), tijd(23, 0, 0, 0));
    const ClsTijd nu = ClsTijd::nu();
    EXPECT_LE(nu.uren(), 23);
    // Hours end at bit 26, so a time taken from the clock must leave bits 27 to 31 empty.
    EXPECT_EQ(nu.waarde() >> 27, 0u);
}
