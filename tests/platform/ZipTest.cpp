// Writing and reading ZIP archives: progress and cancel, the temporary sibling, and the checked
// extraction that never writes outside the chosen folder.
#include "platform/ClsZipArchief.h"
#include "platform/ClsZipLezer.h"
#include "platform/EKwendelFout.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace {
using nsBestandsinhoud::lees;
using nsBestandsinhoud::verplicht::schrijf;
// An archive with entries of any name, as a hostile writer could make it.
void maakArchief(const QString &pad, const QList<QPair<QByteArray, QByteArray>> &items, bool opgeslagen = false) {
    int fout = 0;
    zip_t *z = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    ASSERT_NE(z, nullptr);
    QList<QByteArray> buffers = {};
    for (const auto &[naam, inhoud] : items) {
        buffers.append(inhoud);
        zip_source_t *b = zip_source_buffer(z, buffers.last().constData(), zip_uint64_t(buffers.last().size()), 0);
        const zip_int64_t i = zip_file_add(z, naam.constData(), b, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0);
        if (opgeslagen)
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}
}  // namespace

TEST(ZipArchief, SchrijftOnderTijdelijkeNaamEnMeldtVoortgang) {
    TijdelijkeMap map;
    schrijf(map.pad("a.txt"), QByteArray(100000, 'a'));
    schrijf(map.pad("b.log"), "log");
    schrijf(map.pad("x.kwx"), "oud");
    double laatste = -1;
    {
        ClsZipArchief z(map.pad("x.kwx"), map.pad("x.kwx_tmp"));
        z.voegBestandToe(map.pad("a.txt"), "sub\\a.txt");
        z.voegBestandToe(map.pad("b.log"), "b.log");
        z.zetVoortgang([&](double d) { laatste = d; });
        EXPECT_TRUE(z.sluit());
    }
    EXPECT_DOUBLE_EQ(laatste, 1.0);
    EXPECT_FALSE(QFile::exists(map.pad("x.kwx_tmp")));
    ClsZipLezer lezer(map.pad("x.kwx"));
    ASSERT_EQ(lezer.items().size(), 2);
    EXPECT_EQ(lezer.items()[0].naam, "sub\\a.txt");
    EXPECT_EQ(lezer.items()[0].grootte, 100000);
    EXPECT_EQ(lezer.items()[0].methode, 8);
    EXPECT_EQ(lezer.items()[1].naam, "b.log");
    EXPECT_TRUE(lezer.items()[1].tijd.isValid());
}

TEST(ZipArchief, AfbrekenLaatEenOudArchiefHeel) {
    TijdelijkeMap map;
    schrijf(map.pad("a.txt"), QByteArray(100000, 'a'));
    schrijf(map.pad("x.kwx"), "oud");
    ClsZipArchief z(map.pad("x.kwx"), map.pad("x.kwx_tmp"));
    z.voegBestandToe(map.pad("a.txt"), "a.txt");
    z.zetAfbreken([] { return true; });
    EXPECT_FALSE(z.sluit());
    EXPECT_EQ(lees(map.pad("x.kwx")), "oud");
    EXPECT_EQ(QDir(map.pad()).entryList(QDir::Files).size(), 2);
}

TEST(ZipArchief, OntbrekendeBronLaatNiets) {
    TijdelijkeMap map;
    schrijf(map.pad("x.kwx"), "oud");
    ClsZipArchief z(map.pad("x.kwx"), map.pad("x.kwx_tmp"));
    z.voegBestandToe(map.pad("weg.txt"), "weg.txt");
    EXPECT_THROW(z.sluit(), EKwendelFout);
    EXPECT_EQ(lees(map.pad("x.kwx")), "oud");
    EXPECT_FALSE(QFile::exists(map.pad("x.kwx_tmp")));
}

