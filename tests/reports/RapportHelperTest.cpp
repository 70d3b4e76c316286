// Report lookup and launch on temporary template and plug-in folders: which entries the menus
// hold and in what order, the recent list, menu paths, template paths and the report start.
#include "reports/nsRapportHelper.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsProgrammastatus.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "RapportMappen.h"
#include "templates/nsPluginLibmap.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
using nsRapportHelper::ClsRapportmenuItem;
namespace h = nsRapportHelper;

// The menu as "titel[tag]" with sub-menus as "titel{...}".
QString tekst(const std::vector<ClsRapportmenuItem> &menu) {
    // Calls itself for the children of a folder, so nesting shows as nested braces:
    // "Sub{Boom[1]}". A folder's own tag is not printed.
    QStringList delen;
    for (const ClsRapportmenuItem &i : menu)
        delen << (i.isMap ? i.titel + u'{' + tekst(i.kinderen) + u'}' : i.titel + u'[' + QString::number(i.tag) + u']');
    return delen.join(u' ');
}

// Returns a reference to the stored setting, so assigning through it changes the list that the
// code under test reads.
auto &recent() { return nsProgrammaSettings::Path::RecentReports; }
} // namespace

// One set of files is read as three kinds of menu, and each expected string also proves what is
// left out. Names starting with "-", other extensions, "lib" folders in either case and folders
// without a usable template do not appear: "Alleen" holds only "lib User" and so disappears as
// well.
TEST(RapportHelper, MenusPerSoort) {
    Mappen m;
    for (const char *p : {"Kwendel-rapporten/Parenteel.ksj", "Kwendel-rapporten/anna.ksj", "Kwendel-rapporten/-Geheim.ksj",
                          "Kwendel-rapporten/notitie.txt", "Kwendel-rapporten/Leeg/", "Kwendel-rapporten/Alleen/lib User/a.ksj",
                          "Mijn ZAV-rapporten/Genealogie (ZAV).ksj", "zav-rapporten/Eigen.ksj", "LIB KWENDEL/x.ksj",
                          "Grafische rapporten/Stamreeks (Grafisch).ksj", "Grafische rapporten/Sub/Boom.ksj", "los.ksj"})
        m.maak(m.sjablonen + QString::fromLatin1(p));
    EXPECT_EQ(tekst(h::vulRapportmenu(m.sjablonen, h::kTekst, 0)),
              QStringLiteral("Kwendel-rapporten{anna[0] Parenteel[0]} Mijn ZAV-rapporten{Genealogie (ZAV)[0]}"));
    // The graphic menu starts inside "Grafische rapporten", without an entry for that folder.
    // "Sub" comes before "Stamreeks", so folders precede files; "anna" before "Parenteel" above
    // shows that case does not count in the order.
    EXPECT_EQ(tekst(h::vulRapportmenu(m.sjablonen, h::kGrafisch, 1)),
              QStringLiteral("Sub{Boom[1]} Stamreeks (Grafisch)[1]"));
    EXPECT_EQ(tekst(h::vulRapportmenu(m.sjablonen, h::kOverig, 2)), QStringLiteral("zav-rapporten{Eigen[2]} los[2]"));

    for (const char *p : {"-Alle sjablonen/Kwartierstaat.ksj", "lib user/bib.ksj", "Pakket/b.ksj", "Pakket/A.klnk",
                          "z.lnk", "-min.ksj"})
        m.maak(m.plugins + QString::fromLatin1(p));
    // The tag handed over is 2, yet links get their own: 4 for "A.klnk" and 3 for "z.lnk".
    // sjabloonpadVanMenu needs that difference to find the extension again.
    const auto plugins = h::vulRapportmenu(m.plugins, h::kOverig, 2);
    EXPECT_EQ(tekst(plugins), QStringLiteral("Pakket{A[4] b[2]} z[3]"));
    EXPECT_EQ(plugins.back().hint, QStringLiteral("|2"));
}

