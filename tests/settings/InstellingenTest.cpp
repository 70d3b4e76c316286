// Preference profiles: the first file, round trips, gated keys, folder checks and remembered answers.
#include "IniTesthulp.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/EKwendelFout.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace nsIniTest;
namespace ins = nsInstellingen;

namespace {
// The hook that SetUp installs reads this at the moment it is called, so a test can switch
// developer mode on after SetUp without installing the hook again.
bool ontwikkelaar = false;

// The preferences are namespace variables and outlast a test. SetUp brings back the flags, the
// folder settings and the profile name and removes the profile file, but not the preferences
// themselves: a test that checks one loads a file first, and that load sets it.
class Instellingen : public ::testing::Test {
protected:
    void SetUp() override {
        nsKwendel::isBetaEditie = false;
        ontwikkelaar = false;
        ins::isOntwikkelaarsmodus = [] { return ontwikkelaar; };
        // A profile without folder keys leaves these settings as they are, so a folder set by one
        // test would otherwise show up in the next.
        for (QString *map :
             {&nsKwendelFolder::instellingRapportuitvoer, &nsKwendelFolder::instellingInvoegtoepassingen,
              &nsKwendelFolder::instellingVeiligheidskopieen})
            map->clear();
        // Has to come before the removal: profielbestand() follows this name, and with the name of
        // an earlier test the wrong file would go.
        nsProgrammaSettings::Profile::Ini = "Kwendel.ini";
        QFile::remove(ins::profielbestand());
    }
    // SetUp clears the flag as well, but only for tests of this fixture.
    void TearDown() override { nsKwendel::isBetaEditie = false; }
    QString profiel() const { return ins::profielbestand(); }
    // Reads the profile file and writes it again; returns the bytes written.
    QByteArray leesEnBewaar(const QString &pad) {
        // Nothing is written at this path, so the load starts from defaults. Without it a value
        // left by the previous round could pass for one read from pad.
        ins::leesIni(map.pad("ontbreekt.ini"));
        ins::lees(pad);
        ins::bewaar(pad);
        return inhoud(pad);
    }
    TijdelijkeMap map;
};

// The order of the sections in a newly made profile. The comparison is on the whole list, so a
// section that moves, disappears or is added fails the test.
const QStringList kVolgorde = {"PreferencesMain",
                               "PreferencesReport",
                               "PreferencesReportPath",
                               "PreferencesReportGraphic",
                               "PreferencesReportText",
                               "PreferencesScreen",
                               "PreferencesScreenMain",
                               "PreferencesScreenSource",
                               "PreferencesScreenCalendar",
                               "PreferencesPrivacy",
                               "PreferencesGedcom",
                               "PreferencesBackup",
                               "PreferencesOnlineServices",
                               "PreferencesOnlineServicesMyHeritage",
                               "PreferencesUser"};
} // namespace

TEST_F(Instellingen, EersteStartMaaktHetBestand) {
    // No save comes before the next line: loading a profile that does not exist also creates it,
    // and that file is what gets checked.
    ins::lees(profiel());
    const QByteArray ini = inhoud(profiel());
    EXPECT_EQ(secties(ini), kVolgorde);
    EXPECT_EQ(regels(ini, "PreferencesMain"), QStringList({"Tab=0", "CheckForUpdates=1", "FontSize=12"}));
    // Five keys with developer mode off; the next test finds three more behind them.
    EXPECT_EQ(regels(ini, "PreferencesOnlineServicesMyHeritage").size(), 5);
    EXPECT_TRUE(regels(ini, "PreferencesReport").contains("Font=Verdana"));
    // Colours are stored as decimal numbers: 13434879 is 0xCCFFFF.
    EXPECT_TRUE(regels(ini, "PreferencesReportGraphic").contains("ColorMale=13434879"));
    EXPECT_TRUE(regels(ini, "PreferencesGedcom").endsWith("CharacterSet=3"));
    EXPECT_EQ(ins::PreferencesPrivacy::YearsAfterDeath, 0);
    EXPECT_EQ(ins::PreferencesReport::IECompatibilityMode, 7);
    EXPECT_EQ(ins::PreferencesScreen::ColorSecondary, 0xF0FBFF);
    // This value and MyHeritageError have their defaults in memory although their keys are not in
    // the file just written.
    EXPECT_TRUE(ins::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel);
    EXPECT_EQ(ins::PreferencesOnlineServicesMyHeritage::MyHeritageError, 200);
    // Saving straight after the load must not change a byte, or every save would touch a profile
    // in which nothing changed.
    ins::bewaar(profiel());
    EXPECT_EQ(inhoud(profiel()), ini);
}

