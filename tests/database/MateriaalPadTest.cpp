// Stored media paths on disk: '\' as '/', components found without regard to case, regular files only.
#include "database/nsMateriaalPad.h"

#include "settings/nsEigenschappen.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class MateriaalPad : public ::testing::Test {
protected:
    void SetUp() override { nsEigenschappen::materiaalmap = map.pad(); }
    void TearDown() override { nsEigenschappen::materiaalmap.clear(); }
    void bestand(const QString &relatief, qint64 bytes) {
        QDir().mkpath(QFileInfo(map.pad(relatief)).path());
        QFile f(map.pad(relatief));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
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

TEST_F(MateriaalPad, MapMetAfsluitendeScheiding) {
    nsEigenschappen::materiaalmap = QStringLiteral("C:\\Stamboom\\Foto");
    EXPECT_EQ(nsMateriaalPad::materiaalmap(), "C:/Stamboom/Foto/");
    nsEigenschappen::materiaalmap.clear();
    EXPECT_EQ(nsMateriaalPad::materiaalmap(), "");
}

} // namespace
