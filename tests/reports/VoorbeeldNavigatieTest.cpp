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
    // The members are initialised before this body runs, so the paths are ready here. The folder
    // has to be made first, because the page is written into it.
    VoorbeeldNavigatie() {
        QDir().mkpath(rapport);
        schrijfBestand(pagina, "<html></html>");
    }
    // Declaration order matters for these three fields: pagina is built from rapport and paginaUrl
    // from pagina. Put in another order, an initialiser would read a string that has not been
    // constructed yet.
    const QString rapport = nsKwendelFolder::rapportuitvoermap() + QStringLiteral("7");
    const QString pagina = rapport + QStringLiteral("/tmpkwendel.html");
    const QString paginaUrl = QUrl::fromLocalFile(pagina).toString();
    TijdelijkeMap elders;
};
} // namespace

// Leading blanks and a sign are accepted and reading stops at the first character that is no
// digit, so "  -3x" gives -3 and "12 34" gives 12. Text without a number gives 0. So does a value
// too large for qint32: 99999999999 is not clamped, while 2147483647, the largest that fits, comes
// through unchanged.
TEST(VoorbeeldNummer, LeestHetGetalAlsEenGeheelGetal) {
    const struct {
        const char *tekst;
        qint32 nummer;
    } gevallen[] = {{"12", 12}, {"  -3x", -3}, {"+7", 7},          {"abc", 0},
                    {"", 0},    {"12 34", 12}, {"99999999999", 0}, {"2147483647", 2147483647}};
    for (const auto &g : gevallen)
        EXPECT_EQ(nsVoorbeeldNavigatie::leesNummer(g.tekst), g.nummer) << g.tekst;
}

// The two paths may be split by a bar or by a space. A space inside a name must not split: in
// "/a/b c.test /a/d.txt" the cut falls at the space before the slash, not at the one before "c".
// With a single path both results stay empty, so a caller never gets half a pair.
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
        // The length counts both brackets. In "[Overwrite]/alleen/een" the tag starts at 0 and
        // closes at 10, which gives 11, so the paths begin at plek + lengte.
        const qsizetype lengte = adres.indexOf(u']') - plek + 1;
        // Declared inside the loop so that each row starts with empty strings and cannot pass on
        // what an earlier row left behind.
        QString eerste, tweede;
        nsVoorbeeldNavigatie::leesPaden(adres, plek, lengte, eerste, tweede);
        EXPECT_EQ(eerste, g.eerste) << g.adres;
        EXPECT_EQ(tweede, g.tweede) << g.adres;
    }
}

