// The plug-in manager's decisions: entries with pictures and order, the details, removal with its
// guard, and the stored place.
#include "plugins/nsPluginbeheer.h"
#include "plugins/ClsThreadPlugin.h"

#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Makes an entry whose version file counts as read, so that the version texts decide what the
// manager shows. A test that wants the unread state sets versiebestandOngelezen afterwards, as
// Details does. minimum becomes kwendelversion, the lowest program version the update accepts; its
// default "1" lies below the 8.2 used in Details.
ClsPlugin entry(const char *naam, const char *geinstalleerd, const char *nieuw, bool controle = false,
                const char *minimum = "1") {
    ClsPlugin p(QString::fromUtf8(naam));
    p.version.leesTekst(QString::fromLatin1(geinstalleerd));
    p.currentversion.leesTekst(QString::fromLatin1(nieuw));
    p.kwendelversion.leesTekst(QString::fromLatin1(minimum));
    p.checkautoupdate = controle;
    p.versiebestandOngelezen = false;
    return p;
}
} // namespace

TEST(Pluginbeheer, BijschriftenPerModus) {
    EXPECT_EQ(nsPluginbeheer::titel(1), "Versiebeheer Kwendel");
    EXPECT_EQ(nsPluginbeheer::titel(2), "Versiebeheer invoegtoepassingen");
    EXPECT_EQ(nsPluginbeheer::lijstkop(1), "Onderdelen");
    EXPECT_EQ(nsPluginbeheer::lijstkop(2), "Invoegtoepassingen");
    EXPECT_EQ(nsPluginbeheer::bijwerktekst(1), "Onderdeel bijwerken");
    EXPECT_EQ(nsPluginbeheer::bijwerktekst(2), "Invoegtoepassing bijwerken");
}

TEST(Pluginbeheer, ItemsInOrdinaleVolgordeMetHunAfbeelding) {
    // The names are out of order and of mixed case on purpose: ordinal order puts Zoeker before
    // kaart, since capitals come first, while an order that ignores case would put kaart before
    // Zoeker.
    const std::vector<ClsPlugin> lijst = {entry("kaart", "1", "1", true), entry("Zoeker", "1", "2"),
                                          entry("Atlas", "1", "1", false)};
    using I = ClsBeheeritem;
    // Zoeker has 1 installed and 2 available, which gives picture 7 and the mark true. The two
    // entries that are up to date differ only in their automatic check: 1 with it, 0 without.
    EXPECT_EQ(nsPluginbeheer::items(lijst, 2),
              (std::vector<I>{{"Atlas", 0, false}, {"Zoeker", 7, true}, {"kaart", 1, false}}));
    // Mode 1: the pictures follow the list order, not the shown order.
    EXPECT_EQ(nsPluginbeheer::items(lijst, 1),
              (std::vector<I>{{"Atlas", 10, false}, {"Zoeker", 7, true}, {"kaart", 8, false}}));
    EXPECT_TRUE(nsPluginbeheer::items({}, 2).empty());
}

TEST(Pluginbeheer, Details) {
    const ClsVersie programma = [] {
        ClsVersie v;
        v.leesTekst("8.2");
        return v;
    }();
    struct Geval {
        const char *naam;
        ClsPlugin plugin;
        QString nieuwste;
        bool rood, kopRood, bijwerken;
    };
    ClsPlugin ongelezen = entry("a", "1", "1", true);
    // Installed and newest are both 1 here, so without this flag the entry would be shown like the
    // equal case; the flag must win and give "Onbekend".
    ongelezen.versiebestandOngelezen = true;
    // The program is 8.2. A minimum of 8.1 lets the update through; a minimum of 9 keeps the red
    // text but withholds the update. Without the automatic check the newest version stays blank,
    // yet updating remains possible.
    for (const Geval &g : {Geval{"nieuwer", entry("a", "1", "2", true, "8.1"), "2 (vanaf 8.1)", true, true, true},
                           Geval{"programma te oud", entry("a", "1", "2", true, "9"), "2 (vanaf 9)", true, true, false},
                           Geval{"gelijk", entry("a", "1.5", "1.5", true), "1.5", false, false, false},
                           Geval{"onbekend", ongelezen, "Onbekend", true, false, false},
                           Geval{"zonder controle", entry("a", "1", "2", false), "", false, false, true}}) {
        const ClsBeheerdetails d = nsPluginbeheer::details(g.plugin, programma);
        EXPECT_EQ(d.naam, "a") << g.naam;
        EXPECT_EQ(d.geinstalleerd, g.plugin.version.alsTekst()) << g.naam;
        EXPECT_EQ(d.nieuwste, g.nieuwste) << g.naam;
        EXPECT_EQ(d.nieuwsteRood, g.rood) << g.naam;
        EXPECT_EQ(d.kopRood, g.kopRood) << g.naam;
        EXPECT_EQ(d.bijwerken, g.bijwerken) << g.naam;
    }
    // The lookup is case-sensitive, and a miss gives an entry with an empty name.
    EXPECT_EQ(nsPluginbeheer::zoek({entry("Kaart", "1", "1")}, "kaart").pluginname, "");
    EXPECT_EQ(nsPluginbeheer::zoek({entry("Kaart", "1", "1")}, "Kaart").pluginname, "Kaart");
}

TEST(Pluginbeheer, VerwijderenAlleenVanEenEchteSubmap) {
    TijdelijkeMap map;
    ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
    QDir().mkpath(map.pad("plug/Kaart/sub"));
    QFile(map.pad("plug/Kaart/sub/x")).open(QIODevice::WriteOnly);
    QFile(map.pad("plug/y")).open(QIODevice::WriteOnly);
    // "plug/Kaart/.." and "plug/../plug" both resolve to the plug-in folder itself, so a check on
    // the bare text of the path would not recognise them.
    for (const QString &doel : {QString(), map.pad("plug/"), map.pad("plug/Kaart/.."), map.pad("programma/"),
                                map.pad("plug/../plug")}) {
        ClsPlugin p("Kaart", doel);
        EXPECT_FALSE(nsPluginbeheer::verwijder(p)) << doel.toStdString();
    }
    // A false result alone does not prove that nothing was deleted, so the files are looked up as
    // well.
    EXPECT_TRUE(QFile::exists(map.pad("plug/y")));
    EXPECT_TRUE(QFile::exists(map.pad("plug/Kaart/sub/x")));
    EXPECT_TRUE(nsPluginbeheer::verwijder(ClsPlugin("Kaart", map.pad("plug/Kaart/"))));
    EXPECT_FALSE(QFileInfo::exists(map.pad("plug/Kaart")));
    EXPECT_TRUE(QFile::exists(map.pad("plug/y")));
    // The folders are static state and would otherwise still point into the temporary folder in
    // later tests.
    ClsThreadPlugin::zetMappen({}, {});
}

TEST(Pluginbeheer, Plaats) {
    EXPECT_EQ(nsPluginbeheer::plaats(10, 20, 0, 0), QRect(10, 20, 600, 600));
    // Zero means no stored size and gives 600; other sizes are raised to at least 150, so both 100
    // and 149 become 150. The position is kept.
    EXPECT_EQ(nsPluginbeheer::plaats(10, 20, 100, 149), QRect(10, 20, 150, 150));
    EXPECT_EQ(nsPluginbeheer::plaats(10, 20, 700, 300), QRect(10, 20, 700, 300));
}