// First the order and length of the list as reports are added, then the clean-up that happens when
// the menu is filled from it.
TEST(RapportHelper, RecenteLijst) {
    Mappen m;
    QStringList paden;
    for (int i = 0; i < 11; ++i) {
        paden << m.sjablonen + QStringLiteral("Kwendel-rapporten/r%1.ksj").arg(i);
        m.maak(paden.last());
    }
    // Each path goes in front, so after r0 to r9 slot 0 holds r9 and slot 4 holds r5.
    for (int i = 0; i < 10; ++i)
        h::voegRecenteToe(paden[i]);
    EXPECT_EQ(recent()[0], paden[9]);
    EXPECT_EQ(recent()[4], paden[5]);
    // The same file with the leading folders in capitals must count as the r5 already listed. The
    // order becomes r5 r9 r8 r7 r6 r4, so slot 5 holds r4; if the twin were kept, r5 would still
    // be there.
    h::voegRecenteToe(paden[5].toUpper().replace(QStringLiteral("KWENDEL-RAPPORTEN/R5.KSJ"), QStringLiteral("Kwendel-rapporten/r5.ksj")));
    EXPECT_EQ(recent()[1], paden[9]);
    EXPECT_EQ(recent()[4], paden[6]);
    EXPECT_EQ(recent()[5], paden[4]);
    h::voegRecenteToe(paden[10]);
    EXPECT_EQ(recent()[0], paden[10]);
    EXPECT_EQ(recent()[9], paden[1]); // paden[0] fell off

    for (QString &s : recent())
        s.clear();
    const QString pakket = m.plugins + QStringLiteral("Pakket/-Alle sjablonen/Kwartierstaat.ksj");
    m.maak(pakket);
    recent()[0] = pakket;
    recent()[1] = pakket.toUpper() == pakket ? pakket : pakket.toLower(); // a case twin: dropped (or missing)
    recent()[2] = m.sjablonen + QStringLiteral("weg.ksj");                 // missing: dropped
    recent()[3] = paden[2];
    // Filling the menu also rewrites the setting: of the four filled slots two survive, and r2
    // moves from slot 3 to slot 1.
    const auto menu = h::vulRecenteRapportenmenu();
    ASSERT_EQ(menu.size(), 2u);
    // The title holds a literal backslash and n between the name and the menu path. The folder
    // "-Alle sjablonen" is left out of that path.
    EXPECT_EQ(menu[0].titel, QStringLiteral("Kwartierstaat\\nPakket > Kwartierstaat"));
    EXPECT_EQ(menu[0].hint, pakket);
    EXPECT_EQ(menu[0].tag, h::kRecent);
    EXPECT_EQ(menu[1].titel, QStringLiteral("r2\\nKwendel-rapporten > r2"));
    // helpContext is the slot in the list after the clean-up; sjabloonpadVanMenu takes the same
    // number to find the path again.
    EXPECT_EQ(menu[1].helpContext, 1);
    EXPECT_EQ(recent()[1], paden[2]);
    EXPECT_TRUE(recent()[2].isEmpty());
    EXPECT_EQ(h::sjabloonpadVanMenu(QString(), h::kRecent, 1), paden[2]);
}

