// The frame of the main window: every named control in its place, the no-tree state, the calendar
// found again through the open-window list, and the refresh of the current person.
#include "HoofdvensterFixture.h"

#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/nsVensterindeling.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

TEST_F(Hoofdvenster, DeBesturingselementenHebbenHunNaam) {
    const char *panelen[] = {"PnlInvisible", "PnlLinks", "PnlAlignRechts", "PnlLeftTop", "PnlLeftBottom", "PnlMidden",
                             "PanelPersonen", "PanelPersonenPartners", "PanelPersonenKinderen", "PanelPersonenOuders",
                             "PanelPersonenGezin", "pnlChronologieEnMateriaal", "pnlChronologie", "pnlMateriaal",
                             "pnlPersoonBottom", "pnlGeboorteTop", "pnlGeboorteGetuigen", "PnlTabHuwelijk",
                             "pnlHuwelijkGetuigen", "pnlOverlijdenTop", "pnlOverlijdenGetuigen", "pnlFeitFeit",
                             "PnlFeitGrid", "pnlFeitGetuige", "Panel3", "PnlVerwantschap", "PnlVerwantschapLeft",
                             "PnlVerwantschapRight", "pnlGroep", "pnlGroepPersonen", "pagTabPersoon", "DebugMemo"};
    // EXPECT goes on after a miss, so one run reports every missing name in the list.
    for (const char *naam : panelen)
        EXPECT_NE(venster.findChild<QWidget *>(naam), nullptr) << naam;
    for (const char *naam : {"Splitter2", "spliPersoonBottom", "SplitterChronologieEnMateriaal", "SplitterVerwantschap"})
        EXPECT_NE(venster.findChild<QWidget *>(naam), nullptr) << naam;

    const char *balken[] = {"TBBestand", "TBGoto", "TBFamilie", "TBOverzicht", "TBZoek",
                            "TBPersoon", "TBExtra", "TBVenster", "TBHelp"};
    // Counted without ControlBar1, so a tenth bar in the window would fail here even though the
    // names below were all found.
    const auto alleBalken = venster.findChildren<QToolBar *>();
    // The person list of the left panel brings its own tool bar.
    EXPECT_EQ(std::count_if(alleBalken.begin(), alleBalken.end(),
                            [](const QToolBar *b) { return b->objectName() != "ControlBar1"; }),
              9);
    for (const char *naam : balken)
        EXPECT_NE(venster.findChild<QToolBar *>(naam), nullptr) << naam;
    EXPECT_EQ(venster.findChild<QToolBar *>("TBFamilie")->width(), 118);
    for (const char *naam : {"ButOpen", "butBestandBewaren", "ButGotoMoeder", "ButGotoVader", "ButGotoGezin",
                             "ButGotoPartner", "ButGotoKind", "ButInstellingen"})
        EXPECT_NE(venster.findChild<QToolButton *>(naam), nullptr) << naam;
    EXPECT_EQ(venster.findChild<QToolButton *>("ButOpen")->menu(), venster.findChild<QMenu *>("PupBestandenlijst"));
    for (const char *naam : {"ActBestandOpen", "ActBestandSave", "menuBestandSluiten", "ActBestandAfsluiten"})
        EXPECT_NE(venster.findChild<QAction *>(naam), nullptr) << naam;
    EXPECT_EQ(venster.findChild<QAction *>("ActBestandOpen")->text(), "Open...");
    EXPECT_EQ(venster.findChild<QAction *>("ActBestandAfsluiten")->toolTip(), "Programma afsluiten");

    // The order counts, because pages are chosen by number elsewhere: the remembered page 4, for
    // instance, is TabFeit.
    const char *paginas[] = {"TabPersoon", "TabGeboorte", "TabPersHuwelijk", "TabOverlijden", "TabFeit",
                             "TabSheet1", "TabGroep", "TabDiversen", "TabKoppelingen", "TabOnlineInformatie"};
    // An ASSERT, because the loop below uses the result of widget(i) directly and would get null
    // for a page that is not there.
    ASSERT_EQ(venster.PageMain->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(venster.PageMain->widget(i)->objectName(), paginas[i]);
    // The tab of page 2 is hidden but the page is still counted, so the numbers of the pages after
    // it do not shift.
    EXPECT_FALSE(venster.PageMain->isTabVisible(2));
    EXPECT_EQ(venster.findChild<QTabWidget *>("PageHuwelijk")->currentWidget()->objectName(), "TabTHHKHuwelijk");

    const char *statuspanelen[] = {"Nieuw", "Wijzig", "ID", "Interactie", "Progress", "Info", "Online"};
    // Direct children alone, so that labels inside other widgets of the bar do not upset the count
    // or the order.
    const auto labels = venster.StatusBar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(labels[i]->objectName(), statuspanelen[i]);

    // No tree: only the no-tree panel, and the caption says so.
    EXPECT_FALSE(venster.findChild<QWidget *>("PnlInvisible")->isHidden());
    // These two panels hold the person display, so without a tree they must give way to
    // PnlInvisible.
    EXPECT_TRUE(venster.findChild<QWidget *>("PnlLinks")->isHidden());
    EXPECT_TRUE(venster.findChild<QWidget *>("PnlAlignRechts")->isHidden());
    EXPECT_TRUE(venster.windowTitle().endsWith("] Geen stamboom open"));
}

TEST_F(Hoofdvenster, DeKalenderWordtTeruggevondenEnNaHetOpenenHeropend) {
    venster.Kalender1Click();
    QObject *kalender = nsKwendel::openVensters.zoek(qint32(eVenstersoort::Kalender));
    ASSERT_NE(kalender, nullptr);
    // Hidden and not closed, so it stays in the open-window list. The second click must show this
    // same window again; a list of one shows that no second calendar was made.
    static_cast<QWidget *>(kalender)->hide();
    venster.Kalender1Click();
    EXPECT_EQ(nsKwendel::openVensters.alle().size(), 1);
    EXPECT_TRUE(static_cast<QWidget *>(kalender)->isVisible());

    // Closing remembers it, the next open shows it again on the remembered page.
    const QString pad = maakBoom("Familie.kwst");
    venster.openStamboom(pad, true);
    venster.menuBestandSluitenClick();
    EXPECT_TRUE(nsProgrammaSettings::Calendar::Visible);
    EXPECT_TRUE(nsKwendel::openVensters.alle().isEmpty());
    // Set after the tree was closed, so that page 4 can come from nowhere but the remembered
    // setting when the tree opens again.
    nsProgrammaSettings::MainScreen::TabCurrent = 4;
    venster.openStamboom(pad, true);
    EXPECT_NE(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Kalender)), nullptr);
    EXPECT_EQ(venster.PageMain->currentIndex(), 4);
    venster.menuBestandSluitenClick();
    nsProgrammaSettings::MainScreen::TabCurrent = 99; // outside the pages: the first
    venster.openStamboom(pad, true);
    EXPECT_EQ(venster.PageMain->currentIndex(), 0);
    // The setting is global; left on, it could bring up a calendar in a later test that opens a
    // tree.
    nsProgrammaSettings::Calendar::Visible = false;
}

