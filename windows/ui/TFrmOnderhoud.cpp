// The text-table maintenance window: construction, layout, the table choice, the list's cells and
// its searches.
#include "windows/ui/TFrmOnderhoud.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"
#include "windows/nsTekstTabellen.h"
#include "windows/nsTekstlijst.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

// Shows one text table of the open database beside the persons found to use a text, and answers
// both grids cell by cell on request instead of storing rows in them. Showing the window restores
// its layout and then takes over the chosen table, which sets the grid sizes, the title and the
// commands that are enabled. A heading row, present for tables with a sort column, shifts grid
// rows against text positions, so vasteRijen() is added or subtracted at each crossing. Typing in
// the search field selects a row; the search action looks for a text part after it.
TFrmOnderhoud *FrmOnderhoud = nullptr;

namespace {
QString vertaal(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

// The parent owns the widget, so nothing made here is deleted by hand. The object name is the
// member's own name.
template <typename W> W *maak(QWidget *ouder, const char *naam) {
    auto *w = new W(ouder);
    w->setObjectName(QString::fromUtf8(naam));
    return w;
}
} // namespace

// Makes all children before the first layout, since PnlClientResize uses every one of them without
// a null test. No table is chosen yet; that waits for FormShow, so the cell sources must cope with
// a null huidigeTabel.
TFrmOnderhoud::TFrmOnderhoud(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmOnderhoud"));
    zetVenstersoort(eVenstersoort::Onderhoud);
    setWindowTitle(QStringLiteral("Onderhoud"));
    FrmOnderhoud = this;
    // Comes first because the connections below need cmbBestand and PopupMenu1.
    bouwBalk();
    pnlTree = maak<QWidget>(this, "pnlTree");
    EdtZoek = maak<QLineEdit>(pnlTree, "EdtZoek");
    GrdLijst = maak<ClsHtmlGrid>(pnlTree, "GrdLijst");
    grdResultaat = maak<ClsHtmlGrid>(this, "grdResultaat");
    for (ClsHtmlGrid *grid : {GrdLijst, grdResultaat}) {
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->installEventFilter(this);
    }
    // Tool tip events arrive at the viewport and key presses at the grid itself, so the list needs
    // the filter on both.
    GrdLijst->viewport()->installEventFilter(this);
    GrdLijst->zetTerugloop(true);
    GrdLijst->zetBron([this](int kolom, int rij) { return GrdLijstGetDisplText(kolom, rij); });
    grdResultaat->zetBron([this](int kolom, int rij) { return permissie(kolom, rij); });
    // One heading row and one empty row, the size of a result list without persons.
    grdResultaat->zetAfmetingen(2, 2);
    pbStatus = maak<QProgressBar>(this, "pbStatus");
    pbStatus->hide();
    StatusBar1 = new ClsHtmlStatusbalk({300, 300}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    connect(EdtZoek, &QLineEdit::textChanged, this, &TFrmOnderhoud::EdtZoekChange);
    // The signal activated comes only from a choice by the user, not from filling the box.
    // Clearing the search text first keeps kiesTekstbestand from searching the new table for a
    // text typed for the old one.
    connect(cmbBestand, &QComboBox::activated, this, [this] {
        EdtZoek->clear();
        kiesTekstbestand(true);
    });
    connect(GrdLijst, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { GrdLijstDblClickCell(i.column(), i.row()); });
    connect(GrdLijst, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { GrdLijstClickCell(i.column(), i.row()); });
    // A double click passes true for tonen, where moving through the rows by key passes false.
    connect(grdResultaat, &QAbstractItemView::doubleClicked, this, [this] { gaNaarGebruik(true); });
    GrdLijst->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in viewport coordinates, as for every scroll area, so it is mapped from the
    // viewport and not from the grid.
    connect(GrdLijst, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(GrdLijst->viewport()->mapToGlobal(p)); });
    resize(600, 600);
    opbouwGereed();
}

void TFrmOnderhoud::bouwBalk() {
    PnlTop = maak<QWidget>(this, "PnlTop");
    // Picture buttons of one square each: their texts are hints, the desktop's icons their pictures.
    const auto plaatje = [this](QToolButton *k, QStyle::StandardPixmap p) {
        k->setIcon(style()->standardIcon(p));
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    // The window is the context of the connection, so the handler is cut off when the window is
    // destroyed.
    const auto knop = [this, plaatje](const char *naam, const char *hint, QStyle::StandardPixmap p,
                                      auto handler) {
        auto *k = maak<QToolButton>(PnlTop, naam);
        k->setToolTip(QString::fromUtf8(hint));
        k->setText(QString::fromUtf8(hint));
        plaatje(k, p);
        connect(k, &QToolButton::clicked, this, handler);
        return k;
    };
    ToolButton1 = knop("ToolButton1", "Totaaloverzicht...", QStyle::SP_FileDialogDetailedView,
                       [this] { ToolButton1Click(); });
    ToolButton2 = knop("ToolButton2", "Overzicht...", QStyle::SP_FileDialogContentsView,
                       [this] { ToolButton2Click(); });
    ButModify = knop("ButModify", "Tekst wijzigen...", QStyle::SP_FileIcon, [this] { wijzigTekst(); });
    butSort = knop("butSort", "Tekst sorteren als...", QStyle::SP_ArrowDown, [this] { wijzigSorteerAls(); });
    ButOnderhoud = knop("ButOnderhoud", "Overbodige teksten verwijderen", QStyle::SP_TrashIcon,
                        [this] { verwijderOverbodigeTeksten(); });
    actZoeken = new QAction(QStringLiteral("Zoeken"), this);
    actZoeken->setObjectName(QStringLiteral("actZoeken"));
    actZoeken->setIcon(style()->standardIcon(QStyle::SP_FileDialogStart));
    connect(actZoeken, &QAction::triggered, this, [this] { zoekInLijst(EdtZoek->text(), true); });
    butZoeken = maak<QToolButton>(PnlTop, "butZoeken");
    // The button follows its action: switching actZoeken on or off switches butZoeken too, so the
    // button is never enabled separately.
    butZoeken->setDefaultAction(actZoeken);
    plaatje(butZoeken, QStyle::SP_FileDialogStart);
    butRapport = maak<QPushButton>(PnlTop, "butRapport");
    butRapport->setToolTip(QStringLiteral("Overzicht..."));
    // A picture button like the overview of the tool bar, not an empty square.
    butRapport->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(butRapport, &QPushButton::clicked, this, &TFrmOnderhoud::butRapportClick);
    butZoek = maak<QPushButton>(PnlTop, "butZoek");
    butZoek->setText(QStringLiteral("Zoek personen"));
    connect(butZoek, &QPushButton::clicked, this, &TFrmOnderhoud::zoekPersonen);
    cmbBestand = maak<QComboBox>(PnlTop, "cmbBestand");
    // The index in the box is used directly as the table number by keuze(), so the items must stay
    // in the order of nsTekstTabellen and the box must not be sorted.
    for (qint32 i = 0; i < nsTekstTabellen::aantalItems; ++i)
        cmbBestand->addItem(nsTekstTabellen::itemTekst(i));
    chkCase = maak<QCheckBox>(PnlTop, "chkCase");
    chkCase->setText(QStringLiteral("Hoofdlettergevoelig"));
    chkCase->hide();
    // Uses clicked and not toggled, so that setChecked in kiesTekstbestand does not start the case
    // switch itself.
    connect(chkCase, &QCheckBox::clicked, this, &TFrmOnderhoud::chkCaseClick);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *naam, const char *tekst, auto handler) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(tekst), this, handler);
        a->setObjectName(QString::fromUtf8(naam));
        return a;
    };
    Tekstwijzigen1 = item("Tekstwijzigen1", "Tekst wijzigen...", [this] { wijzigTekst(); });
    Tekstsorterenals1 = item("Tekstsorterenals1", "Tekst sorteren als...", [this] { wijzigSorteerAls(); });
    Zoekpersonen1 = item("Zoekpersonen1", "Zoek personen", [this] { zoekPersonen(); });
    Overbodigetekstenverwijderen1 = item("Overbodigetekstenverwijderen1", "Overbodige teksten verwijderen",
                                         [this] { verwijderOverbodigeTeksten(); });
}

