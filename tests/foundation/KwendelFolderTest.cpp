/*
 * Checks where the program puts and looks for its folders: the base folder of each edition, the
 * standard folders below it, folders moved by a setting, and what is shipped beside the
 * executable. The edition flags and folder settings are variables shared by the whole process, so
 * the fixture resets them around each test. Expected paths are built from the environment variable
 * KWENDEL_HOME, which must be set before a fixture object is made. Two tests take that variable
 * away, collect their results in locals and put it back before they compare.
 */
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"

#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// Every test starts in the release edition with no folder moved, and leaves it so.
class KwendelFolder : public ::testing::Test {
protected:
    void SetUp() override { herstel(); }
    void TearDown() override { herstel(); }
    // An empty setting means the folder is not moved, so clearing these strings brings back the
    // standard folders. A setting left out of this list would carry its value into the next test.
    static void herstel() {
        nsKwendel::isBetaEditie = nsKwendel::isRcEditie = false;
        for (QString *s :
             {&nsKwendelFolder::instellingGedcomImport, &nsKwendelFolder::instellingGedcomExport,
              &nsKwendelFolder::instellingStambomen, &nsKwendelFolder::instellingRapportuitvoer,
              &nsKwendelFolder::instellingInvoegtoepassingen, &nsKwendelFolder::instellingVeiligheidskopieen})
            s->clear();
    }
    // cleanPath drops a closing slash, so /tmp/k and /tmp/k/ both give /tmp/k/. Read while gtest
    // constructs the fixture, before the test body runs, so the value stays usable after a test
    // has unset the variable.
    const QString home = QDir::cleanPath(qEnvironmentVariable("KWENDEL_HOME")) + "/";
    // Holds for the release edition only, the state in which SetUp leaves the flags.
    QString basis() const { return home + "Documents/Kwendel/"; }
};
} // namespace

TEST_F(KwendelFolder, BasismapVolgtDeEditie) {
    EXPECT_EQ(nsKwendelFolder::basismap(), home + "Documents/Kwendel/");
    nsKwendel::isRcEditie = true;
    EXPECT_EQ(nsKwendelFolder::basismap(), home + "Documents/Kwendel RC/");
    nsKwendel::isBetaEditie = true; // beta wins whatever the RC flag says
    EXPECT_EQ(nsKwendelFolder::basismap(), home + "Documents/Kwendel beta/");
    EXPECT_EQ(nsKwendelFolder::stambomenmap(), home + "Documents/Kwendel beta/Stambomen/");
}