TEST(ZipLezer, PaktUitMetMappenEnTijd) {
    TijdelijkeMap map;
    schrijf(map.pad("a.jpg"), "beeld");
    {
        ClsZipArchief z(map.pad("x.kwx"));
        z.voegBestandToe(map.pad("a.jpg"), "foto\\2020\\a.jpg");
        z.sluit();
    }
    QDir().mkpath(map.pad("doel"));
    ClsZipLezer lezer(map.pad("x.kwx"));
    EXPECT_EQ(lezer.pakUit(0, map.pad("doel/"), lezer.items()[0].pad(), "_tmp"), eUitpakken::Geschreven);
    EXPECT_EQ(lees(map.pad("doel/foto/2020/a.jpg")), "beeld");
    EXPECT_FALSE(QFile::exists(map.pad("doel/foto/2020/a.jpg_tmp")));
    EXPECT_EQ(QFileInfo(map.pad("doel/foto/2020/a.jpg")).lastModified().toSecsSinceEpoch() / 2,
              QFileInfo(map.pad("a.jpg")).lastModified().toSecsSinceEpoch() / 2);
    // An existing file is replaced whole.
    EXPECT_EQ(lezer.pakUit(0, map.pad("doel/"), "a.jpg", "_tmp"), eUitpakken::Geschreven);
    EXPECT_EQ(lees(map.pad("doel/a.jpg")), "beeld");
    // A target named with a '\\' is that one file.
    EXPECT_EQ(lezer.pakUit(0, map.pad("doel/"), "r\\y.jpg", "_tmp"), eUitpakken::Geschreven);
    EXPECT_EQ(lees(map.pad("doel/r\\y.jpg")), "beeld");
    EXPECT_FALSE(QFile::exists(map.pad("doel/r")));
}

// Many entries are written first and renamed into place together: until then no final name exists,
// and the rename goes through the same checked folders as the write.
TEST(ZipLezer, UitgesteldHernoemenPastPasBijZetOpZijnPlaats) {
    TijdelijkeMap map;
    maakArchief(map.pad("x.kwx"), {{"foto/a.jpg", "beeld"}, {"b.jpg", "twee"}});
    QDir().mkpath(map.pad("doel"));
    QDir().mkpath(map.pad("buiten"));
    ClsZipLezer lezer(map.pad("x.kwx"));
    EXPECT_EQ(lezer.pakUit(0, map.pad("doel/"), "foto/a.jpg", "_tmp", nullptr, -1, false, false), eUitpakken::Geschreven);
    EXPECT_EQ(lezer.pakUit(1, map.pad("doel/"), "b.jpg", "_tmp", nullptr, -1, false, false), eUitpakken::Geschreven);
    EXPECT_FALSE(QFile::exists(map.pad("doel/foto/a.jpg")));
    EXPECT_EQ(lees(map.pad("doel/foto/a.jpg_tmp")), "beeld");
    lezer.zetOpZijnPlaats(map.pad("doel/"), "b.jpg", "_tmp");
    EXPECT_EQ(lees(map.pad("doel/b.jpg")), "twee");
    EXPECT_FALSE(QFile::exists(map.pad("doel/b.jpg_tmp")));
    // A folder swapped for a link in between is not followed.
    ASSERT_TRUE(QDir(map.pad("doel/foto")).removeRecursively());
    ASSERT_TRUE(QFile::link(map.pad("buiten"), map.pad("doel/foto")));
    schrijf(map.pad("buiten/a.jpg_tmp"), "kwaad");
    EXPECT_THROW(lezer.zetOpZijnPlaats(map.pad("doel/"), "foto/a.jpg", "_tmp"), EKwendelFout);
    EXPECT_FALSE(QFile::exists(map.pad("buiten/a.jpg")));
}