TEST_F(Instellingen, OntwikkelaarEnTestversieSchrijvenMeer) {
    // Both switches go on before the load, because that load is what writes the file.
    ontwikkelaar = true;
    nsKwendel::isBetaEditie = true;
    ins::lees(profiel());
    const QByteArray ini = inhoud(profiel());
    EXPECT_EQ(secties(ini), kVolgorde + QStringList{"PreferencesTest"});
    // Skips the five keys that are there without developer mode, which leaves the three extra ones
    // in their written order.
    EXPECT_EQ(regels(ini, "PreferencesOnlineServicesMyHeritage").mid(5),
              QStringList({"CallMyHeritageFromKwendel=1", "MyHeritageOffline=0", "MyHeritageError=200"}));
    EXPECT_EQ(regels(ini, "PreferencesTest"), QStringList({"SimulatieProduction=0", "SimulateXP=0",
                                                           "MyHeritageMonitor=0", "ShowRelationId=0"}));
}

TEST_F(Instellingen, ElkeSleutelKomtTerug) {
    // With both switches on, the file written by the first load holds the gated keys too, so the
    // round trip covers them.
    ontwikkelaar = true;
    nsKwendel::isBetaEditie = true;
    ins::lees(profiel());
    const QByteArray volledig = inhoud(profiel());
    const QString pad = map.pad("waarden.ini");
    // Together with the nine variants of the loop this makes ten files, and each goes through a
    // full read and save.
    QList<QByteArray> bestanden = {metWaarden(volledig)};
    for (int bit = 0; bit < 9; ++bit)
        bestanden << metBit(volledig, bit);
    for (const QByteArray &geschreven : bestanden) {
        zet(pad, geschreven);
        QStringList anders = verschillen(geschreven, leesEnBewaar(pad));
        // Folders and templates that do not exist are replaced by their standard ones.
        anders.removeIf([](const QString &r) {
            // The whole report path section is left out, but of the backup section just the
            // folder: its other keys must still come back unchanged.
            return r.startsWith("[PreferencesReportPath]") ||
                   r.startsWith("[PreferencesBackup] BackupFolder");
        });
        // Comparing joined text instead of testing for an empty list makes a failure print the
        // lines that differ.
        EXPECT_EQ(anders.join('\n').toStdString(), "");
    }
}

TEST_F(Instellingen, GeheimeEnTestsleutels) {
    // ShowTestInfo is given as 0x1 to show that a switch also accepts a hexadecimal number.
    zet(profiel(), "[PreferencesTest]\r\nSimulateXP=1\r\n"
                   "[Mystery]\r\nShowDebugger=1\r\nShowTestInfo=0x1\r\n"
                   "[DefaultAnswer]\r\n1=6\r\n");
    // Set by hand, because a load with the test flag off does not touch it: a value left by an
    // earlier test would spoil the check below.
    ins::PreferencesTest::SimulateXP = false;
    ins::lees(profiel());
    EXPECT_TRUE(ins::Mystery::ShowDebugger);
    EXPECT_TRUE(ins::Mystery::ShowTestInfo);
    // The section is there but this key is not, which gives false.
    EXPECT_FALSE(ins::Mystery::TreatParserErrorAsWarning);
    EXPECT_FALSE(ins::PreferencesTest::SimulateXP); // a release build neither reads nor writes them
    ins::bewaar(profiel());
    const QByteArray ini = inhoud(profiel());
    // Sections that this save does not write stay in front with their text untouched; 0x1 is not
    // rewritten as 1. The new sections follow after them.
    EXPECT_TRUE(ini.startsWith("[PreferencesTest]\r\nSimulateXP=1\r\n[Mystery]\r\nShowDebugger=1\r\n"
                               "ShowTestInfo=0x1\r\n[DefaultAnswer]\r\n1=6\r\n[PreferencesMain]\r\n"));

    nsKwendel::isBetaEditie = true; // the test flag on: the first save writes the section
    ins::lees(profiel());
    EXPECT_TRUE(ins::PreferencesTest::SimulateXP);
    ins::PreferencesTest::ShowRelationId = true;
    ins::bewaar(profiel());
    // A key already in the file keeps its line and missing ones are added behind it. That is why
    // SimulateXP comes first here, while a new file starts with SimulatieProduction.
    EXPECT_EQ(
        regels(inhoud(profiel()), "PreferencesTest"),
        QStringList({"SimulateXP=1", "SimulatieProduction=0", "MyHeritageMonitor=0", "ShowRelationId=1"}));
}

