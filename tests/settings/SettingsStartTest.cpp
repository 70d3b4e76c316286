// Settings at program start: first start, existing files, the legacy file of every kind, and saving all.
#include "ClsCfgBouwer.h"
#include "IniTesthulp.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStringTool.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ClsIniBestand.h"
#include "platform/ClsRegister.h"
#include "platform/EKwendelFout.h"
#include "settings/nsCfgImport.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"
#include "settings/nsSettingsStart.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using nsIniTest::inhoud;
using nsIniTest::zet;
namespace ps = nsProgrammaSettings;
namespace ins = nsInstellingen;

namespace {
// Collects log lines for as long as it lives. It registers itself as the log window and turns on
// extended logging, and the destructor undoes both. There is one registration, so two of these
// must not live at the same time.
class Logregels : public ILogVenster {
public:
    Logregels() {
        uitgebreidLoggen = true;
        TFrmLog::zetVenster(this);
    }
    ~Logregels() override {
        // The log is handed a plain pointer to this object, so it has to be withdrawn before the
        // object goes.
        TFrmLog::zetVenster(nullptr);
        uitgebreidLoggen = false;
    }
    void voegRegelToe(const QString &tekst) override { regels << tekst; }
    void meldProbleem(const QString &) override {}
    QStringList regels;
};

QString inProgrammamap(const QString &naam) {
    return nsKwendelFolder::programmamap() + naam;
}

// Reads from the file on disk, not from the settings in memory. The fallback text keeps an absent
// key apart from one with an empty value.
QString sleutel(const QString &pad, const QString &sectie, const QString &naam) {
    return ClsIniBestand(pad).leesTekst(sectie, naam, "<ontbreekt>");
}

// A legacy file whose values differ from every default.
ClsCfgBouwer oudBestand() {
    ClsCfgBouwer cfg;
    // The takeover test finds these values again: 4 as the sort column, 9 as GenerationAmount, the
    // switched off bit as ShowHint=0, and 600 as ToolBarHelpLeft=624.
    cfg.tekst(24, 260, "laatste.kwst").getal(284, 4).getal(292, 9).tekst(7508, 64, "Jansen");
    cfg.bit(288, 18, false).getal(9716, 600);
    return cfg;
}

// Runs the whole start against the real places in the program folder, where the program file, the
// profile and the legacy file are looked up. The tests put files there, call laadBijStart and then
// compare the files, the settings in memory, or both.
class SettingsStart : public ::testing::Test {
protected:
    void SetUp() override {
        // These paths are fixed, so a file left by an earlier test would turn a first start into
        // another kind of start.
        for (const QString &pad : {nsKwendel::programmaIniPad(), profiel(), inProgrammamap("Ander.ini"),
                                   ps::cfgPad(), opzij(), ClsRegister::opslagpad()})
            QFile::remove(pad);
        ps::isMatchingUitgeschakeld = {};
        ins::isOntwikkelaarsmodus = {};
    }
    void TearDown() override { ClsIniBestand::zetSchrijver({}); }
    QString profiel() const { return inProgrammamap("Kwendel.ini"); }
    // Where a legacy file that cannot be read ends up: the same path with a suffix, so beside the
    // original.
    QString opzij() const { return ps::cfgPad() + ".onleesbaar"; }
    QString programmaIni() const { return nsKwendel::programmaIniPad(); }
};
} // namespace

TEST_F(SettingsStart, EersteStartSchrijftBeideBestandenMetStandaardwaarden) {
    ps::laadBijStart();
    EXPECT_EQ(sleutel(programmaIni(), "Profile", "Ini"), "Kwendel.ini");
    EXPECT_EQ(sleutel(programmaIni(), "PersonsList", "Sort"), "1");
    EXPECT_EQ(sleutel(profiel(), "PreferencesReport", "FontSize"), "10");
    EXPECT_EQ(sleutel(profiel(), "PreferencesBackup", "BackupMaximum"), "7");
    // The profile name is its file name without the extension.
    EXPECT_EQ(ps::profielnaam(), "Kwendel");
    EXPECT_EQ(ps::Main::Language, "Nederlands");
}

