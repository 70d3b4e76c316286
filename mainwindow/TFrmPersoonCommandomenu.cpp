// The menus, actions and buttons of the person commands and of navigation, joined to the frame.
#include "mainwindow/TFrmPersoon.h"
#include "platform/ui/nsWerkbalkoverloop.h"
#include "settings/nsSettingsStart.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
// The menu of that name in the menu bar or menu, made when no other part of the frame made it.
QMenu *menuVan(QWidget *ouder, const char *naam, const QString &titel) {
    // The search goes through all levels below ouder, so a menu nested deeper is reused too. A
    // menu that is found keeps its own title: titel counts only when the menu is made here.
    if (auto *bestaand = ouder->findChild<QMenu *>(QString::fromLatin1(naam)))
        return bestaand;
    QMenu *menu = nullptr;
    // ouder must be a QMenuBar or a QMenu. Whatever isn't a menu bar is cast to QMenu without a
    // check, so another kind of widget may not be passed.
    if (auto *balk = qobject_cast<QMenuBar *>(ouder))
        menu = balk->addMenu(titel);
    else
        menu = static_cast<QMenu *>(ouder)->addMenu(titel);
    // The object name is what makes the next call with the same naam find this menu instead of
    // adding a second one.
    menu->setObjectName(QString::fromLatin1(naam));
    return menu;
}
// Puts a button on the bar that mirrors the action: caption, tool tip and enabled state follow it,
// and a click triggers it. Change the action, not the button, and the menu item stays in step.
QToolButton *knop(QToolBar *balk, const char *naam, QAction *actie) {
    auto *k = new QToolButton(balk);
    k->setObjectName(QString::fromLatin1(naam));
    k->setDefaultAction(actie);
    balk->addWidget(k);
    return k;
}
// Calls its function whenever the watched widget is resized.
class ClsGrootteWacht : public QObject {
public:
    // The watcher belongs to ouder and goes with it. functie may not be empty, since calling an
    // empty std::function throws.
    ClsGrootteWacht(QObject *ouder, std::function<void()> functie)
        : QObject(ouder), m_functie(std::move(functie)) {}
    // Runs before the watched widget handles the event itself, but the widget already has its new
    // size by then. The base class result lets the event travel on, so the widget still gets its
    // resize.
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Resize)
            m_functie();
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    std::function<void()> m_functie;
};
// The items that switch the tool bars: caption, item name after "MitTB", Tag.
constexpr struct {
    // The order of the rows is the order in the menus, not that of the tags: Zoek (9) stands
    // before Help (8). Caption and item name can differ, as "Rapport" with "Overzicht" does.
    const char *tekst, *item;
    qint32 tag;
} balkitems[] = {{"Bestand", "Bestand", 0},   {"Overig", "Overig", 2},    {"Persoon", "Persoon", 3},
                 {"Ga naar", "Ganaar", 4},    {"Vensters", "Venster", 5}, {"Rapport", "Overzicht", 6},
                 {"Relaties", "Relaties", 7}, {"Zoek", "Zoek", 9},        {"Help", "Help", 8}};
} // namespace

