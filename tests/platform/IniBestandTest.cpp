// The ini engine: reading with defaults, writing in place, encodings and failed writes.
#include "platform/ClsIniBestand.h"
#include "platform/EKwendelFout.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Checks ClsIniBestand mostly at byte level: a test lays down a file or starts without one, reads
// and writes through an object, and compares the outcome with the exact bytes expected. Changes
// stay in memory until bijwerken puts them on disk; alsBytes shows the bytes without that step.
// Where a second object is opened on the same path, it proves what a later reader finds.
QByteArray inhoud(const QString &pad) {
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The ASSERT ends only this helper: the failure is recorded, but the calling test goes on with
// whatever is on disk.
void zet(const QString &pad, const QByteArray &bytes) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
}

// A file as a user might have edited it by hand.
const QByteArray kHandwerk = "; Kwendel\r\n"
                             "[main]\r\n"
                             "  language = English  \r\n"
                             "PACKFACTOR=0x1F\r\n"
                             "PackMinimum=abc\r\n"
                             "Onbekend=blijft\r\n"
                             "\r\n"
                             "[Path]\r\n"
                             "; map voor import\r\n"
                             "GedcomImport=D:\\Gen\r\n"
                             "[main]\r\n"
                             "Language=Tweede\r\n";

class IniBestand : public ::testing::Test {
protected:
    void TearDown() override { ClsIniBestand::zetSchrijver({}); }
    TijdelijkeMap map;
};
} // namespace

TEST_F(IniBestand, NieuwBestandInSchrijfvolgorde) {
    const QString pad = map.pad("nieuw.ini");
    ClsIniBestand ini(pad);
    EXPECT_FALSE(ini.bestond());
    ini.schrijfGetal("Main", "PackFactor", -12);
    ini.schrijfWaarheid("Main", "BigFont", true);
    ini.schrijfTekst("GEDCOM import", "Tekst", QString::fromUtf8("Zeeuwse \"ë\" €"));
    ini.schrijfWaarheid("Main", "NotAutoComplete", false);
    ini.bijwerken();
    // NotAutoComplete was written after the GEDCOM section had been started, yet it stands under
    // [Main]: a key joins its existing section, and only new sections go to the end. A new file is
    // UTF-8 without a byte order mark, with CRLF line ends.
    EXPECT_EQ(inhoud(pad), QByteArray("[Main]\r\nPackFactor=-12\r\nBigFont=1\r\nNotAutoComplete=0\r\n"
                                      "[GEDCOM import]\r\nTekst=Zeeuwse \"\xC3\xAB\" \xE2\x82\xAC\r\n"));

    ClsIniBestand terug(pad);
    EXPECT_TRUE(terug.bestond());
    EXPECT_EQ(terug.leesGetal("main", "packfactor", 0), -12);
    EXPECT_TRUE(terug.leesWaarheid("MAIN", "BigFont", false));
    EXPECT_EQ(terug.leesTekst("gedcom IMPORT", "tekst", ""), QString::fromUtf8("Zeeuwse \"ë\" €"));
}

TEST_F(IniBestand, HandwerkLezen) {
    const QString pad = map.pad("hand.ini");
    zet(pad, kHandwerk);
    ClsIniBestand ini(pad);
    EXPECT_EQ(ini.leesTekst("Main", "Language", "Nederlands"), "English"); // first section counts
    // Hexadecimal text counts as a number: 0x1F is 16 + 15 = 31. PackMinimum holds "abc", which is
    // no number, so the next line gets its default of 10.
    EXPECT_EQ(ini.leesGetal("Main", "PackFactor", 10), 31);
    EXPECT_EQ(ini.leesGetal("Main", "PackMinimum", 10), 10);
    EXPECT_EQ(ini.leesTekst("Main", "Ontbreekt", "standaard"), "standaard");
    EXPECT_EQ(ini.leesTekst("Path", "GedcomImport", ""), "D:\\Gen");
    EXPECT_EQ(ini.leesTekst("Ontbreekt", "GedcomImport", "x"), "x");
    EXPECT_EQ(ini.leesTekst("Main", "; Kwendel", "geen"), "geen");
}