TEST_F(KwendelFolder, StandaardmappenOnderDeBasismap) {
    struct Geval {
        // Fits only functions without parameters that return a QString, which lets one loop call
        // them all.
        QString (*map)();
        QString naam;
    };
    // Import and export share Gedcom/ while neither is moved. The language folder lies two levels
    // below the plug-ins: Invoegtoepassingen/, then Bonus rapporten/, then its own name.
    const Geval gevallen[] = {
        {nsKwendelFolder::gedcomSubmap, "Gedcom/"},
        {nsKwendelFolder::gedcomImportmap, "Gedcom/"},
        {nsKwendelFolder::gedcomExportmap, "Gedcom/"},
        {nsKwendelFolder::stambomenmap, "Stambomen/"},
        {nsKwendelFolder::invoegtoepassingenmap, "Invoegtoepassingen/"},
        {nsKwendelFolder::rapportuitvoermap, "Rapportuitvoer/"},
        {nsKwendelFolder::wizardUitvoermap, "Rapportuitvoer/Wizard/"},
        {nsKwendelFolder::veiligheidskopieenmap, QString::fromUtf8("Veiligheidskopieën/")},
        {nsKwendelFolder::bonusRapportenmap, "Invoegtoepassingen/Bonus rapporten/"},
        {nsKwendelFolder::taalmap, "Invoegtoepassingen/Bonus rapporten/Language Kwendel/"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(g.map(), basis() + g.naam);
}

TEST_F(KwendelFolder, ProgrammamapIsKwendelHome) {
    EXPECT_EQ(nsKwendelFolder::programmamap(), home);
    // Shipped beside the executable; the program folder's own copy takes precedence.
    EXPECT_EQ(nsKwendelFolder::sjablonenmap(), nsKwendelFolder::installatiemap() + "Kwendel-sjablonen/");
    // Making this folder is what turns the choice, so the check above has to run first. A folder
    // left in KWENDEL_HOME by an earlier run would make that check fail.
    QDir().mkpath(home + "Kwendel-sjablonen");
    EXPECT_EQ(nsKwendelFolder::sjablonenmap(), home + "Kwendel-sjablonen/");
    EXPECT_EQ(nsKwendelFolder::standaardRapportenmap(), home + "Kwendel-sjablonen/Kwendel-rapporten/");
    EXPECT_EQ(nsKwendelFolder::grafischeRapportenmap(), home + "Kwendel-sjablonen/Grafische rapporten/");
    EXPECT_EQ(nsKwendelFolder::wizardSjablonenmap(), home + "Kwendel-sjablonen/Wizard/");
}

TEST_F(KwendelFolder, VerplaatsteMappen) {
    // Settings with and without a closing slash: /data/Gen comes back as /data/Gen/, while
    // /data/Uit/ gets no second slash.
    nsKwendelFolder::instellingGedcomImport = "/data/Gen";
    nsKwendelFolder::instellingGedcomExport = "/data/Uit/";
    nsKwendelFolder::instellingStambomen = "/data/Bomen";
    nsKwendelFolder::instellingInvoegtoepassingen = "/media/Plug";
    nsKwendelFolder::instellingRapportuitvoer = "/data/Rapporten";
    nsKwendelFolder::instellingVeiligheidskopieen = "/backup";
    EXPECT_EQ(nsKwendelFolder::gedcomImportmap(), "/data/Gen/");
    EXPECT_EQ(nsKwendelFolder::gedcomExportmap(), "/data/Uit/");
    EXPECT_EQ(nsKwendelFolder::gedcomSubmap(), basis() + "Gedcom/"); // never moved
    EXPECT_EQ(nsKwendelFolder::stambomenmap(), "/data/Bomen/");
    EXPECT_EQ(nsKwendelFolder::rapportuitvoermap(), "/data/Rapporten/");
    // Folders below a moved one move along, here Wizard/ with the report output and further down
    // the language folder with the plug-ins.
    EXPECT_EQ(nsKwendelFolder::wizardUitvoermap(), "/data/Rapporten/Wizard/");
    EXPECT_EQ(nsKwendelFolder::veiligheidskopieenmap(), "/backup/");
    EXPECT_EQ(nsKwendelFolder::taalmap(), "/media/Plug/Bonus rapporten/Language Kwendel/");
}

TEST_F(KwendelFolder, StandaardZettenZonderSlash) {
    // The setters store the path without a closing slash and the reading functions add it, so the
    // setting and the folder in use differ by that one character.
    nsKwendelFolder::zetStandaardRapportuitvoermap();
    nsKwendelFolder::zetStandaardInvoegtoepassingenmap();
    nsKwendelFolder::zetStandaardVeiligheidskopieenmap();
    EXPECT_EQ(nsKwendelFolder::instellingRapportuitvoer, basis() + "Rapportuitvoer");
    EXPECT_EQ(nsKwendelFolder::instellingInvoegtoepassingen, basis() + "Invoegtoepassingen");
    EXPECT_EQ(nsKwendelFolder::instellingVeiligheidskopieen,
              basis() + QString::fromUtf8("Veiligheidskopieën"));
    EXPECT_EQ(nsKwendelFolder::rapportuitvoermap(), basis() + "Rapportuitvoer/");
}

TEST_F(KwendelFolder, ZonderKwendelHomeDeGebruikersmappen) {
    const QByteArray bewaard = qgetenv("KWENDEL_HOME");
    qunsetenv("KWENDEL_HOME");
    // Both paths must be fetched while the variable is unset. The local basis hides the fixture's
    // method of that name.
    const QString basis = nsKwendelFolder::basismap();
    const QString programma = nsKwendelFolder::programmamap();
    qputenv("KWENDEL_HOME", bewaard);
    // The exact place depends on the user's account, so only the ending and the absence of home
    // are checked.
    EXPECT_TRUE(basis.endsWith("/Kwendel/"));
    EXPECT_FALSE(basis.startsWith(home));
    EXPECT_TRUE(programma.endsWith("/"));
    EXPECT_FALSE(programma.startsWith(home));
}

TEST_F(KwendelFolder, GeleverdeBestandenLiggenNaastHetProgramma) {
    TijdelijkeMap installatie;
    const QString uitvoer = installatie.pad("bin");
    QDir().mkpath(uitvoer + "/help");
    // KWENDEL_HOME goes before the executable's folder that is passed in.
    EXPECT_EQ(nsKwendelFolder::programmamapVoor(uitvoer), home);
    EXPECT_EQ(nsKwendelFolder::geleverdeMap("help", uitvoer), uitvoer + "/help/");
    QDir().mkpath(home + "help");
    EXPECT_EQ(nsKwendelFolder::geleverdeMap("help", uitvoer), home + "help/");
}

TEST_F(KwendelFolder, UitEenAlleenLezenMapSchrijftHetProgrammaElders) {
    TijdelijkeMap installatie;
    const QString uitvoer = installatie.pad("bin");
    QDir().mkpath(uitvoer + "/help");
    // Without write but with execute permission nothing can be created in the folder, yet help
    // inside it can still be found.
    QFile::setPermissions(uitvoer, QFile::ReadOwner | QFile::ExeOwner);
    // Some users, root for one, may write whatever the permission bits say, so the real state is
    // measured.
    const bool alleenLezen = !QFileInfo(uitvoer).isWritable();
    qunsetenv("KWENDEL_HOME");
    const QString programma = nsKwendelFolder::programmamapVoor(uitvoer);
    const QString help = nsKwendelFolder::geleverdeMap("help", uitvoer);
    qputenv("KWENDEL_HOME", home.toUtf8());
    // Has to come before the skip, which leaves the test at once: without write permission on a
    // folder its contents cannot be deleted.
    QFile::setPermissions(uitvoer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!alleenLezen)
        GTEST_SKIP() << "a read-only folder stays writable for this user";
    EXPECT_EQ(programma, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kwendel/");
    // What the program ships is still found beside the executable.
    EXPECT_EQ(help, uitvoer + "/help/");
}
