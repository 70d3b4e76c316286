// The main window's layout: the family panels, the fact rows, the default layout and the choice of
// visible tool bars.
#include "mainwindow/TFrmPersoon.h"
#include "platform/ui/Schermfuncties.h"

#include "mainwindow/core/nsHoofdvensterIndeling.h"
#include "mainwindow/nsPaneelmaat.h"

#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

namespace {
// The index is the place from top to bottom: it links the heights in dpGezinResize to the panels
// and gives the position in the default layout.
constexpr const char *gezinspanelen[] = {"PanelPersonenPartners", "PanelPersonenKinderen",
                                         "PanelPersonenOuders", "PanelPersonenGezin"};
// In the order of the default layout, with their items: "MitTB" + item of the popup PupTB (Tag),
// the same + "2" in the menu "Knoppenbalk" (Tag + 100).
struct Werkbalk {
    const char *naam;
    const char *item;
    // The tag is no position: TBHelp stands last with 8, after TBZoek with 9. It ties a menu item
    // to its bar, so 2 and 102 both mean TBExtra.
    qint32 tag;
};
constexpr Werkbalk werkbalken[] = {
    {"TBBestand", "Bestand", 0},  {"TBExtra", "Overig", 2},    {"TBPersoon", "Persoon", 3},
    {"TBGoto", "Ganaar", 4},      {"TBVenster", "Venster", 5}, {"TBOverzicht", "Overzicht", 6},
    {"TBFamilie", "Relaties", 7}, {"TBZoek", "Zoek", 9},       {"TBHelp", "Help", 8}};

// The grids made at run time inside a panel (none until the person window makes them).
QList<QTableView *> roosters(const QWidget *venster, const char *paneel) {
    const auto *p = venster->findChild<QWidget *>(QString::fromLatin1(paneel));
    // A missing panel gives an empty list, so callers can loop over the result without a check.
    return p ? p->findChildren<QTableView *>() : QList<QTableView *>();
}
} // namespace

// The surrounding panel comes first, then the four panels in it: the same five names that
// dpGezinResize looks up.
QStringList TFrmPersoon::gezinspaneelnamen() {
    QStringList namen{QStringLiteral("PnlLeftBottom")};
    for (const char *naam : gezinspanelen)
        namen << QString::fromLatin1(naam);
    return namen;
}

// Divides the height of PnlLeftBottom over the four family panels: it gathers their heights and
// tops, lets pasGezinspanelenAan calculate, and sets the outcome. Setting heights can cause new
// resizes that lead back here; the flag makes those return at once.
void TFrmPersoon::dpGezinResize() {
    if (m_gezinspanelenBezig)
        return;
    m_gezinspanelenBezig = true;
    nsHoofdvensterIndeling::Gezinspanelen panelen;
    QWidget *p[4];
    for (int i = 0; i < 4; ++i) {
        // Kept after the first look-up: this runs at every resize of every panel.
        p[i] = m_gezinspanelen(QString::fromLatin1(gezinspanelen[i]));
        panelen.hoogte[size_t(i)] = p[i]->height();
        panelen.boven[size_t(i)] = p[i]->y();
    }
    const QWidget *ruimte = m_gezinspanelen(QStringLiteral("PnlLeftBottom"));
    const auto uit = nsHoofdvensterIndeling::pasGezinspanelenAan(panelen, ruimte->height());
    for (int i = 0; i < 4; ++i) {
        // The lowest panel is left to the layout, which gives it the rest of the room as above.
        if (!uit.statusbalk[size_t(i)]) {
            // An earlier pass may have fixed this height, which sets both the minimum and the
            // maximum. Both must be released, or the panel couldn't take up the rest.
            p[i]->setMinimumHeight(0);
            p[i]->setMaximumHeight(QWIDGETSIZE_MAX);
        } else {
            // A negative outcome becomes 0, since Qt doesn't accept negative sizes.
            p[i]->setFixedHeight(std::max(0, uit.hoogte[size_t(i)]));
        }
        if (auto *status = p[i]->findChild<QStatusBar *>())
            status->setVisible(uit.statusbalk[size_t(i)]);
    }
    m_gezinspanelenBezig = false;
}

