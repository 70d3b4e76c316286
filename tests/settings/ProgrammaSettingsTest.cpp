// The program settings file: defaults, round trips, section order and the special keys.
#include "IniTesthulp.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/ClsIniBestand.h"
#include "platform/EKwendelFout.h"
#include "settings/nsProgrammaSettings.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace nsIniTest;
namespace ps = nsProgrammaSettings;

namespace {
// Loading takes a path or, without one, the program file; saving goes to the program file whatever
// was loaded. SetUp removes that file and then loads one that does not exist, so a test starts
// with defaults in memory and nothing on disk. Tests change variables or write a file, then load
// or save and compare memory or bytes.
class ProgrammaSettings : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(nsKwendel::programmaIniPad());
        // Both hooks are emptied before the load, because defaults such as a column width and the
        // dialog centre are worked out from them while loading.
        ps::isMatchingUitgeschakeld = {};
        ps::schermgrootte = {};
        ps::lees(leeg());
    }
    // A writer installed by a test stays in use after it; a failing one would break the saves of
    // later tests.
    void TearDown() override { ClsIniBestand::zetSchrijver({}); }
    // A file that does not exist: loading it gives every default.
    QString leeg() const { return map.pad("ontbreekt.ini"); }
    // Returns the bytes on disk and leaves the settings in memory alone; a test that wants them
    // loaded again calls lees itself.
    QByteArray bewaarEnLees() {
        ps::bewaar();
        return inhoud(nsKwendel::programmaIniPad());
    }
    TijdelijkeMap map;
};
} // namespace

TEST_F(ProgrammaSettings, StandaardwaardenZonderBestand) {
    EXPECT_EQ(ps::Main::Language, "Nederlands");
    EXPECT_EQ(ps::Main::PackFactor, 10);
    EXPECT_TRUE(ps::GroupSelection::Person);
    EXPECT_EQ(ps::Check::MinimalSimilarity, 85);
    EXPECT_EQ(ps::Check::ScreenTop, 100);
    EXPECT_TRUE(ps::GEDCOMimport::ConvertPrefix);
    EXPECT_EQ(ps::MainScreen::ScreenHeight, 724);
    EXPECT_EQ(ps::MainScreen::ToolBarHelpLeft, 745);
    EXPECT_EQ(ps::ReportDialog::ScreenLeft, 477);
    EXPECT_EQ(ps::Fact::ScreenHeight, 800);
    EXPECT_EQ(ps::FileSearch::Top, 120);
    EXPECT_EQ(ps::Debugger::ToolbarCrumblesLeft, 259);
    // Without stored entries the history is ten empty names, not an empty list.
    EXPECT_EQ(ps::Debugger::FileHistory, QStringList(10, QString()));
    EXPECT_EQ(ps::Profile::Ini, "Kwendel.ini");
    EXPECT_EQ(ps::CustomColors::Color[0], "CCFFFF");
    EXPECT_EQ(ps::CustomColors::Color[15], "FFFFE9");
    EXPECT_EQ(ps::PersonsList::ColumnOrder[1], 18);
    // The width while the matching hook is empty; with matching switched off it becomes 0.
    EXPECT_EQ(ps::PersonsList::ColumnWidth[18], 50);
    EXPECT_EQ(ps::PersonsList::ColumnSort, (ps::PersonenKolommen{2, 3}));
    EXPECT_EQ(ps::MaterialList::ColumnSort[0], 4);
    EXPECT_EQ(ps::MaterialList::NietGekoppeldColumnSort[1], 2);
    EXPECT_EQ(ps::FactList::ColumnSort[6], 6);
    EXPECT_EQ(ps::FileSearch::ColumnWidth[5], 200);
}

