// Restoring a backup archive into chosen folders: the files byte for byte, hostile entry names, the
// old format, missing folders and the free-space rules.
#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/LogOpvanger.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

using namespace nsVeiligheidskopie;

namespace {
void schrijf(const QString &pad, const QByteArray &bytes) { ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes)); }
using nsBestandsinhoud::lees;
void maakArchief(const QString &pad, const QList<QPair<QByteArray, QByteArray>> &items) {
    int fout = 0;
    zip_t *z = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    ASSERT_NE(z, nullptr);
    for (const auto &[naam, inhoud] : items) {
        char *kopie = static_cast<char *>(malloc(size_t(qMax<qsizetype>(1, inhoud.size()))));
        memcpy(kopie, inhoud.constData(), size_t(inhoud.size()));
        zip_source_t *b = zip_source_buffer(z, kopie, zip_uint64_t(inhoud.size()), 1);
        ASSERT_GE(zip_file_add(z, naam.constData(), b, ZIP_FL_ENC_RAW), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}
QStringList bestanden(const QString &map) {
    QStringList lijst;
    QDir d(map);
    for (const QFileInfo &i : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
        lijst.append(i.isDir() && !i.isSymLink() ? i.fileName() + "/" + bestanden(i.filePath()).join(",") : i.fileName());
    return lijst;
}

class Terugzetten : public ::testing::Test {
protected:
    void SetUp() override {
        maakArchief(map.pad("k.kwx"), {{"foto\\a.jpg", "A"}, {"b.jpg", "B"}, {"familie.kwst", "boom"}, {"familie.log", "log"}});
        keuze.archiefpad = map.pad("k.kwx");
        keuze.stamboompad = map.pad("doel/gekozen.kwst");
        keuze.materiaalmap = map.pad("media/");
        keuze.stamboom = keuze.materiaal = true;
    }
    TijdelijkeMap map;
    ClsTerugzetKeuze keuze;
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
};
}  // namespace

TEST_F(Terugzetten, HoofdbestandenOnderDeGekozenNaamEnMateriaalMetMappen) {
    EXPECT_EQ(stamboomnaamInVeiligheidskopie(keuze.archiefpad), "familie.kwst");
    schrijf(map.pad("doel/familie.kwst"), "andere boom");
    schrijf(map.pad("doel/familie.log"), "andere log");
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(lees(map.pad("doel/gekozen.kwst")), "boom");
    EXPECT_EQ(lees(map.pad("doel/gekozen.log")), "log");
    EXPECT_EQ(lees(map.pad("doel/familie.kwst")), "andere boom");
    EXPECT_EQ(lees(map.pad("doel/familie.log")), "andere log");
    EXPECT_EQ(bestanden(map.pad("media")), (QStringList{"b.jpg", "foto/a.jpg"}));
    EXPECT_EQ(lees(map.pad("media/foto/a.jpg")), "A");
    EXPECT_TRUE(log.regels().contains("*** EINDE VEILIGHEIDSKOPIE ***"));
    EXPECT_TRUE(log.regels().contains("    unzipped : a.jpg"));
}

TEST_F(Terugzetten, AlleenMateriaalSchrijftGeenHoofdbestanden) {
    keuze.stamboom = false;
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_FALSE(QDir(map.pad("doel")).exists());
    EXPECT_EQ(bestanden(map.pad("media")), (QStringList{"b.jpg", "foto/a.jpg"}));
}

TEST_F(Terugzetten, EenNaamTweeKeerGeeftHetLaatsteItem) {
    maakArchief(keuze.archiefpad, {{"foto\\a.jpg", "A"}, {"foto/a.jpg", "Z"}, {"familie.kwst", "boom"}});
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(bestanden(map.pad("media")), (QStringList{"foto/a.jpg"}));
    EXPECT_EQ(lees(map.pad("media/foto/a.jpg")), "Z");
    EXPECT_EQ(bestanden(map.pad("doel")), (QStringList{"gekozen.kwst"}));
}

TEST_F(Terugzetten, OudFormaatWordtGeweigerdVoordatErIetsGeschrevenIs) {
    maakArchief(keuze.archiefpad, {{"a.kwst", "boom"}, {"Mijn Genealogie\\personen.dat", "x"}});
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
                                   {"link/x", "5"}, {"..\\..\\boom.kwst", "boom"}, {"goed.jpg", "6"}});
    ASSERT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(bestanden(map.pad()), (QStringList{"buiten/", "doel/gekozen.kwst", "k.kwx", "media/goed.jpg,link"}));
    EXPECT_EQ(lees(map.pad("doel/gekozen.kwst")), "boom");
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
    fs.zetVrijeRuimte(2 * (1 + 1 + 4 + 3) + 5242880);  // both totals together, twice
    EXPECT_TRUE(controleerRuimteVoorTerugzetten(keuze));
    fs.zetVrijeRuimte(2 * (1 + 1 + 4 + 3) - 1);
    EXPECT_FALSE(controleerRuimteVoorTerugzetten(keuze));
    EXPECT_EQ(dialoog.getoond().size(), 1);
}