TEST_F(Instellingen, LettertypeLeegOfAfwezig) {
    // An empty font is a stored value and stays empty. The default applies when the key itself is
    // absent, as in the second half.
    zet(profiel(), "[PreferencesReport]\r\nFont=\r\n");
    ins::lees(profiel());
    EXPECT_EQ(ins::PreferencesReport::Font, "");
    zet(profiel(), "[PreferencesReport]\r\nFontSize=14\r\n");
    ins::lees(profiel());
    EXPECT_EQ(ins::PreferencesReport::Font, "Verdana");
    EXPECT_EQ(ins::PreferencesReport::FontSize, 14);
}

TEST_F(Instellingen, MappenEnSjablonen) {
    const QString bestaand = map.pad("uitvoer");
    QDir().mkpath(bestaand);
    const QString sjabloon = map.pad("Eigen.ksj");
    // One character is enough: the file has to exist to be accepted, its content plays no part.
    zet(sjabloon, "x");
    // One folder and one template exist, the others do not, so the same load shows both outcomes
    // for both kinds.
    zet(profiel(), ("[PreferencesReportPath]\r\nReport=" + bestaand +
                    "\r\nReportAndPlugin=/weg/plug\r\n"
                    "TextAncestor=" +
                    sjabloon +
                    "\r\nTextTreeRoot=/weg/Kaart.ksj\r\n"
                    "[PreferencesBackup]\r\nBackupFolder=/weg/kopie\r\n")
                       .toUtf8());
    ins::lees(profiel());
    // A folder read from its key comes back as written, without a slash added at the end.
    EXPECT_EQ(nsKwendelFolder::instellingRapportuitvoer, bestaand);
    EXPECT_EQ(nsKwendelFolder::instellingInvoegtoepassingen,
              nsKwendelFolder::basismap() + "Invoegtoepassingen");
    EXPECT_EQ(nsKwendelFolder::instellingVeiligheidskopieen,
              nsKwendelFolder::basismap() + "Veiligheidskopieën");
    EXPECT_EQ(ins::PreferencesReportPath::TextAncestor, sjabloon);
    EXPECT_EQ(ins::PreferencesReportPath::TextTreeRoot,
              nsKwendelFolder::standaardRapportenmap() + "Persoonskaart.ksj");
    // This key is not in the profile at all and gets its standard template just like one that
    // points nowhere.
    EXPECT_EQ(ins::PreferencesReportPath::GraphicDecendant,
              nsKwendelFolder::grafischeRapportenmap() + "Parenteel (Grafisch).ksj");

    // The profile stays the same and just the template goes. The second load falls back to the
    // standard one, so existence is checked at every load and not remembered.
    QFile::remove(sjabloon);
    ins::lees(profiel());
    EXPECT_EQ(ins::PreferencesReportPath::TextAncestor,
              nsKwendelFolder::standaardRapportenmap() + "Kwartierstaat.ksj");
}

