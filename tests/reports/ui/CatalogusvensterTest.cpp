// The report catalogue window offscreen: the tree on temporary folders, its layout settings,
// the info page and button of the chosen entry, starting by button, double-click and link.
#include "reports/ui/TFrmRapporten.h"
#include "support/Webweergave.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/web/ClsWebweergave.h"
#include "reports/RapportMappen.h"
#include "reports/RapportTestbestanden.h"
#include "settings/nsVensterindeling.h"
#include "support/Paginainvoer.h"
#include "support/Plaatsproef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
namespace RS = nsProgrammaSettings::ReportScreen;

// Stands in for the real report start: it agrees to the settings at once and only records the
// template of each start, so a test can compare the list with the clicks it made.
struct Starts : nsRapportHelper::IRapportStart {
    bool toonInstellingen(bool) override { return true; }
    void genereer(const ClsStart &s) override { sjablonen << s.sjabloon; }
    QStringList sjablonen;
};

// Holds a temporary template tree, a recording start and one window that is not yet shown. The
// tests change files or settings first and then call show(), which builds the tree and applies the
// stored layout.
class Catalogusvenster : public ::testing::Test {
protected:
    Catalogusvenster() {
        RS::ScreenLeft = 90, RS::ScreenTop = 90, RS::ScreenWidth = 600, RS::ScreenHeight = 600;
        RS::SplitHorizontal = 0;
        // Answers the privacy question without a dialog: it sets the mode passed as "nee" for this
        // thread and returns false.
        nsGenealogieHaken::vraagPrivacyfilter = [](const QString &, qint32 nee) {
            nsKwendel::privacyModusPerThread.zetModus(nee);
            return false;
        };
        m.maak(a);
        // The link is a block of the full width and 400 pixels high at margin 0, so a click at
        // (40, 40) is sure to hit it.
        schrijfBestand(m.sjablonen + "Kwendel-rapporten/A.html",
                       "<html><body style=\"margin:0\"><a href=\"[REPORT]A.ksj\" "
                       "style=\"display:block;width:100%;height:400px\">A</a></body></html>");
        // An entry with an empty template: it appears in the tree but cannot be started.
        schrijfBestand(m.sjablonen + "Kwendel-rapporten/Leeg.ksj", {});
        m.maak(m.sjablonen + "Grafische rapporten/G.ksj");
        venster.zetRapportstart(&starts);
    }
    // The hook and the privacy mode outlive the fixture, so both are put back for the tests that
    // follow.
    ~Catalogusvenster() override {
        nsGenealogieHaken::vraagPrivacyfilter = nullptr;
        nsKwendel::privacyModusPerThread.zetModus(2);
    }
    // Goes down one level for each title and takes the first child with exactly that text. Gives
    // null as soon as a title is missing; an empty path gives the invisible root.
    QTreeWidgetItem *knoop(const QStringList &pad) {
        QTreeWidgetItem *k = venster.TreeViewRapporten->invisibleRootItem();
        for (const QString &titel : pad) {
            QTreeWidgetItem *kind = nullptr;
            for (int i = 0; i < k->childCount() && !kind; ++i)
                if (k->child(i)->text(0) == titel)
                    kind = k->child(i);
            if (!kind)
                return nullptr;
            k = kind;
        }
        return k;
    }
    // Selects the entry as the current item, which is what makes the window load its info page and
    // set its button. A missing path ends only this helper, with the failure recorded.
    void kies(const QStringList &pad) {
        QTreeWidgetItem *k = knoop(pad);
        ASSERT_TRUE(k) << pad.join('/').toStdString();
        venster.TreeViewRapporten->setCurrentItem(k);
    }

    // The order of these members matters: "a" is built from m.sjablonen, and the window, declared
    // last, is destroyed first, while the start object it points to still exists.
    Mappen m;
    const QString a = m.sjablonen + "Kwendel-rapporten/A.ksj";
    ClsGescripteVraagDialoog dialoog;
    Starts starts;
    TFrmRapporten venster;
};
// The full path to entry A; mid(0, 2) of it names the folder above, which has no report of its
// own.
const QStringList kA{"Standaard tekstrapporten...", "Kwendel-rapporten...", "A"};
} // namespace

