// Going to relatives, the person menus, page changes, the default layout and the tool bars of the
// main window.
#include "PersoonCommandosFixture.h"

#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

// Drives the main window's relatives buttons, person menus, tab clicks, default layout and tool
// bar items, and checks the current person, the widgets and the settings afterwards. The tests
// that need people call openFamilie first, which leaves kind1 current and the display's call list
// empty; the others run without a tree. Handlers are called directly or reached through a button
// or action, and display.oproepen shows which refreshes followed. The layout settings are global,
// so a test first sets the values it depends on.
TEST_F(Personencommandos, DeVaderknopVolgtOokEenAdoptievader) {
    quint32 adoptief = 0, kind = 0;
    openFamilie([&](ClsTestStamboom &boom) {
        adoptief = boom.persoon({"Adoptief", "Jansen"}, [](ClsPersoonRecord &r) { r.geslacht = 1; });
        kind = boom.persoon({"Kind", "Jansen"});
        // The link is written by hand, from the child to the man, because its kind matters here;
        // the size check further on proves that this one record counts as a parent.
        ClsKoppelingRecord k;
        k.persoon = kind;
        k.anderePersoon = adoptief;
        k.KoppelingRol = 2;
        k.Koppelingsoort = 1;
        boom.koppeling(k);
    });
    venster.gaNaarPersoon(kind, 1, true);
    ASSERT_EQ(huidigPersoonModel->ouders.size(), 1u);
    venster.findChild<QToolButton *>("ButGotoVader")->click();
    EXPECT_EQ(huidige(), adoptief);
    venster.ButGotoMoederClick(); // no mother: nothing
    EXPECT_EQ(huidige(), adoptief);
    // kind1 has both parents, so the mother button that did nothing a moment ago now has a target.
    venster.gaNaarPersoon(kind1, 1, true);
    venster.gaNaarVerwantKnop("ButGotoMoeder", Qt::LeftButton);
    EXPECT_EQ(huidige(), moeder);
}

TEST_F(Personencommandos, DeGezinsknopGaatRondEnEenLegeLijstToontGeenPopup) {
    openFamilie();
    // Taken as a copy, since the model follows the current person and the steps below move that
    // person. The list holds kind1 as well as the other two, hence three entries.
    const ClsPersoonKoppelingen broers = huidigPersoonModel->broersEnZussen;
    ASSERT_EQ(broers.size(), 3u);
    // Starting at the last entry makes the first click wrap: index 2 goes to 0, and the next click
    // from 0 to 1.
    venster.gaNaarPersoon(broers.back().persoon.recordId(), 1, true);
    venster.gaNaarVerwantKnop("ButGotoGezin", Qt::LeftButton);
    EXPECT_EQ(huidige(), broers.front().persoon.recordId());
    venster.gaNaarVerwantKnop("ButGotoGezin", Qt::LeftButton);
    EXPECT_EQ(huidige(), broers[1].persoon.recordId());
    // This holds only while broers[1] is not kind1, the one of the three who has a child.
    venster.gaNaarVerwantKnop("ButGotoKind", Qt::LeftButton); // no children: nothing
    EXPECT_EQ(huidige(), broers[1].persoon.recordId());

    // opa has no parents and one child, so one person covers both the empty and the filled popup.
    venster.gaNaarPersoon(opa, 1, true);
    venster.gaNaarVerwantKnop("ButGotoVader", Qt::RightButton);
    EXPECT_FALSE(venster.findChild<QMenu *>("PupGotoVader")->isVisible());
    venster.gaNaarVerwantKnop("ButGotoKind", Qt::RightButton);
    auto *kinderen = venster.findChild<QMenu *>("PupGotoKind");
    EXPECT_TRUE(kinderen->isVisible());
    kinderen->hide();
    EXPECT_EQ(huidige(), opa); // the right button only shows the popup
    venster.GotoKindClick(0);
    EXPECT_EQ(huidige(), vader);
    // The argument is an index into the parents. vader has only opa, so index 1 is out of range
    // and is ignored, while index 0 goes back to opa.
    venster.GotoOudersClick(1);
    EXPECT_EQ(huidige(), vader); // no second parent
    venster.GotoOudersClick(0);
    EXPECT_EQ(huidige(), opa);
}

