// The calendar frame: fill, cells, clicks, keys and the overview.
#include "windows/ui/TCmpKalender.h"

#include "dates/ClsDatum.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ui/nsGridAfbeeldingen.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsInstellingen.h"
#include "windows/ClsKalenderPersoon.h"
#include "windows/nsFeestdagen.h"
#include "windows/nsKalenderOverzicht.h"
#include "windows/ui/ISamenvattingBijMuis.h"

#include "platform/nsIdle.h"
#include <QCursor>
#include <QGuiApplication>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The new grid becomes a child of ouder and fills it through a layout made here, so ouder must not
// have a layout yet. It starts with zero rows; the caller sets the row count, the header texts and
// the cell source.
ClsHtmlGrid *maakRaster(QWidget *ouder, const char *naam, int kolommen) {
    auto *grid = new ClsHtmlGrid(ouder);
    grid->setObjectName(QString::fromLatin1(naam));
    grid->zetAfmetingen(kolommen, 0);
    grid->zetAfbeeldingen(nsGridAfbeeldingen::persoonscellen());
    grid->zetStandaardRijhoogte(18);
    // Whole-row selection matters to selectie below, because selectedRows() returns only rows in
    // which every column is selected.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->verticalHeader()->hide();
    auto *indeling = new QVBoxLayout(ouder);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(grid);
    return grid;
}

// The first and last selected grid rows (1-based), both 0 without a selection.
std::pair<qint32, qint32> selectie(const ClsHtmlGrid *grid) {
    // Rows are counted from 1, so 0 can stand for "none yet". The model gives the rows in no fixed
    // order, hence the running minimum and maximum: for rows 4, 2 and 7 boven goes 4, 2, 2 and
    // onder 4, 4, 7. Rows between the two need not be selected themselves.
    qint32 boven = 0;
    qint32 onder = 0;
    for (const QModelIndex &i : grid->selectionModel()->selectedRows()) {
        const qint32 rij = i.row() + 1;
        // Without the test for 0 the minimum would stay at its start value of 0.
        boven = boven == 0 ? rij : std::min(boven, rij);
        onder = std::max(onder, rij);
    }
    return {boven, onder};
}

// The tags go around the complete text, so a closing tag that the text needs must already be part
// of it; kalenderCel therefore appends </FONT> before calling this.
QString vet(bool aan, const QString &tekst) {
    return aan ? QStringLiteral("<b>") + tekst + QStringLiteral("</b>") : tekst;
}

} // namespace

TCmpKalender::TCmpKalender(QWidget *eigenaar) : QWidget(eigenaar) {
    setObjectName(QStringLiteral("CmpKalender"));
    ClsKwendelHelp::zetHelpContext(this, 50000000);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    auto *balk = new QToolBar(this);
    balk->setObjectName(QStringLiteral("ToolBar1"));
    butUitvoer = new QToolButton(balk);
    butUitvoer->setObjectName(QStringLiteral("butUitvoer"));
    butUitvoer->setText(QStringLiteral("Overzicht..."));
    butUitvoer->setToolTip(QStringLiteral("Overzicht..."));
    balk->addWidget(butUitvoer);
    indeling->addWidget(balk);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Both pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    TabPersonen = new QWidget;
    TabPersonen->setObjectName(QStringLiteral("TabPersonen"));
    TabFeestdagen = new QWidget;
    TabFeestdagen->setObjectName(QStringLiteral("TabFeestdagen"));
    PageControl1->addTab(TabPersonen, QStringLiteral("Personen"));
    PageControl1->addTab(TabFeestdagen, QStringLiteral("Feestdagen"));
    indeling->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    indeling->addWidget(StatusBar1);

    GrdKalender = maakRaster(TabPersonen, "GrdKalender", 3);
    GrdKalender->zetKolombreedte(0, 72);
    GrdKalender->zetKolombreedte(1, 146);
    for (int k = 0; k < 3; ++k)
        GrdKalender->zetKoptekst(k, ClsVertaaltabel::vertaal(QStringList{"Datum", "Reden", "Naam"}[k], true));
    // The grid asks for rows from 0, while kalenderCel and the other row functions here count from
    // 1.
    GrdKalender->zetBron([this](int kolom, int rij) { return kalenderCel(kolom, rij + 1); });
    GrdFeestdagen = maakRaster(TabFeestdagen, "GrdFeestdagen", nsFeestdagen::aantalKolommen);
    const QStringList namen = nsFeestdagen::kolomnamen();
    for (int k = 0; k < nsFeestdagen::aantalKolommen; ++k) {
        GrdFeestdagen->zetKoptekst(k, namen[k]);
        GrdFeestdagen->zetKolombreedte(k, 75);
    }
    GrdFeestdagen->zetBron([](int kolom, int rij) {
        return nsFeestdagen::celTekst(nsFeestdagen::jaarVanRij(rij + 1), kolom);
    });
    GrdFeestdagen->zetAfmetingen(nsFeestdagen::aantalKolommen, nsFeestdagen::aantalJaren);

    connect(butUitvoer, &QToolButton::clicked, this, &TCmpKalender::butUitvoerClick);
    // The holiday tab follows the selected row, chosen by mouse or by keys.
    connect(GrdKalender->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { GrdKalenderClick(); });
    connect(GrdKalender, &QAbstractItemView::doubleClicked, this, &TCmpKalender::GrdKalenderDblClick);
    // GrdKalenderResize sets the width of column 2 itself, which raises this same signal. Skipping
    // that column keeps the handler from calling itself and from undoing a width just given.
    connect(GrdKalender->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolom) {
        if (kolom != 2)
            GrdKalenderResize();
    });
    GrdKalender->installEventFilter(this);
    // Filling comes last because it uses both grids, the tabs and the connections made above.
    vulKalender();
}