// Fetches each menu by name, so menus made earlier are extended rather than doubled, and gives the
// actions object names by which other methods find them. The tool bar buttons come last, because
// they are joined to these actions.
void TFrmPersoon::bouwPersoonCommandos(QMenuBar *menu) {
    QMenu *persoon = menuVan(menu, "MenuPersoon", QStringLiteral("&Persoon"));
    QAction *nieuw =
        actie("ActPersoonNieuw", QStringLiteral("Nieuw... "), &TFrmPersoon::MenuPersoonNieuwClick);
    nieuw->setToolTip(QStringLiteral("Voeg nieuwe persoon toe..."));
    persoon->addAction(nieuw);
    // The state of the "Nieuw" action is brought up to date at each opening of the menu. The tool
    // bar button shares that action and so changes with it.
    connect(persoon, &QMenu::aboutToShow, this, &TFrmPersoon::werkNieuwePersoonBij);
    QAction *verwijder =
        actie("ActPersoonVerwijder", QStringLiteral("Verwijder..."), &TFrmPersoon::MenuPersoonVerwijderClick);
    verwijder->setToolTip(QStringLiteral("Persoon verwijderen..."));
    persoon->addAction(verwijder);
    persoon->addAction(actie("ActPersoonReferentieSet", QStringLiteral("Maak referentiepersoon"),
                             &TFrmPersoon::MenuPersoonMaakReferentiepersoonClick));
    persoon->addAction(actie("MenuPersoonControleer", QStringLiteral("Controleer gegevens"),
                             &TFrmPersoon::MenuPersoonControleerClick));

    QMenu *stamboom = menuVan(menu, "MenuStamboom", QStringLiteral("&Stamboom"));
    QAction *opheffen = actie("ActReferentieOpheffen", QStringLiteral("Referentie opheffen"),
                              &TFrmPersoon::MenuStamboomReferentieOpheffenClick);
    opheffen->setEnabled(false);
    stamboom->addAction(opheffen);
    stamboom->addAction(actie("MenuStamboomControleer", QStringLiteral("Controleer gegevens... "),
                              &TFrmPersoon::MenuStamboomControleerClick));
    stamboom->addAction(actie("MenuSTamboomTussenvoegselsConverteren",
                              QStringLiteral("Tussenvoegsels converteren..."),
                              &TFrmPersoon::MenuSTamboomTussenvoegselsConverterenClick));
    bouwBestandherstelMenu(stamboom);
    bouwOnderhoudMenu(stamboom);

    // bouwDebugvenster and bouwExtraMenu look this menu up as "MenuVenster", and the latter adds a
    // submenu to it without a check. Keep the name, and build this menu before bouwExtraMenu runs.
    QMenu *venster = menuVan(menu, "MenuVenster", QStringLiteral("&Tonen"));
    QMenu *ganaar = menuVan(venster, "MenuVensterGanaar", QStringLiteral("Ga naar"));
    QAction *home = actie("ActGotoReferentie", QStringLiteral("Referentie"), &TFrmPersoon::ButHomeOldClick);
    home->setToolTip(QStringLiteral("Ga naar referentiepersoon"));
    ganaar->addAction(home);
    ganaar->addAction(
        actie("ActGotoVorige", QStringLiteral("Vorige persoon in venster"), &TFrmPersoon::ButPrevOudClick));
    QAction *volgende = actie("ActGotoVolgende", QStringLiteral("Volgende persoon in venster"),
                              &TFrmPersoon::ButNextOudClick);
    volgende->setToolTip(QStringLiteral("Volgende persoon"));
    ganaar->addAction(volgende);
    // F2 and F3 belong to the window's key handling, which follows biological parents only.
    ganaar->addAction(actie("ActGotoVader", QStringLiteral("Vader"), &TFrmPersoon::ButGotoVaderClick));
    ganaar->addAction(actie("ActGotoMoeder", QStringLiteral("Moeder"), &TFrmPersoon::ButGotoMoederClick));
    const struct {
        const char *naam, *tekst;
    } personenmenus[] = {{"PupGotoGezin2", "Gezin"}, {"PupGotoPartner2", "Partner"}, {"PupGotoKind2", "Kind"}};
    // These submenus start empty and are handed to vulGaNaarMenu each time they open. The 2 in
    // their names keeps them apart from the popups of the tool bar buttons, such as PupGotoGezin,
    // which bouwPersoonKnoppen makes and which use the same filler.
    for (const auto &[naam, tekst] : personenmenus) {
        QMenu *personen = menuVan(ganaar, naam, QString::fromLatin1(tekst));
        connect(personen, &QMenu::aboutToShow, this, [this, personen] { vulGaNaarMenu(personen); });
    }
    ganaar->addAction(actie("ActGotoVorigePersoon", QStringLiteral("Vorige persoon in personenlijst"),
                            &TFrmPersoon::ActGotoVorigePersoonExecute));
    ganaar->addAction(actie("ActGotoVolgendePersoon", QStringLiteral("Volgende persoon in personenlijst"),
                            &TFrmPersoon::ActGotoVolgendePersoonExecute));

    // One caption each, so that the three layouts (the main window, every window, the active one) can
    // be told apart in the menu.
    const struct {
        const char *naam, *tekst;
        QKeyCombination toets;
    } standaard[] = {
        {"ActVensterStandaardInstelling", "Standaardinstelling", QKeyCombination(Qt::Key_F11)},
        {"ActVensterStandaardInstellingAlleVensters", "Standaardinstelling alle vensters",
         QKeyCombination(Qt::ShiftModifier, Qt::Key_F11)},
        {"ActVensterStandaardInstellingHuidigVenster", "Standaardinstelling huidig venster",
         QKeyCombination(Qt::ControlModifier, Qt::Key_F11)}};
    // The three actions share one handler and differ in name, caption and key: F11, Shift+F11 and
    // Ctrl+F11.
    for (const auto &s : standaard) {
        QAction *a = actie(s.naam, QString::fromLatin1(s.tekst), &TFrmPersoon::StandaardformaatHoofdschermClick);
        a->setShortcut(s.toets);
        venster->addAction(a);
    }
    QMenu *knoppenbalk = menuVan(venster, "Knoppenbalk1", QStringLiteral("Knoppenbalk"));
    connect(knoppenbalk, &QMenu::aboutToShow, this, &TFrmPersoon::Knoppenbalk1Click);
    // The same switches appear twice: in this popup, which opens by a right click on the control
    // bar, and in the submenu "Knoppenbalk". Nine rows for two menus give eighteen items.
    auto *pupTB = new QMenu(this);
    pupTB->setObjectName(QStringLiteral("PupTB"));
    connect(pupTB, &QMenu::aboutToShow, this, &TFrmPersoon::PupTBPopup);
    for (const auto &b : balkitems)
        for (QMenu *m : {pupTB, knoppenbalk}) {
            const bool inMenu = m == knoppenbalk;
            QAction *item = m->addAction(QString::fromLatin1(b.tekst));
            // The suffix and the offset keep the twins apart. The row "Rapport" becomes
            // MitTBOverzicht with Tag 6 in the popup and MitTBOverzicht2 with Tag 106 in the
            // submenu.
            item->setObjectName(QStringLiteral("MitTB") + QLatin1String(b.item) +
                                (inMenu ? QStringLiteral("2") : QString()));
            item->setProperty("Tag", b.tag + (inMenu ? 100 : 0));
            item->setCheckable(true);
            // The handler reads the tick as it was before the click.
            connect(item, &QAction::triggered, this, [this, item](bool nu) {
                // Qt has already flipped the tick when triggered arrives, so it is turned back for
                // the call and set again after it. For an item that was off, nu is true: the
                // handler sees false, and the item ends ticked. setChecked doesn't emit triggered,
                // so this doesn't call itself.
                item->setChecked(!nu);
                MitTBBestandClick(item);
                item->setChecked(nu);
            });
        }
    venster->addAction(
        actie("ActVensterVenster", QStringLiteral("Vensters..."), &TFrmPersoon::Venster1Click));
    QAction *verwantschap = actie("ActVensterVerwantschap", QStringLiteral("Verwantschap..."),
                                  &TFrmPersoon::MitVerwantschapClick);
    verwantschap->setVisible(false); // until the relationship window is installed
    venster->addAction(verwantschap);

    QMenu *kwendel = menuVan(menu, "MenuKwendel", QStringLiteral("[KWENDEL]"));
    kwendel->addAction(actie("mitLog", QStringLiteral("Log stamboom"), &TFrmPersoon::mitLogClick));
    QAction *monitor = actie("MitMyHeritageMonitor", QStringLiteral("MyHeritage Monitor..."),
                             &TFrmPersoon::MitMyHeritageMonitorClick);
    kwendel->addAction(monitor);
    QAction *pauze = actie("MitPauzeerMatches", QStringLiteral("Pauzeer matches"), &TFrmPersoon::MitPauzeerMatchesClick);
    pauze->setProperty("Tag", 1);
    kwendel->addAction(pauze);
    kwendel->addAction(actie("MitDropMatches", QStringLiteral("Drop matches"), &TFrmPersoon::MitDropMatchesClick));
    // Only while the monitor switch is on, which the test mode sets.
    connect(kwendel, &QMenu::aboutToShow, monitor, [monitor] { monitor->setVisible(nsProgrammaSettings::matchmonitorAan); });
    // Must stay after the actions above, since the buttons find them by object name.
    bouwPersoonKnoppen();
}