TEST_F(Personencommandos, EenPersonenmenuFiltertOpGeslachtMetDeTagVanDeVolleLijst) {
    quint32 vreemde = 0;
    openFamilie([&](ClsTestStamboom &boom) {
        vreemde = boom.persoon({"Vreemde", "Jansen"}, [](ClsPersoonRecord &r) { r.geslacht = 1; });
    });
    // The order man, woman, man is deliberate: with the woman filtered out, the second man's place
    // in the menu (1) differs from his place in the list (2).
    ClsPersoonKoppelingen lijst;
    for (quint32 id : {kind2, kind1, vreemde})
        lijst.push_back(ClsPersoonKoppeling(ClsKoppelingRecord{}, db().geefPersoon(id)));
    QMenu menu;
    // An entry from an earlier filling; the count of two below shows that filling the menu removes
    // it.
    menu.addAction("oud");
    QList<qint32> geklikt;
    venster.vulMenuMetPersonen(
        &menu, lijst, [&](qint32 tag) { geklikt << tag; }, 0, 1);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->property("Tag").toInt(), 0);
    EXPECT_EQ(menu.actions()[1]->property("Tag").toInt(), 2);
    // The kinship word and a blank before the description; none for a stranger, and no blank.
    EXPECT_EQ(menu.actions()[0]->text(),
              "broer " + maakPersoonOmschrijving(db(), db().geefPersoon(kind2), false, false));
    EXPECT_EQ(menu.actions()[1]->text(),
              maakPersoonOmschrijving(db(), db().geefPersoon(vreemde), false, false));
    // The callback receives the Tag, not the menu position, so a caller can use it as an index
    // into the unfiltered list.
    menu.actions()[1]->trigger();
    EXPECT_EQ(geklikt, QList<qint32>{2});
    // With 2 instead of 1 as the last argument the menu ends up with three entries, as many as the
    // list has people.
    venster.vulPopupMenuMetPersonen(
        &menu, lijst, [](qint32) {}, 0, 2);
    EXPECT_EQ(menu.actions().size(), 3);
}

