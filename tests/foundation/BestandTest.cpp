// File and folder operations with their trace lines, path texts, name checks and kind tests.
#include "support/LogOpvanger.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
using nsBestandsinhoud::verplicht::schrijf;
}  // namespace

// A path that does not exist counts as success: there is nothing to change, and no trace line may
// claim that something was.
TEST(Bestand, ZetAttributenOpOntbrekendPadIsWaarEnLogtNiets) {
    TijdelijkeMap map;
    LogOpvanger log;
    EXPECT_TRUE(nsBestand::zetAttributen(map.pad("weg"), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(log.regels().isEmpty());
}

TEST(Bestand, SporenAlleenBijUitgebreidLoggen) {
    TijdelijkeMap map;
    schrijf(map.pad("a"), "x");
    {
        // This catcher is built with false, which turns the extended trace off; the same call that
        // writes a line further on must stay silent here. The block ends its life before the next
        // catcher is made.
        LogOpvanger stil(false);
        nsBestand::zetAttributen(map.pad("a"), FILE_ATTRIBUTE_NORMAL);
        EXPECT_TRUE(stil.regels().isEmpty());
    }
    LogOpvanger log;
    EXPECT_TRUE(nsBestand::zetAttributen(map.pad("a"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
    // The read-only attribute set one line earlier makes the removal fail, which returns false and
    // leaves a line that starts with FOUT. Only after the attribute is reset does the same call
    // succeed.
    EXPECT_FALSE(nsBestand::verwijderBestand(map.pad("a")));  // read-only
    EXPECT_TRUE(nsBestand::zetAttributen(map.pad("a"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(nsBestand::verwijderBestand(map.pad("a")));
    // The four lines must appear in the order of the calls, the failed one included. The attribute
    // words each carry a space behind them, so the text of an attribute line ends in a space.
    EXPECT_EQ(log.regels(), QStringList({"Zet attribuut " + map.pad("a") + " op alleen-lezen archief ",
                                         "FOUT: Verwijderen bestand " + map.pad("a") + " is niet gelukt",
                                         "Zet attribuut " + map.pad("a") + " op lezen-schrijven ",
                                         "Verwijder bestand " + map.pad("a")}));
}

TEST(Bestand, AttribuutwoordenInVasteVolgorde) {
    // The order of the words is fixed by the function, not by the value of the bits. Eight bits
    // are set here and seven words come out, so a bit without a word is passed over silently.
    EXPECT_EQ(nsBestand::attribuutwoorden(0x1137 | FILE_ATTRIBUTE_NORMAL),
              "lezen-schrijven alleen-lezen archief verborgen offline system tijdelijk ");
    EXPECT_EQ(nsBestand::attribuutwoorden(0), "");
}

TEST(Bestand, KopieerZetHetDoelEerstNormaal) {
    TijdelijkeMap map;
    schrijf(map.pad("bron"), "nieuw");
    schrijf(map.pad("doel"), "oud");
    // A read-only target would refuse to be overwritten, so the copy can only succeed if it first
    // resets the attributes of the target.
    nsBestand::zetAttributen(map.pad("doel"), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(nsBestand::kopieerBestand(map.pad("bron"), map.pad("doel"), false));
    QFile f(map.pad("doel"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nieuw");
    // With true as the last argument an existing target is left alone and the copy reports false;
    // with false, as above, it is replaced.
    EXPECT_FALSE(nsBestand::kopieerBestand(map.pad("bron"), map.pad("doel"), true));
}

TEST(Bestand, GrootteEnGrootteInKB) {
    TijdelijkeMap map;
    // Kilobytes are rounded up: 1 byte already counts as 1 and 1025 bytes as 2, while an empty
    // file stays 0.
    const struct {
        int bytes;
        qint64 kb;
    } gevallen[] = {{0, 0}, {1, 1}, {1024, 1}, {1025, 2}, {4096, 4}};
    for (const auto &g : gevallen) {
        schrijf(map.pad("f"), QByteArray(g.bytes, 'x'));
        EXPECT_EQ(nsBestand::bestandsgrootte(map.pad("f")), g.bytes);
        EXPECT_EQ(nsBestand::bestandsgrootteInKB(map.pad("f")), g.kb) << g.bytes;
    }
    // A missing file and a folder both give 0, so a size of 0 does not prove that an empty file
    // exists.
    EXPECT_EQ(nsBestand::bestandsgrootte(map.pad("weg")), 0);
    EXPECT_EQ(nsBestand::bestandsgrootte(map.pad()), 0);
}

TEST(Bestand, ZipHerkenning) {
    TijdelijkeMap map;
    // The length is passed explicitly, which fixes the content at eight bytes: the four of the
    // signature and four more.
    schrijf(map.pad("a.zip"), QByteArray("PK\x03\x04rest", 8));
    schrijf(map.pad("kort"), "PK\x03");
    // All four signature bytes must match: a file that starts with PK but goes on with 05 06 is
    // not recognised.
    schrijf(map.pad("ander"), "PK\x05\x06....");
    EXPECT_TRUE(nsBestand::isZipBestand(map.pad("a.zip")));
    EXPECT_FALSE(nsBestand::isZipBestand(map.pad("kort")));
    EXPECT_FALSE(nsBestand::isZipBestand(map.pad("ander")));
    // A missing file raises an exception, while a file too short for the signature simply gives
    // false. Callers have to tell these two apart.
    EXPECT_ANY_THROW(nsBestand::isZipBestand(map.pad("weg")));
}

TEST(Bestand, GeanimeerdeGif) {
    // These three bytes open an application block of a GIF; the last one, 0x0B, is the length 11
    // of the name that follows, which fits both "NETSCAPE2.0" and "XMP DataXMP".
    const QByteArray blok = QByteArray("\x21\xFF\x0B", 3);
    const struct {
        QByteArray bytes;
        bool geanimeerd;
    } gevallen[] = {
        {"GIF89a" + blok + "NETSCAPE2.0\x03\x01", true},
        {"GIF89a" + blok + "netscape2.0", true},
        {"GIF89a\x21" + blok + "NETSCAPE2.0", false},  // the second 21 is consumed as the mismatch
        {"GIF89a" + blok + "XMP DataXMP" + blok + "NETSCAPE2.0", false},  // only the first block counts
        {"GIF89a" + blok + "NETSCAPE", false},                             // cut short
        {"GIF89a no blocks", false},
    };
    TijdelijkeMap map;
    int i = 0;
    for (const auto &g : gevallen) {
        schrijf(map.pad("a.gif"), g.bytes);
        EXPECT_EQ(nsBestand::isGeanimeerdeGif(map.pad("a.gif")), g.geanimeerd) << "geval " << i++;
    }
    // Here a missing file is just not animated, unlike the zip test, which throws.
    EXPECT_FALSE(nsBestand::isGeanimeerdeGif(map.pad("weg.gif")));
}

TEST(Bestand, AfbeeldingExtensies) {
    EXPECT_TRUE(nsBestand::isAfbeelding("/a/B.JPEG"));
    EXPECT_TRUE(nsBestand::isAfbeelding("C:\\a\\b.wdp"));
    // The two tests answer different questions: of these samples .emf passes only the second and
    // .png is refused by it, so neither can replace the other.
    EXPECT_FALSE(nsBestand::isAfbeelding("/a/b.emf"));
    EXPECT_TRUE(nsBestand::isLaadbareAfbeelding("/a/b.emf"));
    EXPECT_FALSE(nsBestand::isLaadbareAfbeelding("/a/b.png"));
    // The extension is taken from the last part of the path; a dot in the name of a folder does
    // not count.
    EXPECT_FALSE(nsBestand::isAfbeelding("/a.jpg/b"));
}

TEST(Bestand, VerwijderMapInhoudBehoudtExtensiesEnLogtEenRegelPerMap) {
    TijdelijkeMap map;
    const QString m = map.pad("w");
    schrijf(m + "/a.kwl", "a");
    schrijf(m + "/b.ini", "b");
    schrijf(m + "/sub/c.kwl", "c");
    schrijf(m + "/sub/d.txt", "d");
    // Everything below the folder is made read-only first, so the removal has to reset attributes
    // itself before it can delete a.kwl and c.kwl.
    nsBestand::zetAttributenRecursief(m, FILE_ATTRIBUTE_READONLY);
    LogOpvanger log;
    // The listed extensions survive at each depth, and so must the folders that hold them: b.ini
    // stays in the top folder and d.txt in sub.
    nsBestand::verwijderMapInhoud(m, false, {".ini", ".txt"});
    EXPECT_TRUE(QFile::exists(m + "/b.ini"));
    EXPECT_TRUE(QFile::exists(m + "/sub/d.txt"));
    EXPECT_FALSE(QFile::exists(m + "/a.kwl"));
    EXPECT_FALSE(QFile::exists(m + "/sub/c.kwl"));
    // One line per folder, not per file: one for w and one for w/sub. The line of the top folder
    // also names the extensions that were kept.
    EXPECT_EQ(log.regels().filter("Verwijder map").size(), 2);
    EXPECT_TRUE(log.regels().contains("Verwijder map " + m + " behalve .ini, .txt"));
    // Without exceptions and with false, nothing is left to keep, so the folder itself disappears
    // as well.
    nsBestand::verwijderMapInhoud(m, false);
    EXPECT_FALSE(QFile::exists(m));
}

TEST(Bestand, VerwijderAlleenBestandenLaatMappenStaan) {
    TijdelijkeMap map;
    schrijf(map.pad("w/sub/c"), "c");
    LogOpvanger log;
    // With true the files go at every level but the folder tree remains, and the trace line has a
    // different wording from that of a full removal.
    nsBestand::verwijderMapInhoud(map.pad("w"), true);
    EXPECT_TRUE(QFileInfo(map.pad("w/sub")).isDir());
    EXPECT_FALSE(QFile::exists(map.pad("w/sub/c")));
    EXPECT_EQ(log.regels()[0], "Verwijder bestanden uit map " + map.pad("w"));
}

TEST(Bestand, KopieerMapOokLeegEnRecursief) {
    TijdelijkeMap map;
    QDir().mkpath(map.pad("leeg"));
    // An empty source still has to produce a target folder, including the parents x and y that do
    // not exist yet.
    EXPECT_TRUE(nsBestand::kopieerMap(map.pad("leeg"), map.pad("x/y/doel")));
    EXPECT_TRUE(nsBestand::bestaatMap(map.pad("x/y/doel")));
    schrijf(map.pad("bron/a"), "a");
    schrijf(map.pad("bron/sub/b"), "b");
    schrijf(map.pad("doel/a"), "oud");
    // The old target file is read-only and three bytes long; a size of 1 afterwards shows that the
    // copy replaced it in spite of the attribute.
    nsBestand::zetAttributen(map.pad("doel/a"), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(nsBestand::kopieerMap(map.pad("bron"), map.pad("doel")));
    EXPECT_EQ(nsBestand::bestandsgrootte(map.pad("doel/a")), 1);
    EXPECT_TRUE(QFile::exists(map.pad("doel/sub/b")));
}

TEST(Bestand, MapInGebruikZodraEenBestandOpenIs) {
    TijdelijkeMap map;
    schrijf(map.pad("w/sub/HK"), "");
    EXPECT_FALSE(nsBestand::isMapInGebruik(map.pad("w")));
    // The stream shares with nobody, and it lies one folder deeper than the one that is asked
    // about, so the test has to search recursively. It must stay alive until both checks are done:
    // closing it would free the file.
    auto s = nsBestandssysteem::openStroom(map.pad("w/sub/HK"), eToegang::Lezen, eDelen::Niemand);
    EXPECT_TRUE(nsBestand::isMapInGebruik(map.pad("w")));
    EXPECT_TRUE(nsBestand::isBestandInGebruik(map.pad("w/sub/HK")));
}

TEST(Bestand, VrijeSchijfruimteOokVoorEenPadDatNogNietBestaat) {
    TijdelijkeMap map;
    EXPECT_GT(nsBestand::vrijeSchijfruimte(map.pad()), 0);
    // None of the folders on this path exist, yet the answer must be usable, so that space can be
    // checked before a file is first written. Only an empty path gives -1.
    EXPECT_GT(nsBestand::vrijeSchijfruimte(map.pad("nog/niet/daar.kwst")), 0);
    EXPECT_EQ(nsBestand::vrijeSchijfruimte(""), -1);
}

// A '\\' is a character of a name: only a stored path of the original platform is converted.
TEST(BestandPaden, Padteksten) {
    // The result has forward slashes: the conversion runs from '\\' to '/'.
    EXPECT_EQ(nsBestand::naarBackslashes("C:\\a\\b"), "C:/a/b");
    EXPECT_EQ(nsBestand::bestandsnaamUitPad("/a\\b/r\\y.kwst"), "r\\y.kwst");
    EXPECT_EQ(nsBestand::mapUitPad("/a/b.kwst"), "/a/");
    EXPECT_EQ(nsBestand::mapUitPad("/a\\b/r\\y.kwst"), "/a\\b/");
    // A slash at the end does not count as a level: /a/b/ gives /a/, with its own slash still at
    // the end. A text without a slash has no parent and gives an empty text.
    EXPECT_EQ(nsBestand::bovenliggendeMap("/a/b/"), "/a/");
    EXPECT_EQ(nsBestand::bovenliggendeMap("/a/b\\c/"), "/a/");
    EXPECT_EQ(nsBestand::bovenliggendeMap("zonder"), "");
    EXPECT_EQ(nsBestand::volledigPad("/abs/x"), "/abs/x");
    // A relative path is put behind the current folder, so the result depends on where the process
    // runs; an absolute one comes back unchanged.
    EXPECT_EQ(nsBestand::volledigPad("rel/x"), QDir::currentPath() + "/rel/x");
    EXPECT_EQ(nsBestand::volledigPad("r\\x"), QDir::currentPath() + "/r\\x");
}

TEST(BestandPaden, ZonderExtensie) {
    // Only the last extension goes, so b.tar.gz keeps .tar, and a bare dot at the end is no
    // extension. Here a '\\' does count as the end of a folder name: otherwise C:\a.b\c would be
    // cut at the dot of its folder.
    const struct {
        const char *pad, *verwacht;
    } gevallen[] = {{"/a/b.kwst", "/a/b"},   {"/a.b/c", "/a.b/c"}, {"C:\\a.b\\c", "C:\\a.b\\c"},
                    {"/a/b.", "/a/b."},       {"/a/b", "/a/b"},     {"/a/b.tar.gz", "/a/b.tar"}};
    for (const auto &g : gevallen)
        EXPECT_EQ(nsBestand::zonderExtensie(g.pad), g.verwacht) << g.pad;
}

TEST(BestandPaden, EerstePadUitTekst) {
    QString r;
    const QString link = "[BCompare]C:\\a\\een.txt|D:\\b\\twee.txt";
    // Position 9 is the closing bracket, so the text begins with "]C:". The path has to start at
    // the letter just before the colon, not at the start of the text, and it ends before the '|'.
    nsBestand::eerstePadUitTekst(r, link.mid(9));
    EXPECT_EQ(r, "C:\\a\\een.txt");
    QString tweede;
    // The first path has 12 characters, so this starts at 21, on its last letter:
    // "t|D:\b\twee.txt". The leftover in front of the drive letter is skipped in the same way.
    nsBestand::eerstePadUitTekst(tweede, link.mid(9 + r.size()));
    EXPECT_EQ(tweede, "D:\\b\\twee.txt");
    QString leeg = "blijft";
    // Without a colon no path is found, and the output keeps what it held.
    nsBestand::eerstePadUitTekst(leeg, "geen dubbele punt");
    EXPECT_EQ(leeg, "blijft");
}

TEST(BestandPaden, VeiligRelatiefPad) {
    // Refused are a ".." anywhere in the path, a drive letter, a leading '/' and a leading '\\',
    // even with a space before it. A path that is empty or holds only spaces is refused too, as it
    // names no file.
    const struct {
        const char *pad;
        bool veilig;
    } gevallen[] = {{"sub/a.txt", true}, {"a.txt", true},   {"../a", false}, {"a/../b", false}, {"C:a", false},
                    {"/etc/x", false},   {" \\x", false},   {"   ", false},  {"", false}};
    for (const auto &g : gevallen)
        EXPECT_EQ(nsBestand::isVeiligRelatiefPad(g.pad), g.veilig) << g.pad;
}

TEST(BestandPaden, GeldigeBestandsnaam) {
    // Reserved device names are refused in upper or lower case and also with an extension, but
    // con1 is not reserved while lpt9 is. The name may not end in a dot or space, nor consist of
    // an extension alone. The rules apply to the last part only, which is why the colon of C:/
    // passes and that of a:b does not.
    const struct {
        const char *pad;
        bool geldig;
    } gevallen[] = {{"/data/Jansen.kwst", true}, {"/data/con.kwst", false}, {"/data/CoN.KWST", false},
                    {"/data/con1.kwst", true},   {"/data/...", false},      {"/data/jansen.", false},
                    {"/data/.kwst", false},      {"/data/a b ", false},     {"/data/", false},
                    {"/data/a?b.kwst", false},   {"/data/a\\b.kwst", true}, {"/data/a\tb", false},
                    {"", false},                 {"   ", false},            {"C:/Data/a.kwst", true},
                    {"/data/lpt9", false},       {"/data/a:b", false}};
    for (const auto &g : gevallen)
        EXPECT_EQ(nsBestand::isGeldigeBestandsnaam(g.pad), g.geldig) << g.pad;
}

TEST(BestandPaden, RedenNietTeOpenen) {
    TijdelijkeMap map;
    const QString pad = map.pad("a.kwl");
    EXPECT_EQ(nsBestand::redenNietTeOpenen(pad, "Persoon", "/data/"),
              "Het bestand Persoon (" + pad + ") bestaat niet.");
    // The file now exists and nobody holds it, so neither known reason applies and the general
    // message remains. With an empty description the path stands without brackets.
    schrijf(pad, "x");
    EXPECT_EQ(nsBestand::redenNietTeOpenen(pad, "", "/data/"),
              "Het bestand " + pad + " kan om een onbekende reden niet geopend worden.");
    // Even a stream that lets other readers in counts as use by another process. The variable
    // keeps it open for both checks below.
    auto s = nsBestandssysteem::openStroom(pad, eToegang::Lezen, eDelen::Lezers);
    EXPECT_EQ(nsBestand::redenNietTeOpenen(pad, "Persoon", "/data/"),
              "Het bestand Persoon (" + pad +
                  ") wordt door een ander proces gebruikt.\r\n\r\nSchakel automatische backup- en "
                  "synchronisatieprocessen uit voor de map /data/");
    // An empty folder leaves out the whole advice about backup and synchronisation, not just the
    // folder name.
    EXPECT_EQ(nsBestand::redenNietTeOpenen(pad, "", ""), "Het bestand " + pad + " wordt door een ander proces gebruikt.");
}
