// The result button and the tab "Online informatie" in the running main window, driven through
// their widgets: a real tree, the online queue installed, matching switched on.
#include "PersoonvensterOpBoom.h"

#include "mainwindow/ClsOnlineWeergave.h"
#include "mainwindow/ClsPersoonvensterMatching.h"
#include "online/nsOnlineStart.h"

#include "database/ClsDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace OS = nsInstellingen::PreferencesOnlineServices;

// Checks the online result button, its menu item and the online tab for Bert against three things:
// the match queue, his stored match and the global match state. A test normally begins with
// openLeeg, which opens the tree, empties the queue and sets the state to 0. zetMatch then stores
// a match and refreshes the window through the matching object, while toon redraws without
// changing data. The switches, the installed queue and FrmHint are global, so the destructor puts
// them back for the next test.
class OnlineWeergave : public PersoonvensterOpBoom {
protected:
    OnlineWeergave() {
        OS::UseOnlineServices = OS::UseMyHeritage = true;
        nsOnlineStart::installeer();
    }
    ~OnlineWeergave() override {
        // The tree is closed first, while the online part is still installed and its switches are
        // on.
        if (venster.stamboom())
            venster.sluitStamboom(true);
        nsOnlineStart::verwijder();
        OS::UseOnlineServices = OS::UseMyHeritage = false;
        nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
        nsInstellingen::isOntwikkelaarsmodus = {};
        // FrmHint may point to a hint that was local to the test body, and that is gone by the
        // time this destructor runs.
        FrmHint = nullptr;
    }
    // Bert current, his queue entries gone, matching online.
    void openLeeg() {
        openBoom([](ClsTestStamboom &) {});
        ASSERT_TRUE(venster.stamboom());
        venster.stamboom()->matchWachtrij.clear();
        nsOnlineStatus::matchtoestand = 0;
    }
    // Bert's stored match with `aantal` matches, requested today.
    void zetMatch(qint32 aantal) {
        ClsMyHeritageMatchRecord m;
        m.persoonId = bert;
        m.provider = 1;
        m.laatsteDatum = ClsDatum::vandaag();
        m.volgendeDatum = ClsDatum::vandaag();
        // With the next date 30 days ahead nothing is due, so an ordinary check has no reason to
        // queue Bert; only a forced request does.
        m.volgendeDatum.telDagenOp(30);
        m.aantal = aantal;
        m.matchConfidence = 40;
        // The same number goes into both groups, and the tree on the tab shows it again as its
        // "Pending" line.
        m.recordMatches.inAfwachting = aantal;
        m.alleMatches.inAfwachting = aantal;
        m.alleMatches.score = 80;
        ASSERT_TRUE(venster.stamboom()->schrijfMyHeritageMatch(m, false));
        // Refreshes the window as well, so tests can read the button straight after zetMatch
        // without calling toon.
        venster.matching().werkMatchgegevensBij(bert);
    }
    // The tests that check that a redraw queues nothing pass 1 here; the others use 0.
    void toon(qint32 aanleiding = 0) { venster.matching().weergave().toonOnlineInformatie(aanleiding); }
    QPushButton *knop() { return object<QPushButton>("ButOnlineResult"); }
    QAction *menuitem() { return object<QAction>("MenuPersoonOnlineZoekresultaat"); }
    QTimer *timer() { return venster.findChild<QTimer *>(QStringLiteral("TimerQuelp")); }
    // A reference into the open tree: it may only be used while a tree is open, and changes go
    // straight into the real queue.
    std::vector<ClsMatchAanvraag> &wachtrij() { return venster.stamboom()->matchWachtrij; }
};

TEST_F(OnlineWeergave, NooitGevraagdVerbergtKnopEnMenuitem) {
    openLeeg();
    // Neither a queue entry nor a stored match exists, so the button is hidden; a stored match
    // with zero matches would show "0" instead.
    toon();
    EXPECT_TRUE(knop()->isHidden());
    EXPECT_FALSE(menuitem()->isVisible());
    EXPECT_EQ(object<QTreeWidget>("ListResult")->topLevelItemCount(), 0);
}

