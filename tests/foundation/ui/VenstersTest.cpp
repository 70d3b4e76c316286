// The window registry and the window list: registering on show, the window menu, the close
// commands, titles, the list's own place and the shutdown rule.
#include "foundation/ui/TFrmVensters.h"

#include "foundation/nsKwendel.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Screens = nsProgrammaSettings::Screens;

// A window of the program of a given kind, as the tool windows are.
class TestVenster : public ClsVensterbasis {
public:
    // The kind is set before the window can be shown, because showing it registers it under that
    // kind.
    explicit TestVenster(eVenstersoort soort, const QString &titel, QString eigen = {})
        : m_eigen(std::move(eigen)) {
        zetVenstersoort(soort);
        setWindowTitle(titel);
    }
    // Gives zetTitels() the text for a window whose title is not fixed by its kind, such as a
    // search result.
    QString eigenTitel() const override { return m_eigen; }
    // Counts the FormClose calls. A window that is only hidden leaves it at 0, which is how the
    // tests tell hiding from closing.
    int gesloten = 0;

protected:
    // Leaves the close action as it was passed in, so the base class goes on with its own choice.
    void FormClose(eSluitActie &) override { ++gesloten; }

private:
    QString m_eigen;
};

class VenstersTest : public ::testing::Test {
protected:
    // The order matters: the place settings come first, then the list, then the menu, and only
    // then is the main window shown. Visible is false so that the list does not open itself in
    // tests that do not ask for it.
    VenstersTest() {
        Screens::Visible = false;
        Screens::ScreenLeft = Screens::ScreenTop = 30;
        Screens::ScreenWidth = Screens::ScreenHeight = 150;
        m_lijst = std::make_unique<TFrmVensters>();
        m_hoofd = std::make_unique<TestVenster>(eVenstersoort::Hoofdvenster, "Kwendel");
        m_menubalk = std::make_unique<QMenuBar>();
        m_menu = m_menubalk->addMenu("Venster");
        m_lijst->zetVenstermenu(m_menubalk.get(), m_menu);
        // Registers the main window as entry 0. The tests count on this: the first window they
        // show themselves is entry 1 and row 1 of the grid.
        m_hoofd->show();
    }
    // Runs before the members are destroyed, so the main window and the list go down with the
    // shutdown flag off, and the next test starts without it.
    ~VenstersTest() override { programmaSluit = false; }

    // Separators are written as "-", so that one list comparison checks texts, order and the place
    // of the separator.
    QStringList menuteksten() const {
        QStringList teksten;
        for (QAction *actie : m_menu->actions())
            teksten << (actie->isSeparator() ? QString("-") : actie->text());
        return teksten;
    }

    // Declared first and so destroyed last: the list is still there when the main window goes.
    std::unique_ptr<TFrmVensters> m_lijst;
    std::unique_ptr<TestVenster> m_hoofd;
    std::unique_ptr<QMenuBar> m_menubalk;
    // Owned by m_menubalk, which made it; not to be deleted here.
    QMenu *m_menu = nullptr;
};

// Showing a window that is already visible adds no second entry, and a window shown again after
// hiding comes back as one entry. The count of 2 is the main window plus the calendar.
TEST_F(VenstersTest, AShownWindowRegistersOnceAndLeavesWhenHidden) {
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    kalender.show();
    kalender.hide();
    kalender.show();
    kalender.show();
    ASSERT_EQ(m_lijst->aantal(), 2);
    EXPECT_EQ(m_lijst->register_()[1].form, &kalender);
    EXPECT_EQ(m_lijst->register_()[1].soort, eVenstersoort::Kalender);
    EXPECT_EQ(m_lijst->raster()->item(1, 0)->text(), "Kalender");
    // The main window's row carries the name of its kind, not its title "Kwendel".
    EXPECT_EQ(m_lijst->raster()->item(0, 0)->text(), "Hoofdvenster");
    kalender.hide();
    EXPECT_EQ(m_lijst->aantal(), 1);
    EXPECT_EQ(m_lijst->raster()->rowCount(), 1);
}

TEST_F(VenstersTest, TheWindowMenuHoldsTheWindowsAndCloseAllFromTwoOn) {
    EXPECT_EQ(menuteksten(), QStringList({"Hoofdvenster"}));
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    kalender.show();
    EXPECT_EQ(menuteksten(), QStringList({"Hoofdvenster", "Kalender", "-", "Sluit alle vensters"}));
    EXPECT_EQ(m_menu->actions().last()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));
    kalender.setWindowTitle("Kalender 2");
    // One call renews both the menu and the grid from the current titles, which is why the row is
    // checked after it as well.
    m_lijst->bouwVenstermenu();
    EXPECT_EQ(m_menu->actions()[1]->text(), "Kalender 2");
    EXPECT_EQ(m_lijst->raster()->item(1, 0)->text(), "Kalender 2");
}

