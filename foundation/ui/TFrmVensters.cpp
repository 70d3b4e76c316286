// The window registry and the window list "Vensters".
#include "foundation/ui/TFrmVensters.h"

#include "foundation/nsKwendel.h"
#include "foundation/ui/nsStyle.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

// Tracks the shown windows in m_register and draws them in two places: the grid of this list and
// the window menu of the main window. meldVensterAan and meldVensterAf change the register and
// then call tekenRaster and bouwVenstermenu, so that grid rows, menu items and register positions
// share one numbering. Position 0 is treated as the main window, which therefore has to register
// first. The row commands turn the grid's current row back into a window. The language walks let
// events run between windows and so go over a copy of the register. The list's own place and
// visibility are kept in the Screens settings.
std::atomic<bool> programmaSluit{false};
TFrmVensters *FrmVensters = nullptr;

namespace Screens = nsProgrammaSettings::Screens;

namespace {

// The picture of a window kind in the list and the window menu.
QIcon icoon(eVenstersoort soort) {
    QStyle *stijl = QApplication::style();
    switch (soort) {
    case eVenstersoort::Hoofdvenster:
        return stijl->standardIcon(QStyle::SP_ComputerIcon);
    case eVenstersoort::Log:
    case eVenstersoort::Aantekening:
        return stijl->standardIcon(QStyle::SP_FileDialogContentsView);
    case eVenstersoort::ViewerFoto:
    case eVenstersoort::Materiaal:
        return stijl->standardIcon(QStyle::SP_DirIcon);
    default:
        return stijl->standardIcon(QStyle::SP_FileDialogDetailedView);
    }
}

QString ingekort(const QString &titel) {
    return titel.left(255);
}

// Lets pending events run between two windows of a long walk.
void laatBerichtenToe() {
    // Clicks and keys stay queued, so the user cannot act on a half-translated window, but timers
    // and posted events do run. The register may therefore change during this call, and a caller
    // must not be iterating over m_register itself.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TFrmVensters::TFrmVensters(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("FrmVensters");
    bouwOp();
    setGeometry(0, 0, 200, 200);
    setAltijdBovenaan(true);
    m_punaise->setChecked(true);
    // Only the first instance becomes the global list, and the destructor clears the pointer only
    // for that instance, so a second one can come and go without disturbing it.
    if (!FrmVensters)
        FrmVensters = this;
}

TFrmVensters::~TFrmVensters() {
    m_register.clear();
    if (FrmVensters == this)
        FrmVensters = nullptr;
}

void TFrmVensters::bouwOp() {
    setWindowTitle("Vensters");
    setProperty("HelpContext", 80000000);
    auto *hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    auto *paneel = new QWidget(this);
    paneel->setObjectName("Panel1");
    paneel->setFixedHeight(25);
    auto *paneelLayout = new QHBoxLayout(paneel);
    paneelLayout->setContentsMargins(2, 0, 2, 0);
    m_punaise = new QToolButton(paneel);
    m_punaise->setObjectName("ButPuspin");
    m_punaise->setCheckable(true);
    m_punaise->setAutoRaise(true);
    m_punaise->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    paneelLayout->addWidget(m_punaise);
    paneelLayout->addStretch();
    hoofd->addWidget(paneel);

    m_raster = new QTableWidget(1, 1, this);
    m_raster->setObjectName("GrdVenster");
    m_raster->horizontalHeader()->hide();
    m_raster->verticalHeader()->hide();
    m_raster->horizontalHeader()->setStretchLastSection(true);
    m_raster->verticalHeader()->setDefaultSectionSize(20);
    m_raster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_raster->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_raster->setSelectionMode(QAbstractItemView::SingleSelection);
    m_raster->setShowGrid(false);
    m_raster->setContextMenuPolicy(Qt::CustomContextMenu);
    hoofd->addWidget(m_raster);

    m_popup = new QMenu(this);
    m_popup->setObjectName("PopupMenu1");
    auto maakActie = [this](const char *naam, const char *tekst, void (TFrmVensters::*doe)()) {
        QAction *actie = m_popup->addAction(tekst);
        actie->setObjectName(naam);
        connect(actie, &QAction::triggered, this, doe);
        return actie;
    };
    // Hidden in the popup because a click on the row already does the same; the action still
    // exists under its object name.
    maakActie("Vensteropvoorgrond1", "Venster op voorgrond", &TFrmVensters::brengNaarVoren)
        ->setVisible(false);
    maakActie("Venstermaximaliseren1", "Venster maximaliseren", &TFrmVensters::maximaliseer);
    maakActie("Vensterminimaliseren1", "Venster minimaliseren", &TFrmVensters::minimaliseer);
    maakActie("Venstersluiten1", "Venster sluiten", &TFrmVensters::sluitGekozen);

    // Uses clicked and not toggled: clicked does not fire for setChecked, so the constructor can
    // press the pin without writing Screens::Pin.
    connect(m_punaise, &QToolButton::clicked, this, [this] {
        setAltijdBovenaan(m_punaise->isChecked());
        Screens::Pin = m_punaise->isChecked();
    });
    connect(m_raster, &QTableWidget::cellClicked, this, [this] { brengNaarVoren(); });
    connect(m_raster, &QTableWidget::cellDoubleClicked, this, [this] { brengNaarVoren(); });
    connect(m_raster, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &punt) {
        // The row under the pointer is selected first because the popup's commands act on the
        // current row. Below the last row rowAt gives -1, and the blank row of an empty register
        // fails the aantal() test; the menu then opens with the selection unchanged.
        const int rij = m_raster->rowAt(punt.y());
        if (rij >= 0 && rij < aantal())
            m_raster->selectRow(rij);
        // The point arrives in viewport coordinates, so it is mapped from the viewport and not
        // from the table.
        m_popup->popup(m_raster->viewport()->mapToGlobal(punt));
    });
    tekenRaster();
}