// Fits the fact rows to the panel. Row 0 holds the captions, so with fewer than two rows there is
// no fact to fit and nothing happens.
void TFrmPersoon::pasFeitenRijhoogtesAan() {
    if (!huidigPersoonModel || huidigPersoonModel->feiten.empty())
        return;
    const QList<QTableView *> grids = roosters(this, "PnlFeitGrid");
    auto *grid = grids.isEmpty() ? nullptr : qobject_cast<ClsHtmlGrid *>(grids.first());
    if (!grid || !grid->model() || grid->model()->rowCount() < 2)
        return;
    const int rijen = grid->model()->rowCount();
    const auto *paneel = findChild<QWidget *>(QStringLiteral("PnlFeitGrid"));
    // Below the captions, which the header shows in place of row 0.
    const qint32 ruimte =
        paneel->height() - (grid->isRowHidden(0) ? grid->horizontalHeader()->height() : grid->rowHeight(0));
    // Each row from its own texts (not the header's least section height).
    std::vector<qint32> hoogtes;
    // Facts start at row 1 and the vector at 0: the height of row r is hoogtes[r - 1], and the
    // same shift is used when setting the heights below. Row 0 must stay out of both loops.
    for (int r = 1; r < rijen; ++r)
        hoogtes.push_back(grid->sizeHintForRow(r));
    const auto gekapt = nsHoofdvensterIndeling::kapFeitRijhoogtes(
        hoogtes, ruimte, grid->verticalHeader()->defaultSectionSize());
    for (int r = 1; r < rijen; ++r)
        grid->setRowHeight(r, gekapt[size_t(r - 1)]);
}

void TFrmPersoon::zetStandaardformaat() {
    namespace scherm = nsInstellingen::PreferencesScreenMain;
    // The window leaves the maximised or full-screen state first, so that the place below applies
    // to a normal window. It then runs from 10 to 1010 across and from 10 to 734 down.
    setWindowState(Qt::WindowNoState);
    zetVensterplaats(this, QRect(10, 10, 1000, 724));
    // Without the list of persons both the middle part and the life course get 100 pixels more:
    // 350 and 240 instead of 250 and 140.
    if (scherm::ShowPersons) {
        nsPaneelmaat::zetBreedte(findChild<QWidget *>(QStringLiteral("PnlLinks")), 200);
        nsPaneelmaat::zetBreedte(findChild<QWidget *>(QStringLiteral("PnlMidden")), 250);
        nsPaneelmaat::zetBreedte(findChild<QWidget *>(QStringLiteral("pnlChronologie")), 140);
    } else {
        nsPaneelmaat::zetBreedte(findChild<QWidget *>(QStringLiteral("PnlMidden")), 350);
        nsPaneelmaat::zetBreedte(findChild<QWidget *>(QStringLiteral("pnlChronologie")), 240);
    }
    // The nine tool bars in one row, in this order.
    auto *eerste = findChild<QToolBar *>(QString::fromLatin1(werkbalken[0].naam));
    // The row that bouwWerkbalken put first in the holder's layout. If that place holds no box
    // layout, rij is null and the bars are shown but not reordered.
    auto *rij = qobject_cast<QBoxLayout *>(eerste->parentWidget()->layout()->itemAt(0)->layout());
    for (int i = 0; i < int(std::size(werkbalken)); ++i) {
        auto *balk = findChild<QToolBar *>(QString::fromLatin1(werkbalken[i].naam));
        balk->show();
        // Taking a bar out and putting it back at i leaves the places before i untouched. As
        // built, TBExtra stands at 6; for i = 1 it moves to 1 and TBGoto shifts from 1 to 2. After
        // nine steps the stretch is last again.
        if (rij) {
            rij->removeWidget(balk);
            rij->insertWidget(i, balk);
        }
    }
    nsProgrammaSettings::MainScreen::PanelFotoTitleHeight = 30;
    // The flag keeps dpGezinResize from recalculating halfway, with some panels old and others
    // new. The tops become 0, 75, 150 and 225. Both top and height are set because dpGezinResize
    // reads both.
    m_gezinspanelenBezig = true;
    for (int i = 0; i < 4; ++i) {
        auto *paneel = findChild<QWidget *>(QString::fromLatin1(gezinspanelen[i]));
        paneel->move(paneel->x(), 75 * i);
        paneel->setFixedHeight(75);
    }
    m_gezinspanelenBezig = false;

    auto *lijn = findChild<QWidget *>(QStringLiteral("PnlVerwantschapslijn"));
    auto *lijnLinks = findChild<QWidget *>(QStringLiteral("PnlVerwantschapLeft"));
    if (lijn && lijnLinks)
        nsPaneelmaat::zetBreedte(findChild<QWidget *>(QStringLiteral("PnlVerwantschapRight")),
                   lijn->width() - lijnLinks->width());
    nsPaneelmaat::zetBreedte(lijnLinks, 209);
    for (const char *paneel : {"Panel3", "PnlVerwantschapLeft", "PnlVerwantschapRight"})
        for (QTableView *grid : roosters(this, paneel))
            grid->setColumnWidth(0, 75);
    for (QTableView *grid : roosters(this, "pnlChronologie"))
        grid->setColumnWidth(0, 45);
    const QList<QTableView *> feiten = roosters(this, "PnlFeitGrid");
    const char *feitKolommen[] = {"FeitKolomFeit", "FeitKolomDatum", "FeitKolomPlaats", "FeitKolomBron",
                                  "FeitKolomNotitie"};
    const int breedtes[] = {95, 85, 100, 100, 200};
    for (int k = 0; k < 5; ++k) {
        if (!feiten.isEmpty())
            feiten.first()->setColumnWidth(k, breedtes[k]);
        // A hidden column has width 0 in Qt, even after setColumnWidth, so its item is left
        // unchecked. Without a grid each item counts as checked.
        if (auto *item = findChild<QAction *>(QString::fromLatin1(feitKolommen[k])))
            item->setChecked(feiten.isEmpty() || feiten.first()->columnWidth(k) > 0);
    }
    const struct {
        const char *naam;
        int hoogte;
    } hoogtes[] = {{"pnlChronologieEnMateriaal", 270},
                   {"pnlGeboorteTop", 400},
                   {"PnlTabHuwelijk", 400},
                   {"pnlOverlijdenTop", 400},
                   {"pnlFeitFeit", 233},
                   {"PnlVerwantschap", 243},
                   {"pnlGroep", 200}};
    for (const auto &h : hoogtes)
        nsPaneelmaat::zetHoogte(findChild<QWidget *>(QString::fromLatin1(h.naam)), h.hoogte);
    // These settings change before vulTabbladen runs, so that the pages are filled with the life
    // course, pictures and note switched on.
    scherm::ChronologyVisible = true;
    scherm::ShowImages = true;
    scherm::ShowNote = true;
    if (m_weergave)
        m_weergave->vulTabbladen();
    SplitLeftRightMoved();
}