TEST_F(IniBestand, SchrijvenLaatDeRestStaan) {
    const QString pad = map.pad("hand.ini");
    zet(pad, kHandwerk);
    ClsIniBestand ini(pad);
    ini.schrijfTekst("MAIN", "Language", "English"); // unchanged value: the line stays as it is
    ini.schrijfGetal("Main", "PackMinimum", 7);      // changed: in place
    ini.schrijfGetal("Main", "Nieuw", 1);            // new: after the last line of the section
    ini.schrijfTekst("Path", "FileNew", "/home/x");  // new, in a section with a comment
    ini.schrijfTekst("Tree", "Reference", "3");      // new section at the end
    // The new key of [main] goes after Onbekend, before the empty line, so the blank that parts
    // the sections stays where it was. The second [main] is not touched.
    ini.bijwerken();
    EXPECT_EQ(inhoud(pad), QByteArray("; Kwendel\r\n"
                                      "[main]\r\n"
                                      "  language = English  \r\n"
                                      "PACKFACTOR=0x1F\r\n"
                                      "PackMinimum=7\r\n"
                                      "Onbekend=blijft\r\n"
                                      "Nieuw=1\r\n"
                                      "\r\n"
                                      "[Path]\r\n"
                                      "; map voor import\r\n"
                                      "GedcomImport=D:\\Gen\r\n"
                                      "FileNew=/home/x\r\n"
                                      "[main]\r\n"
                                      "Language=Tweede\r\n"
                                      "[Tree]\r\n"
                                      "Reference=3\r\n"));
}

TEST_F(IniBestand, GetallenEnWaarheden) {
    struct Geval {
        const char *waarde;
        qint32 getal;
        bool waarheid;
    };
    // Hexadecimal may fill 32 bits and is read as two's complement: 0xFF000008 is 4278190088, and
    // less 4294967296 that gives -16777208. Decimal has to fit the signed range, so 2147483648 is
    // refused, and so is 0x100000000, which needs 33 bits. Half-numeric text such as "12abc" is
    // refused whole, not read up to the first bad character.
    const Geval gevallen[] = {
        {"0x1F", 31, true},
        {"0X1f", 31, true},
        {"-5", -5, true},
        {"+7", 7, true},
        {"0", 0, false},
        {"2", 2, true},
        {"0xFF000008", -16777208, true},
        {"-2147483648", INT32_MIN, true},
        {"abc", 99, true},
        {"", 99, true},
        {"12abc", 99, true},
        {"1.5", 99, true},
        {"0x", 99, true},
        {"0x1G", 99, true},
        {"2147483648", 99, true},
        {"0x100000000", 99, true},
        {"- 3", 99, true},
    };
    QByteArray tekst = "[S]\n";
    // The row number becomes the key, so the first row is k0 and "abc" is k8. Inserting a row
    // before that one shifts the key used at the end of the test.
    for (std::size_t i = 0; i < std::size(gevallen); ++i)
        tekst += "k" + QByteArray::number(qulonglong(i)) + "=" + gevallen[i].waarde + "\n";
    const QString pad = map.pad("getallen.ini");
    zet(pad, tekst);
    ClsIniBestand ini(pad);
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        const QString sleutel = "k" + QString::number(i);
        // No valid row has the value 99, so 99 can only mean that the default was returned. For
        // the same reason the truth value below defaults to true: only a real zero can turn it
        // into false.
        EXPECT_EQ(ini.leesGetal("S", sleutel, 99), gevallen[i].getal) << gevallen[i].waarde;
        EXPECT_EQ(ini.leesWaarheid("S", sleutel, true), gevallen[i].waarheid) << gevallen[i].waarde;
    }
    EXPECT_FALSE(ini.leesWaarheid("S", "k8", false)); // not a number: the default
}

TEST_F(IniBestand, TekstenTotTweeduizendZevenenveertigTekens) {
    const QString pad = map.pad("lang.ini");
    zet(pad, "[S]\nLang=" + QByteArray(3000, 'a') + "\nLeeg=\n");
    ClsIniBestand ini(pad);
    // Of the 3000 characters the first 2047 are returned. An empty value is still a value: Leeg
    // gives "" and not the default, which is for keys that are absent.
    EXPECT_EQ(ini.leesTekst("S", "Lang", ""), QString(2047, u'a'));
    EXPECT_EQ(ini.leesTekst("S", "Leeg", "Verdana"), "");
}

TEST_F(IniBestand, RegeleindenBlijvenBijEenWaarde) {
    const QString pad = map.pad("regels.ini");
    ClsIniBestand ini(pad);
    // A line break inside a value would end its line, and the rest would be read back as a section
    // and a key of their own. Each CR and each LF therefore becomes one space: "\r\n" gives two,
    // the single "\n" gives one.
    ini.schrijfTekst("S", "Caption1", "Jan\r\n[Alias]\nKwendel1=/tmp");
    ini.bijwerken();
    ClsIniBestand terug(pad);
    EXPECT_EQ(terug.leesTekst("S", "Caption1", ""), "Jan  [Alias] Kwendel1=/tmp");
    EXPECT_FALSE(terug.bestaatSectie("Alias"));
}