// Read anew at each call and null when no database is active; callers test it before use.
ClsDatabase *TFrmOnderhoud::db() const {
    return actieveDatabase.load();
}
// Gives -1 when nothing is chosen, which kiesTekstbestand tests for.
qint32 TFrmOnderhoud::keuze() const {
    return cmbBestand->currentIndex();
}
// The number of heading rows above the texts. It follows laatsteTabelkeuze and not the combo box,
// so it changes only once a new table has really been taken over.
qint32 TFrmOnderhoud::vasteRijen() const {
    return nsTekstTabellen::metSorteerkolom(laatsteTabelkeuze) ? 1 : 0;
}

namespace M = nsProgrammaSettings::Maintenance;

void TFrmOnderhoud::FormShow() {
    butRapport->setEnabled(false);
    // The layout of the last closing; nothing stored yet keeps the default one.
    if (M::ScreenWidth > 0 && M::ScreenHeight > 0) {
        zetVensterplaats(this, QRect(M::ScreenLeft, M::ScreenTop, M::ScreenWidth, M::ScreenHeight));
    }
    // The list width must be set before the layout runs, because PnlClientResize takes the
    // division between the two halves from the current width of pnlTree.
    if (M::ListWidth > 0)
        pnlTree->resize(M::ListWidth, pnlTree->height());
    PnlClientResize();
    if (M::ColumnWidthList > 0)
        GrdLijst->zetKolombreedte(0, M::ColumnWidthList);
    if (M::ColumnWidthResult > 0)
        grdResultaat->zetKolombreedte(0, M::ColumnWidthResult);
    // Runs after the column widths are restored: its layout gives the second column whatever the
    // first leaves over.
    kiesTekstbestand(true);
    EdtZoek->setFocus();
}

