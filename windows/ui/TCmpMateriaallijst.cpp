// The linked-media list frame: construction, refill, cells, layout, selection and sort lock.
#include "windows/ui/TCmpMateriaallijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsStyle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "windows/nsMateriaallijst.h"
#include "windows/ui/IMateriaalvenster.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QToolButton>

namespace {
namespace ML = nsProgrammaSettings::MaterialList;

// Shows the media list of the open tree without keeping a copy: the grid asks for a cell when it
// draws it, so a refill sets the row count and layout and redraws. Moving to another row runs
// GrdMateriaalSelectCell, which selects that row and has the media window show its file. While
// m_kiest is set, the code itself is changing the selection and that reaction is held back. A
// re-sort moves the files to other rows, so onthoudSelectie comes before it and herstelSelectie
// after it, with the media id as the link.
QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}
} // namespace

TCmpMateriaallijst::TCmpMateriaallijst(QWidget *eigenaar, bool enkeleSelectie)
    : TCmpMateriaalBasislijst(eigenaar, enkeleSelectie, nsMateriaallijst::aantal, ML::ColumnOrder.data(),
                              ML::ColumnVWidth.data(), ML::ColumnWidth.data(), ML::ColumnSort.data(),
                              ML::nietSorteerbareKolommen.data(), ML::nietDoorzoekbareKolommen.data(), "ButLijst",
                              "ButLock") {
    setObjectName(QStringLiteral("CmpMateriaallijst"));
    ButLijst = lijstknop();
    ButLock = slotknop();
    connect(ButLijst, &QToolButton::clicked, this, &TCmpMateriaallijst::ButLijstClick);
    connect(ButLock, &QToolButton::clicked, this, &TCmpMateriaallijst::ButLockClick);
    // The grid's source counts data rows from 0, the methods here from 1 with 0 as the header,
    // hence the 1 added.
    Grid->zetBron([this](int kolom, int rij) { return GrdMateriaalGetDisplText(kolom, rij + 1); });
    Grid->zetKopBron([this](int positie) { return kolomtitel(true, positie); });
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &huidig) {
                // Shift and Ctrl extend the selection; any other move leaves one row selected.
                if (!m_kiest && huidig.isValid() && !nsToetsstatus::isShift() && !nsToetsstatus::isCtrl())
                    GrdMateriaalSelectCell(huidig.row() + 1);
            });
    // Key presses go to the grid itself and not to its viewport, so Escape needs a filter on this
    // object.
    Grid->installEventFilter(this);
    // The count includes the header, so this leaves one data row, which stays blank until files
    // are listed.
    zetAantalRijen(2);
    pasStijlToe();
}

// The grid's sources and the row handler use this object, so they are removed before the base
// classes are torn down; a late repaint or row change would otherwise call into a destroyed list.
TCmpMateriaallijst::~TCmpMateriaallijst() {
    Grid->selectionModel()->disconnect(this);
    Grid->zetBron({});
    Grid->zetKopBron({});
}

qint32 TCmpMateriaallijst::aantalBestanden() const {
    const ClsDatabase *db = database();
    return db ? qint32(db->materiaallijst.aantal()) : 0;
}

void TCmpMateriaallijst::pasStijlToe() {
    TCmpGeneriekeTekstenLijst::pasStijlToe();
    zetPaneel(0, vertaal("Bestanden") + QStringLiteral(": ") + QString::number(aantalBestanden()));
}

void TCmpMateriaallijst::zetHints() {
    ButLijst->setToolTip(vertaal("Overzicht..."));
    ButLijst->setText(ButLijst->toolTip());
    zetSlotknop(ML::SortLock);
}

// --- Cells

QString TCmpMateriaallijst::GrdMateriaalGetDisplText(int kolom, int rij) const {
    // A drawn row can lie beyond the list, such as the blank row of an empty one, and gives an
    // empty text. Row 5 reads element 4, and kolom is a grid position that kolomVolgorde turns
    // into a column id.
    const ClsDatabase *db = database();
    if (!db || rij < 1 || rij > aantalBestanden() || kolom < 0 || kolom >= aantalKolommen)
        return {};
    return nsMateriaallijst::celTekst(*db, *db->materiaallijst[quint32(rij - 1)], kolomVolgorde[kolom]);
}