TEST_F(SettingsStart, BestaandeBestandenWordenGeladenEnNietHerschreven) {
    // A stored profile name with a folder counts with its file name only, in the program folder.
    const QByteArray programma =
        "[Main]\r\nRecent=/bomen/boom.kwst\r\n[Profile]\r\nIni=C:\\Profielen\\Ander.ini\r\n";
    const QByteArray ander = "[PreferencesReport]\r\nFontSize=14\r\n";
    zet(programmaIni(), programma);
    zet(inProgrammamap("Ander.ini"), ander);
    ps::laadBijStart();
    EXPECT_EQ(ps::Main::Recent, "/bomen/boom.kwst");
    EXPECT_EQ(ps::Profile::Ini, "Ander.ini");
    EXPECT_EQ(ps::profielnaam(), "Ander");
    EXPECT_EQ(ins::PreferencesReport::FontSize, 14);
    // Both files hold just a few keys; had the start saved them, the missing defaults would have
    // been added.
    EXPECT_EQ(inhoud(programmaIni()), programma);
    EXPECT_EQ(inhoud(inProgrammamap("Ander.ini")), ander);
    // The program file names another profile, so the standard one is not created.
    EXPECT_FALSE(QFile::exists(profiel()));
}

TEST_F(SettingsStart, OudBestandWordtEenmaalOvergenomen) {
    // Both values must give way: the legacy file is taken over into the standard profile, not into
    // Ander.ini, and its sort column 4 replaces this 2.
    zet(programmaIni(), "[Profile]\r\nIni=Ander.ini\r\n[PersonsList]\r\nSort=2\r\n");
    // Preferences the legacy file does not hold keep what the profile stores, remembered answers too.
    zet(profiel(), "[PreferencesMain]\r\nTab=3\r\n[PreferencesGedcom]\r\nExportAs551=1\r\n"
                   "[PreferencesScreenSource]\r\nShowSources=0\r\n[DefaultAnswer]\r\n12=6\r\n");
    oudBestand().schrijf(ps::cfgPad());
    ps::laadBijStart();

    // The legacy file is gone and not set aside either, so the next start cannot take it over
    // again on top of newer settings.
    EXPECT_FALSE(QFile::exists(ps::cfgPad()));
    EXPECT_FALSE(QFile::exists(opzij()));
    EXPECT_EQ(sleutel(programmaIni(), "Profile", "Ini"), "Kwendel.ini");
    EXPECT_EQ(sleutel(programmaIni(), "PersonsList", "Sort"), "4");
    EXPECT_EQ(sleutel(programmaIni(), "Main", "Recent"), "laatste.kwst");
    // The legacy file gives 600 for the search button, and the help button follows 24 further on.
    EXPECT_EQ(sleutel(programmaIni(), "MainScreen", "ToolBarHelpLeft"), "624");
    EXPECT_EQ(sleutel(profiel(), "PreferencesReport", "GenerationAmount"), "9");
    EXPECT_EQ(sleutel(profiel(), "PreferencesUser", "Name"), "Jansen");
    EXPECT_EQ(sleutel(profiel(), "PreferencesScreenMain", "ShowHint"), "0");
    EXPECT_EQ(sleutel(profiel(), "PreferencesMain", "Tab"), "3");
    EXPECT_EQ(sleutel(profiel(), "PreferencesGedcom", "ExportAs551"), "1");
    EXPECT_EQ(sleutel(profiel(), "PreferencesScreenSource", "ShowSources"), "0");
    EXPECT_EQ(sleutel(profiel(), "DefaultAnswer", "12"), "6");
    // The values in memory are those just written.
    EXPECT_EQ(ps::PersonsList::Sort, 4);
    EXPECT_EQ(ps::Profile::Ini, "Kwendel.ini");
    EXPECT_EQ(ins::PreferencesUser::Name, "Jansen");
    EXPECT_EQ(ins::PreferencesMain::Tab, 3);
    EXPECT_FALSE(ins::PreferencesScreenSource::ShowSources);
    EXPECT_TRUE(ins::PreferencesGedcom::ExportAs551);
}

