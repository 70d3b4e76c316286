// The generic list frame: layout, header-click sorting, search edits and the delayed search.
#include "windows/ui/TCmpGeneriekeTekstenLijst.h"

#include "foundation/Vragen.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsStyle.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsLijstOpmaak.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Shows rows in a grid whose sort order, column order and widths live in arrays passed in by the
// maker, and searches them through small edits placed above the sorted columns. Header clicks,
// moves and resizes change those arrays, after which the edits are placed again. Typing restarts a
// delay; when it runs out, the later edits are cleared and the row found becomes the current one.
// Grid columns are positions, which kolomVolgorde translates to column numbers, and rows count
// from 1 with the header as 0.
constexpr int kZoekVertraging = 333;
constexpr char kStil[] = "kwendelZonderWijziging"; // the edit's change starts no search
// The left-most visible grid column last seen, one value for all list frames.
int g_linkerKolom = 0;
} // namespace

// The arrays are kept as pointers and written to later, so they must outlive the frame and hold an
// entry for each of the `kolommen` columns.
TCmpGeneriekeTekstenLijst::TCmpGeneriekeTekstenLijst(QWidget *eigenaar, bool enkel, int kolommen, qint32 *volgorde,
                                                     qint32 *zichtbaar, qint32 *breedtes, qint32 *sortering,
                                                     const qint32 *geenSortering, const qint32 *geenZoekveld,
                                                     EnterHandler enter)
    : QWidget(eigenaar), aantalKolommen(kolommen), kolomBreedtes(breedtes), nietSorteerbaar(geenSortering),
      nietDoorzoekbaar(geenZoekveld), sorteerKolommen(sortering), kolomVolgorde(volgorde),
      zichtbareBreedtes(zichtbaar), enkeleSelectie(enkel), opEnter(std::move(enter)) {
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    PnlTop = new QWidget(this);
    PnlTop->setObjectName(QStringLiteral("PnlTop"));
    PnlTop->setFixedHeight(60);
    indeling->addWidget(PnlTop);
    PnlCenter = new QWidget(this);
    PnlCenter->setObjectName(QStringLiteral("PnlCenter"));
    indeling->addWidget(PnlCenter, 1);
    auto *midden = new QVBoxLayout(PnlCenter);
    midden->setContentsMargins(0, 0, 0, 0);
    Grid = new ClsHtmlGrid(PnlCenter);
    Grid->setObjectName(QStringLiteral("Grid"));
    midden->addWidget(Grid);
    Grid->zetStandaardRijhoogte(18);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Zoek = new QLineEdit(PnlTop);
    Zoek->setObjectName(QStringLiteral("Zoek"));
    Zoek->hide();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kZoekVertraging);
    connect(Timer, &QTimer::timeout, this, &TCmpGeneriekeTekstenLijst::TimerTimer);

    Kop = Grid->zetKopBron({});
    // Lets a column be dragged down to no width; the style's own minimum would stop it earlier.
    Kop->setMinimumSectionSize(0);
    Kop->setSectionsMovable(true);
    connect(Kop, &ClsHtmlKop::losgelaten, this, &TCmpGeneriekeTekstenLijst::GridMouseUp);
    connect(Kop, &QHeaderView::sectionMoved, this,
            [this](int, int van, int naar) { GridColumnMoved(van, naar); });
    // Widths set by the program must not pass for a resize by the user, which would store them and
    // suppress the next sorting click.
    connect(Kop, &QHeaderView::sectionResized, this, [this] {
        if (!m_zetBreedtes)
            GridColumnResized();
    });
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TCmpGeneriekeTekstenLijst::GridTopLeftChanged);
    connect(Grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        celAangeklikt(index.row() + 1, index.column());
    });
    // Qt delivers the wheel events of a scroll area to its viewport, so the filter has to sit
    // there.
    Grid->viewport()->installEventFilter(this);
    pasStijlToe();
}

// The child widgets are destroyed by the QWidget base, after this class's members are gone.
// Cutting the connections first keeps a late signal from running a method on those members.
TCmpGeneriekeTekstenLijst::~TCmpGeneriekeTekstenLijst() {
    Timer->stop();
    Kop->disconnect(this);
    Grid->horizontalScrollBar()->disconnect(this);
    Grid->disconnect(this);
    for (QLineEdit *veld : std::as_const(zoekvelden))
        veld->disconnect(this);
}