// Stores what FormShow reads back at the next showing, before the base class carries out the
// closing.
void TFrmOnderhoud::FormClose(eSluitActie &actie) {
    leesVensterplaats(this, M::ScreenLeft, M::ScreenTop, M::ScreenWidth, M::ScreenHeight);
    M::ListWidth = pnlTree->width();
    M::ColumnWidthList = GrdLijst->columnWidth(0);
    M::ColumnWidthResult = grdResultaat->columnWidth(0);
    ClsVensterbasis::FormClose(actie);
}

// Takes over the table and then rebuilds everything that depends on it, in this order: case box,
// commands, title, grid size, results, search. Without a valid choice or an open database the
// current table is kept, and with no table at all it stops early.
void TFrmOnderhoud::kiesTekstbestand(bool wissen) {
    chkCase->blockSignals(true);
    chkCase->setEnabled(false);
    chkCase->hide();
    chkCase->setChecked(false);
    const qint32 k = keuze();
    if (k >= 0 && k < nsTekstTabellen::aantalTabellen && db()) {
        // Set together with huidigeTabel, since vasteRijen() and the click handler read the number
        // while the texts come from the table.
        laatsteTabelkeuze = k;
        huidigeTabel = &nsTekstTabellen::tabel(*db(), k);
    }
    if (!huidigeTabel) {
        // This early way out must lift the block as well, or the check box would stay silent.
        chkCase->blockSignals(false);
        return;
    }
    if (nsTekstTabellen::metHoofdletterkeuze(k)) {
        chkCase->setEnabled(huidigeTabel->bestandsgrootte() > 0);
        chkCase->show();
        chkCase->setChecked(huidigeTabel->hoofdlettergevoelig() == 1);
    }
    chkCase->blockSignals(false);
    const quint32 n = huidigeTabel->aantalTeksten();
    butRapport->setEnabled(false);
    // Each tool button and its menu entry are switched alike. The exceptions for tables without a
    // sort column must come after this, because these loops would enable the commands again.
    for (QWidget *w : std::initializer_list<QWidget *>{butZoek, butSort, ToolButton1, ToolButton2, ButModify})
        w->setEnabled(n > 0);
    for (QAction *a : {actZoeken, Tekstwijzigen1, Tekstsorterenals1, Zoekpersonen1})
        a->setEnabled(n > 0);
    if (!nsTekstTabellen::metSorteerkolom(k)) {
        butSort->setEnabled(false);
        Tekstsorterenals1->setEnabled(false);
        // For this choice renaming is switched off too, in the button as well as in the menu.
        if (k == 22) {
            ButModify->setEnabled(false);
            Tekstwijzigen1->setEnabled(false);
        }
    }
    // The title without the addition is kept in titel, because eigenTitel() hands it out.
    titel = vertaal(QStringLiteral("Onderhoud")) + QStringLiteral(" ") + huidigeTabel->alias;
    setWindowTitle(vertaal(titel) + nsKwendel::titelToevoeging);
    // An empty table still gets one blank text row. With a sort column 40 texts give 41 rows and
    // no texts give 2; without one they give 40 and 1.
    GrdLijst->zetAfmetingen(nsTekstTabellen::metSorteerkolom(k) ? 2 : 1, vasteRijen() + qint32(qMax(n, 1u)));
    // The number of columns may just have changed, so the widths are divided again.
    PnlClientResize();
    if (wissen) {
        resultaten.clear();
        grdResultaat->zetAfmetingen(2, 2);
    }
    ververs();
    if (!EdtZoek->text().isEmpty()) {
        // Selecting comes before listing the persons, because zoekPersonen works on the selected
        // row.
        EdtZoekChange();
        zoekPersonen();
    }
    if (FrmVensters)
        FrmVensters->vernieuwVensters();
}