TEST_F(SettingsStart, OudBestandVanAndereGrootteWordtOngelezenVerwijderd) {
    // An empty file and sizes one byte either side of 10900. Each is removed, and the sort column
    // stays at its default 1 instead of the 4 it holds.
    for (const qint64 grootte : {qint64(0), qint64(10899), qint64(10901)}) {
        // Without this the second round would load the program file written by the first and no
        // longer be a first start.
        QFile::remove(programmaIni());
        oudBestand().schrijf(ps::cfgPad(), grootte);
        ps::laadBijStart();
        EXPECT_FALSE(QFile::exists(ps::cfgPad())) << grootte;
        EXPECT_EQ(sleutel(programmaIni(), "PersonsList", "Sort"), "1") << grootte;
        EXPECT_EQ(ps::Main::Recent, "") << grootte;
    }
}

TEST_F(SettingsStart, OnleesbaarOudBestandHoudtDeStartNietTegen) {
    // A read error and an open error: reported, kept aside with its bytes, and the start goes on.
    for (const bool openen : {false, true}) {
        // Google Test runs this once per test, but the loop needs it twice: the file set aside in
        // the first round would keep the second from being set aside.
        SetUp();
        const ClsCfgBouwer cfg = oudBestand();
        cfg.schrijf(ps::cfgPad());
        // The log and the dialog are made anew in each round, so the count of one dialog below
        // covers this round alone.
        Logregels log;
        ClsGescripteVraagDialoog dialoog;
        {
            // Lives in its own block, so that the simulated error is over before the checks open
            // the files themselves.
            ClsFoutBestandssysteem fs;
            if (openen)
                fs.faalOpenen("kwendel.cfg", EACCES);
            else
                fs.faalLezenNa("kwendel.cfg", 400);
            ASSERT_NO_THROW(ps::laadBijStart());
        }
        EXPECT_FALSE(QFile::exists(ps::cfgPad()));
        // Set aside with all its bytes, also those past the point where reading failed.
        EXPECT_EQ(inhoud(opzij()), cfg.bytes());
        EXPECT_EQ(sleutel(programmaIni(), "Profile", "Ini"), "Kwendel.ini");
        // The default 3 and not the 9 of the legacy file: nothing was taken over.
        EXPECT_EQ(sleutel(profiel(), "PreferencesReport", "GenerationAmount"), "3");
        // Nothing of a half-read file survives the load that follows.
        EXPECT_EQ(ps::Main::Recent, "");
        EXPECT_EQ(ps::PersonsList::Sort, 1);
        // Stops the test when there is no dialog, because the next lines use the first one.
        ASSERT_EQ(dialoog.getoond().size(), 1);
        EXPECT_EQ(dialoog.getoond()[0].soort, 2);
        EXPECT_TRUE(log.regels.contains(dialoog.getoond()[0].tekst)) << log.regels.join("\n").toStdString();
        // The exact text is checked for the read error alone; for the open error it is enough that
        // dialog and log agree.
        if (!openen) {
            EXPECT_EQ(dialoog.getoond()[0].tekst, "Kan Kwendel.cfg niet lezen");
        }
        EXPECT_TRUE(log.regels.contains("Bewaard als " + opzij())) << log.regels.join("\n").toStdString();
    }
}

