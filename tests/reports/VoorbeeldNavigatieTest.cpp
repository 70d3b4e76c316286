// The preview's navigation check: the order of the report links, where they may act, web
// addresses, and what the file links do.
#include "reports/nsVoorbeeldNavigatie.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"
#include "reports/RapportTestbestanden.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using nsVoorbeeldNavigatie::eActie;

namespace {

// A report folder with a page in it, and a folder elsewhere.
class VoorbeeldNavigatie : public ::testing::Test {
protected:
    VoorbeeldNavigatie() {
        QDir().mkpath(rapport);
        schrijfBestand(pagina, "<html></html>");
    }
    const QString rapport = nsKwendelFolder::rapportuitvoermap() + QStringLiteral("7");
    const QString pagina = rapport + QStringLiteral("/tmpkwendel.html");
    const QString paginaUrl = QUrl::fromLocalFile(pagina).toString();
    TijdelijkeMap elders;
};
} // namespace

TEST(VoorbeeldNummer, LeestHetGetalAlsEenGeheelGetal) {
    const struct {
        const char *tekst;
        qint32 nummer;
    } gevallen[] = {{"12", 12}, {"  -3x", -3}, {"+7", 7},          {"abc", 0},
                    {"", 0},    {"12 34", 12}, {"99999999999", 0}, {"2147483647", 2147483647}};
    for (const auto &g : gevallen)
        EXPECT_EQ(nsVoorbeeldNavigatie::leesNummer(g.tekst), g.nummer) << g.tekst;
}

TEST(VoorbeeldPaden, TweePadenAchterDeTag) {
    const struct {
        const char *adres, *eerste, *tweede;
    } gevallen[] = {
        {"file:///r/1/[Overwrite]/a/x.test|/a/x.approved", "/a/x.test", "/a/x.approved"},
        {"file:///r/1/[BCompare] /a/b c.test /a/d.txt", "/a/b c.test", "/a/d.txt"},
        {"[BCompare]C:\\a\\een.txt|D:\\b\\twee.txt", "C:\\a\\een.txt", "D:\\b\\twee.txt"},
        {"[Overwrite]/alleen/een", "", ""},
    };
    for (const auto &g : gevallen) {
        const QString adres = g.adres;
        const qsizetype plek = adres.indexOf(u'[');
        const qsizetype lengte = adres.indexOf(u']') - plek + 1;
        QString eerste, tweede;
        nsVoorbeeldNavigatie::leesPaden(adres, plek, lengte, eerste, tweede);
        EXPECT_EQ(eerste, g.eerste) << g.adres;
        EXPECT_EQ(tweede, g.tweede) << g.adres;
    }
}