TCmpKalender::~TCmpKalender() = default;

// Rebuilds the entries from the active database and puts the selection, the open tab and the
// holiday row back in step with them. The row count is set before a row is selected, as the row
// has to exist in the grid by then.
void TCmpKalender::vulKalender() {
    // The day is kept for the whole life of this fill: the bold entries, the choice of row and the
    // years in GrdKalenderClick all use it, so they agree with each other even when midnight
    // passes before the next fill.
    m_datumVandaag = ClsDatum::vandaag().waarde();
    const auto personen = nsKalenderPersoon::leesPersonen(actieveDatabase.load());
    m_regels = nsKalender::vul(personen, m_datumVandaag, static_cast<quint32>(nsInstellingen::PreferencesScreenCalendar::BornAfter),
                               static_cast<quint32>(nsInstellingen::PreferencesScreenCalendar::DiedAfter));
    // An empty list still gets one grid row. kalenderCel returns blank text for it, and the
    // handlers reject it because row 1 is then above aantalRegels().
    GrdKalender->zetAfmetingen(3, std::max(aantalRegels(), 1));
    GrdKalender->ververs();
    selecteerRij(nsKalender::teSelecterenRij(m_regels, m_datumVandaag, m_onthoudenRij));
    PageControl1->setCurrentWidget(TabPersonen);
    GrdKalenderResize();
    // Called directly because currentRowChanged stays silent when the refill lands on the row that
    // was already current, though the entry in it may be another one.
    GrdKalenderClick();
}

void TCmpKalender::onthoudRij() {
    // Nothing selected (an empty list): the next fill goes to today again.
    const qint32 rij = geselecteerdeRij();
    m_onthoudenRij = rij > 0 ? rij : -1;
}

// Reads the current row, not the highlighted ones. With several rows selected this is the one the
// user moved to last. Returns 0 when there is no current row.
qint32 TCmpKalender::geselecteerdeRij() const {
    const QModelIndex huidig = GrdKalender->currentIndex();
    return huidig.isValid() ? huidig.row() + 1 : 0;
}

// Takes a row counted from 1. A number outside the entries only clears the highlight, which is
// what happens for the blank row of an empty list.
void TCmpKalender::selecteerRij(qint32 rij) {
    GrdKalender->clearSelection();
    if (rij < 1 || rij > aantalRegels())
        return;
    GrdKalender->selectRow(rij - 1);
    GrdKalender->scrollTo(GrdKalender->model()->index(rij - 1, 0), QAbstractItemView::PositionAtTop);
}

qint32 TCmpKalender::feestdagRij() const {
    const QModelIndex huidig = GrdFeestdagen->currentIndex();
    return huidig.isValid() ? huidig.row() + 1 : 0;
}

