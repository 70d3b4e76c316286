// Saving a shown report: the filter by format, the files copied along, and the removal of the
// temporary folder.
#include "reports/nsVoorbeeldOpslaan.h"

#include "foundation/nsKwendelFolder.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// ASSERT_TRUE returns from this helper only, so after a failed write the test is marked as failed
// but carries on. The default content of one byte serves the tests that look only at which files
// exist.
void schrijf(const QString &pad, const QByteArray &inhoud = "x") {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
}
// Hidden files count, so ".stijl.css" is seen; folders are left out. Sorting by name gives the
// fixed order that the expected lists rely on.
QStringList bestanden(const QString &map) {
    return QDir(map).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

TEST(VoorbeeldOpslaan, FilterNaarHetFormaat) {
    const struct {
        const char *formaat, *filter;
    } gevallen[] = {{"", "Alle bestanden (*.*)|*.*"},
                    {"html", "HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml"},
                    {"HTM", "HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml"},
                    {"rtf", "RTF (*.rtf )|*.rtf|Alle bestanden (*.*)|*.*"}};
    // The lookup ignores case ("HTM" gives the HTML filter), and an empty format falls back to all
    // files.
    for (const auto &g : gevallen)
        EXPECT_EQ(nsVoorbeeldOpslaan::filter(g.formaat), g.filter) << g.formaat;
}

TEST(VoorbeeldOpslaan, KopieertDeAndereBestandenVanDeMap) {
    TijdelijkeMap bron, doel;
    schrijf(bron.pad("tmpkwendel.html"));
    schrijf(bron.pad("foto.jpg"));
    schrijf(bron.pad(".stijl.css"));
    QDir().mkpath(bron.pad("sub"));
    schrijf(bron.pad("sub/diep.txt"));

    // The last argument decides about the named file: with false it is skipped, leaving foto.jpg
    // and .stijl.css, hence 2. The folder "sub" is not entered.
    EXPECT_EQ(nsVoorbeeldOpslaan::kopieerMap(bron.pad(), doel.pad(), "tmpkwendel.html", false).size(), 2);
    EXPECT_EQ(bestanden(doel.pad()), QStringList({".stijl.css", "foto.jpg"}));
    // This second copy meets a target that already holds both files, and now brings the document
    // along too.
    nsVoorbeeldOpslaan::kopieerMap(bron.pad(), doel.pad(), "tmpkwendel.html", true);
    EXPECT_EQ(bestanden(doel.pad()), QStringList({".stijl.css", "foto.jpg", "tmpkwendel.html"}));
    EXPECT_FALSE(QFile::exists(doel.pad("sub")));
    // The target is the source folder under another spelling, so comparing the two strings would
    // not reveal it. Nothing may be copied onto itself, and the result is empty.
    EXPECT_TRUE(
        nsVoorbeeldOpslaan::kopieerMap(bron.pad(), bron.pad() + "/./", "tmpkwendel.html", true).isEmpty());
}

TEST(VoorbeeldOpslaan, SchrijftHetDocument) {
    TijdelijkeMap map;
    // The explicit length of 3 keeps the zero byte and the "b" after it; without it the array
    // would stop after "a".
    EXPECT_TRUE(nsVoorbeeldOpslaan::schrijfDocument(map.pad("a.html"), QByteArray("a\0b", 3)));
    QFile f(map.pad("a.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\0b", 3));
    // The folder "geen" does not exist and is not made for the caller: the write returns false.
    EXPECT_FALSE(nsVoorbeeldOpslaan::schrijfDocument(map.pad("geen/a.html"), "a"));
}

TEST(VoorbeeldOpslaan, VerwijdertAlleenEenMapBinnenDeRapportmap) {
    TijdelijkeMap elders;
    schrijf(elders.pad("blijft.txt"));
    const QString rapport = nsKwendelFolder::rapportuitvoermap() + "3";
    QDir().mkpath(rapport + "/sub");
    schrijf(rapport + "/tmpkwendel.html");
    schrijf(rapport + "/sub/b.txt");
    // Two links lead out of the report folder: one deep inside the folder to be removed, one
    // directly under the report path. Removal must drop the first without following it, which
    // blijft.txt proves at the end.
    ASSERT_TRUE(QFile::link(elders.pad().chopped(1), rapport + "/sub/naarbuiten"));
    ASSERT_TRUE(QFile::link(elders.pad().chopped(1), nsKwendelFolder::rapportuitvoermap() + "link"));

    // Refused are a folder elsewhere, the report folder itself, and a link whose name lies within
    // it but whose target does not.
    EXPECT_FALSE(nsVoorbeeldOpslaan::verwijderRapportmap(elders.pad()));
    EXPECT_FALSE(nsVoorbeeldOpslaan::verwijderRapportmap(nsKwendelFolder::rapportuitvoermap()));
    EXPECT_FALSE(nsVoorbeeldOpslaan::verwijderRapportmap(nsKwendelFolder::rapportuitvoermap() + "link"));
    EXPECT_TRUE(nsVoorbeeldOpslaan::verwijderRapportmap(rapport));
    EXPECT_FALSE(QFile::exists(rapport));
    EXPECT_TRUE(QFile::exists(elders.pad("blijft.txt")));
}
