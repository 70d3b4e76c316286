// Restoring a backup archive into chosen folders: the files byte for byte, hostile entry names, the
// old format, missing folders and the free-space rules.
#include "Terugzetproef.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStamboomBestand.h"
#include "maintenance/nsNieuwBestandControle.h"
#include "support/ClsTestStamboom.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ClsZipLezer.h"
#include "platform/EKwendelFout.h"
#include "platform/nsRestbestanden.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <limits>
#include <zip.h>

using namespace nsVeiligheidskopie;

namespace {
using namespace nsTerugzetproef;
}  // namespace

TEST_F(Terugzetten, HoofdbestandenOnderDeGekozenNaamEnMateriaalMetMappen) {
    EXPECT_EQ(stamboomnaamInVeiligheidskopie(keuze.archiefpad), "familie.kwst");
    schrijf(map.pad("doel/familie.kwst"), "andere boom");
    schrijf(map.pad("doel/familie.log"), "andere log");
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(lees(map.pad("doel/gekozen.kwst")), boom());
    EXPECT_EQ(lees(map.pad("doel/gekozen.log")), "log");
    EXPECT_EQ(lees(map.pad("doel/familie.kwst")), "andere boom");
    EXPECT_EQ(lees(map.pad("doel/familie.log")), "andere log");
    EXPECT_EQ(bestanden(map.pad("media")), (QStringList{"b.jpg", "foto/a.jpg"}));
    EXPECT_EQ(lees(map.pad("media/foto/a.jpg")), "A");
    EXPECT_TRUE(log.regels().contains("*** EINDE VEILIGHEIDSKOPIE ***"));
    EXPECT_TRUE(log.regels().contains("    unzipped : a.jpg"));
}

// A '\\' is a character of a name: the new-file dialog asks about the file the user typed, the
// restore writes only that tree and its log, into the folder whose name holds one too, and the
// restored tree opens and saves there.
TEST_F(Terugzetten, EenSchuineStreepAchteroverHoortBijDeNaam) {
    ClsTestStamboom bron(directeModus);
    bron.persoon(QStringLiteral("Anna"), QStringLiteral("Smit"));
    ASSERT_TRUE(bron.db.bewaar());
    maakArchief(keuze.archiefpad, {{"familie.kwst", lees(bron.db.stamboompad)}, {"familie.log", "log"}});
    const QString doel = map.pad("a\\b/r\\y.kwst");
    // The file that reading '\\' as a delimiter would name.
    schrijf(map.pad("a/b/r/y.kwst"), "ander");
    schrijf(doel, "oud");
    nsNieuwBestandControle::ClsInvoer invoer;
    invoer.stamboom = doel;
    invoer.geopendeVervangen = true;
    nsNieuwBestandControle::ClsUitkomst uit;
    dialoog.voegAntwoordToe(6);
    ASSERT_TRUE(nsNieuwBestandControle::controleer(invoer, uit));
    EXPECT_EQ(uit.stamboombestand, doel);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, doel + " bestaat al.\r\n\r\nWilt u het vervangen?");
    keuze.stamboompad = uit.stamboombestand;
    keuze.materiaal = false;
    QStringList verwacht = alles(map.pad()) << QStringLiteral("a\\b/r\\y.log");
    verwacht.sort();
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(alles(map.pad()), verwacht);
    EXPECT_EQ(lees(doel), lees(bron.db.stamboompad));
    EXPECT_EQ(lees(map.pad("a\\b/r\\y.log")), "log");
    EXPECT_EQ(lees(map.pad("a/b/r/y.kwst")), "ander");
    {
        ClsDatabase db(doel, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        EXPECT_EQ(db.werkmap, map.pad("a\\b/") + nsBestand::werkmapMerkteken + QStringLiteral("r\\y"));
        EXPECT_TRUE(QFileInfo(db.werkmap).isDir());
        ASSERT_EQ(db.personenlijst.aantal(), 1u);
        EXPECT_EQ(db.voornamen.geefTekst(db.personenlijst[0]->record.voornamen), QStringLiteral("Anna"));
        db.zetGewijzigd(1);
        ASSERT_TRUE(db.bewaar());
        db.sluit();
    }
    EXPECT_EQ(alles(map.pad()), verwacht);
    EXPECT_EQ(dialoog.getoond().size(), 1);
}