TEST_F(OnlineWeergave, InDeWachtrijKnipperDeKnopEnNaHetAntwoordToontHijHetAantal) {
    openLeeg();
    // Bert stands behind two entries for Anna, so looking only at the front of the queue would
    // miss him.
    for (quint32 id : {anna, anna, bert}) // a third entry
        wachtrij().push_back({qint32(id)});
    toon();
    ASSERT_FALSE(knop()->isHidden());
    EXPECT_TRUE(menuitem()->isVisible());
    EXPECT_FALSE(menuitem()->isEnabled()); // no matches yet
    EXPECT_EQ(knop()->text(), "?");
    ASSERT_NE(timer(), nullptr);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 750);
    // The timer's handler is called directly, which saves waiting 750 ms. Each call flips the
    // text: "?" to empty, then back to "?".
    venster.matching().weergave().TimerQuelpTimer();
    EXPECT_EQ(knop()->text(), "");
    venster.matching().weergave().TimerQuelpTimer();
    EXPECT_EQ(knop()->text(), "?");

    // The request ended without matches: grey "0", plain, no blinking.
    wachtrij().clear();
    zetMatch(0);
    EXPECT_EQ(knop()->text(), "0");
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(knop()->font().underline());
    EXPECT_FALSE(knop()->font().bold());
    EXPECT_TRUE(knop()->styleSheet().contains("#999999"));
    EXPECT_TRUE(knop()->styleSheet().contains("#c0dcc0"));

    // Any count above zero turns the result into a link: from 0 to 12 the underline, the colour
    // and the menu item change together.
    zetMatch(12);
    EXPECT_EQ(knop()->text(), "12");
    EXPECT_EQ(knop()->property("Tag").toInt(), 12);
    EXPECT_TRUE(menuitem()->isEnabled());
    EXPECT_TRUE(knop()->font().underline());
    EXPECT_TRUE(knop()->styleSheet().contains("#00cf00"));
    EXPECT_EQ(knop()->cursor().shape(), Qt::PointingHandCursor);
    // Right-aligned with the prefix field.
    const QWidget *voorvoegsel = object<QWidget>("_NAMEPREF");
    EXPECT_EQ(knop()->geometry().right(), voorvoegsel->geometry().right());
}

TEST_F(OnlineWeergave, UitgeschakeldVerbergtAllesEnZetNietsInDeWachtrij) {
    // Developer mode is switched on, so the tab and the drop item are hidden below in spite of it.
    nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
    openLeeg();
    zetMatch(3);
    wachtrij().push_back({qint32(bert)});
    nsOnlineStatus::matchtoestand = 3;
    // Refilled after the state change so that the queue holds exactly one known entry. The size of
    // 1 at the end then shows that the redraw added nothing.
    wachtrij().clear();
    wachtrij().push_back({qint32(bert)});
    toon(1);
    EXPECT_TRUE(knop()->isHidden());
    EXPECT_FALSE(menuitem()->isVisible());
    const int tab = venster.PageMain->indexOf(object<QWidget>("TabOnlineInformatie"));
    EXPECT_FALSE(venster.PageMain->isTabVisible(tab));
    EXPECT_FALSE(object<QAction>("MitDropMatches")->isVisible());
    EXPECT_EQ(wachtrij().size(), 1u);
}

TEST_F(OnlineWeergave, OfflineStijltMaarZetNietInDeWachtrijEnBouwtDeBoomNietOpnieuw) {
    openLeeg();
    zetMatch(3);
    auto *lijst = object<QTreeWidget>("ListResult");
    ASSERT_EQ(lijst->topLevelItemCount(), 1);
    // Emptied by hand as a marker: a rebuild would bring the one root item back, so a count of 0
    // afterwards means the tree was left alone.
    lijst->clear();
    nsOnlineStatus::matchtoestand = 2;
    toon(1);
    // The stored result stays readable offline; only asking for new ones stops.
    EXPECT_EQ(knop()->text(), "3");
    EXPECT_TRUE(wachtrij().empty());
    EXPECT_EQ(lijst->topLevelItemCount(), 0);
}

TEST_F(OnlineWeergave, DeTabToontDeGegevensEnDeBoom) {
    nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
    openLeeg();
    // Set on the loaded person before zetMatch, whose refresh is what fills the labels.
    huidigPersoonModel->persoon.record.zetVlag(ePersoonVlag::MatchGezocht, true);
    zetMatch(2);
    EXPECT_EQ(object<QLabel>("LblSearchedValue")->text(), "true");
    EXPECT_EQ(object<QLabel>("LblErrorValue")->text(), "false");
    EXPECT_EQ(object<QLabel>("LblWaitValue")->text(), "false");
    EXPECT_FALSE(object<QLineEdit>("EdtCall")->text().isEmpty());
    auto *lijst = object<QTreeWidget>("ListResult");
    ASSERT_EQ(lijst->topLevelItemCount(), 1);
    const QTreeWidgetItem *wortel = lijst->topLevelItem(0);
    EXPECT_EQ(wortel->text(0), "Matches (minimal confidence: 40)");
    ASSERT_EQ(wortel->childCount(), 2); // all, record matches
    // The first group covers all matches and its first line comes from inAfwachting, here 2; the
    // 40 in the root text is matchConfidence.
    EXPECT_EQ(wortel->child(0)->child(0)->text(0), "Pending: 2");
    EXPECT_FALSE(wortel->isExpanded());
}

