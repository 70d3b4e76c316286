// The main window's program commands: the language menu, the privacy filter, help and support, the
// donate item, the version label and the count of running instances.
#include "mainwindow/TFrmPersoon.h"

#include "reports/ui/nsRapportmenus.h"

#include "mainwindow/core/nsHoofdvensterVlaggen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsQtTeksten.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// A menu of the menu bar by object name; made at the end of the bar when the frame has none.
QMenu *menuVan(QWidget *venster, const char *naam, const QString &titel) {
    // A menu that is found keeps its own title; titel is used only for a new one.
    if (auto *menu = venster->findChild<QMenu *>(QString::fromLatin1(naam)))
        return menu;
    auto *balk = venster->findChild<QMenuBar *>(QStringLiteral("Hoofdmenu"));
    QMenu *menu = balk->addMenu(titel);
    // The object name makes the new menu findable, so a second call returns it instead of adding
    // another, and other builders can add their items to it.
    menu->setObjectName(QString::fromLatin1(naam));
    return menu;
}
} // namespace

// The frame must already hold the menu bar, the language menu, the donate action and its timer,
// because these are used without a test. MenuHelp, MenuExtra and MenuOverzicht are made when
// absent.
void TFrmPersoon::bouwProgrammacommandos() {
    auto *balk = findChild<QMenuBar *>(QStringLiteral("Hoofdmenu"));
    QMenu *taal = findChild<QMenu *>(QStringLiteral("MenuTaal"));
    QAction *scheiding = new QAction(this);
    scheiding->setSeparator(true);
    scheiding->setObjectName(QStringLiteral("MenuScheidingTaal"));
    // Starts hidden together with its purpose: MenuTaalClick shows the separator only when there
    // is at least one language to choose.
    scheiding->setVisible(false);
    balk->insertAction(taal->menuAction(), scheiding);

    QMenu *extra = menuVan(this, "MenuExtra", QStringLiteral("E&xtra"));
    extra->addAction(actie("MitPrivacyFilter", QStringLiteral("Algemeen privacyfilter uitzetten"),
                           &TFrmPersoon::MitPrivacyFilterClick));
    extra->addAction(actie("MitPrivacyFilterMH", QStringLiteral("Online privacyfilter uitzetten"),
                           &TFrmPersoon::MitPrivacyFilterMHClick));
    extra->addAction(findChild<QAction *>(QStringLiteral("mitAutoComplete")));
    QMenu *rapporten = menuVan(this, "MenuOverzicht", QStringLiteral("&Overzichten"));
    // The five standard overviews; their captions follow the report settings at the start.
    const struct {
        const char *naam;
        qint32 tag; // 1: the graphic report of the pair
        // The text and graphic report of a pair share one handler, which tells them apart by the
        // tag of the action that sent the signal.
        void (TFrmPersoon::*handler)();
    } overzichten[] = {{"Voorgeslacht1", 0, &TFrmPersoon::Kwartierstaat1Click},
                       {"Persoonskaart1", 0, &TFrmPersoon::MenuOverzichtenTekstPersoonskaartClick},
                       {"Nageslacht1", 0, &TFrmPersoon::MenuOverzichtenTekstGenealogieClick},
                       {"Voorgeslacht2", 1, &TFrmPersoon::Kwartierstaat1Click},
                       {"Nageslachtgrafisch1", 1, &TFrmPersoon::MenuOverzichtenTekstGenealogieClick}};
    for (const auto &o : overzichten) {
        // The action may already be in the frame. A new one is made with a null handler, because
        // the connect below serves found and new actions alike.
        QAction *a = findChild<QAction *>(QString::fromLatin1(o.naam));
        if (!a)
            rapporten->addAction(a = actie(o.naam, QString(), nullptr));
        connect(a, &QAction::triggered, this, o.handler);
        nsRapportmenus::zetTag(a, o.tag);
    }

    QMenu *help = menuVan(this, "MenuHelp", QStringLiteral("&Help"));
    QAction *inhoud = actie("ActHelp", QStringLiteral("Documentatie..."), &TFrmPersoon::MenuHelpDocumentatieClick);
    // F1 itself reaches the help through every window's own key handling.
    help->addAction(inhoud);
    // The tool bar is optional. Its button takes the menu's action as default action, so both
    // share caption, state and handler.
    if (auto *helpbalk = findChild<QToolBar *>(QStringLiteral("TBHelp"))) {
        auto *knop = new QToolButton(helpbalk);
        knop->setObjectName(QStringLiteral("ButHelp"));
        knop->setDefaultAction(inhoud);
        helpbalk->addWidget(knop);
    }
    help->addAction(
        actie("MenuHelpOnlineSupport", QStringLiteral("Online Support..."), &TFrmPersoon::MenuHelpOnlineSupportClick));

    QAction *doneer = findChild<QAction *>(QStringLiteral("MenuDoneer"));
    connect(doneer, &QAction::triggered, this, &TFrmPersoon::MitDoneerAanKwendelClick);
    auto *doneertimer = findChild<QTimer *>(QStringLiteral("TimerDoneerknop"));
    // One shot after 60000 ms, which is one minute. The timer is only set up here, not started;
    // its end takes the emphasis off the donate item.
    doneertimer->setInterval(60000);
    doneertimer->setSingleShot(true);
    connect(doneertimer, &QTimer::timeout, this, &TFrmPersoon::TimerDoneerknopTimer);

    auto *sessies = new QTimer(this);
    sessies->setObjectName(QStringLiteral("TimerControleerAantalKwendelsessies"));
    // Every 5 seconds the title addition is worked out again, so titles follow other instances
    // being started or closed.
    sessies->setInterval(5000);
    connect(sessies, &QTimer::timeout, this, &TFrmPersoon::TimerControleerAantalKwendelsessiesTimer);
    sessies->start();
}

