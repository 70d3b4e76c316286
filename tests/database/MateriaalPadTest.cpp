// Stored media paths on disk: '\' as '/', components found without regard to case, regular files only.
#include "database/nsMateriaalPad.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "settings/nsEigenschappen.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QUrl>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class MateriaalPad : public ::testing::Test {
protected:
    void SetUp() override { nsEigenschappen::materiaalmap = map.pad(); }
    void TearDown() override { nsEigenschappen::materiaalmap.clear(); }
    void bestand(const QString &relatief, qint64 bytes) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(map.pad(relatief), QByteArray(bytes, 'x')));
    }
    TijdelijkeMap map;
};

TEST_F(MateriaalPad, SchuineStrepenEnHoofdletters) {
    bestand("Foto's/2010/opa.jpg", 1025);
    EXPECT_EQ(nsMateriaalPad::opSchijf("Foto's\\2010\\opa.jpg"), map.pad("Foto's/2010/opa.jpg"));
    EXPECT_EQ(nsMateriaalPad::opSchijf("FOTO'S\\2010\\Opa.JPG"), map.pad("Foto's/2010/opa.jpg"));
    EXPECT_TRUE(nsMateriaalPad::bestaat("foto's/2010/OPA.jpg"));
    EXPECT_EQ(nsMateriaalPad::grootteInKB("foto's\\2010\\opa.JPG"), 2);
    // Not found either way: as written.
    EXPECT_EQ(nsMateriaalPad::opSchijf("Weg\\opa.jpg"), map.pad("Weg/opa.jpg"));
    EXPECT_FALSE(nsMateriaalPad::bestaat("Weg\\opa.jpg"));
    EXPECT_EQ(nsMateriaalPad::kleineLetters(QStringLiteral("ÄB.JPG")), QStringLiteral("Äb.jpg"));
}

TEST_F(MateriaalPad, AlleenGewoneBestanden) {
    ASSERT_EQ(mkfifo(map.pad("pijp").toLocal8Bit().constData(), 0600), 0);
    QDir().mkpath(map.pad("map"));
    EXPECT_FALSE(nsMateriaalPad::bestaat("pijp"));
    EXPECT_EQ(nsMateriaalPad::grootteInKB("pijp"), 0);
    EXPECT_FALSE(nsMateriaalPad::bestaat("map"));
    EXPECT_FALSE(nsMateriaalPad::bestaat(""));
    EXPECT_FALSE(nsMateriaalPad::isGewoonBestand("/dev/null"));
}

// A GEDCOM import stores the paths the other program gave: an absolute one is used as it is, with or
// without a media folder; inside the folder its components are found without regard to case. One that
// begins with '\\' lies below the folder, as the program stores them.
TEST_F(MateriaalPad, EenAbsoluutPadZoalsEenImportHetBewaart) {
    nsEigenschappen::materiaalmap = map.pad("Media");
    bestand("Media/Opa.jpg", 10);
    bestand("Elders/oma.jpg", 10);
    const QString binnen = map.pad("Media/Opa.jpg"), buiten = map.pad("Elders/oma.jpg");
    const struct {
        QString opgeslagen, opSchijf, onderMap;
    } gevallen[] = {
        {buiten, buiten, buiten},
        {binnen, binnen, "Opa.jpg"},
        {map.pad("MEDIA/opa.JPG"), binnen, "opa.JPG"},
        {"Opa.jpg", binnen, "Opa.jpg"},
        {"\\Opa.jpg", map.pad("Media//Opa.jpg"), "/Opa.jpg"},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(nsMateriaalPad::opSchijf(g.opgeslagen), g.opSchijf) << g.opgeslagen.toStdString();
        EXPECT_EQ(nsMateriaalPad::onderMateriaalmap(g.opgeslagen), g.onderMap) << g.opgeslagen.toStdString();
        EXPECT_TRUE(nsMateriaalPad::bestaat(g.opgeslagen)) << g.opgeslagen.toStdString();
    }
    nsEigenschappen::materiaalmap.clear();
    EXPECT_TRUE(nsMateriaalPad::bestaat(buiten));
    EXPECT_EQ(nsMateriaalPad::opSchijf(buiten), buiten);
}

TEST_F(MateriaalPad, MapMetAfsluitendeScheiding) {
    nsEigenschappen::materiaalmap = QStringLiteral("C:\\Stamboom\\Foto");
    EXPECT_EQ(nsMateriaalPad::materiaalmap(), "C:/Stamboom/Foto/");
    nsEigenschappen::materiaalmap.clear();
    EXPECT_EQ(nsMateriaalPad::materiaalmap(), "");
}

} // namespace