TEST_F(OnlineWeergave, GetMatchesZetDePersoonAlleenInDeWachtrij) {
    nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
    openLeeg();
    object<QToolButton>("ButQuelpMatch")->click();
    ASSERT_EQ(wachtrij().size(), 1u);
    EXPECT_EQ(wachtrij().front().persoonId, qint32(bert));
    EXPECT_EQ(wachtrij().front().aanleiding, eMatchAanleiding::Geforceerd);
    wachtrij().clear();
    zetMatch(0); // next due in a month: a check finds nothing to ask
    // Shift asks for a check that respects the next date, so nothing is queued. The same call
    // without a modifier forces the request, and Bert is queued although nothing is due.
    venster.matching().weergave().ButQuelpMatchClick(Qt::ShiftModifier);
    EXPECT_TRUE(wachtrij().empty());
    venster.matching().weergave().ButQuelpMatchClick({});
    EXPECT_EQ(wachtrij().size(), 1u);
}

TEST_F(OnlineWeergave, EenKlikMetDeFoutvlagVraagtOpnieuwAndersOpentHijDePagina) {
    openLeeg();
    zetMatch(4);
    knop()->click();
    EXPECT_EQ(venster.stamboom()->geopendeMatchpaginas, std::deque<quint32>{bert});
    EXPECT_TRUE(wachtrij().empty());
    // With the error flag set the same click takes the other route: the match is requested again
    // and no page opens. The list of opened pages therefore still holds just the entry of the
    // first click.
    huidigPersoonModel->persoon.record.zetVlag(ePersoonVlag::MatchZoekfout, true);
    knop()->click();
    ASSERT_FALSE(wachtrij().empty());
    EXPECT_EQ(wachtrij().front().persoonId, qint32(bert));
    EXPECT_EQ(wachtrij().front().aanleiding, eMatchAanleiding::Geforceerd);
    EXPECT_EQ(venster.stamboom()->geopendeMatchpaginas.size(), 1u);
}

TEST_F(OnlineWeergave, GeenHintTerwijlEenAnderVensterActiefIs) {
    TFrmHint hint;
    FrmHint = &hint;
    openLeeg();
    zetMatch(4);
    QWidget ander;
    ander.show();
    // The hint depends on which window is active, so the same mouse event is sent twice, first
    // with the other window in front and then with the main window.
    QApplication::setActiveWindow(&ander);
    venster.matching().weergave().ButOnlineResultMouseEnter();
    EXPECT_FALSE(hint.isVisible());
    QApplication::setActiveWindow(&venster);
    venster.matching().weergave().ButOnlineResultMouseEnter();
    EXPECT_TRUE(hint.isVisible());
    EXPECT_TRUE(hint.Memo->toPlainText().startsWith("Online zoekresultaat"));
    venster.matching().weergave().ButOnlineResultMouseLeave();
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(OnlineWeergave, EenGewijzigdKindVerversDeFamiliegridsEenVreemdeNiet) {
    quint32 kind = 0;
    // Opened with a child for Bert, as openLeeg would leave the family without Carla.
    openBoom([&](ClsTestStamboom &boom) {
        kind = boom.persoon("Carla", "Bakker");
        boom.ouderEnKind(bert, kind);
    });
    ClsHtmlGrid *kinderen = persoonweergave->grid("GrdKind");
    ASSERT_NE(kinderen, nullptr);
    ASSERT_GE(kinderen->aantalRijen(), 1);
    // The real text is kept and the cell overwritten with "oud". Only a refill of the grid can
    // restore it, so the cell tells whether a refresh took place.
    const QString voor = kinderen->cel(1, 0);
    ASSERT_FALSE(voor.isEmpty());
    kinderen->zetCel(1, 0, QStringLiteral("oud"));
    venster.matching().werkMatchgegevensBij(anna); // not of Bert's family
    EXPECT_EQ(kinderen->cel(1, 0), "oud");
    venster.matching().werkMatchgegevensBij(kind);
    EXPECT_EQ(kinderen->cel(1, 0), voor);
}