void TFrmVensters::meldVensterAan(QWidget *form, eVenstersoort soort) {
    if (!form || positieVan(form) >= 0)
        return;
    // winId() forces a native window into being if the form had none yet.
    m_register.append({form, form->winId(), soort});
    connect(form, &QWidget::windowTitleChanged, this, &TFrmVensters::tekenRaster, Qt::UniqueConnection);
    // Qt cannot apply UniqueConnection to a lambda, so the guard above against a second
    // registration, together with the disconnect in meldVensterAf, is what keeps this connection
    // single.
    connect(form, &QObject::destroyed, this, [this](QObject *weg) { vergeetVerdwenen(weg); });
    tekenRaster();
    if (Screens::Visible)
        toonVensterlijst();
    bouwVenstermenu();
}

void TFrmVensters::meldVensterAf(QWidget *form) {
    // During shutdown windows hide one after another; leaving the register as it is keeps
    // hoofdvenster() and the positions steady meanwhile.
    if (programmaSluit.load())
        return;
    const int positie = positieVan(form);
    if (positie >= 0) {
        m_register.removeAt(positie);
        // Drops the title and destroyed connections together. Without this, a window that is
        // hidden and shown again would collect one more destroyed connection each time.
        disconnect(form, nullptr, this, nullptr);
    }
    tekenRaster();
    bouwVenstermenu();
}

void TFrmVensters::selecteerVenster(QWidget *form) {
    const int positie = positieVan(form);
    if (positie >= 0)
        m_raster->selectRow(positie);
}

void TFrmVensters::toonVensterlijst() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    Screens::Visible = true;
}

void TFrmVensters::zetVenstermenu(QMenuBar *hoofdmenu, QMenu *venster) {
    m_hoofdmenu = hoofdmenu;
    m_venstermenu = venster;
    bouwVenstermenu();
}