TEST(RapportHelper, MenupadEnSjabloonpad) {
    Mappen m;
    // The parents run from the inside out and are put in front of the title, without the "&". The
    // walk ends at the parent named "MenuOverzichtenTekst", so "x" behind it is not used.
    EXPECT_EQ(h::menupad(QStringLiteral("&Parenteel"), {{QStringLiteral("Kwendel-rapporten"), QStringLiteral("Kwendelrapporten1")},
                                                         {QStringLiteral("Standaard tekstrapporten"), QStringLiteral("MenuOverzichtenTekst")},
                                                         {QStringLiteral("x"), QStringLiteral("y")}}),
              QStringLiteral("Kwendel-rapporten/Parenteel"));
    EXPECT_EQ(h::menupad(QStringLiteral("Boom"), {{QStringLiteral("Sub"), {}}, {QString(), {}}}), QStringLiteral("Sub/Boom"));
    EXPECT_EQ(h::menupad(QStringLiteral("Boom"), {{QStringLiteral("Tekst"), {}}}), QStringLiteral("Boom"));

    // The tag picks the base folder and extension: 0 the templates, 1 the graphic reports, 2 the
    // plug-ins. With 9 the text is already a full path and comes back unchanged.
    EXPECT_EQ(h::sjabloonpadVanMenu(QStringLiteral("a/b"), 0, 0), m.sjablonen + QStringLiteral("a/b.ksj"));
    EXPECT_EQ(h::sjabloonpadVanMenu(QStringLiteral("b"), 1, 0), m.sjablonen + QStringLiteral("Grafische rapporten/b.ksj"));
    EXPECT_EQ(h::sjabloonpadVanMenu(QStringLiteral("b"), 2, 0), m.plugins + QStringLiteral("b.ksj"));
    EXPECT_EQ(h::sjabloonpadVanMenu(QStringLiteral("/x/y.ksj"), 9, 0), QStringLiteral("/x/y.ksj"));
    m.maak(m.plugins + QStringLiteral("Pakket/doel.ksj"));
    // A ".klnk" is a text file naming its target relative to its own folder; the line end must not
    // become part of the path.
    nsSjabloonProef::schrijf(m.plugins + QStringLiteral("Pakket/L.klnk"), QStringLiteral("doel.ksj\n"));
    EXPECT_EQ(h::sjabloonpadVanMenu(QStringLiteral("Pakket/L"), 4, 0), m.plugins + QStringLiteral("Pakket/doel.ksj"));
    ASSERT_TRUE(QFile::link(m.plugins + QStringLiteral("Pakket/doel.ksj"), m.plugins + QStringLiteral("S.lnk")));
    // The expected path is made canonical as well, because the temporary folder may itself be
    // reached through a link.
    EXPECT_EQ(h::sjabloonpadVanMenu(QStringLiteral("S"), 3, 0), QFileInfo(m.plugins + QStringLiteral("Pakket/doel.ksj")).canonicalFilePath());
}

// The search climbs from the template to the folder that holds a ".kplg" file, whatever its case:
// here two levels up from "Sub". "Lib" is put behind that folder without having to exist. Without
// such a file the result is empty.
TEST(RapportHelper, PluginLibmap) {
    Mappen m;
    m.maak(m.plugins + QStringLiteral("Pakket/pakket.KPLG"));
    m.maak(m.plugins + QStringLiteral("Pakket/-Alle sjablonen/Sub/t.ksj"));
    m.maak(m.plugins + QStringLiteral("los.ksj"));
    m.maak(m.plugins + QStringLiteral("Ander/t.ksj"));
    EXPECT_EQ(nsRapportHelper::pluginLibmap(m.plugins + QStringLiteral("Pakket/-Alle sjablonen/Sub/t.ksj")),
              m.plugins + QStringLiteral("Pakket/Lib"));
    EXPECT_EQ(nsRapportHelper::pluginLibmap(m.plugins + QStringLiteral("los.ksj")), QString());
    EXPECT_EQ(nsRapportHelper::pluginLibmap(m.plugins + QStringLiteral("Ander/t.ksj")), QString());
}

namespace {
// Records what startRapport asks of the windows instead of showing them; instellingenOK is the
// answer that the settings window gives.
struct Vensters : h::IRapportStart {
    bool toonInstellingen(bool grafisch) override {
        paginas << (grafisch ? QStringLiteral("grafisch") : QStringLiteral("tekst"));
        return instellingenOK;
    }
    void genereer(const ClsStart &s) override {
        starts.push_back(s);
        // The mode is read during the call, because startRapport puts the old one back before it
        // returns.
        modusHoofdthread = nsKwendel::privacyModusPerThread.modus();
    }
    QStringList paginas;
    bool instellingenOK = true;
    std::vector<ClsStart> starts;
    qint32 modusHoofdthread = -1;
};

// Surroundings for one start: empty folders and recent list from Mappen, one graphic template, and
// hooks that record instead of act.
struct Start {
    Start() {
        pad = m.sjablonen + QStringLiteral("Grafische rapporten/Boom (Grafisch).ksj");
        m.maak(pad);
        nsShell::zetDiensten({[this](const QUrl &u) {
                                  geopend << u.toLocalFile();
                                  return true;
                              },
                              {}, {}, {}});
        // Sets the mode to the value offered for "nee" and returns whether the user cancelled;
        // true stops the start.
        nsGenealogieHaken::vraagPrivacyfilter = [this](const QString &, qint32 nee) {
            nsKwendel::privacyModusPerThread.zetModus(nee);
            return privacyAnnuleer;
        };
    }
    // The hooks hold a pointer to this object and are global, so they must be gone before it is.
    // The privacy mode outlives the object too and goes back to 2.
    ~Start() {
        nsShell::zetDiensten({});
        nsGenealogieHaken::vraagPrivacyfilter = nullptr;
        nsKwendel::privacyModusPerThread.zetModus(2);
    }
    bool start(bool ctrl, bool shift, const QString &p = {}) {
        return h::startRapport(v, ClsPersoon(), p.isEmpty() ? pad : p, nullptr, ctrl, shift, false, false);
    }
    Mappen m;
    Vensters v;
    ClsGescripteVraagDialoog dialoog;
    QString pad;
    QStringList geopend;
    bool privacyAnnuleer = false;
};
} // namespace