TEST(ZipLezer, OnveiligeNamenSchrijvenNietsBuitenDeMap) {
    TijdelijkeMap map;
    QDir().mkpath(map.pad("doel"));
    QDir().mkpath(map.pad("buiten"));
    ASSERT_TRUE(QFile::link(map.pad("buiten"), map.pad("doel/link")));
    const QList<QByteArray> namen = {"..\\x", "../x", "/etc/x", "C:\\x", "a/../../x", "link/x", "link", "", "./x", "a//x"};
    QList<QPair<QByteArray, QByteArray>> items;
    for (const QByteArray &n : namen)
        items.append({n.isEmpty() ? QByteArray("leeg") : n, "kwaad"});
    maakArchief(map.pad("x.kwx"), items);
    ClsZipLezer lezer(map.pad("x.kwx"));
    ASSERT_EQ(lezer.items().size(), namen.size());
    for (int i = 0; i < namen.size(); ++i) {
        if (namen[i] == "link")
            continue;  // a file of that name replaces the link itself, never what it points to
        const QString naam = namen[i].isEmpty() ? QString() : lezer.items()[i].pad();
        QString reden;
        EXPECT_EQ(lezer.pakUit(i, map.pad("doel/"), naam, "_tmp", &reden), eUitpakken::Geweigerd) << namen[i].constData();
        EXPECT_FALSE(reden.isEmpty());
    }
    EXPECT_TRUE(QDir(map.pad("buiten")).isEmpty());
    EXPECT_EQ(QDir(map.pad()).entryList(QDir::Files), QStringList{"x.kwx"});
    EXPECT_FALSE(QFile::exists("/etc/x"));
    EXPECT_EQ(QDir(map.pad("doel")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{"link"});
}

TEST(ZipLezer, EenItemLangerDanZijnGrootteWordtGeweigerd) {
    TijdelijkeMap map;
    maakArchief(map.pad("x.kwx"), {{"a.txt", "0123456789"}}, true);
    // Both headers claim 5 bytes where 10 are stored.
    QByteArray bytes = lees(map.pad("x.kwx"));
    const qsizetype lokaal = bytes.indexOf("PK\x03\x04");
    const qsizetype centraal = bytes.indexOf("PK\x01\x02");
    ASSERT_GE(lokaal, 0);
    ASSERT_GE(centraal, 0);
    bytes[lokaal + 22] = 5;
    bytes[centraal + 24] = 5;
    schrijf(map.pad("x.kwx"), bytes);
    QDir().mkpath(map.pad("doel"));
    ClsZipLezer lezer(map.pad("x.kwx"));
    ASSERT_EQ(lezer.items()[0].grootte, 5);
    QString reden;
    EXPECT_EQ(lezer.pakUit(0, map.pad("doel/"), "a.txt", "_tmp", &reden), eUitpakken::Geweigerd);
    EXPECT_TRUE(QDir(map.pad("doel")).isEmpty());
}

TEST(ZipLezer, GeenArchiefGeeftEenFout) {
    TijdelijkeMap map;
    schrijf(map.pad("x.kwx"), "geen zip");
    EXPECT_THROW(ClsZipLezer(map.pad("x.kwx")), EKwendelFout);
    EXPECT_THROW(ClsZipLezer(ClsDescriptor::openGewoonBestand(map.pad("x.kwx"), 100), map.pad("x.kwx")), EKwendelFout);
}

// An archive read from a file the caller opened: from its start, whatever was read of it before,
// and the caller's descriptor stays its own.
TEST(ZipLezer, UitEenGeopendBestand) {
    TijdelijkeMap map;
    maakArchief(map.pad("p.zip"), {{"a.txt", "een"}, {"b.txt", "twee"}});
    const ClsDescriptor bestand = ClsDescriptor::openGewoonBestand(map.pad("p.zip"), 1 << 20);
    char kop[4];
    ASSERT_EQ(bestand.lees(kop, 4), 4);
    {
        ClsZipLezer lezer(bestand, map.pad("p.zip"));
        ASSERT_EQ(lezer.items().size(), 2);
        EXPECT_EQ(lezer.leesIn(1, 64), "twee");
    }
    struct stat st {};
    EXPECT_TRUE(bestand.status(st));
}

TEST(ZipLezer, LeesInTotEenGrensEnControleerAlles) {
    TijdelijkeMap map;
    maakArchief(map.pad("p.zip"), {{"map/", ""}, {"map/a.kplg", "version=1"}, {"groot.bin", QByteArray(5000, 'x')}});
    ClsZipLezer lezer(map.pad("p.zip"));
    EXPECT_TRUE(lezer.items()[0].isMap());
    EXPECT_EQ(lezer.leesIn(1, 64), "version=1");
    EXPECT_THROW(lezer.leesIn(2, 4999), EKwendelFout);
    QString reden;
    EXPECT_TRUE(lezer.controleerAlles(&reden)) << reden.toStdString();

    maakArchief(map.pad("q.zip"), {{"goed.txt", "g"}, {"a\\..\\..\\x", "x"}});
    EXPECT_FALSE(ClsZipLezer(map.pad("q.zip")).controleerAlles(&reden));
    EXPECT_EQ(reden, "a\\..\\..\\x (onveilige naam)");
}

// Entries of one folder reuse its open folder only while the path still names it: a folder swapped
// for another is left for the new one, a folder swapped for a link, or one higher up moved away and
// replaced by a link, is refused as on the first walk.
TEST(ZipLezer, EenIntussenVerwisseldeMapWordtNietMeerGebruikt) {
    TijdelijkeMap map;
    maakArchief(map.pad("x.kwx"), {{"a/b/1.txt", "een"}, {"a/b/2.txt", "twee"}, {"a/b/3.txt", "drie"},
                                   {"a/b/4.txt", "vier"}, {"a/b/5.txt", "vijf"}});
    QDir().mkpath(map.pad("doel"));
    QDir().mkpath(map.pad("buiten"));
    ClsZipLezer lezer(map.pad("x.kwx"));
    const auto pakUit = [&](int i, QString *reden = nullptr) {
        return lezer.pakUit(i, map.pad("doel/"), lezer.items()[i].naam, "_tmp", reden);
    };
    EXPECT_EQ(pakUit(0), eUitpakken::Geschreven);
    ASSERT_TRUE(QDir().rename(map.pad("doel/a/b"), map.pad("doel/a/oud")));
    ASSERT_TRUE(QDir().mkpath(map.pad("doel/a/b")));
    EXPECT_EQ(pakUit(1), eUitpakken::Geschreven);
    EXPECT_EQ(lees(map.pad("doel/a/b/2.txt")), "twee");
    EXPECT_EQ(QDir(map.pad("doel/a/oud")).entryList(QDir::Files), QStringList{"1.txt"});

    ASSERT_TRUE(QDir().rename(map.pad("doel/a/b"), map.pad("doel/a/oud2")));
    ASSERT_TRUE(QFile::link(map.pad("buiten"), map.pad("doel/a/b")));
    QString reden;
    EXPECT_EQ(pakUit(2, &reden), eUitpakken::Geweigerd);
    EXPECT_FALSE(reden.isEmpty());
    EXPECT_TRUE(QDir(map.pad("buiten")).isEmpty());

    ASSERT_TRUE(QFile::remove(map.pad("doel/a/b")));
    ASSERT_TRUE(QDir().mkpath(map.pad("doel/a/b")));
    EXPECT_EQ(pakUit(3), eUitpakken::Geschreven);
    ASSERT_TRUE(QDir().rename(map.pad("doel/a"), map.pad("buiten/a")));
    ASSERT_TRUE(QFile::link(map.pad("buiten/a"), map.pad("doel/a")));
    EXPECT_EQ(pakUit(4, &reden), eUitpakken::Geweigerd);
    EXPECT_EQ(QDir(map.pad("buiten/a/b")).entryList(QDir::Files), QStringList{"4.txt"});
}

// The mode asked for is the file's, whether the create gives it or a change after it must; a
// folder at the final name is refused by the rename, and no temporary file stays.
TEST(ZipLezer, RechtenZoalsGevraagdEnGeenBestandOverEenMap) {
    TijdelijkeMap map;
    maakArchief(map.pad("x.kwx"), {{"a.txt", "a"}, {"m", "m"}});
    QDir().mkpath(map.pad("doel/m"));
    ClsZipLezer lezer(map.pad("x.kwx"));
    for (const int rechten : {0644, 0755, 0666, 0600, 0640}) {
        ASSERT_EQ(lezer.pakUit(0, map.pad("doel/"), "a.txt", "_tmp", nullptr, rechten), eUitpakken::Geschreven);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(map.pad("doel/a.txt")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode_t(rechten)) << std::oct << rechten;
    }
    QString reden;
    EXPECT_EQ(lezer.pakUit(1, map.pad("doel/"), "m", "_tmp", &reden, 0644, false), eUitpakken::Geweigerd);
    EXPECT_EQ(reden, "er staat een map op die plaats");
    EXPECT_EQ(QDir(map.pad("doel")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"a.txt", "m"}));
}
