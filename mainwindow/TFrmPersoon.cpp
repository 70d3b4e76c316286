// The main window as an object: construction, showing, activation and the exit procedure.
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/nsPaneelmaat.h"

#include "mainwindow/ClsPersoonvensterMatching.h"

#include "mainwindow/ClsBladwijzerstrook.h"
#include "mainwindow/core/nsDoneerherinnering.h"
#include "mainwindow/core/nsHoofdvensterVlaggen.h"
#include "mainwindow/core/nsOpenVenstersOnthouden.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ui/TDlgBestandherstel.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/nsIdle.h"
#include "platform/ui/Schermfuncties.h"
#include "selection/ClsThreadPersonenInGroep.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTimer>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

TFrmPersoon *FrmPersoon = nullptr;

TFrmPersoon::TFrmPersoon(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmPersoon"));
    bouwFrame();
    resize(1000, 700);

    // What stays hidden while no tree is open.
    toonPersoonweergave(false);
    nsIdle::wisHandler();
    PageMain->setCurrentIndex(0);
    PageMain->setTabVisible(2, false); // the relation tab, shown when the person has a relation
    findChild<QTabWidget *>(QStringLiteral("PageHuwelijk"))->setCurrentIndex(1);
    const bool ontwikkelaar = nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus();
    PageMain->setTabVisible(9, ontwikkelaar);
    zetGeenStamboomTitel();

    m_sluitprocedure.sluitToolvensters = [] {
        nsOpenVenstersOnthouden::onthoud();
        if (FrmVensters)
            FrmVensters->sluitVensters();
    };
    m_sluitprocedure.stopGroepsleden = &nsGroepsleden::stopAlle;
    m_matching = std::make_unique<ClsPersoonvensterMatching>(*this);
    m_sluitprocedure.breekMatchAf = [this] { m_matching->planning().breekMatchAf(); };
    // The queue holds persons of this tree only; the next tree starts its own.
    m_sluitprocedure.leegMatchWachtrij = [this] {
        if (m_stamboom)
            m_stamboom->matchWachtrij.clear();
    };
    m_sluitprocedure.verbergPersoonweergave = [this] {
        // The panels' sizes while they are still laid out: hidden, they have none to record.
        bewaarPaneelmaten();
        toonPersoonweergave(false);
        nsIdle::wisHandler();
    };

    // Stand-ins of the window messages: a removable drive taken out, the end of a drag or resize.
    m_bestandscontrole = new QTimer(this);
    m_bestandscontrole->setInterval(2000);
    connect(m_bestandscontrole, &QTimer::timeout, this, &TFrmPersoon::controleerStamboombestand);
    m_bestandscontrole->start();
    // The donate item's blinking comes with the timers of the window; here only its switch.
    auto *doneer = new QTimer(this);
    doneer->setObjectName(QStringLiteral("TimerDoneerknop"));
    m_grootteWacht = new QTimer(this);
    m_grootteWacht->setSingleShot(true);
    m_grootteWacht->setInterval(200);
    connect(m_grootteWacht, &QTimer::timeout, this, &TFrmPersoon::SplitLeftRightMoved);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { sessieEinde(); });
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState toestand) {
            if (toestand == Qt::ApplicationActive)
                DoActivate();
        });
    }
    bouwProgrammacommandos();
    bouwVenstercommandos();
    bouwUpdate();
    bouwZoekcommando();
    bladwijzerstrook = new ClsBladwijzerstrook(*this);
    bouwToetsenEnExtra();
    bouwOverzichtcommandos();
    bouwRapportcommandos();
    bouwDebugvenster();
}

TFrmPersoon::~TFrmPersoon() {
    // The person display, the window's own object, goes first: it filters the window's events.
    delete findChild<QObject *>(QStringLiteral("Persoonweergave"), Qt::FindDirectChildrenOnly);
    m_weergave = nullptr;
    // Neither clean-up may outlive the tree it works on.
    delete herstelDialoog;
    stopBestandherstel();
    // The close procedure has torn the tree down before; a window destroyed with one open still
    // leaves no pointer to it behind.
    if (m_stamboom && actieveDatabase.load() == m_stamboom.get())
        actieveDatabase.store(nullptr);
    if (FrmPersoon == this)
        FrmPersoon = nullptr;
}