// Redraws both grids and the counts but does not change the number of rows; callers that add or
// remove texts set the grid size first.
void TFrmOnderhoud::ververs() {
    GrdLijst->ververs();
    grdResultaat->ververs();
    const quint32 n = huidigeTabel ? huidigeTabel->aantalTeksten() : 0;
    StatusBar1->zetPaneel(0, vertaal(QStringLiteral("Teksten")) + QStringLiteral(": ") + QString::number(n));
    StatusBar1->zetPaneel(1, vertaal(QStringLiteral("Gevonden")) + QStringLiteral(": ") +
                                 QString::number(resultaten.size()));
}

// Without a current row the row number is -1, which ends as -1 here. The heading and the blank row
// of an empty table give -1 as well; under a heading, row 5 gives position 4.
qint32 TFrmOnderhoud::geselecteerdePositie() const {
    if (!huidigeTabel)
        return -1;
    const qint32 pos = GrdLijst->currentIndex().row() - vasteRijen();
    return pos >= 0 && quint32(pos) < huidigeTabel->aantalTeksten() ? pos : -1;
}

// Gives a cell's content when the grid asks for it. For the first column it also compares the row
// height with the lines needed and queues a change only when they differ, so the redraw after a
// change does not queue another one.
QString TFrmOnderhoud::GrdLijstGetDisplText(int kolom, int rij) {
    if (!huidigeTabel)
        return {};
    if (rij < vasteRijen())
        return QStringLiteral("<FONT>") +
               vertaal(kolom == 0 ? QStringLiteral("Tekst") : QStringLiteral("Sorteren als")) +
               QStringLiteral("</FONT>");
    const qint32 pos = rij - vasteRijen();
    if (pos < 0 || quint32(pos) >= huidigeTabel->aantalTeksten())
        return {};
    const quint32 id = huidigeTabel->idOpTekstpositie(quint32(pos));
    // A sort-as text is itself a text of this table, found through its own id.
    if (kolom == 1)
        return nsTekstlijst::cel(huidigeTabel->geefTekst(huidigeTabel->geefSorteerAls(id)));
    // Only the current row gets the search text passed to its cell, which is why a change of
    // selection must redraw the list.
    const bool geselecteerd = GrdLijst->currentIndex().row() == rij;
    const QString cel =
        nsTekstlijst::cel(huidigeTabel->geefTekst(id), geselecteerd ? EdtZoek->text() : QString());
    // As many lines as the text takes wrapped in its column, where the grid wraps it: the text
    // shows whole, and a short one in one line.
    const int hoogte = GrdLijst->verticalHeader()->defaultSectionSize() * GrdLijst->regelsInCel(0, rij, cel);
    // Heights change after the cell is asked for, never while the grid lays it out.
    if (GrdLijst->rijhoogte(rij) != hoogte)
        QMetaObject::invokeMethod(
            GrdLijst, [g = GrdLijst, rij, hoogte] { g->zetRijhoogte(rij, hoogte); }, Qt::QueuedConnection);
    return cel;
}