TEST_F(ProgrammaSettings, EersteBestandInVasteSectievolgorde) {
    // SetUp removed the program file, so the order seen here is purely that of writing and not of
    // lines already present.
    const QByteArray ini = bewaarEnLees();
    const QStringList verwacht = {"Calendar",       "Check",          "Connect",       "Group",
                                  "GroupSelection", "Help",           "ImageViewer",   "Main",
                                  "MainScreen",     "Maintenance",    "Note",          "PrivacyFilterDialog",
                                  "QuestionDialog", "ComposedDialog", "Path",          "PersonsList",
                                  "Plugin",         "Relationship",   "ReportDialog",  "ReportScreen",
                                  "Screens",        "TextViewer",     "GEDCOM import", "Material",
                                  "MaterialList",   "Fact",           "FactList",      "FileSearch",
                                  "Summary",        "System",         "Debugger",      "CustomColors",
                                  "Profile"};
    EXPECT_EQ(secties(ini), verwacht);
    // The check rules follow the check window's place in the one [Check] section.
    const QStringList check = regels(ini, "Check");
    // Four keys for the window, then eighteen rules. It is an assertion that stops the test,
    // because the next lines index into the list.
    ASSERT_EQ(check.size(), 4 + 18);
    // The last window key and, on the next line, the first rule: the border between the two
    // groups.
    EXPECT_EQ(check[3], "ScreenWidth=600");
    EXPECT_EQ(check[4], "NoRelation=0");
    EXPECT_EQ(regels(ini, "PersonsList").mid(4, 6),
              QStringList({"LockSort=0", "Visible=0", "Sort=1", "ColumnOrder0=13", "ColumnOrder1=18",
                           "ColumnOrder2=15"}));
    // Widths are written in pairs, ColumnVWidth before ColumnWidth: positions 28 and 29 belong to
    // column 0, and 30 starts column 1.
    EXPECT_EQ(regels(ini, "PersonsList").mid(28, 3),
              QStringList({"ColumnVWidth0=0", "ColumnWidth0=55", "ColumnVWidth1=125"}));
    EXPECT_EQ(regels(ini, "MaterialList").mid(0, 3),
              QStringList({"SortLock=0", "Visible=0", "ColumnOrder0=3"}));
    EXPECT_EQ(regels(ini, "Main"),
              QStringList({"Recent=", "BigFont=0", "NotAutoComplete=0", "ShowAutoUpdate=0",
                           "Language=Nederlands", "PackFactor=10", "PackMinimum=10", "DateCheckWarning=0"}));
    EXPECT_EQ(regels(ini, "Profile"), QStringList{"Ini=Kwendel.ini"});
    EXPECT_EQ(bewaarEnLees(), ini); // a second write changes no byte
}

TEST_F(ProgrammaSettings, ElkeSleutelKomtTerug) {
    // The program file does not exist yet, so this save gives a complete file with default values
    // from which the variants are made.
    const QByteArray volledig = bewaarEnLees();
    const QString pad = map.pad("waarden.ini");
    // One file with changed values and ten bit variants, eleven round trips in all.
    QList<QByteArray> bestanden = {metWaarden(volledig)};
    for (int bit = 0; bit < 10; ++bit)
        bestanden << metBit(volledig, bit);
    for (const QByteArray &geschreven : bestanden) {
        zet(pad, geschreven);
        // Back to the defaults first. A key that the next load skips then shows up as a difference
        // instead of passing on the value of the previous round.
        ps::lees(leeg());
        ps::lees(pad);
        // The save goes to the program file, not to pad, so the bytes put in and the bytes that
        // come out are in separate files.
        QStringList anders = verschillen(geschreven, bewaarEnLees());
        // [Material] LockSort is never read: it is written from [MaterialList] SortLock.
        anders.removeIf([](const QString &r) { return r.startsWith("[Material] LockSort="); });
        EXPECT_EQ(anders.join('\n').toStdString(), "");
    }
}

TEST_F(ProgrammaSettings, LezenMetEenNaamBewaartInHetProgrammabestand) {
    const QString ander = map.pad("Kwendel.ini");
    zet(ander, "[Main]\r\nLanguage=English\r\n");
    ps::lees(ander);
    EXPECT_EQ(ps::Main::Language, "English");
    // Loading by name does not change where a save goes: the named file keeps its bytes and the
    // program file receives the language.
    ps::bewaar();
    EXPECT_EQ(inhoud(ander), QByteArray("[Main]\r\nLanguage=English\r\n"));
    // Without a name the program file is read, which now holds what the save above put there.
    ps::lees();
    EXPECT_EQ(ps::Main::Language, "English");
}