TEST_F(Terugzetten, AlleenMateriaalSchrijftGeenHoofdbestanden) {
    keuze.stamboom = false;
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_FALSE(QDir(map.pad("doel")).exists());
    EXPECT_EQ(bestanden(map.pad("media")), (QStringList{"b.jpg", "foto/a.jpg"}));
}

TEST_F(Terugzetten, EenNaamTweeKeerGeeftHetLaatsteItem) {
    maakArchief(keuze.archiefpad, {{"foto\\a.jpg", "A"}, {"foto/a.jpg", "Z"}, {"familie.kwst", boom()}});
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(bestanden(map.pad("media")), (QStringList{"foto/a.jpg"}));
    EXPECT_EQ(lees(map.pad("media/foto/a.jpg")), "Z");
    EXPECT_EQ(bestanden(map.pad("doel")), (QStringList{"gekozen.kwst"}));
}

// Many media files are unpacked side by side: folders new to all of them, one name twice and a
// refused entry among them still give every file whole, the later entry of a name, and the log in
// archive order.
TEST_F(Terugzetten, VeelMateriaalInGedeeldeNieuweMappen) {
    QList<Item> items{{"familie.kwst", boom()}};
    QStringList verwacht;
    for (int i = 0; i < 60; ++i) {
        const QByteArray naam = "diep/map" + QByteArray::number(i % 3) + "/f" + QByteArray::number(i) + ".jpg";
        items.append({naam, QByteArray(1000 + i, char('a' + i % 26))});
        verwacht.append(QString::fromLatin1(naam));
    }
    items.append(Item{"diep\\map1\\f7.jpg", "later"});
    items.append(Item{"../buiten.jpg", "x"});
    maakArchief(keuze.archiefpad, items);
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    struct Uitgebreid {
        Uitgebreid() { uitgebreidLoggen = true; }
        ~Uitgebreid() { uitgebreidLoggen = false; }
    } uitgebreid;
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(lees(map.pad("media/") + verwacht[i]), i == 7 ? "later" : QByteArray(1000 + i, char('a' + i % 26)));
    QStringList uitgepakt;
    for (const QString &r : log.regels())
        if (r.startsWith("    unzipped : ") && r.endsWith(".jpg"))
            uitgepakt.append(r.mid(15));
    QStringList inVolgorde;
    for (int i = 0; i < 60; ++i)
        inVolgorde.append(QStringLiteral("f%1.jpg").arg(i));
    inVolgorde.append("f7.jpg");
    EXPECT_EQ(uitgepakt, inVolgorde);
    EXPECT_EQ(log.regels().filter("Overgeslagen (onveilige naam): ../buiten.jpg").size(), 1);
    EXPECT_EQ(QDir(map.pad("media/diep/map1")).entryList(QDir::Files).size(), 20);
}

TEST_F(Terugzetten, OudFormaatWordtGeweigerdVoordatErIetsGeschrevenIs) {
    maakArchief(keuze.archiefpad, {{"a.kwst", boom()}, {"Mijn Genealogie\\personen.dat", "x"}});
    EXPECT_EQ(soortVan("x\\GENEALOGIE\\a.kwst"), eItemsoort::Hoofdbestand);
    QDir().mkpath(map.pad("doel"));
    QDir().mkpath(map.pad("media"));
    EXPECT_TRUE(pakVeiligheidskopieUit(keuze));
    EXPECT_TRUE(QDir(map.pad("doel")).isEmpty());
    EXPECT_TRUE(QDir(map.pad("media")).isEmpty());
}

TEST_F(Terugzetten, VijandigeNamenSchrijvenNietsBuitenDeMappen) {
    QDir().mkpath(map.pad("media"));
    QDir().mkpath(map.pad("buiten"));
    ASSERT_TRUE(QFile::link(map.pad("buiten"), map.pad("media/link")));
    maakArchief(keuze.archiefpad, {{"..\\x", "1"}, {"../x", "2"}, {"/etc/x", "3"}, {"C:\\x", "4"},
                                   {"link/x", "5"}, {"..\\..\\boom.kwst", boom()}, {"goed.jpg", "6"}});
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(bestanden(map.pad()), (QStringList{"buiten/", "doel/gekozen.kwst", "k.kwx", "media/goed.jpg,link"}));
    EXPECT_EQ(lees(map.pad("doel/gekozen.kwst")), boom());
    int overgeslagen = 0;
    for (const QString &r : log.regels())
        overgeslagen += r.startsWith("Veiligheidskopie terugzetten: [FOUT] Overgeslagen");
    EXPECT_EQ(overgeslagen, 5);
}