TEST_F(Catalogusvenster, ToontDeBoomMetDeOpgeslagenIndeling) {
    venster.show();
    EXPECT_EQ(venster.windowTitle(), "Overzicht rapporten" + nsKwendel::titelToevoeging);
    EXPECT_EQ(venster.pos(), QPoint(90, 90));
    EXPECT_EQ(venster.Splitter1->sizes().value(0), 200); // a stored 0
    ASSERT_EQ(venster.TreeViewRapporten->topLevelItemCount(), 2);
    EXPECT_EQ(venster.TreeViewRapporten->topLevelItem(1)->text(0), "Standaard grafische rapporten...");
    EXPECT_FALSE(venster.ButRapport->isEnabled());
    EXPECT_EQ(venster.TreeViewRapporten->currentItem(), nullptr);

    // The sizes add up to the window's width of 600. Hiding the window is what stores the 240, and
    // the next show() must restore it instead of the default 200.
    venster.Splitter1->setSizes({240, 360});
    venster.hide();
    EXPECT_EQ(RS::SplitHorizontal, 240);
    // Added while the window is hidden, so the third top-level entry can only come from reading
    // the folders again on show().
    m.maak(m.plugins + "P.ksj");
    venster.show();
    EXPECT_EQ(venster.TreeViewRapporten->topLevelItemCount(), 3);
    EXPECT_EQ(knoop(kA.mid(0, 2))->childCount(), 2); // built again, no twins
    EXPECT_EQ(venster.Splitter1->sizes().value(0), 240);
}

TEST_F(Catalogusvenster, KeuzeKnopEnDubbelklik) {
    venster.show();
    kies(kA);
    EXPECT_TRUE(venster.ButRapport->isEnabled());
    EXPECT_EQ(ClsKwendelHelp::helpContext(venster.TreeViewRapporten), 30011000);
    ASSERT_TRUE(venster.Browser->wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_EQ(venster.Browser->url(), QUrl::fromLocalFile(m.sjablonen + "Kwendel-rapporten/A.html"));
    venster.ButRapport->click();
    EXPECT_EQ(starts.sjablonen, QStringList{a});

    // The double-click handler is called directly, because it must itself refuse an entry whose
    // button is disabled. Of the three calls below only the one on G adds a start; the empty
    // template and the folder add none.
    kies({"Standaard tekstrapporten...", "Kwendel-rapporten...", "Leeg"});
    EXPECT_FALSE(venster.ButRapport->isEnabled());
    venster.TreeViewRapportenDblClick();
    kies({"Standaard grafische rapporten...", "G"});
    EXPECT_EQ(ClsKwendelHelp::helpContext(venster.TreeViewRapporten), 30012000);
    EXPECT_TRUE(venster.ButRapport->isEnabled());
    venster.TreeViewRapportenDblClick();
    kies(kA.mid(0, 2));
    EXPECT_FALSE(venster.ButRapport->isEnabled());
    venster.TreeViewRapportenDblClick();
    EXPECT_EQ(starts.sjablonen, (QStringList{a, m.sjablonen + "Grafische rapporten/G.ksj"}));
}

TEST_F(Catalogusvenster, RapportlinkInDeInfopagina) {
    venster.show();
    kies(kA);
    ASSERT_TRUE(venster.Browser->wachtOpLaden(nsWachten::kRuimMs));
    const QUrl pagina = venster.Browser->url();
    ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster.Browser)));
    // The web view passes its input to its focus proxy, so the click has to go to that widget and
    // not to the view.
    QTest::mouseClick(weergaveVan(venster.Browser).focusProxy(), Qt::LeftButton, {}, QPoint(40, 40));
    // The page handles the click asynchronously, hence the polling until the list is no longer
    // empty.
    ASSERT_FALSE(nsWachten::totGelijk([this] { return starts.sjablonen.isEmpty(); }, false)) << "the click started nothing";
    EXPECT_EQ(QDir::cleanPath(starts.sjablonen[0]), a);
    EXPECT_EQ(venster.Browser->url(), pagina); // the page stays

    // A link the page did not get from a click starts nothing.
    EXPECT_FALSE(venster.BrowserBeforeNavigate2(QUrl::fromLocalFile(m.sjablonen + "[REPORT]Kwendel-rapporten/A.ksj"),
                                                false));
    // Gives a start that was merely postponed the time to show up before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(starts.sjablonen.size(), 1);
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