void TFrmVensters::bouwVenstermenu() {
    if (!m_venstermenu)
        return;
    // Updates of the menu bar are held back during the rebuild so that the emptied menu does not
    // flicker; each early return must stay above this line, or the bar would stay frozen.
    if (m_hoofdmenu)
        m_hoofdmenu->setUpdatesEnabled(false);
    m_venstermenu->clear();
    for (int i = 0; i < aantal(); ++i) {
        QAction *item = m_venstermenu->addAction(icoon(m_register[i].soort), titelVan(i));
        item->setData(i);
        // The item remembers a position, not a window. That works because the menu is rebuilt
        // whenever the register gains or loses an entry; the bound is checked again in case the
        // item fires after the register shrank.
        connect(item, &QAction::triggered, this, [this, i] {
            if (i < aantal())
                naarVoren(m_register[i].form);
        });
    }
    // With one entry there is nothing but the main window to spare, so the command and its Alt+Q
    // shortcut exist from two windows on.
    if (aantal() >= 2) {
        m_venstermenu->addSeparator();
        QAction *alle = m_venstermenu->addAction(nsVensterVertaling::vertaal("Sluit alle vensters"));
        alle->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Q));
        connect(alle, &QAction::triggered, this, &TFrmVensters::sluitAlleVensters);
    }
    if (m_hoofdmenu)
        m_hoofdmenu->setUpdatesEnabled(true);
}

void TFrmVensters::vernieuwVensters() {
    for (const ClsVensterItem &item : m_register)
        if (item.form)
            item.form->update();
    tekenRaster();
    bouwVenstermenu();
}

void TFrmVensters::sluitVensters() {
    // Closing a window may make it unregister itself, which would shift m_register under the loop.
    // In the copy a window deleted meanwhile shows up as a null QPointer and is skipped.
    const QList<ClsVensterItem> kopie = m_register;
    for (const ClsVensterItem &item : kopie)
        if (item.form && item.soort != eVenstersoort::Hoofdvenster &&
            item.soort != eVenstersoort::StamboomZoeker)
            item.form->close();
}

void TFrmVensters::vernieuwOnderhoudsvensters(eVenstersoort soort) {
    if (soort != eVenstersoort::Onderhoud)
        return;
    const QList<ClsVensterItem> kopie = m_register;
    for (const ClsVensterItem &item : kopie)
        if (item.soort == eVenstersoort::Onderhoud)
            if (auto *venster = qobject_cast<ClsVensterbasis *>(item.form))
                venster->kiesTekstbestand(0);
}

void TFrmVensters::vernieuwPersoonsvensters() {
    for (const ClsVensterItem &item : m_register)
        if (item.form &&
            (item.soort == eVenstersoort::Personenlijst || item.soort == eVenstersoort::Verwantschap ||
             item.soort == eVenstersoort::Zoekresultaat))
            item.form->repaint();
}

void TFrmVensters::zetTitels() {
    for (const ClsVensterItem &item : m_register) {
        if (!item.form)
            continue;
        QString basis;
        switch (item.soort) {
        case eVenstersoort::Personenlijst:
            basis = "Personenlijst";
            break;
        case eVenstersoort::Kalender:
            basis = "Kalender";
            break;
        case eVenstersoort::Controle:
            basis = "Controle";
            break;
        case eVenstersoort::Aantekening:
            basis = "Aantekeningen";
            break;
        case eVenstersoort::StamboomZoeker:
            basis = "Stamboomzoeker";
            break;
        case eVenstersoort::Verwantschap:
            basis = "Verwantschap";
            break;
        case eVenstersoort::Groep:
            basis = "Groepen";
            break;
        case eVenstersoort::Rapporten:
            basis = "Overzicht rapporten";
            break;
        case eVenstersoort::Materiaal:
            basis = "Materiaal";
            break;
        case eVenstersoort::Onderhoud:
        case eVenstersoort::Zoekresultaat:
            // These kinds carry a title of their own, which has to be asked from the window. If it
            // is empty, or the form is not a ClsVensterbasis, the continue below moves on to the
            // next window and the present title stays.
            if (auto *venster = qobject_cast<ClsVensterbasis *>(item.form))
                basis = venster->eigenTitel();
            if (basis.isEmpty())
                continue;
            break;
        default:
            continue;
        }
        // A title that really changes emits windowTitleChanged, which redraws the grid at once;
        // the register itself is not touched, so walking it directly is fine here.
        item.form->setWindowTitle(nsVensterVertaling::vertaal(basis) + nsKwendel::titelToevoeging);
    }
}