TEST_F(Terugzetten, MapDieNietGemaaktKanWorden) {
    schrijf(map.pad("bestand"), "x");
    keuze.stamboompad = map.pad("bestand/sub/gekozen.kwst");
    EXPECT_FALSE(controleerRuimteVoorTerugzetten(keuze));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Kan map " + map.pad("bestand/sub/") + " niet maken");
}

TEST_F(Terugzetten, Schijfruimte) {
    ClsFoutBestandssysteem fs;
    struct Geval { qint64 vrij; qint64 grootte; bool vraagt; bool fout; bool uitkomst; };
    const qint64 mb5 = 5242880;
    for (const Geval &g : {Geval{-1, 10, true, false, false},      // unknown: asked (answered Nee)
                           Geval{2 * mb5, mb5, false, false, true}, // exactly twice: no question
                           Geval{2 * mb5 - 1, mb5, false, true, false},
                           Geval{4 * 1048576, 10, true, false, true}}) {
        fs.zetVrijeRuimte(g.vrij);
        if (g.vraagt)
            dialoog.voegAntwoordToe(g.uitkomst ? 6 : 7);
        const qsizetype voor = dialoog.getoond().size();
        EXPECT_EQ(controleerSchijfruimte(map.pad(), g.grootte), g.uitkomst) << g.vrij;
        ASSERT_EQ(dialoog.getoond().size(), voor + ((g.vraagt || g.fout) ? 1 : 0)) << g.vrij;
        if (g.fout) {
            EXPECT_TRUE(dialoog.getoond().last().tekst.endsWith("minimaal 10 Mb beschikbare ruimte.")) << g.vrij;
        }
    }
    EXPECT_TRUE(dialoog.getoond().last().tekst.contains("minimaal 5 Mb beschikbare ruimte zijn.\r\n"));
}

TEST_F(Terugzetten, EenBestandssysteemTestDeSom) {
    ClsFoutBestandssysteem fs;
    const qint64 totaal = 1 + 1 + boom().size() + 3;
    fs.zetVrijeRuimte(2 * totaal + 5242880);  // both totals together, twice
    EXPECT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    fs.zetVrijeRuimte(2 * totaal - 1);
    EXPECT_FALSE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_EQ(dialoog.getoond().size(), 1);
}

namespace {
// Makes the one stored entry of an archive claim `grootte` bytes in both of its headers.
void zetGrootte(const QString &archief, quint32 grootte) {
    QByteArray bytes = lees(archief);
    const qsizetype lokaal = bytes.indexOf("PK\x03\x04");
    const qsizetype centraal = bytes.indexOf("PK\x01\x02");
    ASSERT_GE(lokaal, 0);
    ASSERT_GE(centraal, 0);
    qToLittleEndian(grootte, bytes.data() + lokaal + 22);
    qToLittleEndian(grootte, bytes.data() + centraal + 24);
    schrijf(archief, bytes);
}
}  // namespace

