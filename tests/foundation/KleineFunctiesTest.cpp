// Small text and value functions: escapes, attribute values, numbers, colours, media, sizes.
#include "foundation/KleineFuncties.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

TEST(KleineFuncties, AlsHtmlAttribuutTekst) {
    // The line feed becomes a break whose own brackets are escaped too, and the carriage return
    // disappears, so a pair of them gives one break.
    EXPECT_EQ(alsHtmlAttribuutTekst("a<b & \"c\"\n\r"), "a&#60;b &#38; &#34;c&#34;&#60;br/&#62;");
    // Being outside ASCII is no reason for an escape: © is replaced by its number, é stays as it
    // is.
    EXPECT_EQ(alsHtmlAttribuutTekst(QString::fromUtf16(u"© é>")), QString::fromUtf16(u"&#169; é&#62;"));
    EXPECT_EQ(alsHtmlAttribuutTekst(""), "");
}

TEST(KleineFuncties, TekenAlsHtml) {
    // The ampersand passes unchanged, unlike in the attribute text above, so entities already in
    // the text keep working. The carriage return gives nothing.
    const std::pair<char16_t, QString> gevallen[] = {
        {u'\n', "<br />"}, {u'\r', ""},    {u'"', "&quot;"}, {u'\'', "&rsquo;"},
        {u'<', "&lt;"},    {u'>', "&gt;"}, {u'~', "&#126;"}, {0x00B1, "&plusmn;"},
        {0x00AE, "&reg;"}, {u'&', "&"},    {u'a', "a"},      {0x00E9, QString::fromUtf16(u"é")},
    };
    for (const auto &[teken, verwacht] : gevallen)
        EXPECT_EQ(tekenAlsHtml(QChar(teken)), verwacht) << int(teken);
    // Each result is a text of its own, not a buffer that the next call overwrites.
    const QString eerste = tekenAlsHtml(u'x');
    // If both calls shared one buffer, the first result would now read "y".
    tekenAlsHtml(u'y');
    EXPECT_EQ(eerste, "x");
}

TEST(KleineFuncties, AlleenLettersEnCijfers) {
    // An accented letter is dropped, not turned into its plain form: Vriés becomes Vris.
    EXPECT_EQ(alleenLettersEnCijfers(QString::fromUtf16(u"Jan-Piet de Vriés 1900!")), "JanPietdeVris1900");
    EXPECT_EQ(alleenLettersEnCijfers(""), "");
}

TEST(KleineFuncties, WaardeVanAttribuut) {
    // The three attributes show the three ways a value can end: at the closing quote, with spaces
    // allowed before it, at a space when there is no quote, and at the end of the text.
    const QString tekst = "link file=\"/home/jan/mijn stamboom.kwst\" person=12 x=\"open";
    EXPECT_EQ(waardeVanAttribuut(tekst, "person"), "12");
    EXPECT_EQ(waardeVanAttribuut(tekst, "file"), "/home/jan/mijn stamboom.kwst");
    EXPECT_EQ(waardeVanAttribuut(tekst, "x"), "open"); // no closing quote: to the end
    EXPECT_EQ(waardeVanAttribuut(tekst, "report"), "");
    EXPECT_EQ(waardeVanAttribuut("person 12", "person"), "");
    EXPECT_EQ(waardeVanAttribuut("person=", "person"), "");
    // A quote also ends a value that did not begin with one. A name without '=' after it, as two
    // lines up, is not an attribute.
    EXPECT_EQ(waardeVanAttribuut("a=1\"b", "a"), "1");
    EXPECT_EQ(waardeVanAttribuut("Person=1 person=2", "person"), "2"); // case-sensitive
}

TEST(KleineFuncties, AlsTekstMetOpvullingEnKleur) {
    // The width is a minimum: short numbers are filled on the left, and 123 in width 2 is not cut
    // off.
    EXPECT_EQ(alsTekstMetOpvulling(7, '0', 2), "07");
    EXPECT_EQ(alsTekstMetOpvulling(123, '0', 2), "123");
    EXPECT_EQ(alsTekstMetOpvulling(5, ' ', 3), "  5");
    EXPECT_EQ(alsTekstMetOpvulling(0, '0', 0), "0");
    EXPECT_EQ(kleurAlsHtml(0x001000FF), "#FF0010"); // red 255, green 0, blue 16
    // Red is the lowest byte of the number but comes first in the text, so the three bytes appear
    // in reverse order.
    EXPECT_EQ(kleurAlsHtml(0x00ABCDEF), "#EFCDAB");
    EXPECT_EQ(kleurAlsHtml(0), "#000000");
}

TEST(KleineFuncties, AlsAnsi) {
    // The euro sign becomes the single byte 0x80, as in Windows-1252, and a character without a
    // place in that set becomes a question mark.
    EXPECT_EQ(alsAnsi(QString::fromUtf16(u"é€Ω")), QByteArray("\xE9\x80?"));
}