QString TCmpMateriaallijst::kolomtitel(bool vet, int positie) const {
    if (positie < 0 || positie >= aantalKolommen)
        return {};
    return nsMateriaallijst::kolomtitel(vet, kolomVolgorde[positie], sorteerKolommen, aantalKolommen);
}

// --- Refill and layout

void TCmpMateriaallijst::vernieuwLijst() {
    // Painting is held until the row count, widths and search fields agree again. A return added
    // before the matching call at the end would leave the grid frozen.
    Grid->setUpdatesEnabled(false);
    const qint32 n = aantalBestanden();
    // The header counts as a row: 12 files make 13 rows.
    zetAantalRijen(n + 1);
    zetKolombreedtes();
    zetHints();
    zetPaneel(0, vertaal("Bestanden") + QStringLiteral(": ") + QString::number(n));
    plaatsZoekvelden(true);
    pasKleurenToe();
    pasKolommenToe();
    Grid->ververs();
    Grid->koppenVervers();
    Grid->setUpdatesEnabled(true);
}

void TCmpMateriaallijst::pasKolombreedtesToe() {
    zetKolombreedtes();
    plaatsZoekvelden(true);
    Grid->viewport()->update();
}

void TCmpMateriaallijst::pasKolommenToe() {
    pasKleurenToe();
    zetKolombreedtes();
    plaatsZoekvelden(true);
}

void TCmpMateriaallijst::herstelStandaardKolommen() {
    // The selection is remembered while the rows still have their old order; the defaults also
    // replace the sort columns, so the list is sorted again before the selection is looked up.
    onthoudSelectie();
    nsProgrammaSettings::zetStandaardKolommenMateriaal();
    sorteerBronlijst();
    herstelSelectie();
    pasKolommenToe();
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Materiaal));
}

void TCmpMateriaallijst::MitKolomClick(QAction *item) {
    // Tags 9 and 10 are the separator and the default item as PopupMenuPopup hands them out. Other
    // tags are column ids, so tag 3 switches column 3 wherever it stands in the grid.
    const int tag = item->data().toInt();
    if (tag == 9)
        return;
    if (tag == 10)
        herstelStandaardKolommen();
    else if (tag >= 0 && tag < aantalKolommen)
        wisselKolom(tag);
    pasKolombreedtesToe();
    Grid->koppenVervers();
    vernieuwLijst();
}

// --- Selection

void TCmpMateriaallijst::zetRijenAlleen(int rij) {
    // Moves the row without telling the media window, because the row handler does nothing while
    // m_kiest is set. The flag does not count its users: it is false on leaving, whatever it was
    // before.
    m_kiest = true;
    wisSelectie();
    zetHuidigeRij(rij);
    m_kiest = false;
}

