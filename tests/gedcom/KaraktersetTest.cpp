// The character-set pass: declared value against the file's encoding, ANSEL conversion, and the
// at-signs that are folded only in a fetched line.
#include "GedcomProef.h"

#include "platform/EKwendelFout.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
QByteArray kop(const char *waarde) {
    return QByteArray("0 HEAD\r\n1 CHAR ") + waarde + "\r\n0 TRLR\r\n";
}
// Works for ASCII input only, since the high byte of each unit is fixed at zero. The character 0
// (0x30) becomes 00 30 in big-endian order and 30 00 in little-endian order, after the matching
// byte order mark.
QByteArray utf16(const QByteArray &ascii, bool bigEndian) {
    QByteArray uit = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (char c : ascii)
        uit += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return uit;
}
const QByteArray bom("\xEF\xBB\xBF");
const QString geweigerdAnsel =
    u"Encoding van het bestand (UTF-8) komt niet overeen met de encoding in tag HEAD.CHAR (ANSEL)."_qs;
} // namespace

TEST(GedcomKarakterset, OpgegevenTegenCodering) {
    // Two ANSEL cases differ only in their last bytes. E2 followed by the letter e is not valid
    // UTF-8, so the file is taken as ANSI and accepted; C3 A9 is a valid UTF-8 pair, so the file
    // counts as UTF-8 and is refused. The E2 literal is split from its e because that letter would
    // otherwise be read as part of the hex escape.
    const struct {
        QByteArray bytes;
        QString fout; // empty: accepted
        bool stopt = true; // the error stops the import
    } gevallen[] = {
        {bom + kop("UTF-8"), {}},
        // Read as the UTF-8 it says it is, the byte that is none replaced: no stop.
        {kop("UTF-8") + "\xE9x", u"Ongeldig UTF-8-teken vervangen op regel 4"_qs, false},
        {kop("ANSEL") + "\xE2"
                        "e",
         {}},               // ANSI
        {kop("ANSEL"), {}}, // 7-bit: read as UTF-8 without BOM, plain ASCII lies inside ANSEL
        {kop("ANSEL") + "\xC3\xA9",
         u"Encoding van het bestand (UTF-8 (geen BOM)) komt niet overeen met de encoding in tag HEAD.CHAR (ANSEL)."_qs},
        {bom + kop("ANSEL"), geweigerdAnsel},
        {utf16(kop("unicode"), false), {}},
        {utf16(kop("UTF-16BE"), true), {}},
        {utf16(kop("UTF-16LE"), true),
         u"Encoding van het bestand (UTF-16 (Big Endian)) komt niet overeen met de encoding in tag HEAD.CHAR (UTF16LE)."_qs},
        {kop("UTF-16"),
         u"Encoding van het bestand (UTF-8 (geen BOM)) komt niet overeen met de encoding in tag HEAD.CHAR (UTF16)."_qs},
        {kop("ASCII"), {}},
        {bom + kop("ASCII"), {}},
        {kop("ASCII") + "\xE9x", {}},
        {kop("IBMPC"),
         u"Kwendel ondersteunt encoding IBMPC niet. De GEDCOM kan niet geïmporteerd worden."_qs},
        {"0 HEAD\r\n2 CHAR UTF-8\r\n", u"Tag HEAD.CHAR ontbreekt."_qs},
        {"0 HEAD\r\n1 CHAR ",
         u"Kwendel ondersteunt encoding  niet. De GEDCOM kan niet geïmporteerd worden."_qs},
    };
    for (const auto &g : gevallen) {
        ClsGedcomProef proef;
        proef.zetBytes(g.bytes);
        proef.voerUit();
        const QStringList fouten = proef.ontvangen.fouten();
        if (g.fout.isEmpty() || !g.stopt) {
            EXPECT_EQ(fouten, g.fout.isEmpty() ? QStringList() : QStringList{g.fout}) << g.bytes.toStdString();
            EXPECT_FALSE(proef.gedcom->afgebroken);
        } else {
            EXPECT_EQ(fouten, QStringList({g.fout, u"Het importeren van de GEDCOM is gestopt op regel 0"_qs}))
                << g.bytes.toStdString();
            EXPECT_TRUE(proef.gedcom->afgebroken);
            EXPECT_FALSE(proef.ontvangen.fases.contains(u"GEDCOM-bestand controleren"_qs));
        }
    }
}

TEST(GedcomKarakterset, BeideKaraktersetsInHetLog) {
    ClsGedcomProef proef;
    proef.zetBytes(bom + kop("UTF-8"));
    proef.voerUit();
    const QStringList gewoon = proef.ontvangen.gewoon();
    EXPECT_TRUE(gewoon.contains(u"Karakterset volgens GEDCOM: UTF-8"_qs));
    EXPECT_TRUE(gewoon.contains(u"Karakterset volgens Kwendel: UTF-8"_qs));
}