// An info page's report link that gives itself a key (accesskey): the user clicks the page's text
// and presses that key with Alt, and nothing starts.
TEST_F(Catalogusvenster, EenToetsVanDeInfopaginaNaEenKlikOpTekstStartNiets) {
    // Replaces the fixture's page before it is loaded. The paragraph is 300 pixels high, so the
    // click at (40, 40) lands on text and not on the link below it.
    schrijfBestand(m.sjablonen + "Kwendel-rapporten/A.html",
                   "<html><body style=\"margin:0\"><p style=\"height:300px\">TEKST</p>"
                   "<a href=\"[REPORT]A.ksj\" accesskey=\"b\">A</a></body></html>");
    venster.show();
    kies(kA);
    ASSERT_TRUE(venster.Browser->wachtOpLaden(nsWachten::kRuimMs));
    const QUrl pagina = venster.Browser->url();
    ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster.Browser)));
    QWidget *invoer = weergaveVan(venster.Browser).focusProxy();
    QTest::mouseClick(invoer, Qt::LeftButton, {}, QPoint(40, 40));
    // The click gives the page focus and a real user action. The key is then pressed three times
    // with a pause after each, since a page may react late or only to a repeated press.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(invoer, Qt::Key_B, Qt::AltModifier);
        QTest::qWait(300);
    }
    QTest::qWait(500);
    EXPECT_TRUE(starts.sjablonen.isEmpty()) << starts.sjablonen.join(' ').toStdString();
    EXPECT_EQ(venster.Browser->url(), pagina);
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

// An info page that moves itself (a refresh) stays: to a file elsewhere, or to a report link.
TEST_F(Catalogusvenster, EenInfopaginaDieZichVerplaatstBlijftStaan) {
    TijdelijkeMap elders;
    schrijfBestand(elders.pad("geheim.txt"), "GEHEIM");
    const QString pagina = m.sjablonen + "Kwendel-rapporten/A.html";
    venster.show();
    for (const QString &doel : {QUrl::fromLocalFile(elders.pad("geheim.txt")).toString(), QStringLiteral("[REPORT]A.ksj")}) {
        SCOPED_TRACE(doel.toStdString());
        schrijfBestand(pagina, "<html><head><meta http-equiv=\"refresh\" content=\"0;url=" + doel.toUtf8() +
                                   "\"></head><body>EIGEN</body></html>");
        // Without clearing the selection, the second round would choose the item that is already
        // current; that is no change, so the rewritten page would not be loaded.
        venster.TreeViewRapporten->setCurrentItem(nullptr);
        // The spy must exist before the choice, as the refresh has a delay of 0 and may be refused
        // very soon after.
        QSignalSpy geweigerd(venster.Browser, &IWebweergave::geweigerd);
        kies(kA);
        // wait() reports only a signal that arrives during the call, so one that came earlier is
        // caught by the second condition.
        ASSERT_TRUE(geweigerd.wait(nsWachten::kRuimMs) || !geweigerd.isEmpty());
        // Compares the part after the last slash, "geheim.txt" for the first target. The second
        // has no slash: lastIndexOf gives -1, mid(0) keeps it whole.
        EXPECT_TRUE(geweigerd.first().first().toUrl().toString().endsWith(doel.mid(doel.lastIndexOf(u'/') + 1)))
            << geweigerd.first().first().toUrl().toString().toStdString();
        EXPECT_EQ(venster.Browser->url(), QUrl::fromLocalFile(pagina));
        EXPECT_TRUE(venster.Browser->html(nsWachten::kRuimMs).contains("EIGEN"));
        EXPECT_TRUE(starts.sjablonen.isEmpty());
        EXPECT_TRUE(dialoog.getoond().isEmpty());
    }
}

TEST_F(Catalogusvenster, HonderdKeerOpnieuwGemaaktStaatHetOpDezelfdePlaats) {
    // Values that differ from the fixture's, so a window that ignored the stored place would be
    // noticed. Each round makes a new window, closes it while it still exists and then destroys
    // it; the last function reads the settings afresh, which exposes even a small shift per round.
    RS::ScreenLeft = 230, RS::ScreenTop = 170, RS::ScreenWidth = 640, RS::ScreenHeight = 480;
    std::unique_ptr<TFrmRapporten> nieuw;
    nsPlaatsproef::honderdKeer(
        [&] {
            nieuw = std::make_unique<TFrmRapporten>();
            nieuw->show();
            return nieuw.get();
        },
        [&](QWidget *w) {
            w->close();
            nieuw.reset();
        },
        [] { return QRect(RS::ScreenLeft, RS::ScreenTop, RS::ScreenWidth, RS::ScreenHeight); });
}

TEST_F(Catalogusvenster, EenPlaatsBuitenHetSchermKomtErWeerOp) {
    // Only the position is moved off the screen; the size stays 600 by 600.
    const QPoint buiten = nsPlaatsproef::buitenHetScherm();
    RS::ScreenLeft = buiten.x(), RS::ScreenTop = buiten.y();
    venster.show();
    // Lets pending move and resize events take effect before the title bar's place is judged.
    QApplication::processEvents();
    EXPECT_TRUE(nsPlaatsproef::titelbalkOpScherm(venster)) << venster.x() << "," << venster.y();
}