// Hostile archives made here, each restored over an existing tree: an archive that cannot give a
// tree ends in an error with its reason and leaves the old tree byte for byte; entries that are no
// regular file, climb out or unpack beyond reason are skipped; nothing lands outside the two folders.
TEST_F(Terugzetten, VijandigeArchievenTabel) {
    const QByteArray bom(110 * 1024 * 1024, '\0');
    struct Geval {
        const char *naam;
        QList<Item> items;
        const char *fout;        // part of the error, or nullptr when the restore succeeds
        QByteArray boomNa;       // the restored tree when it succeeds
        const char *overgeslagen; // a reason logged for a skipped entry
        QStringList media;       // what the media folder holds afterwards
        quint32 liegt = 0;       // the size the single stored entry claims
    };
    const quint32 link = S_IFLNK | 0777;
    const QList<Geval> gevallen = {
        {"uitklimmen", {{"../../uit.jpg", "1"}, {"..\\uit2.jpg", "2"}, {"familie.kwst", boom()}}, nullptr, boom(),
         "onveilige naam", {}},
        {"absoluut", {{"/tmp/kwendel_absoluut.jpg", "1"}, {"C:\\x.jpg", "2"}, {"familie.kwst", boom()}}, nullptr, boom(),
         "onveilige naam", {}},
        {"koppeling als stamboom", {{"familie.kwst", "../../../etc/passwd", link}}, "geen gewoon bestand", {}, nullptr, {}},
        {"koppeling als materiaal", {{"foto/l.jpg", "/etc/passwd", link}, {"familie.kwst", boom()}}, nullptr, boom(),
         "geen gewoon bestand", {}},
        {"apparaat en map", {{"dev.jpg", "", S_IFCHR | 0666}, {"map.jpg", "x", 0, true}, {"familie.kwst", boom()}},
         nullptr, boom(), "geen gewoon bestand", {}},
        // The writer refuses a name twice: "kwsX" becomes "kwst" in the archive's bytes.
        {"dubbele stamboom", {{"familie.kwst", boom("eerste")}, {"familie.kwsX", boom("tweede")}}, nullptr,
         boom("eerste"), "tweede stamboom", {}},
        {"tweede stamboom", {{"a.kwst", boom("a")}, {"b.KWO", boom("b")}, {"c.jpg", "C"}}, nullptr, boom("a"),
         "tweede stamboom", {"c.jpg"}},
        {"liegende grootte", {{"familie.kwst", boom(), 0, false, true}}, "meer bytes dan opgegeven", {}, nullptr, {}, 100},
        {"geen stamboom", {{"familie.log", "log"}, {"a.jpg", "A"}}, "bevat geen stamboom", {}, nullptr, {}},
        {"geen stamboombestand", {{"familie.kwst", "kort"}}, "geen stamboombestand", {}, nullptr, {}},
        {"bom als stamboom", {{"familie.kwst", boom() + bom}}, "onredelijk groot", {}, nullptr, {}},
        {"bom als materiaal", {{"groot.bin", bom}, {"familie.kwst", boom()}, {"b.jpg", "B"}}, nullptr, boom(),
         "uitgepakt onredelijk groot", {"b.jpg"}},
    };
    const QByteArray oud = "oude boom, byte voor byte";
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        QDir(map.pad("doel")).removeRecursively();
        QDir(map.pad("media")).removeRecursively();
        schrijf(keuze.stamboompad, oud);
        QDir().mkpath(keuze.materiaalmap);
        maakArchief(keuze.archiefpad, g.items);
        if (g.liegt)
            zetGrootte(keuze.archiefpad, g.liegt);
        schrijf(keuze.archiefpad, lees(keuze.archiefpad).replace("familie.kwsX", "familie.kwst"));
        log.wis();
        QString fout;
        try {
            EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
        } catch (const EKwendelFout &e) {
            fout = e.bericht();
        }
        if (g.fout) {
            EXPECT_TRUE(fout.startsWith("De stamboom is niet teruggezet (")) << fout.toStdString();
            EXPECT_TRUE(fout.contains(g.fout)) << fout.toStdString();
            EXPECT_EQ(lees(keuze.stamboompad), oud);
            EXPECT_EQ(alles(map.pad("doel")), QStringList{"gekozen.kwst"});
        } else {
            EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
            EXPECT_EQ(lees(keuze.stamboompad), g.boomNa);
        }
        EXPECT_EQ(alles(map.pad("media")), g.media);
        if (g.overgeslagen)
            EXPECT_TRUE(log.regels().join('\n').contains(QStringLiteral("Overgeslagen (") + g.overgeslagen + ")"))
                << log.regels().join('|').toStdString();
        EXPECT_EQ(QDir(map.pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{"doel", "k.kwx", "media"}));
        EXPECT_FALSE(QFile::exists("/tmp/kwendel_absoluut.jpg"));
    }
}