TEST(GedcomKarakterset, OntbrekendeCoderingOfTekst) {
    ClsGedcomProef proef;
    QString tekst = u"0 HEAD"_qs;
    // The length 6 covers the whole text, so the -1 given for the coding is the only thing
    // lacking. verwerkKarakterset is called directly here, so the exception reaches the test
    // instead of being turned into notifications.
    proef.gedcom->zetParameters(reinterpret_cast<char16_t *>(tekst.data()), 6, -1, 0);
    // The inner handler checks the text of the exception and throws it again, because EXPECT_THROW
    // must still see it leave the statement.
    EXPECT_THROW(
        try { proef.gedcom->verwerkKarakterset(); } catch (const EKwendelFout &f) {
            EXPECT_EQ(f.bericht(), u"Karakterset ontbreekt."_qs);
            throw;
        },
        EKwendelFout);
    // The buffer still holds text, but the length of 0 decides that the file is empty. Through
    // voerUit the failure arrives as messages.
    proef.gedcom->zetParameters(reinterpret_cast<char16_t *>(tekst.data()), 0, 4, 0);
    proef.voerUit();
    EXPECT_EQ(
        proef.ontvangen.fouten(),
        QStringList({u"Bestand is leeg."_qs, u"Het importeren van de GEDCOM is gestopt op regel 0"_qs}));
}

// Each unit holds one ANSEL byte. ANSEL puts a mark before its letter and Unicode puts a combining
// mark after it, so E2 e becomes é, while E2 x becomes x followed by U+0301. The doubled at-sign
// must come through unchanged, as folding is left to the fetching of a line.
TEST(GedcomKarakterset, AnselEenheden) {
    ClsGedcomProef proef;
    QString tekst;
    for (char16_t c :
         {char16_t(0xE2), u'e',           char16_t(0xE8), u'o', char16_t(0xE9), u'c', char16_t(0xE2), u'x',
          char16_t(0xC8), char16_t(0xA5), char16_t(0xF0), u'C', char16_t(0xE8), u'Y', u'@',           u'@',
          char16_t(0xB1), char16_t(0xE1), u'\n',          u'a', char16_t(0xE2)})
        tekst += QChar(c);
    proef.zetTekst(tekst, 2);
    proef.gedcom->anselNaarAnsi();
    // lengte has to be read after the conversion, which shortens the text: five marks merge with
    // their letters, so 21 units become 16.
    const QString uit = QString::fromUtf16(proef.gedcom->tekst, proef.gedcom->lengte);
    // No letter is lost: a mark without precomposed letter follows its letter, one before a line
    // break or at the end stays alone.
    EXPECT_EQ(uit, u"éö\u010Dx\u0301€ÆÇŸ@@\u0142\u0300\na\u0301"_qs);
}

TEST(GedcomKarakterset, ApenstaartenGevouwenInDeOpgehaaldeRegel) {
    const struct {
        QString in, uit;
    } gevallen[] = {{u"@@"_qs, u"@"_qs},  {u"@@@"_qs, u"@@"_qs}, {u"@@@@"_qs, u"@@"_qs},
                    {u"a@"_qs, u"a@"_qs}, {u"@"_qs, u"@"_qs},    {u"x@@y@"_qs, u"x@y@"_qs},
                    {u"a@b@@c@@@d"_qs, u"a@b@c@@d"_qs}, {u"@x@@"_qs, u"@x@"_qs}};
    // Pairs are folded from left to right and a result is not folded again: four at-signs become
    // two, not one. With three, the first two become one and the odd one stays.
    for (const auto &g : gevallen) {
        QString w = g.in;
        ClsGedcom::vouwApenstaarten(w);
        EXPECT_EQ(w, g.uit) << g.in.toStdString();
    }
    ClsGedcomProef proef;
    // The fourth and fifth lines show why folding must wait until the CONC line is joined. The
    // parts a@ and @b hold no pair of their own, but together they form a@@b, which folds to a@b.
    proef.zetTekst(u"0 HEAD\n1 CHAR UTF-8\n1 NOTE @@home\n1 NOTE a@\n2 CONC @b\n0 TRLR"_qs);
    proef.controleer();
    auto &g = *proef.gedcom;
    // The index counts from zero, so 2 skips HEAD and CHAR and the next fetch gives the first
    // NOTE. controleer has to run before this, as it prepares the lines that are fetched.
    g.volgendeRegelIndex = 2;
    ASSERT_TRUE(g.volgendeRegel());
    // A value that starts with a doubled at-sign is text and must not be taken for a pointer, even
    // though it begins like one.
    EXPECT_TRUE(g.huidigeRegel.pointer.isEmpty());
    EXPECT_EQ(g.huidigeRegel.waarde, u"@home"_qs);
    ASSERT_TRUE(g.volgendeRegel());
    EXPECT_EQ(g.huidigeRegel.waarde, u"a@b"_qs);
}