TEST(KleineFuncties, MediasoortVanExtensie) {
    // The dot belongs to the extension, so "jpg" is not recognised, and case makes no difference.
    // Whatever is not listed, the empty text included, falls under kMediaOverig.
    const std::pair<const char *, qint32> gevallen[] = {
        {".JPEG", kMediaAfbeelding}, {".jpg", kMediaAfbeelding}, {".Png", kMediaAfbeelding},
        {".tif", kMediaAfbeelding},  {".bmp", kMediaAfbeelding}, {".gif", kMediaAfbeelding},
        {".avi", kMediaVideo},       {".MPE", kMediaVideo},      {".wav", kMediaGeluid},
        {".mpg", kMediaOverig},      {"", kMediaOverig},         {"jpg", kMediaOverig},
    };
    for (const auto &[extensie, soort] : gevallen)
        EXPECT_EQ(mediasoortVanExtensie(extensie), soort) << extensie;
}

TEST(KleineFuncties, SchaalBinnenKader) {
    // Both sides shrink by the same factor, the one that the tightest side needs: 400 x 300 in 200
    // x 200 becomes 200 x 150. A picture that already fits is never enlarged. An unknown width of
    // -1 gets the whole frame.
    const struct {
        qint32 w, h, maxW, maxH, uitW, uitH;
    } gevallen[] = {
        {400, 300, 200, 200, 200, 150},
        {300, 400, 200, 200, 150, 200},
        {-1, 50, 200, 100, 200, 100},
        {100, 50, 200, 100, 100, 50},
        {200, 100, 200, 100, 200, 100},
        {1000, 10, 100, 100, 100, 1},
        // A size of zero never divides: no crash, a size inside the frame.
        {500, 0, 100, 100, 100, 0},
        {0, 500, 100, 100, 0, 100},
        {500, 400, 0, 0, 0, 0},
        {500, 400, 0, 100, 0, 0},
    };
    for (const auto &g : gevallen) {
        // The outputs start at -7, which no case expects, so an output that was never written is
        // noticed.
        qint32 w = -7, h = -7;
        schaalBinnenKader(g.w, g.h, g.maxW, g.maxH, w, h);
        EXPECT_EQ(w, g.uitW) << g.w << "x" << g.h << " in " << g.maxW << "x" << g.maxH;
        EXPECT_EQ(h, g.uitH) << g.w << "x" << g.h << " in " << g.maxW << "x" << g.maxH;
    }
}

TEST(KleineFuncties, PuntInRechthoek) {
    // Made from two corner points, a QRect includes both of them, so x runs from 10 through 30 and
    // y from 20 through 40; one step outside is already a miss.
    const QRect r(QPoint(10, 20), QPoint(30, 40));
    EXPECT_TRUE(puntInRechthoek({10, 20}, r));
    EXPECT_TRUE(puntInRechthoek({30, 40}, r));
    EXPECT_TRUE(puntInRechthoek({20, 30}, r));
    EXPECT_FALSE(puntInRechthoek({9, 30}, r));
    EXPECT_FALSE(puntInRechthoek({31, 30}, r));
    EXPECT_FALSE(puntInRechthoek({20, 41}, r));
}

TEST(KleineFuncties, NieuwVolgnummer) {
    const quint32 a = nieuwVolgnummer();
    const quint32 b = nieuwVolgnummer();
    // This exact step holds only because nobody else asks for a number between the two calls; the
    // threads start later.
    EXPECT_EQ(b, a + 1);
    EXPECT_GT(a, 1600000000u); // starts from the clock

    // Never twice the same number, also when threads ask at once.
    std::vector<std::vector<quint32>> per(4);
    std::vector<std::thread> threads;
    // Each thread writes to a list of its own, so the lists need no lock and the shared counter is
    // the only thing under test. The outer vector must not change size while they run.
    for (auto &lijst : per)
        threads.emplace_back([&lijst] {
            for (int k = 0; k < 5000; ++k)
                lijst.push_back(nieuwVolgnummer());
        });
    for (auto &t : threads)
        t.join();
    std::set<quint32> alle;
    for (const auto &lijst : per)
        alle.insert(lijst.begin(), lijst.end());
    // A set keeps equal numbers once, so a single duplicate among the 4 times 5,000 would make it
    // smaller than 20,000.
    EXPECT_EQ(alle.size(), 20000u);
}

TEST(KleineFuncties, AlsGeheelGetalIsStreng) {
    // Leading spaces, a sign and leading zeros are accepted, and 007 is decimal. Both limits of 32
    // bits are still valid.
    const std::pair<const char *, qint32> goed[] = {
        {"0", 0},
        {"35", 35},
        {"-35", -35},
        {"+7", 7},
        {"  12", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto &[tekst, waarde] : goed)
        EXPECT_EQ(alsGeheelGetal(tekst), waarde) << tekst;
    // A space behind the number is refused here, unlike in nsGetalconversie. The first value past
    // either limit is refused as well, not clamped.
    for (const char *tekst : {"35x0", "", " ", "-", "+", "12 ", "1.5", "3,5", "0x1F", "--1", "2147483648",
                              "-2147483649", "99999999999999999999"}) {
        try {
            alsGeheelGetal(tekst, eFoutsoort::Beschadigd);
            ADD_FAILURE() << tekst;
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), QString("'%1' is geen geldige integerwaarde").arg(tekst));
            // The kind of error passed by the caller must travel along in the exception, so that a
            // handler can tell a damaged file from other trouble.
            EXPECT_EQ(fout.soort(), eFoutsoort::Beschadigd);
        }
    }
    // Digits of other scripts are no decimal digits here.
    EXPECT_THROW(alsGeheelGetal(QString::fromUtf16(u"\u0663\u0665")), EKwendelFout);
}