TEST_F(VoorbeeldNavigatie, DeVolgordeVanDeToetsen) {
    const QString map = QUrl::fromLocalFile(rapport).toString();
    const QString buiten = QUrl::fromLocalFile(elders.pad("p.html")).toString();
    schrijfBestand(elders.pad("p.html"), "<html></html>");
    const struct {
        QString adres;
        bool geklikt;
        QString pagina;
        eActie actie;
    } gevallen[] = {
        {map + "/[JUMP]12", true, pagina, eActie::NaarPersoon},
        {map + "/[JUMP]5[Overwrite]/a|/b", true, pagina, eActie::NaarPersoon},
        {map + "/[Overwrite]/a/x|/b/y", true, pagina, eActie::Overschrijf},
        {map + "/[Overwrite]/a/x|/b/y", false, pagina, eActie::Niets},
        {buiten + "/[Overwrite]/a/x|/b/y", true, elders.pad("p.html"), eActie::Niets},
        {map + "/[BCompare]/a/x|/b/y", true, pagina, eActie::Vergelijk},
        {map + "/[BCompare]/a/x|/b/y", true, QString(), eActie::Niets},
        {"http://example.org/", true, pagina, eActie::Buiten},
        {"https://example.org/", false, pagina, eActie::Buiten},
        {"www.example.org", true, pagina, eActie::Buiten},
        {"https://www.MyHeritage.nl/zoek", true, pagina, eActie::Binnen},
        {"http://example.org/?q=MYHERITAGE", true, pagina, eActie::Buiten},
        {paginaUrl, false, QString(), eActie::Binnen},
        {map + "/andere.html", true, pagina, eActie::Binnen},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(nsVoorbeeldNavigatie::beoordeel(g.adres, g.geklikt, g.pagina).actie, g.actie)
            << g.adres.toStdString();
    EXPECT_EQ(nsVoorbeeldNavigatie::beoordeel(map + "/[JUMP]12", true, pagina).persoon, 12);
    EXPECT_EQ(nsVoorbeeldNavigatie::beoordeel("http://example.org/", true, pagina).eerstePad,
              "http://example.org/");
}

TEST_F(VoorbeeldNavigatie, OverschrijvenAlleenBinnenDeRapportmap) {
    ClsGescripteVraagDialoog dialoog;
    schrijfBestand(rapport + "/nieuw.test", "nieuw");
    schrijfBestand(rapport + "/oud.approved", "oud");
    schrijfBestand(elders.pad("buiten.txt"), "buiten");
    using nsVoorbeeldNavigatie::ClsBesluit;

    EXPECT_FALSE(nsVoorbeeldNavigatie::voerUit(
        {eActie::Overschrijf, 0, rapport + "/nieuw.test", rapport + "/oud.approved"}));
    EXPECT_EQ(leesBestand(rapport + "/oud.approved"), "nieuw");
    EXPECT_FALSE(nsVoorbeeldNavigatie::voerUit(
        {eActie::Overschrijf, 0, rapport + "/nieuw.test", elders.pad("buiten.txt")}));
    EXPECT_EQ(leesBestand(elders.pad("buiten.txt")), "buiten");
    // Through a link out of the folder: judged by where it leads.
    ASSERT_TRUE(QFile::link(elders.pad("buiten.txt"), rapport + "/link.txt"));
    nsVoorbeeldNavigatie::voerUit({eActie::Overschrijf, 0, rapport + "/nieuw.test", rapport + "/link.txt"});
    EXPECT_EQ(leesBestand(elders.pad("buiten.txt")), "buiten");
    nsVoorbeeldNavigatie::voerUit({eActie::Overschrijf, 0, rapport + "/weg.test", rapport + "/oud.approved"});

    ASSERT_EQ(dialoog.getoond().size(), 4);
    const struct {
        const char *tekst;
        qint32 soort;
    } verwacht[] = {{"Geslaagd", 1}, {"Niet geslaagd", 2}, {"Niet geslaagd", 2}, {"Niet geslaagd", 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialoog.getoond()[i].tekst, verwacht[i].tekst);
        EXPECT_EQ(dialoog.getoond()[i].soort, verwacht[i].soort);
        EXPECT_EQ(dialoog.getoond()[i].sluitNaMs, 1000);
    }
}

TEST_F(VoorbeeldNavigatie, VergelijkenStartHetProgrammaMetEenLijstVanArgumenten) {
    ClsGescriptVergelijkprogramma vergelijker;
    nsVoorbeeldNavigatie::voerUit(nsVoorbeeldNavigatie::beoordeel(
        QUrl::fromLocalFile(rapport).toString() + "/[BCompare]/a/een \"x\".txt|/b/twee.txt", true, pagina));
    EXPECT_EQ(vergelijker.gestart,
              QStringList({vergelijker.programma, "/ro", "/a/een \"x\".txt", "/b/twee.txt"}));
}

TEST(VoorbeeldSpringen, GaatNaarDePersoonEnAnnuleert) {
    quint32 persoon = 0;
    nsGenealogieHaken::gaNaarPersoon = [&](quint32 id, bool) { persoon = id; };
    const bool verder =
        nsVoorbeeldNavigatie::voerUit(nsVoorbeeldNavigatie::beoordeel("file:///x/[JUMP]12", false, {}));
    nsGenealogieHaken::gaNaarPersoon = nullptr;
    EXPECT_FALSE(verder);
    EXPECT_EQ(persoon, 12u);
}