// Does no range check of its own, unlike selecteerRij: the row must exist in the holiday grid. The
// callers here get it from rijVanJaar.
void TCmpKalender::selecteerFeestdagRij(qint32 rij) {
    GrdFeestdagen->selectRow(rij - 1);
    GrdFeestdagen->scrollTo(GrdFeestdagen->model()->index(rij - 1, 0), QAbstractItemView::PositionAtTop);
}

QString TCmpKalender::kalenderCel(int kolom, int rij) const {
    if (rij < 1 || rij > aantalRegels())
        return {};
    const ClsKalenderRegel &r = m_regels[rij - 1];
    const QString einde = QStringLiteral("</FONT>");
    switch (kolom) {
    case 0: return vet(r.isVandaag, ClsDatum::vanWaarde(r.datum).alsHtml() + einde);
    case 1: return vet(r.isVandaag, nsKalender::redenTekst(r.soort) + einde);
    case 2: {
        // When no publishable person comes back, an empty one goes through the same formatting, so
        // the cell is still built without a special case.
        const ClsPersoon persoon = nsKalenderPersoon::geefPubliceerbarePersoon(r.persoon).value_or(ClsPersoon{});
        const auto lijstpersoon = nsKalenderPersoon::alsLijstPersoon(persoon);
        return vet(r.isVandaag, nsLijstHelper::fontKleurPersoon(lijstpersoon) +
                                    nsStringTool::alsHtml(nsKalenderPersoon::omschrijving(persoon), 0, false, false) +
                                    nsLijstHelper::persoonsIconen(lijstpersoon, false) + einde);
    }
    default: return {};
    }
}

void TCmpKalender::GrdKalenderClick() {
    const ClsDatum vandaag = ClsDatum::vanWaarde(m_datumVandaag);
    // This year's row is chosen first as the fallback; each early return below leaves the holiday
    // tab there.
    selecteerFeestdagRij(nsFeestdagen::rijVanJaar(vandaag.jaar()));
    const qint32 rij = geselecteerdeRij();
    if (rij < 1 || rij > aantalRegels())
        return;
    const ClsKalenderRegel &r = m_regels[rij - 1];
    const auto persoon = nsKalenderPersoon::geefPubliceerbarePersoon(r.persoon);
    if (!persoon || persoon->recordId() == 0)
        return;
    const qint32 jaar = nsKalender::jaarVanRegel(nsKalenderPersoon::lees(*persoon), r.soort, vandaag.jaar());
    // Both bounds are included. An entry that yields 1950 moves the tab to the row of 1950; one
    // that yields 326 or 4099 leaves it on the current year.
    if (jaar >= 327 && jaar <= 4098)
        selecteerFeestdagRij(nsFeestdagen::rijVanJaar(jaar));
}