void TFrmPersoon::toonPersoonweergave(bool aan) {
    findChild<QWidget *>(QStringLiteral("PnlInvisible"))->setVisible(!aan);
    findChild<QWidget *>(QStringLiteral("PnlLinks"))->setVisible(aan);
    findChild<QWidget *>(QStringLiteral("PnlAlignRechts"))->setVisible(aan);
}

void TFrmPersoon::zetGeenStamboomTitel() {
    setWindowTitle(u'[' + nsProgrammaSettings::profielnaam() + QStringLiteral("] ") +
                   vertaalAlsString(QStringLiteral("Geen stamboom open")));
}

void TFrmPersoon::installeerIdle() {
    nsIdle::zetHandler([this](bool &klaar) { DoIdle(klaar); }, this);
}

void TFrmPersoon::FormShow() {
    namespace ms = nsProgrammaSettings::MainScreen;
    const ClsVersie versie = ClsVersie::vanProgramma();
    findChild<QAction *>(QStringLiteral("MenuVersieaanduiding"))
        ->setVisible(versie.isTestversie() || nsKwendel::isRcEditie.load());
    findChild<QAction *>(QStringLiteral("MenuDoneer"))->setText(vertaalAlsString(QStringLiteral("€ Doneer!")));
    nsHoofdvenster::doneerHerinnering =
        nsDoneerherinnering::bepaal(nsProgrammaSettings::System::Dk, ClsDatum::vandaag());
    if (nsHoofdvenster::doneerHerinnering)
        findChild<QTimer *>(QStringLiteral("TimerDoneerknop"))->start();
    zetMenubalkLabels();
    // The left edge is stored under ScreenTop and the top under ScreenLeft, as everywhere.
    // A maximised window takes its normal place first, which the window manager then keeps for it.
    const Qt::WindowStates toestand = ms::ScreenMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
    if (ms::ScreenWidth > 1 && ms::ScreenHeight > 1)
        zetVensterplaats(this, QRect(ms::ScreenTop, ms::ScreenLeft, ms::ScreenWidth, ms::ScreenHeight), toestand);
    else
        setWindowState(windowState() | toestand);
    if (FrmVensters && FrmVensters->isVisible())
        FrmVensters->wijkVoorHoofdmenu();
    PageMain->setCurrentIndex(0);
    SplitLeftRightMoved();
    zetInstellingenknop();
    installeerIdle();
}