// Builds the language menu anew from the .ktr files in the language folder, so files added or
// removed since the last call are followed.
void TFrmPersoon::MenuTaalClick() {
    QMenu *taal = findChild<QMenu *>(QStringLiteral("MenuTaal"));
    // actions() returns a list of its own, so deleting items does not disturb the loop. A deleted
    // QAction takes itself out of the menu.
    for (QAction *item : taal->actions())
        delete item;
    const QFileInfoList bestanden = QDir(nsKwendelFolder::taalmap())
                                        .entryInfoList({QStringLiteral("*.ktr")},
                                                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &bestand : bestanden) {
        // Only the last suffix is dropped, so "a.b.ktr" becomes "a.b". This text is also the
        // language name that is stored and turned back into a file name later.
        auto *item = new QAction(bestand.completeBaseName(), taal);
        item->setCheckable(true);
        item->setChecked(item->text() == nsProgrammaSettings::Main::Language);
        connect(item, &QAction::triggered, this, [this, item] { MenuTaalNederlandsClick(item); });
        // Finds the first item that sorts after the new one, ignoring case. With "Deutsch" and
        // "Nederlands" present, "english" goes before "Nederlands". If none sorts later, voor
        // stays null and insertAction appends.
        QAction *voor = nullptr;
        for (QAction *bestaand : taal->actions())
            if (bestaand->text().toLower() > item->text().toLower()) {
                voor = bestaand;
                break;
            }
        taal->insertAction(voor, item);
    }
    // Without language files both the menu and its separator disappear from the menu bar.
    const bool zichtbaar = !taal->actions().isEmpty();
    taal->menuAction()->setVisible(zichtbaar);
    findChild<QAction *>(QStringLiteral("MenuScheidingTaal"))->setVisible(zichtbaar);
}

void TFrmPersoon::MenuTaalNederlandsClick(QAction *item) {
    // Clears the ticks of all languages, as the items are not in an exclusive group. Qt also
    // toggles a checkable action on a click, so choosing the active language again would leave it
    // unticked without the setChecked(true) further down.
    for (QAction *a : findChild<QMenu *>(QStringLiteral("MenuTaal"))->actions())
        a->setChecked(false);
    const QString taal = item->text();
    // The file names are made by plain joining, so both folder functions have to return a path
    // ending in a separator. The language "Deutsch" gives "Deutsch.ktr" and, under "lib User/",
    // "Deutsch.utr".
    if (FrmVensters)
        FrmVensters->wisselTaal(nsKwendelFolder::taalmap() + taal + ".ktr",
                                nsKwendelFolder::invoegtoepassingenmap() + "lib User/" + taal + ".utr");
    item->setChecked(true);
    nsProgrammaSettings::Main::Language = taal;
    volgTaal(taal);
}

// Brings data and windows in line with a language that has already been switched. Without an open
// tree only the Qt texts and the kinship window are dealt with.
void TFrmPersoon::volgTaal(const QString &taal) {
    if (m_stamboom && m_stamboom->isOpen) {
        // The fact list is ordered by the texts of the language.
        m_stamboom->feitenlijst.maakLeeg(true);
        // Has to follow the emptying above and precede the move below, so that the person is
        // rebuilt with the fact list in its new order.
        m_stamboom->vulFeitenlijst();
        // Goes to the same person again to rebuild the window. The id is passed by value, so it
        // outlives the model that gaNaarPersoon deletes.
        if (huidigPersoonModel)
            gaNaarPersoon(huidigPersoonModel->persoonId, 1, false);
    }
    nsQtTeksten::laad(taal);
    // The kinship window lays itself out again by its own splitter handler when it is told to refresh.
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Verwantschap));
}

void TFrmPersoon::toonPrivacyfilterStatus() {
    // The caption names what a click will do, not the present state. With the filter on, aan is
    // true and the item gets the text in uit, "... uitzetten", with image 94; with it off it gets
    // "... aanzetten" with image 95.
    const auto zet = [this](const char *naam, bool aan, const char *uit, const char *aanzetten) {
        QAction *item = findChild<QAction *>(QString::fromLatin1(naam));
        item->setText(vertaalAlsString(QString::fromUtf8(aan ? uit : aanzetten)));
        item->setProperty("ImageIndex", aan ? 94 : 95);
    };
    zet("MitPrivacyFilter", nsInstellingen::PreferencesPrivacy::Active, "Algemeen privacyfilter uitzetten",
        "Algemeen privacyfilter aanzetten");
    zet("MitPrivacyFilterMH", nsInstellingen::PreferencesOnlineServices::PrivacyFilter,
        "Online privacyfilter uitzetten", "Online privacyfilter aanzetten");
}