void TFrmVensters::pasAlleVenstersAan() {
    for (const ClsVensterItem &item : m_register) {
        if (!item.form)
            continue;
        nsStyle::pasLettergrootteToe(item.form);
        auto *venster = qobject_cast<ClsVensterbasis *>(item.form);
        const eVenstersoort s = item.soort;
        if (venster && (s == eVenstersoort::Hoofdvenster || s == eVenstersoort::Personenlijst ||
                        s == eVenstersoort::Groep || s == eVenstersoort::Materiaal)) {
            // The qualified name runs the ClsVensterbasis version even where the window's class
            // overrides it; the plain call after it then reaches such an override, so the general
            // treatment comes before the window's own.
            venster->ClsVensterbasis::zetAlleenLezen(venster);
            venster->zetAlleenLezen(venster);
        }
    }
}

void TFrmVensters::wisselTaal(const QString &programmabestand, const QString &gebruikersbestand) {
    // Both loops walk this same copy, so a window whose updates are switched off in the first is
    // switched on again in the second, even if it left the register in between.
    const QList<ClsVensterItem> vensters = m_register;
    for (const ClsVensterItem &item : vensters) {
        if (!item.form)
            continue;
        item.form->setUpdatesEnabled(false);
        // Turning back to Dutch has to come before laadTaal, while the table that produced the
        // present texts is still loaded.
        nsVensterVertaling::vertaalVensterTerug(item.form);
        laatBerichtenToe();
    }
    // Remembered once, so that the list is translated forward in full only if it was also turned
    // back here. A hidden list just gets its title.
    const bool lijstZichtbaar = isVisible();
    if (lijstZichtbaar)
        nsVensterVertaling::vertaalVensterTerug(this);
    if (vertaalAliassen)
        vertaalAliassen(true);
    // A failed load is held until the end. Leaving here at once would keep the windows with
    // updates disabled and the aliases in Dutch.
    std::exception_ptr fout;
    try {
        nsVensterVertaling::laadTaal(programmabestand, gebruikersbestand);
    } catch (...) {
        fout = std::current_exception();
    }
    if (lijstZichtbaar)
        nsVensterVertaling::vertaalComponent(this);
    else
        setWindowTitle(nsVensterVertaling::vertaal("Vensters"));
    for (const ClsVensterItem &item : vensters) {
        if (!item.form)
            continue;
        nsVensterVertaling::vertaalComponent(item.form);
        item.form->update();
        item.form->setUpdatesEnabled(true);
        laatBerichtenToe();
    }
    // The label of the first row and the text of the close-all command are translated while they
    // are built, so menu and grid are made anew under the new table.
    bouwVenstermenu();
    tekenRaster();
    if (vertaalAliassen)
        vertaalAliassen(false);
    if (fout)
        std::rethrow_exception(fout);
}

void TFrmVensters::vertaalVenstersTerug() {
    const QList<ClsVensterItem> vensters = m_register;
    for (const ClsVensterItem &item : vensters) {
        if (!item.form)
            continue;
        item.form->setUpdatesEnabled(false);
        nsVensterVertaling::vertaalVensterTerug(item.form);
        laatBerichtenToe();
    }
    // Painting resumes in a second pass, after the last window has been turned back, so the
    // windows change over together.
    for (const ClsVensterItem &item : vensters)
        if (item.form)
            item.form->setUpdatesEnabled(true);
}

void TFrmVensters::naarNederlands() {
    vertaalVenstersTerug();
    if (isVisible())
        nsVensterVertaling::vertaalVensterTerug(this);
    if (vertaalAliassen)
        vertaalAliassen(true);
    // Loaded only after the windows, the list and the aliases have been turned back under the old
    // table; the title, menu and grid below are then built from the Dutch one.
    nsVensterVertaling::laadNederlands();
    setWindowTitle(nsVensterVertaling::vertaal("Vensters"));
    bouwVenstermenu();
    tekenRaster();
}