void TFrmOnderhoud::selecteerRij(int rij) {
    GrdLijst->maakRijHuidig(rij);
    // Scrolls only when not all rows fit, and then puts the row at the top, so that the texts
    // following it are in view.
    if (GrdLijst->verticalScrollBar()->maximum() > 0)
        GrdLijst->scrollTo(GrdLijst->model()->index(rij, 0), QAbstractItemView::PositionAtTop);
    // The old and the new current row both need drawing again, as their cells depend on the
    // selection.
    GrdLijst->ververs();
}

// Follows the typing. A position past the last text means no match, and the first text is selected
// instead: with a heading, position 4 selects row 5 and no match selects row 1.
void TFrmOnderhoud::EdtZoekChange() {
    if (huidigeTabel) {
        const quint32 pos = nsTekstlijst::positieVanGetypt(*huidigeTabel, EdtZoek->text());
        const bool bestaat = pos < huidigeTabel->aantalTeksten();
        selecteerRij(vasteRijen() + (bestaat ? qint32(pos) : 0));
    }
    actZoeken->setEnabled(!EdtZoek->text().isEmpty());
}

void TFrmOnderhoud::piep() {
    ++piepjes;
    QApplication::beep();
}

void TFrmOnderhoud::zoekInLijst(const QString &tekst, bool vanafVolgende) {
    if (tekst.isEmpty() || !huidigeTabel)
        return;
    // Searching on from position 3 starts at 4. From the last text, position 9 of 10, it beeps and
    // starts at 0 again; with no text selected it starts at 0 without a beep.
    quint32 start = 0;
    if (vanafVolgende) {
        const qint32 pos = geselecteerdePositie();
        if (pos >= 0 && quint32(pos) + 1 >= huidigeTabel->aantalTeksten())
            piep();
        else if (pos >= 0)
            start = quint32(pos) + 1;
    }
    const qint32 gevonden = nsTekstlijst::zoekDeeltekst(*huidigeTabel, tekst, start);
    if (gevonden < 0) {
        piep();
        return;
    }
    selecteerRij(vasteRijen() + gevonden);
}

void TFrmOnderhoud::resizeEvent(QResizeEvent *gebeurtenis) {
    ClsVensterbasis::resizeEvent(gebeurtenis);
    PnlClientResize();
}