// The setting is flipped and saved first, because the steps after it, marking the groups and
// reloading the person, are to work with the new value.
void TFrmPersoon::MitPrivacyFilterClick() {
    nsInstellingen::PreferencesPrivacy::Active = !nsInstellingen::PreferencesPrivacy::Active;
    nsInstellingen::bewaar(nsInstellingen::profielbestand());
    if (m_stamboom && m_stamboom->isOpen)
        m_stamboom->markeerPrivacyfilterGroepen();
    ververs(false, 1, true);
    // Comes after the flip, so the caption offers the opposite of what was just done.
    toonPrivacyfilterStatus();
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
}

// Differs from the general filter in that no groups are marked and the menu state of the view is
// not worked out again.
void TFrmPersoon::MitPrivacyFilterMHClick() {
    nsInstellingen::PreferencesOnlineServices::PrivacyFilter = !nsInstellingen::PreferencesOnlineServices::PrivacyFilter;
    nsInstellingen::bewaar(nsInstellingen::profielbestand());
    // Keeps the focused field, sets the media action and reloads and rebuilds the current person.
    ververs(false, 1, true);
    toonPrivacyfilterStatus();
}

void TFrmPersoon::MenuHelpDocumentatieClick() {
    QWidget *actief = QApplication::activeWindow();
    // The subject goes from narrow to wide: the focused widget of the active window, else that
    // window, else the main window when no window of the program is active.
    QWidget *onderwerp = actief ? (actief->focusWidget() ? actief->focusWidget() : actief) : this;
    ClsKwendelHelp::help().toonHelpVoor(onderwerp);
}

void TFrmPersoon::MenuHelpOnlineSupportClick() {
    openMetStandaardprogramma(nsWebadressen::forum);
}

void TFrmPersoon::MitDoneerAanKwendelClick() {
    // Holding Shift during the click opens the test address in place of the normal one.
    openMetStandaardprogramma(nsToetsstatus::isShift() ? nsWebadressen::donatieTest : nsWebadressen::donatie);
}

void TFrmPersoon::TimerDoneerknopTimer() {
    findChild<QTimer *>(QStringLiteral("TimerDoneerknop"))->stop();
    // Clearing the flag keeps a later zetMenubalkLabels from making the item bold again.
    nsHoofdvenster::doneerHerinnering = false;
    QAction *doneer = findChild<QAction *>(QStringLiteral("MenuDoneer"));
    // font() gives a copy, so the change only shows after setFont.
    QFont letter = doneer->font();
    letter.setBold(false);
    doneer->setFont(letter);
}

QString TFrmPersoon::titelToevoeging() const {
    // Empty unless a tree is open and at least two program windows are counted, as the addition
    // serves to tell them apart. A tree "Demo" in folder "/d" gives " - Demo (/d)".
    if (!m_stamboom || !m_stamboom->isOpen || nsKwendel::telProgrammavensters() < 2)
        return {};
    return QStringLiteral(" - ") + m_stamboom->stamboomnaam + QStringLiteral(" (") + m_stamboom->stamboommap + u')';
}

void TFrmPersoon::TimerControleerAantalKwendelsessiesTimer() {
    // The shared text is overwritten on every tick, also with an empty one, so the addition goes
    // away again when only one window is left.
    nsKwendel::titelToevoeging = titelToevoeging();
    if (FrmVensters)
        FrmVensters->zetTitels();
}

void TFrmPersoon::zetMenubalkLabels() {
    // The donate item stands out while the weekly reminder runs.
    QAction *doneer = findChild<QAction *>(QStringLiteral("MenuDoneer"));
    QFont letter = doneer->font();
    // Sets the weight both ways, so a call after the reminder has ended returns the item to
    // normal.
    letter.setBold(nsHoofdvenster::doneerHerinnering);
    doneer->setFont(letter);
    // The version label of a test build or a release candidate.
    QAction *versie = findChild<QAction *>(QStringLiteral("MenuVersieaanduiding"));
    const bool rc = nsKwendel::isRcEditie.load();
    // The text goes by the beta flag alone, while the colour further down goes by the
    // release-candidate flag and the simulation setting.
    versie->setText(vertaalAlsString(nsKwendel::isBetaEditie.load() ? QStringLiteral("Testversie")
                                                                   : QStringLiteral("RC-versie")));
    QFont vet = versie->font();
    vet.setBold(true);
    versie->setFont(vet);
    // Either condition is enough for red. A beta that is no release candidate and runs without the
    // simulation gets green.
    const bool rood = rc || nsInstellingen::PreferencesTest::SimulatieProduction;
    versie->setProperty("Tekstkleur", rood ? QColor(Qt::red) : QColor(Qt::green));
}