void TFrmPersoon::zetInstellingenknop() {
    // The drop-down of profiles only when there is more than one to choose from.
    auto *knop = findChild<QToolButton *>(QStringLiteral("ButInstellingen"));
    auto *balk = findChild<QToolBar *>(QStringLiteral("TBExtra"));
    const bool profielen = telIniBestanden() >= 2;
    knop->setMenu(profielen ? findChild<QMenu *>(QStringLiteral("PupIniFile")) : nullptr);
    knop->setPopupMode(profielen ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    knop->setFixedWidth(profielen ? 38 : 23);
    balk->setFixedWidth(profielen ? 68 : 54);
}

void TFrmPersoon::FormActivate() { installeerIdle(); }

void TFrmPersoon::FormDeactivate() { nsIdle::wisHandler(); }

void TFrmPersoon::FormResize() {
    if (m_grootteWacht)
        m_grootteWacht->start();
    // The window list keeps out of the way of the window's new size.
    if (FrmVensters && FrmVensters->isVisible())
        FrmVensters->wijkVoorHoofdmenu();
}

void TFrmPersoon::FormClose(eSluitActie &actie) {
    if (nsKwendel::programmaStartOp)
        return;
    bewaarVeld(focusWidget());
    const bool gewijzigd = m_stamboom && m_stamboom->isOpen && m_stamboom->isGewijzigd();
    if (!gewijzigd &&
        vraagMetVastAntwoord(1, nsAntwoord::Ja, QStringLiteral("Kwendel afsluiten?")) == nsAntwoord::Nee) {
        actie = eSluitActie::Geen;
        return;
    }
    if (m_stamboom && m_stamboom->isOpen) {
        if (vraagOpslaanBijSluiten(true) == 0) {
            actie = eSluitActie::Geen;
            return;
        }
        sluitStamboom(false);
    }
    bewaarVensterindeling();
    programmaSluit = true;
    if (ClsKwendelHelp::bestaat())
        ClsKwendelHelp::sluitHelp();
    // The program ends with its main window, also while tool windows (the window list among
    // them) are still open: they are closed and the event loop ends.
    QApplication::quit();
}

void TFrmPersoon::bewaarVensterindeling() {
    namespace ms = nsProgrammaSettings::MainScreen;
    const bool gemaximaliseerd = isMaximized();
    ms::ScreenMaximized = gemaximaliseerd;
    if (!gemaximaliseerd) {
        // Crossed on purpose: the settings file has always kept them so.
        const QRect plaats = vensterplaats(this);
        ms::ScreenTop = plaats.left();
        ms::ScreenLeft = plaats.top();
        ms::ScreenHeight = plaats.height();
        ms::ScreenWidth = plaats.width();
    }
    bewaarPaneelmaten();
    const struct {
        const char *naam;
        qint32 *links, *boven;
        bool *zichtbaar;
    } balken[] = {
        {"TBBestand", &ms::ToolBarFileLeft, &ms::ToolBarFileTop, &ms::ToolBarFileVisible},
        {"TBGoto", &ms::ToolBarGoToLeft, &ms::ToolBarGoToTop, &ms::ToolBarGotoVisible},
        {"TBFamilie", &ms::ToolBarFamilyLeft, &ms::ToolBarFamilyTop, &ms::ToolBarFamilyVisible},
        {"TBOverzicht", &ms::ToolBarReportLeft, &ms::ToolBarReportTop, &ms::ToolBarReportVisible},
        {"TBZoek", &ms::ToolBarSearchLeft, &ms::ToolBarSearchTop, &ms::ToolBarSearchVisible},
        {"TBExtra", nullptr, nullptr, &ms::ToolBarExtraVisible},
        {"TBPersoon", nullptr, nullptr, &ms::ToolBarPersonVisible},
        {"TBVenster", nullptr, nullptr, &ms::ToolBarScreenVisible},
        {"TBHelp", nullptr, nullptr, &ms::ToolBarHelpVisible},
    };
    for (const auto &b : balken) {
        const auto *balk = findChild<QToolBar *>(QString::fromLatin1(b.naam));
        if (b.links) {
            *b.links = balk->x();
            *b.boven = balk->y();
        }
        *b.zichtbaar = !balk->isHidden();
    }
    nsProgrammaSettings::bewaarAlles();
}

void TFrmPersoon::bewaarPaneelmaten() {
    namespace ms = nsProgrammaSettings::MainScreen;
    // A hidden panel keeps its stored size.
    const auto *links = findChild<QWidget *>(QStringLiteral("PnlLinks"));
    nsPaneelmaat::leesBreedte(links, ms::PanelLeftWidth);
    nsPaneelmaat::leesHoogte(links, ms::PanelLeftHeight);
    nsPaneelmaat::leesBreedte(findChild<QWidget *>(QStringLiteral("PnlMidden")), ms::PanelCenterWidth);
    if (m_weergave)
        m_weergave->werkIndelingBij();
}

bool TFrmPersoon::heeftBesturing(const QObject *besturing) const {
    for (const QObject *o = besturing; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

void TFrmPersoon::wisInvoervelden() {
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!nsVeldsoort::isTekstveld(w))
            continue;
        // Text fields of both kinds have a settable "plainText" or "text" property.
        if (w->metaObject()->indexOfProperty("plainText") >= 0)
            w->setProperty("plainText", QString());
        else
            w->setProperty("text", QString());
    }
}