// Each block makes its own Start, so the recent list and the recorded calls begin empty every
// time.
TEST(RapportHelper, StartRapport) {
    {
        Start s;
        EXPECT_FALSE(s.start(false, false, s.m.sjablonen + QStringLiteral("weg.ksj")));
        ASSERT_EQ(s.dialoog.getoond().size(), 1);
        EXPECT_EQ(s.dialoog.getoond()[0].tekst, QStringLiteral("Rapport niet gevonden: ") + s.m.sjablonen + QStringLiteral("weg.ksj"));
        EXPECT_TRUE(recent()[0].isEmpty());
    }
    {
        Start s;
        // Ctrl and Shift together open the template file itself. No report starts, the result is
        // false and the recent list stays empty.
        EXPECT_FALSE(s.start(true, true));
        EXPECT_EQ(s.geopend, QStringList{s.pad});
        EXPECT_TRUE(s.v.starts.empty());
        EXPECT_TRUE(recent()[0].isEmpty());
    }
    {
        Start s;
        // Shift shows the settings page that suits the template first, and cancelling there stops
        // the start.
        s.v.instellingenOK = false;
        EXPECT_FALSE(s.start(false, true));
        EXPECT_EQ(s.v.paginas, QStringList{QStringLiteral("grafisch")});
        EXPECT_TRUE(s.v.starts.empty());
        s.v.instellingenOK = true;
        const QString tekst = s.m.sjablonen + QStringLiteral("Kwendel-rapporten/Parenteel.ksj");
        s.m.maak(tekst);
        EXPECT_TRUE(s.start(false, true, tekst));
        EXPECT_EQ(s.v.paginas.last(), QStringLiteral("tekst"));
    }
    {
        Start s;
        s.privacyAnnuleer = true;
        EXPECT_FALSE(s.start(false, false));
        EXPECT_TRUE(s.v.starts.empty());
        EXPECT_TRUE(recent()[0].isEmpty());
    }
    {
        Start s;
        // The template is already in slot 4. The start moves it to the front, r0 to r3 shift one
        // place and slot 5 stays empty, so it was not added twice. These paths do not exist, yet
        // adding a report leaves them in place.
        for (int i = 0; i < 4; ++i)
            recent()[i] = QStringLiteral("/r%1.ksj").arg(i);
        recent()[4] = s.pad;
        EXPECT_TRUE(s.start(true, false));
        ASSERT_EQ(s.v.starts.size(), 1u);
        EXPECT_EQ(s.v.starts[0].privacymodus, 1);
        EXPECT_EQ(s.v.modusHoofdthread, 1);
        EXPECT_TRUE(s.v.starts[0].ctrl);
        EXPECT_EQ(s.v.starts[0].sjabloon, s.pad);
        // The earlier blocks left mode 2; the report ran under mode 1 and the old mode is back
        // afterwards.
        EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
        EXPECT_EQ(recent()[0], s.pad);
        EXPECT_EQ(recent()[1], QStringLiteral("/r0.ksj"));
        EXPECT_EQ(recent()[4], QStringLiteral("/r3.ksj"));
        EXPECT_TRUE(recent()[5].isEmpty());
    }
}