TEST_F(SettingsStart, OnleesbaarBestandDatNietOpzijKanBlijftStaan) {
    // An earlier unreadable file is never overwritten; this one stays and the start still goes on.
    zet(opzij(), "eerder");
    oudBestand().schrijf(ps::cfgPad());
    {
        ClsFoutBestandssysteem fs;
        fs.faalLezenNa("kwendel.cfg", 100);
        ASSERT_NO_THROW(ps::laadBijStart());
    }
    EXPECT_EQ(inhoud(opzij()), "eerder");
    // With that place taken the legacy file stays where it was, complete, so neither file is lost.
    EXPECT_EQ(inhoud(ps::cfgPad()), oudBestand().bytes());
    EXPECT_TRUE(QFile::exists(programmaIni()));
}

TEST_F(SettingsStart, MislukteSchrijfactieLaatHetOudeBestandStaan) {
    oudBestand().schrijf(ps::cfgPad());
    // Saving fails after the legacy file was read. That file may be removed only once its values
    // are safely on disk, so it must still be there for a next start.
    ClsIniBestand::zetSchrijver([](const QString &, const QByteArray &) { return false; });
    EXPECT_THROW(ps::laadBijStart(), EKwendelFout);
    EXPECT_TRUE(QFile::exists(ps::cfgPad()));
}

TEST_F(SettingsStart, BewaarAllesSchrijftProgrammaEnProfiel) {
    ps::laadBijStart();
    // The new name counts at once: the preferences go to Ander.ini, while Kwendel.ini keeps the
    // font size 10 from the first start.
    ps::Profile::Ini = "Ander.ini";
    ps::PersonsList::Sort = 7;
    ins::PreferencesReport::FontSize = 16;
    ps::bewaarAlles();
    EXPECT_EQ(sleutel(programmaIni(), "Profile", "Ini"), "Ander.ini");
    EXPECT_EQ(sleutel(programmaIni(), "PersonsList", "Sort"), "7");
    EXPECT_EQ(sleutel(inProgrammamap("Ander.ini"), "PreferencesReport", "FontSize"), "16");
    EXPECT_EQ(sleutel(profiel(), "PreferencesReport", "FontSize"), "10");
}

TEST_F(SettingsStart, TestmodusVolgtDeTestvoorkeuren) {
    namespace T = nsInstellingen::PreferencesTest;
    // The first four columns are the input, the last three what must come out. The test
    // preferences count when the test flag is on: simulating production turns flag and logging
    // off, simulating XP turns natural sorting off. ShowTestInfo switches flag and logging on even
    // in a release.
    const struct {
        bool beta, toonTestInfo, simuleerProductie, simuleerXP;
        bool verwachtBeta, verwachtLoggen, verwachtNatuurlijk;
    } gevallen[] = {
        {false, false, false, true, false, false, true}, // a release: nothing changes
        {true, false, false, false, true, true, true},
        {true, false, true, false, false, false, true},
        {true, false, false, true, true, true, false},
        {false, true, false, false, true, true, true},
    };
    for (const auto &g : gevallen) {
        nsKwendel::isBetaEditie = g.beta;
        nsInstellingen::Mystery::ShowTestInfo = g.toonTestInfo;
        T::SimulatieProduction = g.simuleerProductie;
        T::SimulateXP = g.simuleerXP;
        // Logging starts off and natural sorting on in each round, so a changed value comes from
        // the call and not from the previous row.
        uitgebreidLoggen = false;
        nsStringTool::natuurlijkSorteren = true;
        ps::pasTestmodusToe();
        EXPECT_EQ(nsKwendel::isBetaEditie.load(), g.verwachtBeta);
        EXPECT_EQ(uitgebreidLoggen.load(), g.verwachtLoggen);
        EXPECT_EQ(nsStringTool::natuurlijkSorteren.load(), g.verwachtNatuurlijk);
    }
    // SetUp and TearDown do not touch these three, so the test puts them back for the ones after
    // it.
    nsKwendel::isBetaEditie = false;
    uitgebreidLoggen = false;
    nsStringTool::natuurlijkSorteren = true;
}