// A restore killed earlier left its temporary siblings: the next restore into those folders removes
// them, and leaves alone the ones of a process that still runs.
TEST_F(Terugzetten, RestenVanEenAfgebrokenRunGaanWeg) {
    const QString dood = QStringLiteral("_kwtmp%1").arg(0x3ffffffe);  // no such process
    const QString levend = nsRestbestanden::achtervoegsel();
    schrijf(map.pad("doel/familie.kwst") + dood, "half");
    schrijf(map.pad("media/foto/a.jpg") + dood, "half");
    schrijf(map.pad("media/diep/x.jpg") + dood + ".Ab12Cd", "half");
    schrijf(map.pad("media/bezig.jpg") + levend, "bezig");
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(alles(map.pad("doel")), (QStringList{"gekozen.kwst", "gekozen.log"}));
    EXPECT_EQ(alles(map.pad("media")), (QStringList{"b.jpg", "bezig.jpg" + levend, "foto/a.jpg"}));
    EXPECT_TRUE(log.regels().join('\n').contains("restbestand verwijderd: " + map.pad("media/diep/x.jpg") + dood + ".Ab12Cd"));
    EXPECT_TRUE(nsRestbestanden::isRest("x.kwx" + dood + ".Ab12Cd"));
    EXPECT_FALSE(nsRestbestanden::isRest("familie.kwst"));
}

// A tree entry with a sound header whose body is not a whole container ends the restore with its
// reason before anything is written: the old tree, its log and the media stay byte for byte.
TEST_F(Terugzetten, EenStamboomDieNietHeelIsVervangtNiets) {
    const QByteArray heel = boom(QByteArray(300, 'p'));
    QByteArray willekeurig(5000, Qt::Uninitialized);
    QRandomGenerator(117).fillRange(reinterpret_cast<quint32 *>(willekeurig.data()), willekeurig.size() / 4);
    struct Geval {
        const char *naam;
        QByteArray boom;
        const char *reden;
    };
    const QList<Geval> gevallen = {
        {"afgekapt", heel.left(heel.size() - 10), "het stamboombestand is beschadigd"},
        {"afgekapt in een naam", heel.left(ClsDatabaseHeader::grootte + 9), "het stamboombestand is beschadigd"},
        {"willekeurig", boom().left(ClsDatabaseHeader::grootte) + willekeurig, "het stamboombestand is beschadigd"},
        {"leeg", boom().left(ClsDatabaseHeader::grootte), "het stamboombestand bevat geen gegevens"},
        {"een byte te veel", heel + QByteArray(1, 'x'), "het stamboombestand is beschadigd"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        QDir(map.pad("doel")).removeRecursively();
        QDir(map.pad("media")).removeRecursively();
        schrijf(keuze.stamboompad, boom("oud"));
        schrijf(map.pad("doel/gekozen.log"), "oude log");
        schrijf(map.pad("media/b.jpg"), "oud B");
        maakArchief(keuze.archiefpad, {{"b.jpg", "B"}, {"familie.kwst", g.boom}, {"familie.log", "log"}, {"c.jpg", "C"}});
        QString fout;
        try {
            pakVeiligheidskopieUit(keuze);
        } catch (const EKwendelFout &e) {
            fout = e.bericht();
        }
        EXPECT_EQ(fout, QStringLiteral("De stamboom is niet teruggezet (") + g.reden + ": familie.kwst).");
        EXPECT_EQ(lees(keuze.stamboompad), boom("oud"));
        EXPECT_EQ(lees(map.pad("doel/gekozen.log")), "oude log");
        EXPECT_EQ(alles(map.pad("doel")), (QStringList{"gekozen.kwst", "gekozen.log"}));
        EXPECT_EQ(alles(map.pad("media")), QStringList{"b.jpg"});
        EXPECT_EQ(lees(map.pad("media/b.jpg")), "oud B");
    }
}

// Media entries that cannot be unpacked are skipped and named; the tree, its log and the other media
// are restored all the same.
TEST_F(Terugzetten, MateriaalDatNietUitgepaktKanWordenWordtOvergeslagen) {
    const QByteArray lang = "foto/" + QByteArray(300, 'n') + ".jpg";
    maakArchief(keuze.archiefpad, {{"geheim.jpg", "verborgen"}, {lang, "L"}, {"familie.kwst", boom()},
                                   {"familie.log", "log"}, {"goed.jpg", "G"}});
    {
        int fout = 0;
        zip_t *z = zip_open(QFile::encodeName(keuze.archiefpad).constData(), 0, &fout);
        ASSERT_NE(z, nullptr);
        ASSERT_EQ(zip_file_set_encryption(z, 0, ZIP_EM_AES_256, "wachtwoord"), 0) << zip_strerror(z);
        ASSERT_EQ(zip_close(z), 0);
    }
    schrijf(keuze.stamboompad, boom("oud"));
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    QStringList overgeslagen;
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze, &overgeslagen));
    EXPECT_EQ(overgeslagen, (QStringList{"geheim.jpg", QString::fromLatin1(lang)}));
    EXPECT_EQ(lees(keuze.stamboompad), boom());
    EXPECT_EQ(lees(map.pad("doel/gekozen.log")), "log");
    EXPECT_EQ(alles(map.pad("media")), QStringList{"goed.jpg"});
    const QString regels = log.regels().join('\n');
    EXPECT_TRUE(regels.contains("Overgeslagen (versleuteld): geheim.jpg")) << regels.toStdString();
    EXPECT_TRUE(regels.contains("Overgeslagen (naam te lang): " + QString::fromLatin1(lang))) << regels.toStdString();
    EXPECT_TRUE(log.regels().contains("*** EINDE VEILIGHEIDSKOPIE ***"));
}