// Each row gives an address, whether it was clicked and the page it was clicked on. Where two tags
// meet, the jump wins: "[JUMP]5[Overwrite]/a|/b" expects NaarPersoon. An unclicked jump, overwrite
// or web address expects Niets, while the page's own address loads without a click and with no
// current page.
TEST_F(VoorbeeldNavigatie, DeVolgordeVanDeToetsen) {
    const QString map = QUrl::fromLocalFile(rapport).toString();
    const QString buiten = QUrl::fromLocalFile(elders.pad("p.html")).toString();
    // The page elsewhere really exists, so the Niets in its row comes from where the page lies and
    // not from a missing file.
    schrijfBestand(elders.pad("p.html"), "<html></html>");
    const struct {
        QString adres;
        bool geklikt;
        QString pagina;
        eActie actie;
    } gevallen[] = {
        {map + "/[JUMP]12", true, pagina, eActie::NaarPersoon},
        {map + "/[JUMP]5[Overwrite]/a|/b", true, pagina, eActie::NaarPersoon},
        {map + "/[JUMP]12", false, pagina, eActie::Niets},
        {map + "/[Overwrite]" + rapport + "/x|" + rapport + "/y", true, pagina, eActie::Overschrijf},
        {map + "/[Overwrite]" + rapport + "/x|" + rapport + "/y", false, pagina, eActie::Niets},
        {buiten + "/[Overwrite]" + rapport + "/x|" + rapport + "/y", true, elders.pad("p.html"), eActie::Niets},
        {map + "/[BCompare]" + rapport + "/x|" + rapport + "/y", true, pagina, eActie::Vergelijk},
        {map + "/[BCompare]" + rapport + "/x|" + rapport + "/y", true, QString(), eActie::Niets},
        {"http://example.org/", true, pagina, eActie::Buiten},
        {"https://example.org/", false, pagina, eActie::Niets},
        {"www.example.org", true, pagina, eActie::Buiten},
        {"https://www.MyHeritage.nl/zoek", true, pagina, eActie::Buiten},
        {"https://www.MyHeritage.nl/zoek", false, pagina, eActie::Niets},
        {"http://example.org/?q=MYHERITAGE", true, pagina, eActie::Buiten},
        {paginaUrl, false, QString(), eActie::Binnen},
        {map + "/andere.html", true, pagina, eActie::Binnen},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(nsVoorbeeldNavigatie::beoordeel(g.adres, g.geklikt, g.pagina).actie, g.actie)
            << g.adres.toStdString();
    // The table compares the action alone; these two checks cover what travels with it. A jump
    // carries the number behind its tag, and a web link carries its address in eerstePad.
    EXPECT_EQ(nsVoorbeeldNavigatie::beoordeel(map + "/[JUMP]12", true, pagina).persoon, 12);
    EXPECT_EQ(nsVoorbeeldNavigatie::beoordeel("http://example.org/", true, pagina).eerstePad,
              "http://example.org/");
}

// The four calls below build on each other and on the files written here. Each one also leaves a
// message in dialoog, which the end of the test reads back in the same order.
TEST_F(VoorbeeldNavigatie, OverschrijvenAlleenBinnenDeRapportmap) {
    ClsGescripteVraagDialoog dialoog;
    schrijfBestand(rapport + "/nieuw.test", "nieuw");
    schrijfBestand(rapport + "/oud.approved", "oud");
    schrijfBestand(elders.pad("buiten.txt"), "buiten");
    using nsVoorbeeldNavigatie::ClsBesluit;

    // The result is false although the overwrite succeeds: the action is carried out here and the
    // page itself must not navigate. The file contents and the message tell success from refusal,
    // not this return value.
    EXPECT_FALSE(nsVoorbeeldNavigatie::voerUit(
        {eActie::Overschrijf, 0, rapport + "/nieuw.test", rapport + "/oud.approved"}));
    EXPECT_EQ(leesBestand(rapport + "/oud.approved"), "nieuw");
    // Same source as before, but the target lies outside the report folder, so the file there must
    // keep its text.
    EXPECT_FALSE(nsVoorbeeldNavigatie::voerUit(
        {eActie::Overschrijf, 0, rapport + "/nieuw.test", elders.pad("buiten.txt")}));
    EXPECT_EQ(leesBestand(elders.pad("buiten.txt")), "buiten");
    // Through a link out of the folder: judged by where it leads.
    ASSERT_TRUE(QFile::link(elders.pad("buiten.txt"), rapport + "/link.txt"));
    nsVoorbeeldNavigatie::voerUit({eActie::Overschrijf, 0, rapport + "/nieuw.test", rapport + "/link.txt"});
    // Had the write followed the link, this file would now hold "nieuw".
    EXPECT_EQ(leesBestand(elders.pad("buiten.txt")), "buiten");
    // No weg.test is written in this test, so here the source is what fails while the target is
    // allowed.
    nsVoorbeeldNavigatie::voerUit({eActie::Overschrijf, 0, rapport + "/weg.test", rapport + "/oud.approved"});

    // ASSERT rather than EXPECT, because the loop below indexes up to 3 and would read past the
    // end of a shorter list.
    ASSERT_EQ(dialoog.getoond().size(), 4);
    const struct {
        const char *tekst;
        qint32 soort;
    } verwacht[] = {{"Geslaagd", 1}, {"Niet geslaagd", 2}, {"Niet geslaagd", 2}, {"Niet geslaagd", 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialoog.getoond()[i].tekst, verwacht[i].tekst);
        EXPECT_EQ(dialoog.getoond()[i].soort, verwacht[i].soort);
        // Success and failure alike carry the same closing time of 1000.
        EXPECT_EQ(dialoog.getoond()[i].sluitNaMs, 1000);
    }
}

TEST_F(VoorbeeldNavigatie, VergelijkenStartHetProgrammaMetEenLijstVanArgumenten) {
    ClsGescriptVergelijkprogramma vergelijker;
    ClsGescripteVraagDialoog dialoog;
    // The first name holds a space and double quotes on purpose. If the command were joined into
    // one string and split again, this name would fall apart.
    const QString adres = QUrl::fromLocalFile(rapport).toString() + "/[BCompare]" + rapport + "/een \"x\".txt|" +
                          rapport + "/twee.txt";
    // The answer must be queued before voerUit, which asks its question during the call.
    dialoog.voegAntwoordToe(0); // Nee: nothing starts
    nsVoorbeeldNavigatie::voerUit(nsVoorbeeldNavigatie::beoordeel(adres, true, pagina));
    EXPECT_TRUE(vergelijker.gestart.isEmpty());
    // The same address again, now with the answer that lets the program start.
    dialoog.voegAntwoordToe(6);
    nsVoorbeeldNavigatie::voerUit(nsVoorbeeldNavigatie::beoordeel(adres, true, pagina));
    // Four entries: the program, its switch and the two paths, each path one argument with its
    // quotes and space untouched.
    EXPECT_EQ(vergelijker.gestart,
              QStringList({vergelijker.programma, "/ro", rapport + "/een \"x\".txt", rapport + "/twee.txt"}));
    // Both rounds asked, also the one that was declined. The size is asserted first because the
    // next check reads entry 1.
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_TRUE(dialoog.getoond()[1].tekst.startsWith("Het programma \"" + vergelijker.programma + "\" starten met"))
        << dialoog.getoond()[1].tekst.toStdString();
}

// What a navigation may do, by who made it, in which frame and from which page. The tags count
// only as the whole link address, never escaped or inside a web address.
TEST_F(VoorbeeldNavigatie, AlleenWatDeGebruikerVroeg) {
    // The paths are shared by the rows below, so a row differs from the plain overwrite in the one
    // thing its label names, such as the frame, the origin or one of the two paths.
    const QString map = QUrl::fromLocalFile(rapport).toString();
    const QString geheim = elders.pad("id_rsa");
    const QString oud = rapport + "/oud.approved", nieuw = rapport + "/nieuw.test";
    const QString overschrijf = map + "/[Overwrite]" + nieuw + "|" + oud;
    schrijfBestand(elders.pad("p.html"), "<html></html>");
    // Named values keep the two booleans in each row from being swapped unnoticed.
    const bool gebruiker = true, script = false, hoofd = true, sub = false;
    const struct {
        const char *wat;
        QString adres;
        // Being made by the user is not enough by itself: the row "in een frame" has doorGebruiker
        // true and still expects Niets, because hoofdframe is false. Local pages are freer, as
        // "een lokaal frame" loads with both false.
        bool hoofdframe, doorGebruiker;
        QString pagina;
        eActie actie;
    } gevallen[] = {
        {"eerste laadbeurt", paginaUrl, hoofd, script, QString(), eActie::Binnen},
        {"overschrijven door de gebruiker", overschrijf, hoofd, gebruiker, pagina, eActie::Overschrijf},
        {"de tag als het hele adres", "[Overwrite]" + nieuw + "|" + oud, hoofd, gebruiker, pagina, eActie::Overschrijf},
        {"een gescripte klik", overschrijf, hoofd, script, pagina, eActie::Niets},
        {"in een frame", overschrijf, sub, gebruiker, pagina, eActie::Niets},
        {"vanaf een pagina elders", overschrijf, hoofd, gebruiker, elders.pad("p.html"), eActie::Niets},
        {"een bron buiten de rapportmap", map + "/[Overwrite]" + geheim + "|" + oud, hoofd, gebruiker, pagina,
         eActie::Niets},
        {"een doel buiten de rapportmap", map + "/[Overwrite]" + nieuw + "|" + geheim, hoofd, gebruiker, pagina,
         eActie::Niets},
        {"gecodeerde tag in een webadres",
         "http://www.example.com/%5BOverwrite%5D" + geheim + "%20" + rapport + "/x", hoofd, gebruiker, pagina,
         eActie::Buiten},
        {"tag in een webadres", "http://www.example.com/[Overwrite]" + nieuw + "|" + oud, hoofd, gebruiker, pagina,
         eActie::Buiten},
        {"gecodeerde tag in een lokaal adres", map + "/%5BOverwrite%5D" + nieuw + "%7C" + oud, hoofd, gebruiker,
         pagina, eActie::Binnen},
        {"tag in de vraag van een adres", map + "/a.html?[Overwrite]" + nieuw + "|" + oud, hoofd, gebruiker, pagina,
         eActie::Binnen},
        {"vergelijken door de gebruiker", map + "/[BCompare]" + nieuw + "|" + oud, hoofd, gebruiker, pagina,
         eActie::Vergelijk},
        {"vergelijken met een bestand elders", map + "/[BCompare]" + geheim + "|" + oud, hoofd, gebruiker, pagina,
         eActie::Niets},
        {"vergelijken door een script", map + "/[BCompare]" + nieuw + "|" + oud, hoofd, script, pagina,
         eActie::Niets},
        {"een embed van het web", "http://example.org/film.swf", sub, script, pagina, eActie::Niets},
        {"een frame van het web", "https://example.org/", sub, gebruiker, pagina, eActie::Niets},
        {"een script zet het adres", "http://example.org/?geheim=abc", hoofd, script, pagina, eActie::Niets},
        {"de gebruiker klikt een weblink", "http://example.org/", hoofd, gebruiker, pagina, eActie::Buiten},
        {"springen in een frame", map + "/[JUMP]12", sub, script, pagina, eActie::Niets},
        {"springen door een script", map + "/[JUMP]12", hoofd, script, pagina, eActie::Niets},
        {"springen door de gebruiker", map + "/[JUMP]12", hoofd, gebruiker, pagina, eActie::NaarPersoon},
        {"gecodeerd springen", map + "/%5BJUMP%5D12", hoofd, gebruiker, pagina, eActie::Binnen},
        {"springen in een webadres", "http://example.org/[JUMP]12", hoofd, gebruiker, pagina, eActie::Buiten},
        {"de koppeldienst in een frame", "https://www.myheritage.nl/", sub, script, pagina, eActie::Niets},
        {"de koppeldienst door de gebruiker", "https://www.myheritage.nl/", hoofd, gebruiker, pagina, eActie::Buiten},
        {"een frame van de dienst op een webpagina", "https://www.myheritage.nl/x.js", sub, script, QString(),
         eActie::Niets},
        {"een lokaal frame", map + "/frame.html", sub, script, pagina, eActie::Binnen},
        // Every other scheme leaves the program: only the user's own click, and only outside.
        {"de gebruiker klikt een mailto-link", "mailto:a@example.org", hoofd, gebruiker, pagina, eActie::Buiten},
        {"een script opent een mailto-adres", "mailto:a@example.org?body=geheim", hoofd, script, pagina, eActie::Niets},
        {"een ssh-adres in een frame", "ssh://example.org/", sub, gebruiker, pagina, eActie::Niets},
        {"een onbekend schema", "kwendeltest-onbekend:x", hoofd, gebruiker, pagina, eActie::Buiten},
        {"een scriptadres", "javascript:alert(1)", hoofd, gebruiker, pagina, eActie::Binnen},
        {"een pad met een stationsletter", "C:/rapport/a.html", hoofd, gebruiker, pagina, eActie::Binnen},
        {"een data-adres", "data:text/html,x", sub, script, pagina, eActie::Binnen},
    };
    for (const auto &g : gevallen) {
        // This form takes the frame and the origin separately, where the shorter calls in the
        // other tests pass a single clicked flag.
        const auto besluit = nsVoorbeeldNavigatie::beoordeel({g.adres, g.hoofdframe, g.doorGebruiker, g.pagina});
        EXPECT_EQ(besluit.actie, g.actie) << g.wat;
        // Both overwrite rows, with and without the folder in front of the tag, must give the same
        // pair: source first, target second.
        if (g.actie == eActie::Overschrijf) {
            EXPECT_EQ(besluit.eerstePad, nieuw) << g.wat;
            EXPECT_EQ(besluit.tweedePad, oud) << g.wat;
        }
        // An address that leaves the program must arrive exactly as it was in the link. For the
        // row with %5B and %20 this means that the escapes are not decoded on the way.
        if (g.actie == eActie::Buiten) {
            EXPECT_EQ(besluit.eerstePad, g.adres) << g.wat;
        }
    }
}

TEST(VoorbeeldSpringen, GaatNaarDePersoonEnAnnuleert) {
    quint32 persoon = 0;
    // The hook is global and captures the local persoon by reference, so it must be cleared before
    // this test returns. Otherwise a later jump would write to a variable that no longer exists.
    nsGenealogieHaken::gaNaarPersoon = [&](quint32 id, bool) { persoon = id; };
    // No current page is given and the jump is still accepted, unlike the overwrite and compare
    // links, which need a page in the report folder.
    const bool verder =
        nsVoorbeeldNavigatie::voerUit(nsVoorbeeldNavigatie::beoordeel("file:///x/[JUMP]12", true, {}));
    nsGenealogieHaken::gaNaarPersoon = nullptr;
    // False stops the navigation, so the view does not try to load the jump address as a page.
    EXPECT_FALSE(verder);
    // It started at 0, so 12 shows that the hook was called with the number from the link.
    EXPECT_EQ(persoon, 12u);
}