void TCmpMateriaallijst::GrdMateriaalSelectCell(int rij) {
    IMateriaalvenster *venster = IMateriaalvenster::open();
    const ClsDatabase *db = database();
    if (rij >= 1 && rij <= aantalBestanden()) {
        // With m_kiest already set the selection is left as it is, and the media window is still
        // told.
        if (!m_kiest) {
            m_kiest = true;
            Grid->selectionModel()->select(Grid->model()->index(rij - 1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_kiest = false;
        }
        if (venster && db)
            venster->toonMateriaal(db->materiaallijst[quint32(rij - 1)]->id);
    } else if (venster) {
        // Reached for the header, and also for row 1 of an empty list, where the row number
        // exceeds the 0 files.
        venster->wisAfbeelding();
    }
}

void TCmpMateriaallijst::onthoudSelectie() {
    zetPaneel(3, QString());
    const ClsDatabase *db = database();
    // When the topmost selected row is not a file, the id remembered earlier stays.
    const int t = bovensteGeselecteerdeRij();
    if (db && t >= 1 && t <= aantalBestanden())
        onthoudenMateriaalId = db->materiaallijst[quint32(t - 1)]->id;
}

void TCmpMateriaallijst::herstelSelectie() {
    // The refill comes first, so that the row count fits the list before a row in it is chosen.
    vernieuwLijst();
    wisSelectie();
    ClsDatabase *db = database();
    // An id that is no longer in the list leaves nothing selected. Of a multiple selection just
    // the first row comes back, since one id is kept.
    const ClsMateriaalRecord *m = db ? db->materiaallijst.zoekOpId(onthoudenMateriaalId) : nullptr;
    if (!m)
        return;
    const qint32 p = nsMateriaallijst::positieInLijst(*db, *m);
    if (p + 1 < aantalRijen()) {
        zetRijenAlleen(p + 1);
        // p counts from 0, so the file stands on row p + 1. For p = 7 that is row 8 with row 4 on
        // top, leaving four rows above it; for p = 2 the result would be -1, and 1 is used.
        zetBovensteRij(std::max(p - 3, 1));
    }
}

void TCmpMateriaallijst::selecteerHuidigMateriaal() {
    ClsDatabase *db = database();
    if (!db)
        return;
    vernieuwLijst();
    if (aantalBestanden() == 0)
        return;
    int rij = 1;
    // The hooks may be unset and are tested before they are called. Without them, or with a count
    // of 0, row 1 is kept.
    if (nsMateriaalHaken::aantalMateriaal && nsMateriaalHaken::aantalMateriaal() != 0 &&
        nsMateriaalHaken::huidigMateriaal) {
        const ClsMateriaalRecord *m = db->materiaallijst.zoekOpId(nsMateriaalHaken::huidigMateriaal());
        rij = nsMateriaallijst::positieInLijst(*db, m ? *m : ClsMateriaalRecord()) + 1;
    }
    zetRijenAlleen(rij);
    // zetRijenAlleen was silent, so the media window gets its file from this call, ahead of the
    // linked persons below.
    GrdMateriaalSelectCell(rij);
    zetBovensteRij(std::max(rij - 4, 1));
    if (IMateriaalvenster *venster = IMateriaalvenster::open())
        venster->vulGekoppeldePersonen();
}

void TCmpMateriaallijst::MitFilterGeenClick() {
    vernieuwLijst();
    wisSelectie();
    zetPaneel(1, QString());
    zetPaneel(2, vertaal("Selectie") + QStringLiteral(": ") + QString::number(aantalGeselecteerd()));
}

void TCmpMateriaallijst::selecteerAlles() {
    // Without the flag, a change of current row during selectAll would run the row handler and
    // reduce the selection to one row.
    m_kiest = true;
    Grid->selectAll();
    m_kiest = false;
}

// --- Sorting and the lock

bool TCmpMateriaallijst::magSorteren() {
    return !ML::SortLock;
}

void TCmpMateriaallijst::ButLockClick() {
    if (!heeftGegevens())
        return;
    ML::SortLock = !ML::SortLock;
    zetSlotknop(ML::SortLock);
}

void TCmpMateriaallijst::sorteerBronlijst() {
    // Reorders the tree's own list, so row numbers noted before this call then point at other
    // files.
    if (ClsDatabase *db = database())
        db->sorteerMateriaallijst();
}

// --- Keys

bool TCmpMateriaallijst::eventFilter(QObject *object, QEvent *gebeurtenis) {
    // In an empty list the current row 1 exceeds 0 files, and Escape goes on to the base class.
    // When it is handled here, true keeps the key from the grid.
    if (object == Grid && gebeurtenis->type() == QEvent::KeyPress && heeftGegevens() &&
        huidigeRij() <= aantalBestanden() && static_cast<QKeyEvent *>(gebeurtenis)->key() == Qt::Key_Escape) {
        MitFilterGeenClick();
        return true;
    }
    return TCmpMateriaalBasislijst::eventFilter(object, gebeurtenis);
}