bool TFrmVensters::wordtVerborgen(eVenstersoort soort) {
    const qint32 k = qint32(soort);
    // Each bit of the mask stands for one kind. For kind 5 the shift gives 18209, which is odd, so
    // it is hidden; for kind 3 it gives 72838, which is even, so it is closed. The range test
    // comes first because shifting by a negative or too large count is undefined. A new kind needs
    // its bit here if it is to be hidden.
    return k >= 0 && k <= 19 && ((0x8E434 >> k) & 1);
}

void TFrmVensters::verbergOfSluit(QWidget *form, eVenstersoort soort) {
    if (!form || soort == eVenstersoort::Hoofdvenster)
        return;
    if (wordtVerborgen(soort))
        form->hide();
    else
        form->close();
}

QWidget *TFrmVensters::hoofdvenster() {
    // Relies on the main window having registered first. The answer can also be null when that
    // window has been deleted, so callers have to test it.
    if (!FrmVensters || FrmVensters->m_register.isEmpty())
        return nullptr;
    return FrmVensters->m_register.first().form;
}

void TFrmVensters::brengNaarVoren() {
    naarVoren(gekozenVenster());
}

void TFrmVensters::maximaliseer() {
    if (QWidget *form = gekozenVenster())
        form->showMaximized();
}

void TFrmVensters::minimaliseer() {
    if (QWidget *form = gekozenVenster())
        form->showMinimized();
}

void TFrmVensters::sluitGekozen() {
    const int rij = m_raster->currentRow();
    if (rij >= 0 && rij < aantal())
        verbergOfSluit(m_register[rij].form, m_register[rij].soort);
}

void TFrmVensters::sluitAlleVensters() {
    if (m_hoofdmenu)
        m_hoofdmenu->setUpdatesEnabled(false);
    // Runs backwards because a closing window can remove its own entry: the positions still to
    // come stay valid that way. The bound is tested again for the case that one close takes
    // several entries away. Position 0, the main window, is never reached.
    for (int i = aantal() - 1; i >= 1; --i)
        if (i < aantal())
            verbergOfSluit(m_register[i].form, m_register[i].soort);
    if (m_hoofdmenu)
        m_hoofdmenu->setUpdatesEnabled(true);
}

void TFrmVensters::FormShow() {
    zetVensterplaats(this, QRect(Screens::ScreenLeft, Screens::ScreenTop, Screens::ScreenWidth, Screens::ScreenHeight));
    zetMinimaleGrootte(this);
    // Comes after the saved place and minimum size are applied, since it judges the frame as it
    // then stands.
    wijkVoorHoofdmenu();
    Screens::Pin = m_punaise->isChecked();
}

void TFrmVensters::FormHide() {
    bewaarPlaats();
}

void TFrmVensters::FormDeactivate() {
    if (isVisible())
        bewaarPlaats();
}

void TFrmVensters::FormClose(eSluitActie &) {
    bewaarPlaats();
    // At shutdown the flag keeps its value, so a list that was open when the program ended is
    // still remembered as open.
    if (!programmaSluit.load())
        Screens::Visible = false;
}

void TFrmVensters::wijkVoorHoofdmenu() {
    const QWidget *hoofd = hoofdvenster();
    if (!hoofd || hoofd == this || !hoofd->isVisible())
        return;
    // Becomes the lowest edge of the visible menu and tool bars in screen coordinates. Without
    // visible bars it stays at the top of the client area, so the strip tested below is just the
    // title bar.
    int onder = hoofd->geometry().top();
    for (const QWidget *balk : hoofd->findChildren<QWidget *>())
        if ((qobject_cast<const QMenuBar *>(balk) || qobject_cast<const QToolBar *>(balk)) && balk->isVisible())
            onder = qMax(onder, balk->mapToGlobal(QPoint(0, balk->height())).y());
    // At the main window's right, beside it when the screen has room, else just inside it, where
    // it covers neither the bars nor the dialogs that open at the top left. With room beside it, it
    // covers nothing of the main window (its name fields run to its right edge).
    const QRect buiten = hoofd->frameGeometry();
    const int breedte = frameGeometry().width();
    const QScreen *scherm = hoofd->screen();
    const bool ernaast = scherm && buiten.right() + 8 + breedte <= scherm->availableGeometry().right();
    const QRect bovenkant(buiten.topLeft(), QPoint(buiten.right(), onder));
    // Beside the main window the list must clear all of it; otherwise only the strip with the bars
    // counts, and a list lying lower stays where the user put it.
    if (!frameGeometry().intersects(ernaast ? buiten : bovenkant))
        return;
    // With the main window's right edge at 999 and a list 216 wide, a screen ending at 1919 has
    // room (999 + 8 + 216 = 1223) and the list goes to 1007. On a screen ending at 1023 it goes
    // inside, to 999 - 8 - 216 = 775.
    const int links = ernaast ? buiten.right() + 8 : buiten.right() - 8 - breedte;
    zetVensterplaats(this, QRect(QPoint(qMax(links, buiten.left()), onder + 8), size()));
}