namespace {

TEST_F(MateriaalPad, BinnenDeMapAlleenMetScheidingNaDeMap) {
    bestand("Foto/opa.jpg", 10);
    bestand("Fotos2/oma.jpg", 10);
    nsEigenschappen::materiaalmap = map.pad("Foto");
    EXPECT_TRUE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Foto/opa.jpg")));
    EXPECT_TRUE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Foto/./opa.jpg")));
    // The folder's name as the start of another folder's name is not inside it.
    EXPECT_FALSE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Fotos2/oma.jpg")));
    EXPECT_FALSE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Foto/../Fotos2/oma.jpg")));
    // A link inside the folder to a file elsewhere does not count.
    ASSERT_TRUE(QFile::link(map.pad("Fotos2/oma.jpg"), map.pad("Foto/link.jpg")));
    EXPECT_FALSE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Foto/link.jpg")));
    EXPECT_FALSE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Foto/weg.jpg")));
    // The folder as written in another case still holds its files.
    nsEigenschappen::materiaalmap = map.pad("FOTO");
    bestand("FOTO/x.jpg", 1);
    EXPECT_TRUE(nsMateriaalPad::ligtInMateriaalmap(map.pad("FOTO/x.jpg")));
    nsEigenschappen::materiaalmap.clear();
    EXPECT_FALSE(nsMateriaalPad::ligtInMateriaalmap(map.pad("Foto/opa.jpg")));
}

TEST_F(MateriaalPad, OpenenAlleenBinnenDeMap) {
    bestand("Foto/opa.txt", 10);
    bestand("elders.txt", 10);
    nsEigenschappen::materiaalmap = map.pad("Foto");
    QStringList geopend;
    nsShell::Diensten diensten;
    diensten.open = [&](const QUrl &doel) {
        geopend << doel.toLocalFile();
        return true;
    };
    nsShell::zetDiensten(diensten);
    ClsGescripteVraagDialoog dialoog;
    EXPECT_TRUE(nsMateriaalPad::openMateriaal("OPA.TXT"));
    EXPECT_FALSE(nsMateriaalPad::openMateriaal("..\\elders.txt"));
    EXPECT_FALSE(nsMateriaalPad::openMateriaal("weg.txt"));
    nsShell::zetDiensten({});
    EXPECT_EQ(geopend, QStringList{map.pad("Foto/opa.txt")});
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith("Het bestand staat niet in de map met materiaal"));
    EXPECT_TRUE(dialoog.getoond()[1].tekst.startsWith("Het bestand bestaat niet:"));
}

} // namespace

namespace {

// What a command may do with each form a stored path takes: the judgement, the file a copy reads and
// the place below the folder where the copy goes.
TEST_F(MateriaalPad, EenOordeelPerPadvorm) {
    using O = nsMateriaalPad::eMateriaalOordeel;
    const QString media = map.pad("Media/");
    nsEigenschappen::materiaalmap = media;
    bestand("Media/foto.jpg", 1);
    bestand("Media/sub/foto.jpg", 1);
    bestand("x.jpg", 1);
    QDir().mkpath(map.pad("Media/a"));
    ASSERT_TRUE(QFile::link(map.pad("x.jpg"), map.pad("Media/uit.jpg")));
    ASSERT_TRUE(QFile::link(map.pad("Media/foto.jpg"), map.pad("Media/ook.jpg")));
    ASSERT_TRUE(QFile::link(map.pad("Media/sub"), map.pad("Media/album")));
    ASSERT_TRUE(QFile::link(map.pad("Media"), map.pad("Koppeling")));
    const struct {
        QString opgeslagen;
        O oordeel;
        QString relatief, echt;
    } gevallen[] = {
        {"foto.jpg", O::Binnen, "foto.jpg", media + "foto.jpg"},
        {"\\sub\\foto.jpg", O::Binnen, "sub/foto.jpg", media + "sub/foto.jpg"},
        {"a/../foto.jpg", O::Binnen, "foto.jpg", media + "foto.jpg"},
        {media + "sub/foto.jpg", O::Binnen, "sub/foto.jpg", media + "sub/foto.jpg"},
        {map.pad("MEDIA/SUB/FOTO.JPG"), O::Binnen, "SUB/FOTO.JPG", media + "sub/foto.jpg"},
        {"ook.jpg", O::Binnen, "ook.jpg", media + "foto.jpg"},
        {"album/foto.jpg", O::Binnen, "album/foto.jpg", media + "sub/foto.jpg"},
        // Inside only by where it leads: the place is where it really lies.
        {"../Media/foto.jpg", O::Binnen, "foto.jpg", media + "foto.jpg"},
        {map.pad("Koppeling/foto.jpg"), O::Binnen, "foto.jpg", media + "foto.jpg"},
        {"../x.jpg", O::Buiten, {}, {}},
        {"a/../../x.jpg", O::Buiten, {}, {}},
        {map.pad("x.jpg"), O::Buiten, {}, {}},
        {media + "../x.jpg", O::Buiten, {}, {}},
        {"uit.jpg", O::Buiten, {}, {}},
        {"C:\\x.jpg", O::Ontbreekt, {}, {}},
        {"..", O::Ontbreekt, {}, {}},
        {"weg.jpg", O::Ontbreekt, {}, {}},
    };
    for (const auto &g : gevallen) {
        const nsMateriaalPad::ClsMateriaalBestand b = nsMateriaalPad::beoordeel(g.opgeslagen);
        EXPECT_EQ(b.oordeel, g.oordeel) << g.opgeslagen.toStdString();
        EXPECT_EQ(b.relatief, g.relatief) << g.opgeslagen.toStdString();
        EXPECT_EQ(b.echt, g.echt) << g.opgeslagen.toStdString();
        EXPECT_EQ(b.bestand, nsMateriaalPad::opSchijf(g.opgeslagen)) << g.opgeslagen.toStdString();
        // The checked opener follows the same judgement.
        EXPECT_EQ(nsMateriaalPad::beoordeelBestand(b.bestand).oordeel, g.oordeel) << g.opgeslagen.toStdString();
    }
    // Against another folder than the open tree's, and without one: nothing lies inside.
    EXPECT_EQ(nsMateriaalPad::beoordeel("foto.jpg", map.pad("Media/sub")).echt, media + "sub/foto.jpg");
    EXPECT_EQ(nsMateriaalPad::beoordeel(media + "foto.jpg", {}).oordeel, O::Buiten);
}

} // namespace
