// Descriptor texts, the fields a version file may set, and the offered-update decision.
#include "plugins/ClsPlugin.h"
#include "plugins/nsPluginStart.h"

#include "foundation/nsKwendelUpdate.h"

#include "support/LogOpvanger.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The beta flag is set after the text is read, so the argument decides whatever reading does to
// the flag.
ClsVersie versie(const QString &tekst, bool beta = false) {
    ClsVersie v;
    v.leesTekst(tekst);
    v.beta = beta;
    return v;
}

// Adds the beta flag to the text, so one comparison covers both: "0b" is version 0 with the flag
// set.
QString tekst(const ClsVersie &v) {
    return v.alsTekst() + (v.beta ? "b" : "");
}
} // namespace

// Reading is all or nothing. A first line without "=" or an invalid version number rejects the
// whole text, and an author read earlier is not kept either: "author=A" followed by
// "version=8.1.2.3.4" leaves the author empty. Later lines without "=" are skipped. A line is
// split at its first "=", so an address with more of them stays whole.
TEST(PluginBeschrijving, Regels) {
    struct Geval {
        const char *naam;
        QStringList regels;
        bool gelezen;
        // The version is compared through tekst(), so a trailing "b" shows that no version was
        // read, while reading one, even an empty one, clears the flag.
        const char *version, *author, *info;
        bool checkautoupdate;
    };
    // Before reading: name "oud", version 0 (beta set by the constructor), no author, no info.
    const Geval gevallen[] = {
        {"capitals and blanks", {" VERSION = 8.1.2 "}, true, "8.1.2", "", "", false},
        {"comment first", {"# mijn plug-in", "version=8.1"}, false, "0b", "", "", false},
        {"comment second", {"version=8.1", "# mijn plug-in", "author=Jan"}, true, "8.1", "Jan", "", false},
        {"no lines", {}, false, "0b", "", "", false},
        {"first line without =", {"version 8.1", "author=Jan"}, false, "0b", "", "", false},
        {"true in capitals", {"checkautoupdate= TRUE "}, true, "0b", "", "", true},
        {"yes", {"checkautoupdate=yes"}, true, "0b", "", "", false},
        {"one", {"checkautoupdate=1"}, true, "0b", "", "", false},
        {"= in the value", {"info=https://x.nl/p?a=1&b=2"}, true, "0b", "", "https://x.nl/p?a=1&b=2", false},
        {"empty version", {"author=A", "version="}, true, "0", "A", "", false},
        {"last one wins", {"author=A", "author=B", "version=8", "version=8.1."}, true, "8.1", "B", "", false},
        {"control characters", {"\tauthor\x01=\x02Piet\r"}, true, "0b", "Piet", "", false},
        {"five parts", {"author=A", "version=8.1.2.3.4"}, false, "0b", "", "", false},
        {"two dots", {"version=8..1"}, false, "0b", "", "", false},
        {"letters", {"author=A", "currentversion=8.x"}, false, "0b", "", "", false},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new object for each case, with a name and folder that no line sets, so the last two
        // checks can show that reading leaves them alone.
        ClsPlugin p("oud", "/map/");
        EXPECT_EQ(ClsPlugin::leesBeschrijving(p, g.regels), g.gelezen);
        EXPECT_EQ(tekst(p.version), g.version);
        EXPECT_EQ(p.author, g.author);
        EXPECT_EQ(p.info, g.info);
        EXPECT_EQ(p.checkautoupdate, g.checkautoupdate);
        EXPECT_EQ(p.pluginname, "oud");
        EXPECT_EQ(p.doelmap, "/map/");
    }
}

// The extra flag tells a faulty version number from a text that is no descriptor at all. Both give
// false.
TEST(PluginBeschrijving, OngeldigeVersieIsGeenBeschrijvingMetEenLogregel) {
    LogOpvanger log;
    ClsPlugin p("oud", "/map/");
    bool ongeldig = false;
    EXPECT_FALSE(ClsPlugin::leesBeschrijving(p, {"pluginname=nieuw", "version=8..1"}, {}, &ongeldig));
    EXPECT_TRUE(ongeldig);
    // The name came before the faulty version and must still not have been taken over.
    EXPECT_EQ(p.pluginname, "oud");
    EXPECT_EQ(log.regels(), QStringList{"[FOUT] Beschrijving niet gelezen: \"8..1\" is geen geldig versienummer"});

    // Reset by hand, so the check below shows that this call does not set the flag for a text
    // without any "=".
    ongeldig = false;
    EXPECT_FALSE(ClsPlugin::leesBeschrijving(p, {"# geen"}, {}, &ongeldig));
    EXPECT_FALSE(ongeldig);
}