void TCmpGeneriekeTekstenLijst::pasStijlToe() {
    nsStyle::pasLettergrootteToe(this);
    lettergrootte = nsStyle::letterGrootte();
    kolomVerplaatst = false;
    Grid->setSelectionMode(enkeleSelectie ? QAbstractItemView::SingleSelection
                                          : QAbstractItemView::ExtendedSelection);
    // With a row height of 18 the header becomes int(21.6) = 21 pixels high.
    Kop->setFixedHeight(int(Grid->verticalHeader()->defaultSectionSize() * 1.2));
}

// --- Rows: the one place where the lists' numbering (header = row 0) meets the grid's.

int TCmpGeneriekeTekstenLijst::aantalRijen() const {
    // Counts the header as well: ten grid rows give 11, and the last data row is aantalRijen() -
    // 1.
    return Grid->aantalRijen() + 1;
}

// `rijen` includes the header. A value of 0 or 1 is raised to 2, which leaves one grid row, so
// that the range 1 to aantalRijen() - 1 used for the current row is not empty.
void TCmpGeneriekeTekstenLijst::zetAantalRijen(int rijen) {
    Grid->zetAfmetingen(aantalKolommen, std::max(rijen, 2) - 1);
    Grid->doItemsLayout(); // the scroll range must be known before a top row is set
}

int TCmpGeneriekeTekstenLijst::huidigeRij() const {
    const QModelIndex huidig = Grid->currentIndex();
    // Without a current cell the answer is row 1, not 0, so callers cannot tell an absent current
    // row from the first one.
    return huidig.isValid() ? huidig.row() + 1 : 1;
}