void TFrmVensters::plaatsErnaast(QWidget *venster) const {
    if (!venster || !isVisible() || !altijdBovenaan())
        return;
    const QRect lijst = frameGeometry();
    // The window has no frame before it is shown: it will get one as wide as this list's.
    const int rand = lijst.width() - width();
    const int breedte = venster->width() + rand;
    const QScreen *scherm = screen();
    const QRect ruimte = scherm ? scherm->availableGeometry() : QRect(lijst.topLeft(), QSize(1 << 20, 1 << 20));
    // A list at 1000 and a window 616 wide with its frame give 376. With the list at 300 the
    // result is -324, left of a screen starting at 0, so the right side is tried; if that lacks
    // room too, the window starts at the screen's left edge.
    int links = lijst.left() - 8 - breedte;
    if (links < ruimte.left())
        links = lijst.right() + 8 + breedte <= ruimte.right() ? lijst.right() + 8 : ruimte.left();
    zetVensterplaats(venster, QRect(QPoint(links, qMax(lijst.top(), ruimte.top())), venster->size()));
}

void TFrmVensters::bewaarPlaats() {
    leesVensterplaats(this, Screens::ScreenLeft, Screens::ScreenTop, Screens::ScreenWidth, Screens::ScreenHeight);
}

// A window deleted while registered leaves the registry at once.
void TFrmVensters::vergeetVerdwenen(QObject *weg) {
    // Qt clears QPointers before it emits destroyed, so the entry is normally found by being null
    // and not by its address.
    m_register.removeIf(
        [weg](const ClsVensterItem &item) { return item.form.isNull() || item.form.data() == weg; });
    tekenRaster();
    bouwVenstermenu();
}

// The rows: "Hoofdvenster" for the main window, the current title for every other.
void TFrmVensters::tekenRaster() {
    // An empty register still shows one blank row. Code that turns a row into a window therefore
    // has to compare it with aantal() and not with the row count.
    m_raster->setRowCount(qMax(1, aantal()));
    m_raster->clearContents();
    for (int i = 0; i < aantal(); ++i)
        m_raster->setItem(i, 0, new QTableWidgetItem(icoon(m_register[i].soort), titelVan(i)));
    m_raster->viewport()->update();
}

QWidget *TFrmVensters::gekozenVenster() const {
    const int rij = m_raster->currentRow();
    return rij >= 0 && rij < aantal() ? m_register[rij].form.data() : nullptr;
}

int TFrmVensters::positieVan(const QWidget *form) const {
    for (int i = 0; i < aantal(); ++i)
        if (m_register[i].form == form)
            return i;
    return -1;
}

QString TFrmVensters::titelVan(int positie) const {
    // The main window is shown under a fixed label, whatever its title says; for other positions
    // the caller must stay below aantal().
    if (positie == 0)
        return nsVensterVertaling::vertaal("Hoofdvenster");
    const QWidget *form = m_register[positie].form;
    return form ? ingekort(form->windowTitle()) : QString();
}

void TFrmVensters::naarVoren(QWidget *form) {
    if (!form)
        return;
    // show() alone would leave a minimised window minimised, so it is restored first.
    if (form->isMinimized())
        form->showNormal();
    form->show();
    form->raise();
    form->activateWindow();
}