// The plug-in's own descriptor is read first, without a limit on the keys. The version file then
// comes from elsewhere and may set only what describes the offered update.
TEST(PluginBeschrijving, VersiebestandZetAlleenZijnVelden) {
    ClsPlugin p("Mijn", "/map/Mijn/");
    ClsPlugin::leesBeschrijving(p, {"version=1.0", "versionfile=https://a.nl/v.txt", "checkautoupdate=true"});
    const QStringList versiebestand = {"pluginname=Ander", "version=9",           "versionfile=https://kwaad.nl/",
                                       "checkautoupdate=false", "currentversion=1.2", "kwendelversion=8.1",
                                       "download=https://a.nl/m.zip", "sha256=ab12", "info=https://kwaad.nl/i"};
    // Of the nine lines, four are taken: currentversion, kwendelversion, download and sha256. The
    // others are ignored without making the call fail.
    EXPECT_TRUE(ClsPlugin::leesBeschrijving(p, versiebestand, nsPlugin::versiebestandSleutels()));
    EXPECT_EQ(p.pluginname, "Mijn");
    // The value is still the 1.0 of the descriptor, as the text form drops the trailing zero.
    EXPECT_EQ(p.version.alsTekst(), "1");
    EXPECT_EQ(p.versionfile, "https://a.nl/v.txt");
    EXPECT_TRUE(p.checkautoupdate);
    EXPECT_EQ(p.doelmap, "/map/Mijn/");
    EXPECT_EQ(p.info, "");
    EXPECT_EQ(p.currentversion.alsTekst(), "1.2");
    EXPECT_EQ(p.kwendelversion.alsTekst(), "8.1");
    EXPECT_EQ(p.download, "https://a.nl/m.zip");
    EXPECT_EQ(p.sha256, "ab12");
}

TEST(PluginBeschrijving, UpdateBesluit) {
    struct Geval {
        const char *version, *currentversion, *kwendelversion;
        ClsVersie programma;
        bool nieuwer, nieuwGenoeg;
    };
    const Geval gevallen[] = {
        {"8.1", "8.1", "8", versie("8.1.5"), false, true},
        {"8.1", "8.1.0.2", "8", versie("8.1.5"), true, true},
        {"8.1", "9", "8.2", versie("8.1.5"), true, false},
        // The running program keeps its beta flag: 8.1 (final) is not met by the beta build 8.1.0.3.
        {"8.1", "9", "8.1", versie("8.1.0.3", true), true, false},
        {"8.1", "9", "8.1.0.2", versie("8.1.0.3", true), true, true},
        {"8.1", "9", "8.1", versie("8.1", true), true, true},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(std::string(g.version) + " " + g.currentversion + " " + g.kwendelversion);
        ClsPlugin p;
        // An ASSERT, because the decisions below mean nothing when the versions were not read.
        ASSERT_TRUE(ClsPlugin::leesBeschrijving(p, {QString("version=") + g.version,
                                                    QString("currentversion=") + g.currentversion,
                                                    QString("kwendelversion=") + g.kwendelversion}));
        EXPECT_EQ(p.isNieuwereVersieBeschikbaar(), g.nieuwer);
        EXPECT_EQ(p.isProgrammaNieuwGenoeg(g.programma), g.nieuwGenoeg);
        EXPECT_EQ(p.isUpdateBeschikbaar(g.programma), g.nieuwer && g.nieuwGenoeg);
    }
}

TEST(PluginBeschrijving, Standaardwaarden) {
    const ClsPlugin p("Naam", "/m/");
    EXPECT_EQ(p.version.status, 0);
    EXPECT_TRUE(p.version.beta);
    EXPECT_EQ(p.version.alsTekst(), "0");
    // By default the required program version equals the running one, so a descriptor that does
    // not name it asks for no newer program.
    EXPECT_TRUE(ClsVersie::isGelijk(p.kwendelversion, ClsVersie::vanProgramma()));
    EXPECT_EQ(p.pakketsoort, ePakketsoort::Invoegtoepassing);
    EXPECT_FALSE(p.nietGeinstalleerd);
    EXPECT_TRUE(p.versiebestandOngelezen);
    EXPECT_FALSE(p.checkautoupdate);
}

// Over https any host is accepted, over plain http only the machine itself. Local paths and other
// schemes are refused here.
TEST(PluginBeschrijving, VeiligeAdressen) {
    EXPECT_TRUE(nsPlugin::isVeiligAdres("https://www.kwendel.nl/a.zip"));
    EXPECT_TRUE(nsPlugin::isVeiligAdres("http://127.0.0.1:8080/a.zip"));
    EXPECT_TRUE(nsPlugin::isVeiligAdres("http://localhost/a.zip"));
    EXPECT_FALSE(nsPlugin::isVeiligAdres("http://www.kwendel.nl/a.zip"));
    EXPECT_FALSE(nsPlugin::isVeiligAdres("/etc/passwd"));
    EXPECT_FALSE(nsPlugin::isVeiligAdres("file:///etc/passwd"));
    EXPECT_FALSE(nsPlugin::isVeiligAdres("C:\\x.zip"));
    EXPECT_FALSE(nsPlugin::isVeiligAdres("ftp://a.nl/x.zip"));
}

TEST(PluginBeschrijving, LezersVanDeStart) {
    // Has to come first: the version constructor with a path and the reader in nsKwendel below are
    // tested with these readers installed.
    nsPluginStart::installeer();
    TijdelijkeMap map;
    QFile bestand(map.pad("mijn.kplg"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("version=8.3.1\r\nauthor=A\r\n");
    // Closing writes out the buffered bytes, which must be on disk before the constructor opens
    // the file by its path.
    bestand.close();
    const ClsVersie v(map.pad("mijn.kplg"));
    EXPECT_EQ(v.alsTekst(), "8.3.1");
    // The version comes from currentversion, the one on offer, and not from an installed version.
    EXPECT_EQ(nsKwendel::huidigeVersieUitBeschrijving({"pluginname=Kwendel", "currentversion=9.1"}).alsTekst(), "9.1");
    // Takes the readers away again, so that they do not stay active for later tests in the same
    // process.
    nsPluginStart::verwijder();
}