// Sizes from a ZIP64 directory reach 2^64 - 1: the space test's sums and its doubling saturate
// instead of overflowing, and no drive has that much free.
TEST_F(Terugzetten, SchijfruimteVoorReuzengroottesLooptNietOver) {
    ClsFoutBestandssysteem fs;
    fs.zetVrijeRuimte(qint64(1) << 50);
    EXPECT_FALSE(controleerSchijfruimte(map.pad(), qint64(1) << 62));
    EXPECT_FALSE(controleerSchijfruimte(map.pad(), std::numeric_limits<qint64>::max()));
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith("Er is onvoldoende ruimte om de veiligheidskopie terug te zetten."));
}

namespace {
// An archive whose stored, empty entries each claim `grootte` unpacked bytes through a ZIP64 field of
// the central directory, as no writer of real files makes them.
QByteArray reuzenarchief(const QList<QByteArray> &namen, quint64 grootte) {
    const auto u16 = [](QByteArray &b, quint16 w) { b.append(char(w & 0xff)).append(char(w >> 8)); };
    const auto u32 = [&](QByteArray &b, quint32 w) { u16(b, quint16(w)), u16(b, quint16(w >> 16)); };
    QByteArray lokaal, centraal;
    for (const QByteArray &naam : namen) {
        const quint32 plek = quint32(lokaal.size());
        lokaal += "PK\x03\x04";
        for (quint16 w : {45, 0, 0, 0, 0})
            u16(lokaal, w);
        u32(lokaal, 0);  // crc
        u32(lokaal, 0);  // packed size
        u32(lokaal, 0);  // unpacked size
        u16(lokaal, quint16(naam.size()));
        u16(lokaal, 0);
        lokaal += naam;
        centraal += "PK\x01\x02";
        for (quint16 w : {45, 45, 0, 0, 0, 0})
            u16(centraal, w);
        u32(centraal, 0);
        u32(centraal, 0);
        u32(centraal, 0xffffffffu);  // the unpacked size is in the ZIP64 field
        u16(centraal, quint16(naam.size()));
        u16(centraal, 12);
        for (quint16 w : {0, 0, 0})
            u16(centraal, w);
        u32(centraal, 0);
        u32(centraal, plek);
        centraal += naam;
        u16(centraal, 1);
        u16(centraal, 8);
        u32(centraal, quint32(grootte));
        u32(centraal, quint32(grootte >> 32));
    }
    QByteArray eind = "PK\x05\x06";
    for (const int w : {0, 0, int(namen.size()), int(namen.size())})
        u16(eind, quint16(w));
    u32(eind, quint32(centraal.size()));
    u32(eind, quint32(lokaal.size()));
    u16(eind, 0);
    return lokaal + centraal + eind;
}
}  // namespace

TEST_F(Terugzetten, ReuzengroottesInDeMapVanHetArchiefLopenNietOver) {
    schrijf(keuze.archiefpad, reuzenarchief({"a.kwst", "b.jpg", "c.jpg"}, quint64(1) << 62));
    ASSERT_EQ(ClsZipLezer(keuze.archiefpad).items().at(1).grootte, qint64(1) << 62);
    EXPECT_FALSE(controleerRuimteVoorTerugzetten(keuze));
    keuze.stamboom = false;
    EXPECT_FALSE(controleerRuimteVoorTerugzetten(keuze));
    ASSERT_EQ(dialoog.getoond().size(), 2);
    for (const auto &getoond : dialoog.getoond())
        EXPECT_TRUE(getoond.tekst.startsWith("Er is onvoldoende ruimte om de veiligheidskopie terug te zetten."));
}