TEST_F(IniBestand, SectieWissen) {
    const QString pad = map.pad("wis.ini");
    zet(pad, "[Preferences]\nA=1\n[DefaultAnswer]\n1=6\n2=7\n[Other]\nB=2\n[defaultanswer]\n3=6\n");
    ClsIniBestand ini(pad);
    // Both sections of this name go, although they are spelled differently and another section
    // stands between them. Reading uses only the first one, so a second left behind would come
    // into view after the wipe.
    ini.wisSectie("DEFAULTANSWER");
    ini.bijwerken();
    EXPECT_EQ(inhoud(pad), QByteArray("[Preferences]\nA=1\n[Other]\nB=2\n")); // LF files stay LF
}

TEST_F(IniBestand, ZonderWijzigingGeenBestand) {
    const QString pad = map.pad("niets.ini");
    ClsIniBestand ini(pad);
    EXPECT_EQ(ini.leesGetal("S", "K", 4), 4);
    // Reading a default does not store it, so there is nothing to write and no file is made.
    ini.bijwerken();
    EXPECT_FALSE(QFile::exists(pad));
}

TEST_F(IniBestand, CoderingBlijft) {
    struct Geval {
        QByteArray bytes;
        ClsIniBestand::eCodering codering;
    };
    // The same text in five encodings: é is the single byte E9 in Ansi, C3 A9 in UTF-8 and E9 with
    // a zero byte in UTF-16. The UTF-16 rows give their length because a QByteArray made from a
    // bare literal stops at the first zero byte: 13 characters of 2 bytes and a mark of 2 make 28.
    const Geval gevallen[] = {
        {QByteArray("[S]\r\nK=caf\xE9\r\n"), ClsIniBestand::Ansi},
        {QByteArray("\xEF\xBB\xBF[S]\r\nK=caf\xC3\xA9\r\n"), ClsIniBestand::Utf8MetBom},
        {QByteArray("[S]\r\nK=caf\xC3\xA9\r\n"), ClsIniBestand::Utf8},
        {QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0c\0a\0f\0\xE9\0\r\0\n\0", 28), ClsIniBestand::Utf16Le},
        {QByteArray("\xFE\xFF\0[\0S\0]\0\r\0\n\0K\0=\0c\0a\0f\0\xE9\0\r\0\n", 28), ClsIniBestand::Utf16Be},
    };
    for (const Geval &g : gevallen) {
        const QString pad = map.pad("codering.ini");
        zet(pad, g.bytes);
        ClsIniBestand ini(pad);
        EXPECT_EQ(ini.codering(), g.codering);
        EXPECT_EQ(ini.leesTekst("S", "K", ""), QString::fromUtf8("café"));
        ini.schrijfTekst("S", "K", QString::fromUtf8("café"));
        ini.bijwerken();
        // The file has to come back byte for byte, with its mark if it had one and without one if
        // it had none.
        EXPECT_EQ(inhoud(pad), g.bytes) << int(g.codering);
    }
}

TEST_F(IniBestand, AnsiDatHetNietKanWordtUtf8) {
    const QString pad = map.pad("ansi.ini");
    zet(pad, "[S]\r\nK=caf\xE9\r\n");
    ClsIniBestand ini(pad);
    // The euro sign still fits the Ansi code page, as byte 80, so the file keeps its encoding.
    // Omega has no place there, and that write turns the whole file into UTF-8; the é that stood
    // in it as E9 has to be converted along with it.
    ini.schrijfTekst("S", "Euro", QString::fromUtf8("€"));
    ini.bijwerken();
    EXPECT_EQ(inhoud(pad), QByteArray("[S]\r\nK=caf\xE9\r\nEuro=\x80\r\n"));
    ini.schrijfTekst("S", "Omega", QString::fromUtf8("Ω"));
    ini.bijwerken();
    EXPECT_EQ(ini.codering(), ClsIniBestand::Utf8);
    ClsIniBestand terug(pad);
    EXPECT_EQ(terug.leesTekst("S", "K", ""), QString::fromUtf8("café"));
    EXPECT_EQ(terug.leesTekst("S", "Euro", ""), QString::fromUtf8("€"));
    EXPECT_EQ(terug.leesTekst("S", "Omega", ""), QString::fromUtf8("Ω"));
}

TEST_F(IniBestand, Utf32LeestAlsLeeg) {
    const QString pad = map.pad("utf32.ini");
    // The UTF-32 mark FF FE 00 00 begins with the two bytes of the UTF-16 one, so a check of two
    // bytes alone would take this file for UTF-16. It counts as a file that was not there.
    zet(pad, QByteArray("\xFF\xFE\0\0[\0\0\0", 8));
    ClsIniBestand ini(pad);
    EXPECT_FALSE(ini.bestond());
    EXPECT_FALSE(ini.bestaatSectie("S"));
}

TEST_F(IniBestand, MislukteSchrijfactieMeldtBestandsnaam) {
    // The folder "geen map" is never made, so the write has to fail. The error carries the full
    // path, by which a user can find the file.
    const QString pad = map.pad("geen map/x.ini");
    ClsIniBestand ini(pad);
    ini.schrijfGetal("S", "K", 1);
    try {
        ini.bijwerken();
        FAIL() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Unable to write to " + pad);
        EXPECT_EQ(fout.soort(), eFoutsoort::InvoerUitvoer);
    }
}

TEST_F(IniBestand, MislukteSchrijfactieLaatOudBestandHeel) {
    const QString pad = map.pad("oud.ini");
    zet(pad, "[S]\r\nK=oud\r\n");
    // This writer refuses every write without touching the disk. The false it returns must come
    // out of bijwerken as an exception, and the old contents must still be there.
    ClsIniBestand::zetSchrijver([](const QString &, const QByteArray &) { return false; });
    ClsIniBestand ini(pad);
    ini.schrijfTekst("S", "K", "nieuw");
    EXPECT_THROW(ini.bijwerken(), EKwendelFout);
    EXPECT_EQ(inhoud(pad), QByteArray("[S]\r\nK=oud\r\n"));
}

TEST_F(IniBestand, VervangenLaatGeenTijdelijkeBestandenAchter) {
    const QString pad = map.pad("vervang.ini");
    zet(pad, "[S]\r\nK=oud\r\n");
    ClsIniBestand ini(pad);
    // Emptying works on the contents in memory, so the file holds only [T] after the write. The
    // folder listing then shows that replacing the file left no second one beside it.
    ini.leegmaken();
    ini.schrijfTekst("T", "K", "nieuw");
    ini.bijwerken();
    EXPECT_EQ(inhoud(pad), QByteArray("[T]\r\nK=nieuw\r\n"));
    EXPECT_EQ(QDir(map.pad()).entryList(QDir::Files), QStringList{"vervang.ini"});
}

// A file of 200,000 sections: names are found by their first occurrence, without regard to case,
// after reading, after adding to it and after erasing a section.
TEST_F(IniBestand, TweehonderdduizendSecties) {
    const QString pad = map.pad("groot.ini");
    {
        ClsIniBestand ini(pad);
        for (int i = 0; i < 200000; ++i)
            ini.schrijfGetal(QStringLiteral("Sectie%1").arg(i), QStringLiteral("Waarde"), i);
        ini.bijwerken();
    }
    // The added section repeats Sectie7 in capitals. Lookups must keep to the first one: 7 and not
    // -1, and the key Nieuw, which only the second has, is not found.
    zet(pad, inhoud(pad) + "[SECTIE7]\r\nWaarde=-1\r\nNieuw=1\r\n");
    ClsIniBestand ini(pad);
    EXPECT_EQ(ini.leesGetal("sectie7", "WAARDE", 0), 7);
    EXPECT_FALSE(ini.bestaatSleutel("Sectie7", "Nieuw"));
    EXPECT_EQ(ini.leesGetal("Sectie199999", "Waarde", 0), 199999);
    ini.schrijfGetal("sectie199999", "Erbij", 5);
    ini.wisSectie("Sectie7");
    EXPECT_EQ(ini.leesGetal("Sectie7", "Waarde", 0), 0);
    // Sectie8 stood right behind the erased section, so a lookup that still used the old positions
    // would miss it here.
    EXPECT_EQ(ini.leesGetal("Sectie8", "Waarde", 0), 8);
    ini.bijwerken();
    const QByteArray bytes = inhoud(pad);
    // The file can end with Sectie199999 only because the wipe also took the [SECTIE7] that had
    // been added behind it.
    EXPECT_TRUE(bytes.endsWith("[Sectie199999]\r\nWaarde=199999\r\nErbij=5\r\n"));
    EXPECT_FALSE(bytes.contains("[SECTIE7]"));
}

// Keys written section after section, back to an earlier one in another case, and to a name that
// stands twice in the file: each lands in the first section of its name, none is made twice, and a
// section wiped after a write is made anew.
TEST_F(IniBestand, SchrijvenVindtDeEersteSectieVanDeNaam) {
    const QString pad = map.pad("secties.ini");
    zet(pad, kHandwerk);
    ClsIniBestand ini(pad);
    ini.schrijfTekst("Nieuw", "A", "1");
    ini.schrijfTekst("nieuw", "B", "2");
    ini.schrijfTekst("Path", "C", "3");
    ini.schrijfTekst("MAIN", "D", "4");
    ini.schrijfTekst("Nieuw", "E", "5");
    // By now the section holds A, B and E, as "nieuw" and "Nieuw" are one name. The wipe takes
    // them all, and the next write may not use the remembered place of the erased section: it
    // makes a new one with only F.
    ini.wisSectie("Nieuw");
    ini.schrijfTekst("Nieuw", "F", "6");
    EXPECT_EQ(ini.alsBytes(), QByteArray("; Kwendel\r\n"
                                         "[main]\r\n"
                                         "  language = English  \r\n"
                                         "PACKFACTOR=0x1F\r\n"
                                         "PackMinimum=abc\r\n"
                                         "Onbekend=blijft\r\n"
                                         "D=4\r\n"
                                         "\r\n"
                                         "[Path]\r\n"
                                         "; map voor import\r\n"
                                         "GedcomImport=D:\\Gen\r\n"
                                         "C=3\r\n"
                                         "[main]\r\n"
                                         "Language=Tweede\r\n"
                                         "[Nieuw]\r\n"
                                         "F=6\r\n"));
}

// Headers as a hand wrote them come back byte for byte after a write; only the new line is added.
TEST_F(IniBestand, KoppenBlijvenZoalsZeStonden) {
    const QString pad = map.pad("koppen.ini");
    // Four headers: spaces inside and around the brackets, text after the bracket, a plain one,
    // and one never closed. They count as sections named Ruim, Staart, Dicht and Half. This local
    // hides the helper inhoud() for the rest of the test.
    const QByteArray inhoud(" [ Ruim ]  \r\nA=1\r\n[Staart] ; opmerking\r\nB=2\r\n[Dicht]\r\nC=3\r\n[Half\r\nD=4\r\n");
    zet(pad, inhoud);
    ClsIniBestand ini(pad);
    // The new line lands before [Half, which shows that the unclosed header does end the section
    // above it.
    ini.schrijfTekst("Dicht", "E", "5");
    EXPECT_EQ(ini.alsBytes(), QByteArray(" [ Ruim ]  \r\nA=1\r\n[Staart] ; opmerking\r\nB=2\r\n[Dicht]\r\nC=3\r\nE=5\r\n"
                                         "[Half\r\nD=4\r\n"));
    EXPECT_EQ(ini.leesTekst("Ruim", "A", ""), "1");
    EXPECT_EQ(ini.leesTekst("Half", "D", ""), "4");
}

// Integers are written in signed decimal at both ends of their range, and a changed value is
// written again in its line's place.
TEST_F(IniBestand, GetallenGeschrevenInDecimalen) {
    const QString pad = map.pad("decimaal.ini");
    ClsIniBestand ini(pad);
    // The values sit where the number of digits or the sign changes. INT32_MIN is the hard one:
    // its positive counterpart does not fit in a qint32, so it cannot be written by negating it
    // first.
    const qint32 getallen[] = {0, 9, 10, -1, -10, 123456789, INT32_MAX, INT32_MIN};
    QByteArray verwacht = "[S]\r\n";
    for (std::size_t i = 0; i < std::size(getallen); ++i) {
        ini.schrijfGetal("S", "k" + QString::number(i), getallen[i]);
        verwacht += "k" + QByteArray::number(qulonglong(i)) + "=" + QByteArray::number(getallen[i]) + "\r\n";
    }
    EXPECT_EQ(ini.alsBytes(), verwacht);
    // Section and key are spelled differently here, yet the existing line is changed and keeps its
    // own spelling: k0=-7, still before k1.
    ini.schrijfGetal("s", "K0", -7);
    ini.bijwerken();
    const ClsIniBestand terug(pad);
    EXPECT_EQ(terug.leesGetal("S", "k0", 0), -7);
    EXPECT_EQ(terug.leesGetal("S", "k7", 0), INT32_MIN);
    EXPECT_TRUE(inhoud(pad).startsWith("[S]\r\nk0=-7\r\nk1=9\r\n"));
}