// Three outcomes by kind: the main window stays open, the calendar is hidden without FormClose,
// and the log is really closed with one FormClose.
TEST_F(VenstersTest, CloseOnARowHidesOrClosesByKind) {
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    TestVenster log(eVenstersoort::Log, "Log");
    kalender.show();
    log.show();
    m_lijst->raster()->setCurrentCell(0, 0);
    m_lijst->sluitGekozen();
    EXPECT_TRUE(m_hoofd->isVisible());
    m_lijst->raster()->setCurrentCell(1, 0);
    m_lijst->sluitGekozen();
    EXPECT_FALSE(kalender.isVisible());
    EXPECT_EQ(kalender.gesloten, 0);
    // Row 1 again, but now the log: it moved up from row 2 when the calendar left the registry.
    m_lijst->raster()->setCurrentCell(1, 0);
    m_lijst->sluitGekozen();
    EXPECT_FALSE(log.isVisible());
    EXPECT_EQ(log.gesloten, 1);
    EXPECT_EQ(m_lijst->aantal(), 1);
}

TEST_F(VenstersTest, TheHideRuleByKind) {
    // Goes by the numeric values of the kinds, 0 to 25. The eight numbers below are hidden and the
    // others closed, so giving a kind another number changes its behaviour here.
    for (qint32 k = 0; k <= 25; ++k) {
        const bool verborgen =
            k == 2 || k == 4 || k == 5 || k == 10 || k == 13 || k == 14 || k == 15 || k == 19;
        EXPECT_EQ(TFrmVensters::wordtVerborgen(eVenstersoort(k)), verborgen) << k;
    }
}

TEST_F(VenstersTest, CloseAllLeavesOnlyTheMainWindow) {
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    TestVenster zoeker(eVenstersoort::StamboomZoeker, "Stamboomzoeker");
    TestVenster log(eVenstersoort::Log, "Log");
    for (TestVenster *v : {&kalender, &zoeker, &log})
        v->show();
    // Takes the kinds that are hidden and the kinds that are closed alike; either way they leave
    // the registry, and only entry 0 remains.
    m_lijst->sluitAlleVensters();
    ASSERT_EQ(m_lijst->aantal(), 1);
    EXPECT_EQ(m_lijst->register_()[0].form, m_hoofd.get());
}

TEST_F(VenstersTest, ClosingATreeKeepsTheMainWindowAndTheTreeFinder) {
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    TestVenster zoeker(eVenstersoort::StamboomZoeker, "Stamboomzoeker");
    kalender.show();
    zoeker.show();
    // Unlike sluitGekozen(), this really closes the calendar, a kind that is otherwise hidden. The
    // tree finder moves up from entry 2 to entry 1.
    m_lijst->sluitVensters();
    EXPECT_EQ(kalender.gesloten, 1); // closed, not hidden
    EXPECT_EQ(zoeker.gesloten, 0);
    ASSERT_EQ(m_lijst->aantal(), 2);
    EXPECT_EQ(m_lijst->register_()[1].form, &zoeker);
}

TEST_F(VenstersTest, TitlesGetTheInstanceSuffix) {
    TestVenster personen(eVenstersoort::Personenlijst, "iets");
    TestVenster zoek(eVenstersoort::Zoekresultaat, "iets", "Zoeken naar Jansen");
    TestVenster log(eVenstersoort::Log, "Log");
    for (TestVenster *v : {&personen, &zoek, &log})
        v->show();
    // Set only around the call, since it is a global. The titles already made keep the suffix
    // after it is cleared.
    nsKwendel::titelToevoeging = " (stamboom.kwst)";
    m_lijst->zetTitels();
    nsKwendel::titelToevoeging.clear();
    // Three sources: the person list gets the name of its kind in place of "iets", the search
    // result its eigenTitel(), and the log keeps its title without a suffix.
    EXPECT_EQ(personen.windowTitle(), "Personenlijst (stamboom.kwst)");
    EXPECT_EQ(zoek.windowTitle(), "Zoeken naar Jansen (stamboom.kwst)");
    EXPECT_EQ(log.windowTitle(), "Log");
}

