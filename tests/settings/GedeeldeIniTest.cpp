// Two instances of the program on one home: each saves only what it changed, into the files as they
// are then, so that neither undoes what the other saved, whichever ends last.
#include "IniTesthulp.h"

#include "settings/ClsGedeeldeIni.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"
#include "settings/nsRecenteLijst.h"
#include "settings/nsSettingsStart.h"
#include "support/ClsProgrammaKind.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace ps = nsProgrammaSettings;

namespace {
// What one instance changes, a key of each file of its own, and the tree it opens: A and B never
// change the same key.
void wijzigAlsExemplaar(bool a) {
    const QString boom = a ? QStringLiteral("/bomen/a.kwst") : QStringLiteral("/bomen/b.kwst");
    // Opening a tree: [Main] Recent at once, the recent list with the next save.
    ps::Main::Recent = boom;
    ps::bewaarTekst(QStringLiteral("Main"), QStringLiteral("Recent"), boom);
    std::move_backward(ps::Path::FileHistory.begin(), ps::Path::FileHistory.end() - 1, ps::Path::FileHistory.end());
    ps::Path::FileHistory[0] = boom;
    if (a) {
        ps::Main::PackFactor = 20;
        nsInstellingen::PreferencesReportText::PublishSingleImage = true;
        nsEigenschappen::bladwijzers.append({7, QStringLiteral("Jan"), 0, false, false});
    } else {
        ps::MainScreen::ScreenWidth = 1234;
        nsInstellingen::PreferencesReport::Font = QStringLiteral("Verdana");
        nsEigenschappen::maxVerwantschapsgraad = 9;
    }
}
} // namespace

// The child: one instance on the shared home. It loads, changes its keys, signals and saves once
// told to, as an instance that ends.
TEST(GedeeldeIniKind, Exemplaar) {
    const QString rol = nsProgrammaKind::rol();
    if (rol != u"A" && rol != u"B")
        GTEST_SKIP() << "only as a child of TweeExemplaren.ElkBewaartAlleenZijnEigenSleutels";
    const QString home = nsProgrammaKind::stamboom();
    qputenv("KWENDEL_HOME", home.toUtf8());
    ps::laadBijStart();
    nsEigenschappen::lees(home + "/boom.ini");
    wijzigAlsExemplaar(rol == u"A");
    nsProgrammaKind::sein();
    ASSERT_TRUE(nsWachten::tot([] { return QFile::exists(nsProgrammaKind::inMap("ga")); }));
    ps::bewaarAlles();
    nsEigenschappen::bewaar(home + "/boom.ini");
}

TEST(TweeExemplaren, ElkBewaartAlleenZijnEigenSleutels) {
    for (const bool aEerst : {true, false}) {
        SCOPED_TRACE(aEerst ? "A ends first" : "B ends first");
        TijdelijkeMap map;
        const QString home = map.pad("home");
        QDir().mkpath(home + "/Documents");
        const QString programma =
            home + '/' + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".iniprogram";
        nsIniTest::zet(programma, "[Path]\r\nFileHistory0=/bomen/oud.kwst\r\n");
        // A starts, opens its tree, then B: both have read every file before either saves.
        std::unique_ptr<ClsProgrammaKind> kinderen[2];
        for (int i = 0; i < 2; ++i) {
            const QString rol = i == 0 ? "A" : "B";
            kinderen[i] = std::make_unique<ClsProgrammaKind>("GedeeldeIniKind.Exemplaar", rol, home, map.pad(rol));
            ASSERT_TRUE(kinderen[i]->wachtOpSein()) << rol.toStdString();
        }
        for (const int i : {aEerst ? 0 : 1, aEerst ? 1 : 0}) {
            nsIniTest::zet(map.pad(i == 0 ? "A/ga" : "B/ga"), {});
            ASSERT_EQ(kinderen[i]->wachtOpEinde(), 0);
        }

        const QByteArray ini = nsIniTest::inhoud(programma);
        const QStringList main = nsIniTest::regels(ini, "Main");
        EXPECT_TRUE(main.contains("PackFactor=20")) << main.join(' ').toStdString();
        EXPECT_TRUE(main.contains("Recent=/bomen/b.kwst")); // the tree opened last
        EXPECT_TRUE(nsIniTest::regels(ini, "MainScreen").contains("ScreenWidth=1234"));
        // Both trees on top of the one before, the last to end its own first.
        const QStringList lijst = nsIniTest::regels(ini, "Path").filter("FileHistory");
        const QStringList boven = aEerst ? QStringList{"FileHistory0=/bomen/b.kwst", "FileHistory1=/bomen/a.kwst"}
                                         : QStringList{"FileHistory0=/bomen/a.kwst", "FileHistory1=/bomen/b.kwst"};
        EXPECT_EQ(lijst.mid(0, 3), boven + QStringList{"FileHistory2=/bomen/oud.kwst"});

        const QByteArray profiel = nsIniTest::inhoud(home + "/Kwendel.ini");
        EXPECT_TRUE(nsIniTest::regels(profiel, "PreferencesReportText").contains("PublishSingleImage=1"));
        EXPECT_TRUE(nsIniTest::regels(profiel, "PreferencesReport").contains("Font=Verdana"));

        const QByteArray boom = nsIniTest::inhoud(home + "/boom.ini");
        EXPECT_TRUE(nsIniTest::regels(boom, "Relations").contains("MaxMainScreen=9"));
        EXPECT_TRUE(nsIniTest::regels(boom, "Bookmark").contains("Caption1=Jan"));
    }
}