TEST_F(ProgrammaSettings, HandwerkEnEigenaardigheden) {
    // Section and key names match whatever their case, and the values are deliberately odd: empty,
    // hexadecimal, not a number, and a switch of 2.
    zet(nsKwendel::programmaIniPad(), "; met de hand\r\n"
                                      "[main]\r\n"
                                      "LANGUAGE=\r\n"
                                      "packfactor=0x1F\r\n"
                                      "PackMinimum=abc\r\n"
                                      "BigFont=2\r\n"
                                      "Eigen=waarde\r\n"
                                      "[MainScreen]\r\n"
                                      "ToolBarSearchLeft=100\r\n"
                                      "[Profile]\r\n"
                                      "Ini=C:\\Program Files\\Kwendel\\Mijn.ini\r\n"
                                      "[Path]\r\n"
                                      "FileOpen=D:\\Stambomen\\Oud\r\n"
                                      "[Material]\r\n"
                                      "LockSort=1\r\n"
                                      "[Onbekend]\r\n"
                                      "Sleutel=blijft\r\n");
    ps::lees();
    // An empty language counts as missing, unlike an empty report font in the preferences.
    EXPECT_EQ(ps::Main::Language, "Nederlands");
    // 0x1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(ps::Main::PackFactor, 31);
    // Text that is not a number gives the default of 10.
    EXPECT_EQ(ps::Main::PackMinimum, 10);
    // Any number but 0 would do for this check; the file says 2 and the save below makes it 1.
    EXPECT_TRUE(ps::Main::BigFont);
    // The key for this button is absent, so its place follows from the search button: 100 + 24 =
    // 124.
    EXPECT_EQ(ps::MainScreen::ToolBarHelpLeft, 124);
    // Of a stored profile path just the file name is kept.
    EXPECT_EQ(ps::Profile::Ini, "Mijn.ini");
    EXPECT_EQ(ps::Path::FileOpen, "D:/Stambomen/Oud");
    EXPECT_FALSE(ps::MaterialList::SortLock); // [Material] LockSort is never read

    ps::MaterialList::SortLock = true;
    const QByteArray ini = bewaarEnLees();
    // The comment, the unknown key, the order and the spelling of the names stay. The values are
    // rewritten in normal form, 0x1F as 31 and abc as the default 10, and missing keys follow
    // after the last existing line, starting with Recent.
    EXPECT_TRUE(ini.startsWith("; met de hand\r\n[main]\r\nLANGUAGE=Nederlands\r\npackfactor=31\r\n"
                               "PackMinimum=10\r\nBigFont=1\r\nEigen=waarde\r\nRecent=\r\n"));
    EXPECT_EQ(regels(ini, "Onbekend"), QStringList{"Sleutel=blijft"});
    EXPECT_TRUE(regels(ini, "Material").contains("LockSort=1"));
    // Sections already in the file keep their own order instead of the fixed one of a new file.
    EXPECT_EQ(secties(ini).mid(0, 6),
              QStringList({"main", "MainScreen", "Profile", "Path", "Material", "Onbekend"}));
}

// A stored path of this system keeps its name, '\\' and all; one of the original platform is read
// with '/' between its folders.
TEST_F(ProgrammaSettings, EenPadVanDitSysteemHoudtZijnNaam) {
    // The doubled backslashes are C++ notation for one each. A path that starts with a slash keeps
    // them as part of a name; one with a drive letter gets slashes instead.
    zet(nsKwendel::programmaIniPad(), "[Main]\r\nRecent=/b/a\\b/r\\y.kwst\r\n"
                                      "[Path]\r\nFileOpen=D:\\Stambomen\\Oud\r\nFileNew=/b/a\\b\r\n");
    ps::lees();
    EXPECT_EQ(ps::Main::Recent, "/b/a\\b/r\\y.kwst");
    EXPECT_EQ(nsKwendelFolder::instellingStambomen, "/b/a\\b");
    EXPECT_EQ(ps::Path::FileOpen, "D:/Stambomen/Oud");
    // Saving must write the same name back, or the recent file could not be found at the next
    // start.
    EXPECT_EQ(regels(bewaarEnLees(), "Main").filter("Recent="), QStringList{"Recent=/b/a\\b/r\\y.kwst"});
}

TEST_F(ProgrammaSettings, LegeProfielnaamWordtStandaard) {
    zet(nsKwendel::programmaIniPad(), "[Profile]\r\nIni=\r\n");
    ps::lees();
    EXPECT_EQ(ps::Profile::Ini, "Kwendel.ini");
}

TEST_F(ProgrammaSettings, VerwijderdeRapportenKomenNietTerug) {
    for (int i = 0; i < 6; ++i)
        ps::Path::RecentReports[i] = "rapport" + QString::number(i);
    ps::bewaar();
    // The first save left six names on disk. The second must wipe out the last two, or the load
    // would bring them back.
    ps::Path::RecentReports[4].clear();
    ps::Path::RecentReports[5].clear();
    ps::bewaar();
    // Clears the list in memory, so that what is checked next can come from the file alone.
    ps::lees(leeg());
    ps::lees();
    EXPECT_EQ(ps::Path::RecentReports[3], "rapport3");
    EXPECT_EQ(ps::Path::RecentReports[4], "");
    EXPECT_EQ(ps::Path::RecentReports[5], "");
}