TEST_F(VenstersTest, TheListOpensItselfWhenVisibleAndIsNeverBelow150By150) {
    // Set after the list was built, so these values must be read when it opens. Showing another
    // window is what opens it; a width of 40 is raised to 150 and a height of 300 is kept.
    Screens::Visible = true;
    Screens::ScreenWidth = 40;
    Screens::ScreenHeight = 300;
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    kalender.show();
    ASSERT_TRUE(m_lijst->isVisible());
    EXPECT_EQ(m_lijst->size(), QSize(150, 300));
    // Closing writes back the size actually used, so the stored width becomes 150 instead of 40.
    m_lijst->close();
    EXPECT_FALSE(Screens::Visible);
    EXPECT_EQ(Screens::ScreenWidth, 150);
}

// The fixture starts with Visible false. Opening the list must make it true, and closing the list
// during shutdown must leave it so, while the hidden calendar keeps its entry.
TEST_F(VenstersTest, WhileTheProgramShutsDownHidingKeepsTheRegistry) {
    TestVenster kalender(eVenstersoort::Kalender, "Kalender");
    kalender.show();
    m_lijst->toonVensterlijst();
    programmaSluit = true;
    kalender.hide();
    m_lijst->close();
    EXPECT_EQ(m_lijst->aantal(), 2);
    EXPECT_TRUE(Screens::Visible);
}

TEST_F(VenstersTest, ADeletedWindowLeavesTheRegistry) {
    auto kalender = std::make_unique<TestVenster>(eVenstersoort::Kalender, "Kalender");
    kalender->show();
    programmaSluit = true; // so hiding in the destructor does not unregister it
    // With hiding ruled out as the way to leave, the entry must go because the window is
    // destroyed; otherwise the registry would keep a pointer to a deleted window.
    kalender.reset();
    programmaSluit = false;
    EXPECT_EQ(m_lijst->aantal(), 1);
    EXPECT_EQ(menuteksten(), QStringList({"Hoofdvenster"}));
}

TEST_F(VenstersTest, TheMainWindowIsTheFirstRegistered) {
    // A static call: it finds the registry without being given the list.
    EXPECT_EQ(TFrmVensters::hoofdvenster(), m_hoofd.get());
}

} // namespace

TEST_F(VenstersTest, TheListMakesWayForTheMainWindowsMenuAndToolBars) {
    auto *lagen = new QVBoxLayout(m_hoofd.get());
    auto *menu = new QMenuBar(m_hoofd.get());
    menu->addMenu("Bestand");
    lagen->setMenuBar(menu);
    auto *balk = new QToolBar(m_hoofd.get());
    balk->addAction("Open");
    lagen->addWidget(balk);
    lagen->addStretch();
    m_hoofd->setGeometry(10, 40, 500, 400);
    // Lets the layout place the menu and tool bar first; before that the rectangle below would be
    // taken from positions not yet set.
    QApplication::processEvents();
    // Covers the full width of the main window, from the top of its frame to the lower edge of the
    // tool bar, in screen coordinates like those of the list.
    const QRect balken(m_hoofd->frameGeometry().topLeft(),
                       QPoint(m_hoofd->frameGeometry().right(), balk->mapToGlobal(QPoint(0, balk->height())).y()));

    m_lijst->toonVensterlijst(); // at 30, 30: over the menu
    m_lijst->wijkVoorHoofdmenu();
    QApplication::processEvents();
    EXPECT_FALSE(m_lijst->frameGeometry().intersects(balken)) << m_lijst->x() << "," << m_lijst->y();

    // With room on the screen beside the main window, a list over it goes beside it: it covers
    // nothing of the main window (its fields run to its right edge).
    m_lijst->move(60, 300);
    QApplication::processEvents();
    m_lijst->wijkVoorHoofdmenu();
    QApplication::processEvents();
    EXPECT_FALSE(m_lijst->frameGeometry().intersects(m_hoofd->frameGeometry()))
        << m_lijst->x() << "," << m_lijst->y();

    // Without room beside it, a list that leaves the bars free stays where it is.
    const QRect scherm = m_hoofd->screen()->availableGeometry();
    // Leaves 10 pixels free on either side, too little for a list that is at least 150 wide.
    m_hoofd->setGeometry(scherm.left() + 10, 40, scherm.width() - 20, 400);
    QApplication::processEvents();
    m_lijst->move(60, 300);
    QApplication::processEvents();
    // Read after the events are handled, so that a late move by the window system is not taken for
    // one by wijkVoorHoofdmenu().
    const QPoint plek = m_lijst->pos();
    m_lijst->wijkVoorHoofdmenu();
    EXPECT_EQ(m_lijst->pos(), plek);
}