TEST_F(Personencommandos, DubbelklikOpLabelsEnDeWisselVanTabblad) {
    openFamilie();
    // The test makes its own label, because the handler decides by the object name of the widget
    // it is given.
    auto *label = new QLabel(venster.findChild<QWidget *>("PnlLeftTop"));
    label->setObjectName("LblGeboorte");
    nsProgrammaSettings::MainScreen::TabCurrent = 0;
    venster.ControlClick(label);
    EXPECT_EQ(venster.PageMain->currentIndex(), 1);
    EXPECT_EQ(nsProgrammaSettings::MainScreen::TabCurrent, 0); // not the user's choice
    auto *partners = new QTableView(venster.findChild<QWidget *>("PnlLeftTop"));
    partners->setObjectName("GrdPartner");
    venster.PageMain->setTabVisible(2, true);
    venster.ControlClick(partners);
    EXPECT_EQ(venster.PageMain->currentIndex(), 2);
    // The same label under a name without a page: the current page stays where it was.
    label->setObjectName("LblAnders");
    venster.ControlClick(label);
    EXPECT_EQ(venster.PageMain->currentIndex(), 2);

    // A click on a tab: remembered, the pages filled, once the bar has switched.
    display.oproepen.clear();
    // The signal is emitted by hand after the page switch, so the test controls the moment between
    // the click and its handling. Nothing may be recorded until the event loop has run.
    venster.PageMain->setCurrentIndex(3);
    emit venster.PageMain->tabBar()->tabBarClicked(3);
    EXPECT_TRUE(display.oproepen.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(nsProgrammaSettings::MainScreen::TabCurrent, 3);
    // Then the layout as after a splitter move.
    EXPECT_EQ(display.oproepen, (QStringList{"vulTabbladen", "werkMenuStatusBij", "werkIndelingBij"}));
}

TEST_F(Personencommandos, DeStandaardindelingVanHetHoofdvenster) {
    openFamilie();
    // Each starting value differs from the default, otherwise a reset that did nothing would pass:
    // height 80 becomes 30, the hidden note and search bar return, and 500 by 400 becomes 1000 by
    // 724.
    nsProgrammaSettings::MainScreen::PanelFotoTitleHeight = 80;
    nsInstellingen::PreferencesScreenMain::ShowNote = false;
    venster.findChild<QToolBar *>("TBZoek")->hide();
    venster.resize(500, 400);
    display.oproepen.clear();
    venster.zetStandaardformaat();
    EXPECT_EQ(venster.size(), QSize(1000, 724));
    EXPECT_EQ(venster.pos(), QPoint(10, 10));
    EXPECT_EQ(nsProgrammaSettings::MainScreen::PanelFotoTitleHeight, 30);
    EXPECT_TRUE(nsInstellingen::PreferencesScreenMain::ShowNote);
    EXPECT_TRUE(nsInstellingen::PreferencesScreenMain::ChronologyVisible);
    EXPECT_TRUE(display.oproepen.contains("vulTabbladen"));
    for (const char *naam :
         {"PanelPersonenPartners", "PanelPersonenKinderen", "PanelPersonenOuders", "PanelPersonenGezin"})
        EXPECT_EQ(venster.findChild<QWidget *>(naam)->height(), 75) << naam;
    auto *eerste = venster.findChild<QToolBar *>("TBBestand");
    // The bars are read from the first row of their parent's layout. All nine have to stand in
    // that row, as each item's widget is used without a check.
    auto *rij = qobject_cast<QBoxLayout *>(eerste->parentWidget()->layout()->itemAt(0)->layout());
    QStringList volgorde;
    for (int i = 0; i < 9; ++i)
        volgorde << rij->itemAt(i)->widget()->objectName();
    EXPECT_EQ(volgorde, (QStringList{"TBBestand", "TBExtra", "TBPersoon", "TBGoto", "TBVenster",
                                     "TBOverzicht", "TBFamilie", "TBZoek", "TBHelp"}));
    EXPECT_FALSE(venster.findChild<QToolBar *>("TBZoek")->isHidden());
}

namespace {
// Counts the requests for the default layout instead of resizing, so a test can see whether this
// window was addressed at all.
class Opnamevenster : public ClsVensterbasis {
public:
    Opnamevenster() { setObjectName("FrmAnder"); }
    void zetStandaardformaat() override { ++keer; }
    int keer = 0;
};
} // namespace

TEST_F(Personencommandos, DeDrieToetsenVanDeStandaardindeling) {
    TFrmVensters lijst;
    Opnamevenster ander;
    lijst.meldVensterAan(&venster, eVenstersoort::Hoofdvenster);
    lijst.meldVensterAan(&ander, eVenstersoort::Geen);
    ander.show();
    nsToetsstatus::Toetsen toetsen;
    // The source captures toetsen by reference: changing a field below changes what the window
    // sees at the next command.
    nsToetsstatus::zetBron([&] { return toetsen; });
    // Brings both windows back to a state in which a reset shows: a width other than 1000 and a
    // count of zero.
    auto opnieuw = [&] {
        venster.resize(500, 400);
        ander.keer = 0;
    };

    opnieuw();
    QApplication::setActiveWindow(nullptr);
    venster.StandaardformaatHoofdschermClick(); // no active window: nothing
    EXPECT_EQ(venster.width(), 500);

    QApplication::setActiveWindow(&ander);
    // The commands choose by the active window, so the steps below mean nothing unless the
    // activation worked.
    ASSERT_EQ(QApplication::activeWindow(), &ander);
    venster.StandaardformaatHoofdschermClick(); // F11: the main window only
    EXPECT_EQ(venster.width(), 1000);
    EXPECT_EQ(ander.keer, 0);

    opnieuw();
    toetsen.ctrl = true; // Ctrl+F11: the active window only
    venster.findChild<QAction *>("ActVensterStandaardInstellingHuidigVenster")->trigger();
    EXPECT_EQ(venster.width(), 500);
    EXPECT_EQ(ander.keer, 1);

    opnieuw();
    // ctrl is still set from the previous step, so both keys are down here, and both windows are
    // still reset.
    toetsen.shift = true; // Shift+F11: every window
    venster.findChild<QAction *>("ActVensterStandaardInstellingAlleVensters")->trigger();
    EXPECT_EQ(venster.width(), 1000);
    EXPECT_EQ(ander.keer, 1);
    // The key source refers to a local variable and has to be removed before that goes out of
    // scope.
    nsToetsstatus::zetBron({});
    ander.hide();
}

// The menu "Tonen" names each of its three layouts apart, and the person submenus of "Ga naar"
// carry their captions.
TEST_F(Personencommandos, DeMenuitemsVanTonenZijnTeOnderscheiden) {
    auto *tonen = venster.findChild<QMenu *>("MenuVenster");
    ASSERT_NE(tonen, nullptr);
    QStringList indelingen;
    // Text and shortcut are joined, so two items with the same caption or a missing key show up in
    // one comparison, which also fixes their order.
    for (const QAction *a : tonen->actions())
        if (a->objectName().startsWith("ActVensterStandaardInstelling"))
            indelingen << a->text() + ' ' + a->shortcut().toString();
    EXPECT_EQ(indelingen, QStringList({"Standaardinstelling F11", "Standaardinstelling alle vensters Shift+F11",
                                       "Standaardinstelling huidig venster Ctrl+F11"}));
    QStringList personen;
    for (const QAction *a : venster.findChild<QMenu *>("MenuVensterGanaar")->actions())
        if (a->menu())
            personen << a->menu()->objectName() + ' ' + a->text();
    EXPECT_EQ(personen, QStringList({"PupGotoGezin2 Gezin", "PupGotoPartner2 Partner", "PupGotoKind2 Kind"}));
}

TEST_F(Personencommandos, WerkbalkenPerTagVanPopupEnMenu) {
    auto *zoek = venster.findChild<QToolBar *>("TBZoek");
    // The same bar has two actions, one in the popup and one in the menu. Their ticks are brought
    // up to date when their own menu opens, hence the calls to PupTBPopup and Knoppenbalk1Click
    // before the ticks are read.
    auto *balkItem = actie("MitTBZoek");
    auto *menuItem = actie("MitTBZoek2");
    venster.PupTBPopup();
    EXPECT_TRUE(balkItem->isChecked());
    balkItem->trigger();
    EXPECT_TRUE(zoek->isHidden());
    venster.Knoppenbalk1Click();
    EXPECT_FALSE(menuItem->isChecked());
    EXPECT_TRUE(actie("MitTBBestand2")->isChecked());
    menuItem->trigger();
    EXPECT_FALSE(zoek->isHidden());
    // Tag 7 and 107 switch the family bar; Tag 1 nothing.
    EXPECT_EQ(actie("MitTBRelaties")->property("Tag").toInt(), 7);
    EXPECT_EQ(actie("MitTBRelaties2")->property("Tag").toInt(), 107);
    // A loose action lets the test hand the handler a Tag of its choice, without a menu around it.
    QAction los;
    los.setCheckable(true);
    los.setProperty("Tag", 1);
    venster.MitTBBestandClick(&los);
    // Relies on the search bar having been shown again above; a bar left hidden earlier would fail
    // here too.
    for (QToolBar *balk : venster.findChildren<QToolBar *>())
        EXPECT_FALSE(balk->isHidden()) << balk->objectName().toStdString();
    los.setProperty("Tag", 103);
    los.setChecked(true); // ticked: the bar is shown, so the click hides it
    venster.MitTBBestandClick(&los);
    EXPECT_TRUE(venster.findChild<QToolBar *>("TBPersoon")->isHidden());
}