void TCmpKalender::GrdKalenderDblClick() {
    const qint32 rij = geselecteerdeRij();
    if (PageControl1->currentWidget() != TabPersonen || rij < 1 || rij > aantalRegels())
        return;
    // The hook may be unset, in which case a double click does nothing.
    if (nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(m_regels[rij - 1].persoon, true);
}

void TCmpKalender::GrdKalenderKeyUp(int toets) {
    static const QList<int> loopToetsen = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,
                                           Qt::Key_Home,   Qt::Key_Up,       Qt::Key_Down};
    // This runs on key release, when the press has already moved the current row, so it is the row
    // the user arrived at.
    const qint32 rij = geselecteerdeRij();
    if (!actieveDatabase.load() || !loopToetsen.contains(toets) || rij < 1 || rij > aantalRegels())
        return;
    // The main window rebuilds itself for the new person; the calendar must not refill meanwhile.
    m_navigeert = true;
    if (nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(m_regels[rij - 1].persoon, true);
    m_navigeert = false;
    // The main window's rebuild took the idle routine.
    installeerMuisroutine();
}

void TCmpKalender::installeerMuisroutine() {
    nsIdle::zetHandler([this](bool &) { toonSamenvattingBijMuis(); }, this);
}

// Runs on each idle pass and compares keys and cursor with what the previous pass stored in
// m_ctrlIngedrukt, m_shiftIngedrukt and m_muis. Ctrl alone shows the summary of the person under
// the cursor, Ctrl with Shift opens it apart, and releasing Ctrl hides it and resets the three
// fields.
void TCmpKalender::toonSamenvattingBijMuis() {
    ISamenvattingBijMuis *samenvatting = ISamenvattingBijMuis::geinstalleerd();
    if (!samenvatting || PageControl1->currentWidget() != TabPersonen)
        return;
    // An idle pass has no key event to look at, so the keyboard is queried for its present state.
    // toetsen, and cursor further down, replace the real sources when they are set.
    const Qt::KeyboardModifiers ingedrukt = toetsen ? toetsen() : QGuiApplication::queryKeyboardModifiers();
    const bool shift = ingedrukt.testFlag(Qt::ShiftModifier);
    auto wis = [&] {
        if (samenvatting->isZichtbaar())
            samenvatting->verberg();
        m_ctrlIngedrukt = m_shiftIngedrukt = false;
        m_muis = {};
    };
    if (!ingedrukt.testFlag(Qt::ControlModifier)) {
        wis();
        return;
    }
    // Placed after the Ctrl test, so that letting go of Ctrl hides this summary too.
    if (samenvatting->isZichtbaar() && samenvatting->isVastGetoond())
        return;
    if (!m_ctrlIngedrukt)
        m_muis = {};
    m_ctrlIngedrukt = true;
    const QPoint plek = cursor ? cursor() : QCursor::pos();
    // One separate window per Ctrl press; an unmoved cursor shows nothing new.
    if (m_shiftIngedrukt || (plek == m_muis && !shift))
        return;
    m_shiftIngedrukt = shift;
    m_muis = plek;
    // The grid's rectangle includes its header. Outside it the summary is left as it is, whereas
    // over the header or the empty space below the rows it is hidden.
    if (!GrdKalender->rect().contains(GrdKalender->mapFromGlobal(plek)))
        return;
    // Over the header row or below the last row: as any row without an entry.
    const QPoint inRaster = GrdKalender->viewport()->mapFromGlobal(plek);
    // rowAt gives -1 where there is no row, which becomes 0 here. With rows 18 pixels high and the
    // list scrolled to the top, y = 40 falls in index 2 and gives row 3.
    const qint32 rij = GrdKalender->viewport()->rect().contains(inRaster) ? GrdKalender->rowAt(inRaster.y()) + 1 : 0;
    if (rij < 1 || rij > aantalRegels()) {
        wis();
        return;
    }
    const quint32 persoon = m_regels[rij - 1].persoon;
    if (shift) {
        samenvatting->toonApart(persoon, plek + QPoint(10, 10), this);
        samenvatting->verberg();
    } else {
        samenvatting->toon(persoon, plek + QPoint(10, 10));
    }
}

// The last column takes what the first two leave. In a viewport of 500 pixels with widths 72 and
// 146 it gets 282; at 200 the remainder is -18 and the minimum of 20 applies.
void TCmpKalender::GrdKalenderResize() {
    const int rest = GrdKalender->viewport()->width() - GrdKalender->columnWidth(0) - GrdKalender->columnWidth(1);
    GrdKalender->setColumnWidth(2, std::max(rest, 20));
}

void TCmpKalender::resizeEvent(QResizeEvent *gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    GrdKalenderResize();
}

// Only looks at the key release and passes the event on, so the grid still handles it itself.
bool TCmpKalender::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (object == GrdKalender && gebeurtenis->type() == QEvent::KeyRelease)
        GrdKalenderKeyUp(static_cast<QKeyEvent *>(gebeurtenis)->key());
    return QWidget::eventFilter(object, gebeurtenis);
}

void TCmpKalender::butUitvoerClick() {
    if (PageControl1->currentWidget() == TabPersonen) {
        // Without a selection both numbers are 0 and are passed on like that. With rows 2 and 7
        // selected the overview receives 2 and 7, with no sign of the gap between them.
        const auto [boven, onder] = selectie(GrdKalender);
        const ClsDatabase *database = actieveDatabase.load();
        nsKalenderOverzicht::schrijfPersonen(m_regels, boven, onder, database ? database->stamboomnaam : QString());
    } else {
        const auto [boven, onder] = selectie(GrdFeestdagen);
        nsKalenderOverzicht::schrijfFeestdagen(boven, onder);
    }
}