TEST_F(Instellingen, ProfielZonderMapsleutelsHoudtDeMappen) {
    const QString uitvoer = map.pad("uitvoer");
    QDir().mkpath(uitvoer);
    // Set in memory, with no key in the profile. An absent key keeps the current folder, whereas a
    // key naming a folder that does not exist replaces it with the standard one.
    nsKwendelFolder::instellingRapportuitvoer = uitvoer;
    zet(profiel(), "[PreferencesMain]\r\nFontSize=9\r\n");
    ins::lees(profiel());
    // The kept folder comes back with a slash at its end, unlike one read from its key.
    EXPECT_EQ(nsKwendelFolder::instellingRapportuitvoer, uitvoer + "/");
    EXPECT_EQ(ins::PreferencesMain::FontSize, 9);
    EXPECT_EQ(ins::PreferencesMain::Tab, 0);
}

TEST_F(Instellingen, VertaaldeStandaardwaarden) {
    zet(map.pad("English.ktr"), "\"waarschijnlijk\" \"probably\"\n\"Niet publiceren\" \"Do not publish\"\n");
    // The table must be filled before the load, since that is when the defaults are translated.
    // The second file is not created here, and loading must still succeed.
    ASSERT_TRUE(ClsVertaaltabel::laad(map.pad("English.ktr"), map.pad("English.utr")));
    zet(profiel(), "[PreferencesReport]\r\nReliabilityText2=zeker\r\n");
    ins::lees(profiel());
    // Emptied before the checks: the translated words have to be in the preferences themselves,
    // not looked up when they are used.
    ClsVertaaltabel::leeg();
    EXPECT_EQ(ins::PreferencesReport::ReliabilityText1, "probably");
    // A stored text wins over the default and its translation.
    EXPECT_EQ(ins::PreferencesReport::ReliabilityText2, "zeker");
    // The table has no entry for this word, so the default stays as it is.
    EXPECT_EQ(ins::PreferencesReport::ReliabilityText3, "misschien");
    EXPECT_EQ(ins::PreferencesPrivacy::TextToPublish, "Do not publish");
    EXPECT_EQ(ins::PreferencesReportText::CheckDeathText, "is overleden");
}

TEST_F(Instellingen, OnthoudenAntwoorden) {
    // There is no profile file yet; -1 means that no answer is remembered.
    EXPECT_EQ(ins::leesStandaardAntwoord(1), -1);
    ins::lees(profiel());
    // Goes straight to the profile file. No save of the preferences follows before the keys are
    // checked there.
    ins::bewaarStandaardAntwoord(1, 6);
    ins::bewaarStandaardAntwoord(12, 7);
    EXPECT_EQ(ins::leesStandaardAntwoord(1), 6);
    EXPECT_EQ(ins::leesStandaardAntwoord(12), 7);
    EXPECT_EQ(regels(inhoud(profiel()), "DefaultAnswer"), QStringList({"1=6", "12=7"}));

    ins::PreferencesMain::FontSize = 16; // saving the preferences keeps the answers
    ins::bewaar(profiel());
    EXPECT_EQ(ins::leesStandaardAntwoord(12), 7);

    // Removes the whole section from the file and leaves the rest alone, such as the font size
    // saved just before.
    ins::wisStandaardAntwoorden();
    EXPECT_EQ(ins::leesStandaardAntwoord(1), -1);
    EXPECT_FALSE(secties(inhoud(profiel())).contains("DefaultAnswer"));
    EXPECT_TRUE(regels(inhoud(profiel()), "PreferencesMain").contains("FontSize=16"));

    nsProgrammaSettings::Profile::Ini = "Ander.ini"; // answers belong to their profile
    EXPECT_EQ(ins::leesStandaardAntwoord(12), -1);
}

TEST_F(Instellingen, AntwoordNietTeSchrijven) {
    // The folder in this name does not exist, so the write fails. The caller must get an exception
    // instead of an answer that is silently lost.
    nsProgrammaSettings::Profile::Ini = "geen map/Kwendel.ini";
    EXPECT_THROW(ins::bewaarStandaardAntwoord(1, 6), EKwendelFout);
}

TEST_F(Instellingen, LegePadenDoenNiets) {
    // An empty path does not fall back on the current profile: the load does not create that file
    // and the save does not write it.
    ins::lees({});
    ins::bewaar({});
    EXPECT_FALSE(QFile::exists(profiel()));
}