TEST_F(ProgrammaSettings, DebuggerGeschiedenisGroeitNietBijLezen) {
    ps::Debugger::FileHistory.clear();
    // Twelve names, two more than a load keeps; the save still writes all of them, up to
    // FileHistory11.
    for (int i = 0; i < 12; ++i)
        ps::Debugger::FileHistory << "s" + QString::number(i) + ".ksj";
    const QByteArray ini = bewaarEnLees();
    EXPECT_TRUE(regels(ini, "Debugger").contains("FileHistory11=s11.ksj"));
    // Loaded twice on purpose: if loading added to the list instead of replacing it, the size
    // would go past ten.
    ps::lees();
    ps::lees();
    ASSERT_EQ(ps::Debugger::FileHistory.size(), 10);
    EXPECT_EQ(ps::Debugger::FileHistory[9], "s9.ksj");

    ps::Debugger::FileHistory = {"a.ksj"}; // a shortened list leaves no old entries behind
    ps::bewaar();
    ps::lees();
    // The single name is filled up to ten with empty ones; s1.ksj and later entries must not
    // return from the earlier save.
    EXPECT_EQ(ps::Debugger::FileHistory, QStringList({"a.ksj", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(ProgrammaSettings, AfgeleideStandaardwaarden) {
    ps::isMatchingUitgeschakeld = [] { return true; };
    ps::schermgrootte = [] { return QSize(1920, 1080); };
    // The hooks take effect at a load, so each change of a hook is followed by a new one.
    ps::lees(leeg());
    EXPECT_EQ(ps::PersonsList::ColumnWidth[18], 0);
    EXPECT_EQ(ps::PersonsList::ColumnVWidth[18], 0);
    // Half the screen: 1920 / 2 = 960 and 1080 / 2 = 540.
    EXPECT_EQ(ps::ComposedDialog::ScreenHorizontalCentre, 960);
    EXPECT_EQ(ps::ComposedDialog::ScreenVerticalCentre, 540);
    ps::schermgrootte = [] { return QSize(1367, 769); };
    ps::lees(leeg());
    // An odd width rounds down: 1367 / 2 gives 683.
    EXPECT_EQ(ps::ComposedDialog::ScreenHorizontalCentre, 683);
}

TEST_F(ProgrammaSettings, EenNulcentrumTeltAlsOntbrekend) {
    ps::schermgrootte = [] { return QSize(1920, 1080); };
    const struct {
        const char *sectie;
        qint32 horizontaal, verticaal;
    } gevallen[] = {
        {"[ComposedDialog]\r\nScreenHorizontalCentre=0\r\nScreenVerticalCentre=0\r\n", 960, 540},
        {"[ComposedDialog]\r\nScreenHorizontalCentre=0\r\nScreenVerticalCentre=7\r\n", 0, 7},
        {"[ComposedDialog]\r\nScreenHorizontalCentre=300\r\nScreenVerticalCentre=0\r\n", 300, 0},
    };
    for (const auto &g : gevallen) {
        const QString bestand = map.pad("centrum.iniprogram");
        nsIniTest::zet(bestand, g.sectie);
        ps::lees(bestand);
        EXPECT_EQ(ps::ComposedDialog::ScreenHorizontalCentre, g.horizontaal) << g.sectie;
        EXPECT_EQ(ps::ComposedDialog::ScreenVerticalCentre, g.verticaal) << g.sectie;
    }
}

TEST_F(ProgrammaSettings, VasteKolomlijstenBijElkeLading) {
    // The 7 marks entries that a load leaves alone: the first three of this list and the first six
    // of the other are overwritten, and the entry behind them still holds 7.
    ps::nietSorteerbareKolommen.fill(7);
    ps::nietDoorzoekbareKolommen.fill(7);
    ps::lees(leeg());
    EXPECT_EQ(ps::nietSorteerbareKolommen[0], 13);
    EXPECT_EQ(ps::nietSorteerbareKolommen[2], 19);
    EXPECT_EQ(ps::nietSorteerbareKolommen[3], 7); // later entries keep their value
    EXPECT_EQ(ps::nietDoorzoekbareKolommen[5], 11);
    EXPECT_EQ(ps::nietDoorzoekbareKolommen[6], 7);
    EXPECT_EQ(ps::kolomVeldcodes[4], 35);
}

TEST_F(ProgrammaSettings, MislukteSchrijfactie) {
    zet(nsKwendel::programmaIniPad(), "[Main]\r\nRecent=/oud.kwst\r\n");
    ps::lees();
    ps::Main::Recent = "/nieuw.kwst";
    // The writer reports failure without touching the disk, as a full or locked disk might.
    ClsIniBestand::zetSchrijver([](const QString &, const QByteArray &) { return false; });
    try {
        ps::bewaar();
        // Reached when the save does not throw. The try block is used because the message is
        // checked as well as the type.
        FAIL() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Unable to write to " + nsKwendel::programmaIniPad());
    }
    // The failed save leaves the old file whole, although the new name is already in memory.
    EXPECT_EQ(inhoud(nsKwendel::programmaIniPad()), QByteArray("[Main]\r\nRecent=/oud.kwst\r\n"));
}