// The merge of one key and of a group of keys that belong together: what this instance read
// (basis), what the file holds when it saves (nu), what it holds itself, and what the file gets.
TEST(TweeExemplaren, EenSleutelOfGroepDieAlleenDeAnderWijzigdeBlijftVanDeAnder) {
    struct Rij {
        const char *naam;
        QByteArray basis, nu;
        qint32 los, groep0, groep1; // this instance's values
        QByteArray verwacht;
    };
    const QByteArray basis = "[S]\r\nLos=1\r\nG0=1\r\nG1=1\r\n";
    const Rij rijen[] = {
        {"nobody changed anything: written as it is", basis, basis, 1, 1, 1, basis},
        {"this instance's change goes in", basis, basis, 2, 1, 3, "[S]\r\nLos=2\r\nG0=1\r\nG1=3\r\n"},
        {"the other's change stays", basis, "[S]\r\nLos=5\r\nG0=1\r\nG1=6\r\n", 1, 1, 1,
         "[S]\r\nLos=5\r\nG0=1\r\nG1=6\r\n"},
        {"each its own key", basis, "[S]\r\nLos=5\r\nG0=1\r\nG1=1\r\n", 1, 7, 1, "[S]\r\nLos=5\r\nG0=7\r\nG1=1\r\n"},
        // A group is one datum: this instance's change of one element takes its whole group along.
        {"a group goes whole", basis, "[S]\r\nLos=1\r\nG0=1\r\nG1=6\r\n", 1, 7, 1, "[S]\r\nLos=1\r\nG0=7\r\nG1=1\r\n"},
        {"a key the file lacks is written", basis, "[S]\r\n", 1, 1, 1, basis},
        {"a stored form of the same value is no change", "[S]\r\nLos=0x1\r\nG0=1\r\nG1=1\r\n",
         "[S]\r\nLos=4\r\nG0=1\r\nG1=1\r\n", 1, 1, 1, "[S]\r\nLos=4\r\nG0=1\r\nG1=1\r\n"},
    };
    for (const Rij &rij : rijen) {
        SCOPED_TRACE(rij.naam);
        TijdelijkeMap map;
        const QString pad = map.pad("s.ini");
        nsIniTest::zet(pad, rij.basis);
        qint32 los = 0, groep0 = 0, groep1 = 0;
        const ClsGedeeldeIni::Doorloop doorloop = [&](ClsIniDoorloop &d) {
            d.sectie("S");
            d.getal("Los", los, 0);
            d.groep([&] {
                d.getal("G0", groep0, 0);
                d.getal("G1", groep1, 0);
            });
        };
        ClsGedeeldeIni ini;
        ini.lees(pad, doorloop);
        nsIniTest::zet(pad, rij.nu);
        los = rij.los;
        groep0 = rij.groep0;
        groep1 = rij.groep1;
        ini.bewaar(pad, doorloop);
        EXPECT_EQ(nsIniTest::inhoud(pad), rij.verwacht);
        // What it wrote is its own from now on: an unchanged save leaves the file as it is.
        nsIniTest::zet(pad, "[S]\r\nLos=8\r\nG0=8\r\nG1=8\r\n");
        ini.bewaar(pad, doorloop);
        EXPECT_EQ(nsIniTest::inhoud(pad), "[S]\r\nLos=8\r\nG0=8\r\nG1=8\r\n");
    }
}

TEST(RecenteLijst, DeEigenNieuweBestandenVoorDieVanHetBestand) {
    struct Rij {
        const char *naam;
        QStringList mijn, gelezen, nu;
        std::optional<QStringList> verwacht;
    };
    const QStringList oud{"x", "y", "z"};
    const Rij rijen[] = {
        {"unchanged: the file's list", oud, oud, {"q", "x", "y"}, QStringList{"q", "x", "y"}},
        {"one opened", {"a", "x", "y"}, oud, {"q", "x", "y"}, QStringList{"a", "q", "x"}},
        {"an entry moved to the top", {"z", "x", "y"}, oud, {"q", "x", "y", "z"}, QStringList{"z", "q", "x"}},
        {"two opened", {"b", "a", "x"}, oud, {"q", "x", "y"}, QStringList{"b", "a", "q"}},
        {"empty entries count for nothing", {"a", "x", "", ""}, {"x", "", "", ""}, {"q", "", "x", ""},
         QStringList{"a", "q", "x"}},
        {"an entry removed: the own list counts", {"x", "z"}, oud, {"q"}, std::nullopt},
    };
    for (const Rij &rij : rijen) {
        SCOPED_TRACE(rij.naam);
        EXPECT_EQ(nsRecenteLijst::voegSamen(rij.mijn, rij.gelezen, rij.nu, 3), rij.verwacht);
    }
}