TEST_F(Hoofdvenster, VerversenHerlaadtEnBouwtMetDeVlaggen) {
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    // Opening the tree has already made calls to the display, so they are wiped to leave the
    // refresh as the single one.
    weergave.oproepen.clear();
    venster.ververs(false, 3, true);
    // The flags are recorded as 0 and 1: false, 3, true becomes "0 3 1".
    EXPECT_EQ(weergave.oproepen, QStringList{"bouwVensterOp 0 3 1"});
    // Going to the current person again rebuilds without touching the histories.
    venster.geschiedenis.vooruitGeschiedenis = {7};
    venster.gaNaarPersoon(bert, 1, false);
    EXPECT_TRUE(venster.geschiedenis.terugGeschiedenis.empty());
    EXPECT_EQ(venster.geschiedenis.vooruitGeschiedenis, std::deque<quint32>{7});
    // Going to a person builds with the recalculation flag on, then passes the code 1 and the
    // select flag false, hence "1 1 0".
    EXPECT_TRUE(weergave.oproepen.contains("bouwVensterOp 1 1 0"));
}

TEST_F(Hoofdvenster, DeInstellingenknopKrijgtEenMenuBijTweeProfielen) {
    // First shown without extra profiles: no menu, and the narrow tool bar of 54.
    venster.show();
    auto *knop = venster.findChild<QToolButton *>("ButInstellingen");
    EXPECT_EQ(knop->menu(), nullptr);
    EXPECT_EQ(venster.findChild<QToolBar *>("TBExtra")->width(), 54);
    // The profiles are looked up when the window is shown, so it has to be hidden and shown again
    // for the new files to count.
    venster.hide();
    // Opening for writing creates the empty files; the temporary QFile closes each one at once.
    // Their presence in the program folder is enough, as they have no content.
    for (const char *naam : {"Een.ini", "Twee.ini"})
        QFile(nsKwendelFolder::programmamap() + naam).open(QIODevice::WriteOnly);
    venster.show();
    EXPECT_EQ(knop->menu(), venster.findChild<QMenu *>("PupIniFile"));
    // The button needs room for its menu arrow, and the tool bar grows with it by 14, from 54 to
    // 68.
    EXPECT_EQ(knop->width(), 38);
    EXPECT_EQ(venster.findChild<QToolBar *>("TBExtra")->width(), 68);
    venster.hide();
}