// Restores the default layout of one or more windows, depending on the keys held: Shift takes
// every registered window, Ctrl the active one, no key those with the same object name as this
// window. With both keys Shift wins.
void TFrmPersoon::StandaardformaatHoofdschermClick() {
    QWidget *actief = QApplication::activeWindow();
    if (!actief || !FrmVensters)
        return;
    // Read once, before any window changes, so that letting go of a key halfway doesn't alter the
    // choice.
    const nsToetsstatus::Toetsen toetsen = nsToetsstatus::nu();
    // A copy: a window's new layout may register or drop windows.
    const QList<ClsVensterItem> register_ = FrmVensters->register_();
    for (const ClsVensterItem &item : register_) {
        // An entry whose window is gone or isn't a ClsVensterbasis gives null here and is skipped.
        auto *venster = qobject_cast<ClsVensterbasis *>(item.form.data());
        if (!venster)
            continue;
        const bool kiezen = toetsen.shift  ? true
                            : toetsen.ctrl ? venster == actief
                                           : venster->objectName() == objectName();
        if (kiezen)
            venster->zetStandaardformaat();
    }
}

// Sets the check marks just before the popup is shown. isHidden looks at the bar's own state;
// isVisible would also be false when only a parent is hidden.
void TFrmPersoon::PupTBPopup() {
    for (const Werkbalk &b : werkbalken)
        if (auto *item = findChild<QAction *>(QStringLiteral("MitTB") + QLatin1String(b.item)))
            item->setChecked(!findChild<QToolBar *>(QLatin1String(b.naam))->isHidden());
}

void TFrmPersoon::Knoppenbalk1Click() {
    for (const Werkbalk &b : werkbalken)
        if (auto *item = findChild<QAction *>(QStringLiteral("MitTB") + QLatin1String(b.item) + u'2'))
            item->setChecked(!findChild<QToolBar *>(QLatin1String(b.naam))->isHidden());
}

void TFrmPersoon::MitTBBestandClick(QAction *item) {
    if (!item)
        return;
    // Items of both menus arrive here: tag 3 and tag 103 both switch TBPersoon. An item without
    // the property reads as 0, which is TBBestand.
    const qint32 tag = item->property("Tag").toInt();
    for (const Werkbalk &b : werkbalken)
        if (tag == b.tag || tag == b.tag + 100)
            findChild<QToolBar *>(QLatin1String(b.naam))->setVisible(!item->isChecked());
}