// Makes this the only selected row and pulls a number outside the table to the nearest data row.
// The grid must have at least one row, as zetAantalRijen provides, or the clamp has no valid
// range.
void TCmpGeneriekeTekstenLijst::zetHuidigeRij(int rij) {
    rij = std::clamp(rij, 1, aantalRijen() - 1);
    // An invalid index has column -1, which becomes column 0 here.
    const int kolom = std::max(0, Grid->currentIndex().column());
    Grid->selectionModel()->setCurrentIndex(Grid->model()->index(rij - 1, kolom),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TCmpGeneriekeTekstenLijst::bovensteRij() const {
    // Holds because the grid scrolls per item: the scroll bar's value is then the number of rows
    // above the view, not a number of pixels.
    return Grid->verticalScrollBar()->value() + 1;
}

void TCmpGeneriekeTekstenLijst::zetBovensteRij(int rij) {
    Grid->verticalScrollBar()->setValue(std::max(rij, 1) - 1);
}

// Adds up row heights from the top row and counts only rows that fit whole. Rows of 18 in a
// viewport of 100 give 5, since the sixth would end at 108. The answer is at least 1, even when
// not one row fits.
int TCmpGeneriekeTekstenLijst::zichtbareRijen() const {
    const int hoogte = Grid->viewport()->height();
    int rijen = 0;
    for (int y = 0, rij = bovensteRij() - 1; rij < Grid->aantalRijen(); ++rij) {
        y += Grid->rowHeight(rij);
        if (y > hoogte)
            break;
        ++rijen;
    }
    return std::max(rijen, 1);
}

bool TCmpGeneriekeTekstenLijst::isGeselecteerd(int rij) const {
    return rij >= 1 && Grid->selectionModel()->isRowSelected(rij - 1, {});
}

// Changes this row alone and leaves the rest of the selection and the current row as they are,
// unlike zetHuidigeRij.
void TCmpGeneriekeTekstenLijst::zetGeselecteerd(int rij, bool aan) {
    if (rij < 1 || rij >= aantalRijen())
        return;
    Grid->selectionModel()->select(Grid->model()->index(rij - 1, 0),
                                   (aan ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                       QItemSelectionModel::Rows);
}

int TCmpGeneriekeTekstenLijst::aantalGeselecteerd() const {
    int aantal = 0;
    for (const QItemSelectionRange &bereik : Grid->selectionModel()->selection())
        if (bereik.left() == 0)
            aantal += bereik.height(); // rows are selected whole: one range per block of rows
    return aantal;
}

int TCmpGeneriekeTekstenLijst::bovensteGeselecteerdeRij() const {
    // Rows count from 1, so 0 can mean that no range was seen yet; with an empty selection the
    // current row is the answer.
    int boven = 0;
    for (const QItemSelectionRange &bereik : Grid->selectionModel()->selection())
        boven = boven == 0 ? bereik.top() + 1 : std::min(boven, bereik.top() + 1);
    return boven == 0 ? huidigeRij() : boven;
}

void TCmpGeneriekeTekstenLijst::wisSelectie() {
    Grid->selectionModel()->clearSelection();
}

int TCmpGeneriekeTekstenLijst::rijOp(const QPoint &punt) const {
    // The grid gives -1 for a point below its last row, which becomes 0, a number no data row has.
    const int rij = Grid->rowAt(punt.y());
    return rij < 0 ? 0 : rij + 1;
}

// --- Layout

void TCmpGeneriekeTekstenLijst::zetKolombreedtes() {
    // Each width set below makes the header signal a resize. Without the flag the handler would
    // read all widths back after the first one, overwriting the entries of the columns still to be
    // set with their old widths.
    m_zetBreedtes = true;
    for (int p = 0; p < aantalKolommen; ++p)
        Grid->zetKolombreedte(p, zichtbareBreedtes[kolomVolgorde[p]]);
    m_zetBreedtes = false;
}

// The Tag is the edit's place in the sort order, and sorteerKolommen counts columns from 1. With
// Tag 0 and a first entry of 3 the answer is column 2; an entry of 0 gives -1, as does a Tag out
// of range.
qint32 TCmpGeneriekeTekstenLijst::kolomVanZoekveld(const QLineEdit *zoekveld) const {
    const int index = zoekveld->property("Tag").toInt();
    return index >= 0 && index < aantalKolommen ? sorteerKolommen[index] - 1 : -1;
}

void TCmpGeneriekeTekstenLijst::verwijderZoekvelden() {
    // An edit typed in just before goes: its search must not run on what replaces it.
    Timer->stop();
    while (!zoekvelden.isEmpty())
        delete zoekvelden.takeLast();
}

// With `opnieuw` the edits are made afresh and lose their text, as needed after a change of sort
// or column order. Otherwise the existing edits only move, which suits scrolling and resizing
// because text and focus stay.
void TCmpGeneriekeTekstenLijst::plaatsZoekvelden(bool opnieuw) {
    const double s = nsStyle::schaalFactor();
    const int hoogte = int(s * 15);
    // The toolbar, when visible, takes the space above the edits. At a scale of 1.5 the top is
    // int(52.5) = 52 with it and int(7.5) = 7 without.
    const int boven = int(s * (werkbalkZichtbaar() ? 35 : 5));
    if (opnieuw)
        verwijderZoekvelden();
    const int linkerKolom = std::max(0, Grid->columnAt(0));
    const auto plekken = nsLijstOpmaak::zoekveldplekken(
        sorteerKolommen, kolomVolgorde, aantalKolommen, [this](int p) { return Grid->columnWidth(p); },
        linkerKolom, nietSorteerbaar, nietDoorzoekbaar);
    for (const nsLijstOpmaak::Zoekveldplek &plek : plekken) {
        QLineEdit *veld = nullptr;
        if (opnieuw) {
            veld = new QLineEdit(PnlTop);
            veld->setObjectName(QStringLiteral("Zoekveld%1").arg(plek.index));
            veld->setFrame(false);
            veld->setFocusPolicy(Qt::StrongFocus);
            // Only the edit of the first sort column starts usable; TimerTimer opens the next one
            // once its predecessor has text.
            veld->setEnabled(plek.index == 0);
            veld->setVisible(plek.index == 0);
            veld->installEventFilter(this);
            connect(veld, &QLineEdit::textChanged, this, [this, veld] {
                // textChanged also fires for text set by the program, and the property keeps that
                // from starting a search.
                if (!veld->property(kStil).toBool())
                    zoekveldGewijzigd(veld);
            });
            zoekvelden.append(veld);
        } else {
            // There can be more places than edits, for instance after bewaarKolombreedtes removed
            // them; those places stay empty until a rebuild.
            if (plek.index >= zoekvelden.size())
                break;
            veld = zoekvelden[plek.index];
        }
        veld->setGeometry(plek.links, boven, std::max(0, plek.breedte), hoogte);
        veld->setProperty("Tag", plek.index);
    }
    for (int i = 1; i < zoekvelden.size(); ++i)
        setTabOrder(zoekvelden[i - 1], zoekvelden[i]);
    Kop->viewport()->update();
}

// Rebuilds the edits around their texts. Texts are taken up to the first empty edit, as an edit is
// only open when the one before it has text, and go back by index. When no edits result, the list
// is scrolled towards the current row instead.
void TCmpGeneriekeTekstenLijst::herstelZoekvelden() {
    QStringList teksten;
    for (QLineEdit *veld : std::as_const(zoekvelden)) {
        if (veld->text().isEmpty())
            break;
        teksten.append(veld->text());
    }
    plaatsZoekvelden(true);
    for (int i = 0; i < zoekvelden.size() && i < teksten.size(); ++i) {
        QLineEdit *veld = zoekvelden[i];
        // Has to be set before setText, or the restored text would start a search. The next key
        // press in the edit clears it.
        veld->setProperty(kStil, true);
        veld->setEnabled(true);
        veld->setVisible(true);
        veld->setText(teksten[i]);
    }
    if (!zoekvelden.isEmpty())
        return;
    const int rij = huidigeRij();
    if (rij < bovensteRij())
        zetBovensteRij(rij);
    else if (rij - bovensteRij() > zichtbareRijen())
        zetBovensteRij(rij - zichtbareRijen() + 1);
}

void TCmpGeneriekeTekstenLijst::pasKleurenToe() {
    namespace S = nsInstellingen::PreferencesScreen;
    zetRasterkleuren({Grid});
    QPalette palet = Grid->palette();
    palet.setColor(QPalette::Highlight, alsKleur(S::ColorSelection));
    palet.setColor(QPalette::HighlightedText, Qt::black);
    Grid->setPalette(palet);
    Grid->viewport()->update();
}

void TCmpGeneriekeTekstenLijst::resizeEvent(QResizeEvent *gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    pasKleurenToe();
}

void TCmpGeneriekeTekstenLijst::activeer() {
    nsIdle::zetHandler([this](bool &) { IdleHandler(); }, this);
    // Moves the edits without rebuilding them, so a typed search survives a return to this frame.
    plaatsZoekvelden(false);
    if (!zoekvelden.isEmpty())
        zoekvelden.first()->setFocus();
}

void TCmpGeneriekeTekstenLijst::IdleHandler() {
    verwerkIdle();
}

// Takes the search edits away too, so they are gone until herstelZoekvelden or another rebuild
// makes them again.
void TCmpGeneriekeTekstenLijst::bewaarKolombreedtes() {
    verwijderZoekvelden();
    // Widths are kept by column, not by position: with an order of 2, 0, 1 the width at position 0
    // goes to entry 2.
    for (int p = 0; p < aantalKolommen; ++p)
        zichtbareBreedtes[kolomVolgorde[p]] = Grid->columnWidth(p);
}

bool TCmpGeneriekeTekstenLijst::isDoorzoekbaar(qint32 kolom) const {
    return !nsLijstOpmaak::staatIn(nietDoorzoekbaar, aantalKolommen, kolom);
}

// --- Sorting

void TCmpGeneriekeTekstenLijst::sorteerOpKolom(int positie) {
    // A click beside the last column arrives as -1 and is ignored.
    if (positie < 0 || positie >= aantalKolommen)
        return;
    const qint32 kolom = kolomVolgorde[positie];
    const QString weigering = nsLijstOpmaak::sorteerWeigering(magSorteren(), kolom, nietSorteerbaar, aantalKolommen);
    if (!weigering.isEmpty()) {
        toonInformatie(weigering);
        return;
    }
    // Sorting gives rows other numbers, so the selection is remembered before it and put back when
    // the list and the edits are ready.
    onthoudSelectie();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    nsLijstOpmaak::kiesSorteerkolom(sorteerKolommen, aantalKolommen, kolom, nsToetsstatus::isShift());
    // Keeps the grid from painting between the sorting of the source and the refresh of its cells.
    Grid->setUpdatesEnabled(false);
    sorteerBronlijst();
    Grid->ververs();
    Grid->koppenVervers();
    Grid->setUpdatesEnabled(true);
    plaatsZoekvelden(true);
    QApplication::restoreOverrideCursor();
    herstelSelectie();
}

void TCmpGeneriekeTekstenLijst::GridMouseUp(const QPoint &punt, Qt::MouseButton knop) {
    // Letting go of the mouse after dragging a column or its edge, or after a menu, is no click on
    // the header. The flags suppress the sort for that one release and are then cleared.
    const bool sorteren = !kolomVerplaatst && !kolomVergroot && !menuGeopend;
    kolomVerplaatst = kolomVergroot = menuGeopend = false;
    if (sorteren && knop == Qt::LeftButton)
        sorteerOpKolom(Kop->logicalIndexAt(punt));
}

void TCmpGeneriekeTekstenLijst::GridColumnMoved(int van, int naar) {
    // The header moved a section; the grid's positions stay fixed and the order table moves instead.
    {
        // Moving the section back would signal another move and enter this method again.
        const QSignalBlocker blokkeer(Kop);
        // Undoes the move: a section dragged from 0 to 2 goes from 2 back to 0. Header index and
        // position thus stay equal, which sorteerOpKolom relies on when it looks a clicked index
        // up in kolomVolgorde.
        Kop->moveSection(naar, van);
    }
    kolomVerplaatst = true;
    nsLijstOpmaak::verplaatsKolom(kolomVolgorde, aantalKolommen, van, naar);
    // The sections went back with their old widths, so each position now needs the width of the
    // column that the changed order puts there.
    zetKolombreedtes();
    Grid->ververs();
    Grid->koppenVervers();
    plaatsZoekvelden(true);
    kolommenVerplaatst();
}

void TCmpGeneriekeTekstenLijst::GridColumnResized() {
    kolomVergroot = true;
    for (int p = 0; p < aantalKolommen; ++p)
        zichtbareBreedtes[kolomVolgorde[p]] = Grid->columnWidth(p);
    // The order is unchanged, so moving the edits is enough and their text stays.
    plaatsZoekvelden(false);
}

void TCmpGeneriekeTekstenLijst::GridTopLeftChanged() {
    const int links = std::max(0, Grid->columnAt(0));
    if (links == g_linkerKolom)
        return;
    g_linkerKolom = links;
    plaatsZoekvelden(false);
    Grid->viewport()->update();
}

// Scrolls one row per wheel event, whatever the size of delta. True makes eventFilter swallow the
// event, so the grid does not scroll a second time; without data the grid handles it itself.
bool TCmpGeneriekeTekstenLijst::FrameMouseWheel(int delta) {
    if (!heeftGegevens())
        return false;
    const int boven = bovensteRij();
    // Scrolling down stops when the last row is in view: with 100 rows of which 20 fit, the top
    // row goes no further than 81.
    if (delta > 0 && boven > 1)
        zetBovensteRij(boven - 1);
    else if (delta <= 0 && boven - 1 < Grid->aantalRijen() - zichtbareRijen())
        zetBovensteRij(boven + 1);
    return true;
}

// --- Search edits and the delayed search

void TCmpGeneriekeTekstenLijst::zoekveldGewijzigd(QLineEdit *zoekveld) {
    if (!heeftGegevens())
        return;
    actiefZoekveld = zoekveld;
    // Every change starts the wait of 333 ms again, so the search runs when typing pauses and not
    // for each letter.
    Timer->stop();
    Timer->setInterval(kZoekVertraging);
    Timer->start();
}

void TCmpGeneriekeTekstenLijst::TimerTimer() {
    // The timer repeats by itself, so it is stopped to give one search per pause.
    Timer->stop();
    // A rebuild may have replaced the edit that was typed in; only one still in the list may
    // search.
    if (!actiefZoekveld || !zoekvelden.contains(actiefZoekveld.data()))
        return;
    const int actief = zoekvelden.indexOf(actiefZoekveld.data());
    const bool heeftTekst = !actiefZoekveld->text().isEmpty();
    // Later edits refine the earlier ones, so a change here voids their texts. With four edits and
    // text typed in edit 1, edit 2 opens empty and edit 3 closes; when edit 1 was emptied, both
    // close.
    for (int i = actief + 1; i < zoekvelden.size(); ++i) {
        QLineEdit *veld = zoekvelden[i];
        {
            const QSignalBlocker blokkeer(veld); // clearing a later edit starts no second search
            veld->clear();
        }
        const bool tonen = i == actief + 1 && heeftTekst;
        veld->setEnabled(tonen);
        veld->setVisible(tonen);
    }
    // This row counts from 0, hence the 1 added below. A result of -1 would become 0 there and be
    // clamped to row 1, which is why the top row is taken from huidigeRij() and not from rij.
    const qint32 rij = zoekRij(zoekvelden);
    Grid->setUpdatesEnabled(false);
    zetHuidigeRij(rij + 1);
    zetBovensteRij(huidigeRij());
    Grid->setUpdatesEnabled(true);
    selectieGewijzigd();
    toonAantallen(rij, zoekvelden);
}

void TCmpGeneriekeTekstenLijst::ZoekKeyDown(QLineEdit *zoekveld, int toets) {
    // From the first key press on, changes come from the user, so the edit may start searches
    // again after its text was restored.
    zoekveld->setProperty(kStil, false);
    if ((toets == Qt::Key_Return || toets == Qt::Key_Enter) && opEnter)
        opEnter(zoekveld, toets);
}

void TCmpGeneriekeTekstenLijst::ZoekKeyUp(QLineEdit *zoekveld, int toets) {
    // A list with single selection gets neither the navigation keys nor the completion from its
    // edits.
    if (!heeftGegevens() || enkeleSelectie)
        return;
    // Ctrl+V, X, C and Z act in the edit itself when pressed; the navigation keys go to the grid.
    if (!nsToetsstatus::isCtrl() && (toets == Qt::Key_PageUp || toets == Qt::Key_PageDown ||
                                     toets == Qt::Key_Up || toets == Qt::Key_Down))
        stuurNavigatietoets(toets);
    if (toets != Qt::Key_Backspace && toets != Qt::Key_Clear && toets != Qt::Key_End && toets != Qt::Key_Delete &&
        zoekvelden.contains(zoekveld))
        vulAanvulLijst(zoekveld, kolomVanZoekveld(zoekveld));
}

bool TCmpGeneriekeTekstenLijst::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (object == Grid->viewport() && gebeurtenis->type() == QEvent::Wheel)
        return FrameMouseWheel(static_cast<QWheelEvent *>(gebeurtenis)->angleDelta().y());
    // Keys are only observed here and still reach the edit through the base call. Releases made by
    // auto-repeat are skipped, so a key held down gives one ZoekKeyUp, when it is really let go.
    if (auto *veld = qobject_cast<QLineEdit *>(object); veld && zoekvelden.contains(veld)) {
        if (gebeurtenis->type() == QEvent::KeyPress)
            ZoekKeyDown(veld, static_cast<QKeyEvent *>(gebeurtenis)->key());
        else if (gebeurtenis->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(gebeurtenis)->isAutoRepeat())
            ZoekKeyUp(veld, static_cast<QKeyEvent *>(gebeurtenis)->key());
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

QToolButton *TCmpGeneriekeTekstenLijst::werkbalkknop(const char *naam) {
    // The toolbar is made with the first button asked for, so a frame without buttons has none; it
    // owns the buttons as their Qt parent.
    if (!ControlBar1) {
        ControlBar1 = new QToolBar(PnlTop);
        ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
        ControlBar1->setGeometry(0, 0, 400, 33);
    }
    auto *knop = new QToolButton(ControlBar1);
    knop->setObjectName(QString::fromLatin1(naam));
    ControlBar1->addWidget(knop);
    return knop;
}