// Fills the tool bars and joins the popups, the status bar and the resize watcher. The tool bars,
// ControlBar, pupReferentie and the four panels must exist by now, because they are used as soon
// as they are found.
void TFrmPersoon::bouwPersoonKnoppen() {
    QToolBar *persoon = findChild<QToolBar *>(QStringLiteral("TBPersoon"));
    knop(persoon, "ButNieuwPersoon", findChild<QAction *>(QStringLiteral("ActPersoonNieuw")));
    knop(persoon, "ButVerwijderPersoon", findChild<QAction *>(QStringLiteral("ActPersoonVerwijder")));
    QToolBar *ganaar = findChild<QToolBar *>(QStringLiteral("TBGoto"));
    knop(ganaar, "ButHome", findChild<QAction *>(QStringLiteral("ActGotoReferentie")));
    knop(ganaar, "ButPrev", findChild<QAction *>(QStringLiteral("ActGotoVorige")));
    knop(ganaar, "ButNext", findChild<QAction *>(QStringLiteral("ActGotoVolgende")));
    QToolBar *vensters = findChild<QToolBar *>(QStringLiteral("TBVenster"));
    // ActVensterPersonenlijst and ActVensterKalender aren't made by bouwPersoonCommandos. They
    // must already be children of the window under these names for the two buttons to get their
    // action.
    knop(vensters, "ButIndex", findChild<QAction *>(QStringLiteral("ActVensterPersonenlijst")));
    knop(vensters, "Butkalender", findChild<QAction *>(QStringLiteral("ActVensterKalender")));
    knop(vensters, "ButVerwantschap", findChild<QAction *>(QStringLiteral("ActVensterVerwantschap")));

    for (const char *naam :
         {"ButGotoVader", "ButGotoMoeder", "ButGotoGezin", "ButGotoPartner", "ButGotoKind"}) {
        auto *popup = new QMenu(this);
        // Skips the seven characters of "ButGoto" and puts the rest behind "PupGoto":
        // "ButGotoVader" gives "PupGotoVader".
        popup->setObjectName(QStringLiteral("PupGoto") + QLatin1String(naam + qstrlen("ButGoto")));
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { vulGaNaarMenu(popup); });
        auto *k = findChild<QToolButton *>(QString::fromLatin1(naam));
        // Without its button the popup still exists under its name; only the click handling is
        // left out.
        if (!k)
            continue;
        const QString knopnaam = QString::fromLatin1(naam);
        // Left and right clicks end in the same method, which is told the button's name and the
        // mouse button. The name is captured as a QString by value, so it stays valid after the
        // loop.
        connect(k, &QToolButton::clicked, this,
                [this, knopnaam] { gaNaarVerwantKnop(knopnaam, Qt::LeftButton); });
        k->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(k, &QWidget::customContextMenuRequested, this,
                [this, knopnaam] { gaNaarVerwantKnop(knopnaam, Qt::RightButton); });
        // Also hands the popup to the tool bar overflow as the right-click menu that belongs to
        // this button.
        nsWerkbalkoverloop::zetRechtsklikmenu(k, popup);
    }

    auto *balken = findChild<QWidget *>(QStringLiteral("ControlBar"));
    balken->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the control bar's own coordinates, while popup wants screen
    // coordinates, hence mapToGlobal. PupTB is looked up at the click and was made by
    // bouwPersoonCommandos before this method ran.
    connect(balken, &QWidget::customContextMenuRequested, this, [this, balken](const QPoint &plek) {
        findChild<QMenu *>(QStringLiteral("PupTB"))->popup(balken->mapToGlobal(plek));
    });
    // One menu serves the status bar, and pupReferentiePopup runs before each showing of it.
    auto *referentie = findChild<QMenu *>(QStringLiteral("pupReferentie"));
    connect(referentie, &QMenu::aboutToShow, this, &TFrmPersoon::pupReferentiePopup);
    StatusBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StatusBar, &QWidget::customContextMenuRequested, this,
            [this, referentie](const QPoint &plek) { referentie->popup(StatusBar->mapToGlobal(plek)); });
    // Only the user's choice of page counts, after the tab bar has switched: pages set by the program
    // (the remembered page at an open, the label double-clicks) leave TabCurrent alone.
    connect(PageMain->tabBar(), &QTabBar::tabBarClicked, this, &TFrmPersoon::PageMainChange,
            Qt::QueuedConnection);
    // One watcher, owned by the window, serves all four panels, so a resize of one of them calls
    // dpGezinResize. Several panels that change together cause several calls.
    auto *wacht = new ClsGrootteWacht(this, [this] { dpGezinResize(); });
    for (const char *naam :
         {"PanelPersonenPartners", "PanelPersonenKinderen", "PanelPersonenOuders", "PanelPersonenGezin"})
        findChild<QWidget *>(QString::fromLatin1(naam))->installEventFilter(wacht);
    // Sets the first state of the "Nieuw" action, as its button is visible before the menu has
    // been opened once.
    werkNieuwePersoonBij();
}
