// The start's clean-up of an older version's files on a made-up program folder.
#include "mainwindow/core/nsOudeBestanden.h"

#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "support/Bestandsinhoud.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Builds a program folder with old files in a temporary place, runs ruimOp on it and compares what
// is left. The clean-up gets the program's path, its folder and a separate write folder, so the
// tests can see what is deleted, what moves to the renamed template folder and what ends up in the
// write folder. The last test checks the template paths in the settings, which are global and are
// also saved to the profile.
void maak(const QString &pad, const QByteArray &inhoud = "x") {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
}
// A missing file gives "<geen>", so it cannot be mistaken for an empty one.
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen>");
}
// Gives files and folders, at every depth, relative to map. The prefix is cut off by length, so
// map has to end with a slash for the names to come out without one.
QSet<QString> inhoud(const QString &map) {
    QSet<QString> namen;
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        namen.insert(it.next().mid(map.size()));
    return namen;
}

class OudeBestanden : public ::testing::Test {
protected:
    void SetUp() override { nsProgrammaSettings::Profile::Ini = QStringLiteral("Kwendel.ini"); }
    TijdelijkeMap programma, schrijf;
    QString e() const { return programma.pad(); }
    QString exe() const { return e() + "kwendel"; }
};
} // namespace

TEST_F(OudeBestanden, PreciesDeGenoemdeBestandenGaan) {
    maak(exe());
    maak(exe() + "old");
    const QString t = e() + "Kwendel Sjablonen/";
    const QString b = e() + "Kwendel bestanden/";
    for (const char *n : {"Standaard Kwendel rapporten/Nageslacht.ksj", "Standaard Kwendel rapporten/Voorgeslacht.ksj",
                          "Standaard ZAV rapporten/Parenteel (ZAV).ksj", "Kwendel rapporten/Nageslacht.ksj",
                          "Kwendel rapporten/Eigen.ksj", "ZAV rapporten/a.ksj", "Lib Kwendel/lib.ksj",
                          "Grafische rapporten/g.ksj", "kwendel.css", "Hooks.html", "Mijn sjablonen/Mijn.ksj",
                          "Mijn.ksj"})
        maak(t + QString::fromUtf8(n));
    // Not a template, so it survives and keeps its folder in existence, while the other standard
    // folders disappear completely.
    maak(t + "Standaard ZAV rapporten/Houden.txt");
    // The names lie on both sides of the limits: 19.bmp and sj8.dat go, 20.bmp and sj9.dat stay.
    for (const char *n : {"0.bmp", "19.bmp", "20.bmp", "sj1.dat", "sj8.dat", "sj9.dat", "categorie.dat",
                          "foutbestand.bmp", "noreportinfo.html", "eigen.txt"})
        maak(b + QString::fromUtf8(n));
    maak(b + "rubriek.dat", "oud");
    QFile(t + "Mijn.ksj").setPermissions(QFileDevice::ReadOwner); // read-only: made writable first

    nsOudeBestanden::ruimOp(exe(), e(), schrijf.pad());

    EXPECT_FALSE(QFile::exists(exe() + "old"));
    EXPECT_TRUE(QFile::exists(exe()));
    // Only "Standaard ZAV rapporten" with a file of its own is left in the old template folder's
    // copy; the old folder itself is gone.
    EXPECT_FALSE(QFile::exists(t));
    EXPECT_EQ(inhoud(e() + "Kwendel-sjablonen/"),
              (QSet<QString>{"Standaard ZAV rapporten", "Standaard ZAV rapporten/Houden.txt", "Mijn sjablonen",
                             "Mijn sjablonen/Mijn.ksj", "Mijn.ksj"}));
    EXPECT_EQ(inhoud(b), (QSet<QString>{"20.bmp", "sj9.dat", "eigen.txt"}));
    // The old rubriek.dat has left the program folder and arrived in the write folder with its
    // content intact.
    EXPECT_EQ(lees(schrijf.pad("rubriek.dat")), "oud");
}

TEST_F(OudeBestanden, RubriekAlleenAlsHijOntbreektEnEenLegeMapGaat) {
    const QString b = e() + "Kwendel bestanden/";
    maak(b + "rubriek.dat", "oud");
    maak(b + "1.bmp");
    // The write folder already has its own rubriek.dat, which must win: the old one is dropped and
    // not copied over it.
    maak(schrijf.pad("rubriek.dat"), "nieuw");
    nsOudeBestanden::ruimOp(exe(), e(), schrijf.pad());
    EXPECT_EQ(lees(schrijf.pad("rubriek.dat")), "nieuw");
    EXPECT_FALSE(QFile::exists(b));
    // Nothing there: nothing happens, nothing fails.
    nsOudeBestanden::ruimOp(exe(), e(), schrijf.pad());
    EXPECT_TRUE(inhoud(e()).isEmpty());
}

TEST_F(OudeBestanden, SjablooninstellingenHoofdlettergevoeligHerschreven) {
    namespace rp = nsInstellingen::PreferencesReportPath;
    maak(e() + "Kwendel Sjablonen/Mijn.ksj");
    rp::TextAncestor = "C:\\Kwendel\\Kwendel sjablonen\\Kwendel rapporten\\Kwartierstaat.ksj";
    rp::TextTreeRoot = "/k/Kwendel sjablonen/ZAV rapporten/Persoonskaart.ksj";
    rp::TextDecendant = "/k/kwendel sjablonen/Kwendel rapporten/Parenteel.ksj";
    rp::GraphicAncestor = "/k/Kwendel sjablonen/Grafische rapporten/K.ksj";
    rp::GraphicDecendant = "/k/Kwendel sjablonen/Kwendel rapporten/P.ksj";
    nsOudeBestanden::ruimOp(exe(), e(), schrijf.pad());
    // Both folder names get their hyphen, with backslashes as well as with slashes. The path with
    // a lower-case "kwendel sjablonen" stays entirely as it was, even its "Kwendel rapporten"
    // part. In the graphic ancestor path only the template folder changes.
    EXPECT_EQ(rp::TextAncestor, "C:\\Kwendel\\Kwendel-sjablonen\\Kwendel-rapporten\\Kwartierstaat.ksj");
    EXPECT_EQ(rp::TextTreeRoot, "/k/Kwendel-sjablonen/ZAV-rapporten/Persoonskaart.ksj");
    EXPECT_EQ(rp::TextDecendant, "/k/kwendel sjablonen/Kwendel rapporten/Parenteel.ksj");
    EXPECT_EQ(rp::GraphicAncestor, "/k/Kwendel-sjablonen/Grafische rapporten/K.ksj");
    EXPECT_EQ(rp::GraphicDecendant, "/k/Kwendel sjablonen/Kwendel rapporten/P.ksj");
    // Saved into the current profile.
    EXPECT_TRUE(lees(nsInstellingen::profielbestand()).contains("Kwendel-sjablonen/Grafische rapporten/K.ksj"));
}
