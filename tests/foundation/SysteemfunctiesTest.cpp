/*
 * Checks the program folder test, the Windows name, the counting of profiles and the report of a
 * system error. Settings and shell services are replaced through shared hooks, so a test that
 * installs its own puts an empty set back at its end; otherwise its replacement would still answer
 * in later tests.
 */
#include "foundation/Systeemfuncties.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsKwendelFolder.h"
#include "support/QStringAfdruk.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

TEST(Systeem, ProgrammamapIsOveralGoed) {
    QString map;
    EXPECT_TRUE(staatBuitenProgramFiles("/opt/Program Files/Kwendel/kwendel", map));
    EXPECT_EQ(map, "/opt/Program Files/");
    EXPECT_TRUE(staatBuitenProgramFiles("C:\\Program Files\\Kwendel\\Kwendel.exe", map));
    EXPECT_TRUE(isWindows7OfNieuwer());
}

TEST(Systeem, NaamVanHetSysteem) {
    EXPECT_FALSE(windowsNaam().isEmpty());
    EXPECT_NE(windowsNaam(), "Windows XP");
    nsFundamentHaken::Instellingen instellingen;
    instellingen.lees = [](nsFundamentHaken::eInstelling soort) {
        return soort == nsFundamentHaken::eInstelling::SimulateXP ? 1 : nsFundamentHaken::standaard(soort);
    };
    nsFundamentHaken::zetInstellingen(instellingen);
    EXPECT_EQ(windowsNaam(), "Windows XP");
    nsFundamentHaken::zetInstellingen({});
}

TEST(Systeem, TeltAlleenProfielen) {
    const QString map = nsKwendelFolder::programmamap();
    // Of these names just the first two count. Case does not matter, x.ini.bak, kwendel.iniprogram
    // and ini lack the ending .ini, and .verborgen.ini has it but is still left out.
    for (const char *naam : {"Kwendel.ini", "Tweede.INI", "x.ini.bak", "kwendel.iniprogram", "ini", ".verborgen.ini"}) {
        QFile bestand(map + naam);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    }
    // A folder with a matching name must not add to the count.
    QDir().mkpath(map + "map.ini");
    EXPECT_EQ(telIniBestanden(), 2);
}

TEST(Systeem, SysteemfoutMetNummerEnDaarnaGewist) {
    QString titel, tekst;
    nsShell::Diensten diensten;
    diensten.toonSysteemmelding = [&](const QString &t, const QString &m) {
        titel = t;
        tekst = m;
    };
    nsShell::zetDiensten(diensten);
    // Set directly before the call, because errno is its input and another library call in between
    // could change it.
    errno = ENOENT;
    toonSysteemfout();
    EXPECT_EQ(titel, QStringLiteral("Error %1").arg(ENOENT));
    EXPECT_FALSE(tekst.isEmpty());
    EXPECT_EQ(errno, 0);
    nsShell::zetDiensten({});
}
