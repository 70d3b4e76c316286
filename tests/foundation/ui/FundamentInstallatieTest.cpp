/*
 * Tests how the foundation gets its settings, dates, shell services and web addresses from the
 * layers above it. The installation has to come before any use of the hooks, and the addresses are
 * read in a separate step from the program's ini file. Both work on global values.
 */
#include "dates/ClsDatum.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringToolLinks.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ui/nsFundamentInstallatie.h"
#include "platform/ClsIniBestand.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenScherm.h"

#include <gtest/gtest.h>

TEST(FundamentInstallatie, LeestDeInstellingenVanDeLagenErboven) {
    nsFundamentInstallatie::installeer();
    // Changed after the installation and still noticed: the hook reads the setting at each search
    // and keeps no copy.
    nsInstellingen::PreferencesScreenMain::MarkUrl = false;
    EXPECT_TRUE(nsStringTool::zoekLinks("zie www.example.nl").isEmpty());
    nsInstellingen::PreferencesScreenMain::MarkUrl = true;
    EXPECT_EQ(nsStringTool::zoekLinks("zie www.example.nl").size(), 1);

    nsEigenschappen::materiaalmap = "/media/";
    nsEigenschappen::aliasmappen[2] = "/drie/";
    // The folder names are filled in as they stand, so the slash of /media/ and the converted
    // backslash both remain. The aliases count from 1, so $KWENDEL3 takes index 2, and the b
    // behind it is ordinary text.
    EXPECT_EQ(vervangPadMacros("$MATERIAAL\\a.jpg;$KWENDEL3b", 0, false), "/media//a.jpg;/drie/b");

    nsFundamentHaken::zetGetal(nsFundamentHaken::eInstelling::DateCheckWarning, 1234);
    EXPECT_EQ(nsProgrammaSettings::Main::DateCheckWarning, 1234);

    const nsFundamentHaken::Datums &datums = nsFundamentHaken::datums();
    // The lines below call these functions, so an incomplete set has to stop the test here.
    ASSERT_TRUE(datums.isCompleet());
    const quint32 vandaag = datums.vandaag();
    EXPECT_EQ(vandaag, ClsDatum::vandaag().waarde());
    EXPECT_EQ(datums.vergelijk(vandaag, datums.volgendeDag(vandaag)), -1);
    EXPECT_TRUE(nsShell::diensten().open && nsShell::diensten().isShiftIngedrukt);
}

TEST(FundamentInstallatie, WebadressenUitDeProgrammainstellingen) {
    ClsIniBestand ini(nsKwendel::programmaIniPad());
    // The spaces and the final slash have to go, because paths that start with a slash are added
    // to this address.
    ini.schrijfTekst("Web", "Site", " https://eigen.example/ ");
    ini.schrijfTekst("Web", "SiteCertificates", "/etc/eigen.pem");
    ini.schrijfTekst("Web", "QuelpServer", "https://quelp.eigen.example/");
    ini.schrijfTekst("Web", "MyHeritageApi", "https://api.eigen.example");
    ini.schrijfTekst("Web", "MatchingCertificates", "/etc/matching.pem");
    ini.schrijfTekst("Web", "UpdateKey", "00ff");
    // The keys have to be in the file before leesWebadressen reads it.
    ini.bijwerken();
    // The ini has no key for this address or the local server, so both must keep the value they
    // had.
    const QString kaart = nsWebadressen::kaart;
    const QString lokaal = nsWebadressen::quelpServerLokaal;
    nsFundamentInstallatie::leesWebadressen();
    EXPECT_EQ(nsWebadressen::site, "https://eigen.example");
    EXPECT_EQ(nsWebadressen::siteCertificaten, "/etc/eigen.pem");
    EXPECT_EQ(nsWebadressen::kaart, kaart);
    EXPECT_EQ(nsWebadressen::quelpServer, "https://quelp.eigen.example");
    EXPECT_EQ(nsKwendel::quelpServerAdres, "https://quelp.eigen.example/Quelpserver.ashx");
    EXPECT_EQ(nsWebadressen::quelpServerLokaal, lokaal);
    EXPECT_EQ(nsWebadressen::myHeritageApi, "https://api.eigen.example");
    EXPECT_EQ(nsWebadressen::matchingCertificaten, "/etc/matching.pem");
    EXPECT_EQ(nsWebadressen::updateSleutel, "00ff");
}