void TFrmOnderhoud::PnlClientResize() {
    const int boven = 60, status = 22, breedte = width(), hoogte = height();
    // Keeps the present width of the list while it fits. A list of 500 in a window of 400 no
    // longer does, and gets half, 200.
    const int boom = pnlTree->width() > 0 && pnlTree->width() < breedte ? pnlTree->width() : breedte / 2;
    PnlTop->setGeometry(0, 0, breedte, boven);
    // With a window 600 high the list panel gets 600 - 60 - 22 = 518, and the grid below the
    // search field 492.
    pnlTree->setGeometry(0, boven, boom, hoogte - boven - status);
    EdtZoek->setGeometry(0, 0, boom, 23);
    GrdLijst->setGeometry(0, 26, boom, pnlTree->height() - 26);
    grdResultaat->setGeometry(boom + 3, boven, breedte - boom - 3, hoogte - boven - status);
    StatusBar1->setGeometry(0, hoogte - status, breedte, status);
    pbStatus->setGeometry(boom + 3, hoogte - status, breedte - boom - 3, status);
    const auto kolommen = [](ClsHtmlGrid *grid, int rest) {
        const int w = grid->viewport()->width();
        if (grid->aantalKolommen() < 2) {
            grid->zetKolombreedte(0, w);
            return;
        }
        // Keeps at least rest pixels for the second column. In a viewport of 297 with a first
        // column of 250 only 47 would remain, so the first shrinks to 222 and the second gets 75.
        if (w - grid->columnWidth(0) < rest)
            grid->zetKolombreedte(0, qMax(0, w - rest));
        grid->zetKolombreedte(1, w - grid->columnWidth(0));
    };
    kolommen(GrdLijst, 75);
    kolommen(grdResultaat, 75);
    const QList<QWidget *> balk{ToolButton1, ToolButton2, ButModify, butSort, ButOnderhoud, butZoeken};
    int x = 0;
    // Six buttons at steps of 30 leave x at 180, so the combo box starts at 190 and the case box
    // at 380.
    for (QWidget *w : balk) {
        w->setGeometry(x, 0, 28, 28);
        x += 30;
    }
    cmbBestand->setGeometry(x + 10, 3, 180, 23);
    chkCase->setGeometry(x + 200, 3, 160, 23);
    butRapport->setGeometry(boom + 5, 32, 28, 25);
    butZoek->setGeometry(boom + 38, 32, 110, 25);
}

void TFrmOnderhoud::zetStandaardformaat() {
    setWindowState(Qt::WindowNoState);
    move(50, 50);
    resize(600, 600);
    // Set before the layout call below, which reads this width as the division of the window.
    pnlTree->resize(300, pnlTree->height());
    GrdLijst->zetKolombreedte(0, 150);
    grdResultaat->zetKolombreedte(0, 100);
    PnlClientResize();
}

// Also stores the id in geselecteerdeTekstId, which zoekPersonen shares, so asking for the hint is
// not free of side effects.
QString TFrmOnderhoud::GrdLijstGridHint() {
    const qint32 pos = geselecteerdePositie();
    if (!uitgebreidLoggen || !huidigeTabel || pos < 0)
        return {};
    geselecteerdeTekstId = huidigeTabel->idOpTekstpositie(quint32(pos));
    return QString::number(geselecteerdeTekstId);
}

bool TFrmOnderhoud::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip && object == GrdLijst->viewport()) {
        const QString hint = GrdLijstGridHint();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(gebeurtenis)->globalPos(), hint,
                               GrdLijst->viewport());
        // The event is consumed, so the grid shows no tool tip of its own. The key events below
        // are passed on, and the grids still handle them.
        return true;
    }
    if (gebeurtenis->type() == QEvent::KeyPress && object == GrdLijst)
        GrdLijstKeyDown(static_cast<QKeyEvent *>(gebeurtenis));
    if (gebeurtenis->type() == QEvent::KeyRelease && object == grdResultaat)
        grdResultaatKeyUp(static_cast<QKeyEvent *>(gebeurtenis));
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}
