// The person list frame: construction, refill, cells, status bar and keyboard and mouse navigation.
#include "windows/ui/TCmpPersonenlijst.h"
#include "foundation/ui/nsGridAfbeeldingen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsStyle.h"
#include "platform/nsIdle.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsVensterindeling.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/ui/ClsPersonenlijsten.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

namespace PL = nsProgrammaSettings::PersonsList;
using namespace nsPersonenlijstKolommen;

// The literal is read as UTF-8 before it is looked up, so accented characters in the source text
// survive.
QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

} // namespace

// The base gets pointers into the shared PersonsList tables, not copies. A change of column order
// or width is therefore seen by this frame too, but its grid must still be told, which
// neemIndelingOver does.
TCmpPersonenlijst::TCmpPersonenlijst(QWidget *eigenaar, bool enkeleSelectie)
    : TCmpGeneriekeTekstenLijst(eigenaar, enkeleSelectie, aantal, PL::ColumnOrder.data(), PL::ColumnVWidth.data(),
                                PL::ColumnWidth.data(), PL::ColumnSort.data(),
                                nsProgrammaSettings::nietSorteerbareKolommen.data(),
                                nsProgrammaSettings::nietDoorzoekbareKolommen.data(), {}),
      kiesLijst(enkeleSelectie) {
    setObjectName(QStringLiteral("CmpPersonenlijst"));
    opEnter = [this](QLineEdit *, int) { bijEnter(); };
    ButLijst = werkbalkknop("ButLijst");
    ButLijst->setText(QStringLiteral("Overzicht..."));
    ControlBar1->addSeparator();
    ButLock = werkbalkknop("ButLock");
    ControlBar1->addSeparator();
    ButFilter = werkbalkknop("ButFilter");
    ButFilter->setText(QStringLiteral("Groep..."));
    // Panel 0 holds the number of persons, panel 1 the group count after a select all, panel 2 the
    // selection count.
    StatusBar = new ClsHtmlStatusbalk({150, 150, 150, 300}, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    layout()->addWidget(StatusBar);

    Grid->zetAfbeeldingen(nsGridAfbeeldingen::personenlijst());
    // The grid counts data rows from 0, this class counts list rows from 1 with 0 for the header.
    // Grid row 0 therefore asks for list row 1, which is index 0 of the person list.
    Grid->zetBron([this](int kolom, int rij) { return GridGetDisplText(kolom, rij + 1); });
    Grid->zetKopBron([](int positie) { return kolomKopOpPositie(positie); });
    connect(Grid, &ClsHtmlGrid::ankerGeklikt, this,
            [this](int, int, const QString &anker) { GridAnchorClick(anker); });
    connect(Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TCmpPersonenlijst::selectieGewijzigd);
    Grid->installEventFilter(this);
    Kop->viewport()->installEventFilter(this);
    // bouwMenus attaches the menu and the click handlers to ButLijst, ButLock and ButFilter, so it
    // must come after the buttons are made.
    bouwMenus();
    // Positions were scaled once already by the generic frame; only the setting is taken over.
    lettergrootteLijst = nsStyle::letterGrootte();
    metSelectieMenu = 0;
    ButLijst->setEnabled(!kiesLijst);
    // The count includes the header: 2 means one blank data row until the first refill.
    zetAantalRijen(2);
    zetKolombreedtes();
    zetHints();
    ClsPersonenlijsten::voegToe(this);
}

TCmpPersonenlijst::~TCmpPersonenlijst() {
    // Leaves the register first, so that no layout change is sent to a frame that is being taken
    // down.
    ClsPersonenlijsten::verwijder(this);
    // The grid goes with the base: nothing it does on its way out may reach this part any more.
    Grid->selectionModel()->disconnect(this);
    // The cell source calls into this object and its row cache. An empty source keeps the base's
    // grid from using them after this part is destroyed.
    Grid->zetBron({});
    Grid->zetKopBron({});
}

// Read anew at each call and not kept, because the active tree can change or close. Callers must
// expect null.
ClsDatabase *TCmpPersonenlijst::database() const {
    return actieveDatabase.load();
}

bool TCmpPersonenlijst::heeftGegevens() const {
    return database() != nullptr;
}

qint32 TCmpPersonenlijst::aantalPersonen() const {
    const ClsDatabase *db = database();
    return db ? qint32(db->personenlijst.aantal()) : 0;
}

// Must run after each change of PL::LockSort that this frame should show. The hint names what a
// click will do: while the sort is locked it offers to release it.
void TCmpPersonenlijst::zetHints() {
    ButLock->setToolTip(vertaal(PL::LockSort ? "Sortering vrijgeven" : "Sortering vastzetten"));
    ButLock->setProperty("ImageIndex", PL::LockSort ? 3 : 2);
    ButLock->setText(ButLock->toolTip());
    ButLijst->setToolTip(vertaal("Overzicht..."));
    ButFilter->setToolTip(vertaal("Groep..."));
}

// The panel is emptied before it is filled, so an unchanged text is written again as well.
// vernieuwStatusbalk relies on this to write the present texts anew.
void TCmpPersonenlijst::zetPaneel(int paneel, const QString &tekst) {
    StatusBar->zetPaneel(paneel, QString());
    StatusBar->zetPaneel(paneel, tekst);
}

void TCmpPersonenlijst::zetSelectiePaneel() {
    zetPaneel(2, vertaal("Selectie") + QStringLiteral(": ") + QString::number(aantalGeselecteerd()));
}

// Painting is off from here to the end, so an early return added in between would leave the grid
// frozen. The cached row goes first, because the same row number may now stand for another person.
void TCmpPersonenlijst::vernieuwLijst(const ClsPersoon &persoon, bool zoekPersoon) {
    ClsDatabase *db = database();
    const double s = nsStyle::schaalFactor();
    Grid->setUpdatesEnabled(false);
    m_rij.reset();
    // Room for the search fields alone or for the toolbar as well: at a scale of 1.5 the heights
    // are 33 and 78 pixels.
    PnlTop->setFixedHeight(int(s * (ControlBar1->isHidden() ? 22 : 52)));
    zetKolombreedtes();
    zetHints();
    wisSelectie();
    const qint32 n = aantalPersonen();
    // One row more than there are persons, for the header: 5 persons give 6 rows, and an empty
    // tree leaves the header alone.
    zetAantalRijen(n + 1);
    Grid->ververs();
    Grid->koppenVervers();
    zetHuidigeRij(1);
    if (db && n > 0) {
        if (zoekPersoon) {
            // Positions count from 0 and rows from 1, hence the added one. The row is then also
            // made the top row.
            zetHuidigeRij(db->positieInPersonenlijst(persoon) + 1);
            zetBovensteRij(huidigeRij());
        }
        plaatsZoekvelden(true);
        herstelZoekvelden();
    }
    zetHuidigeRij(huidigeRij());
    zetPaneel(0, vertaal("Personen") + QStringLiteral(": ") + QString::number(n));
    zetSelectiePaneel();
    zetPaneel(3, StatusBar->paneel(3));
    toonAantalPersonen();
    pasKleurenToe();
    Grid->setUpdatesEnabled(true);
}

void TCmpPersonenlijst::toonAantalPersonen() {
    if (heeftGegevens())
        zetPaneel(0, vertaal("Personen") + QStringLiteral(": ") + QString::number(aantalPersonen()));
}

// Without the header row the count would be 0, so 1 means no data rows. The row cache is dropped
// too, since it holds a copy of a person of the closed tree.
void TCmpPersonenlijst::wisLijst() {
    m_rij.reset();
    wisSelectie();
    zetAantalRijen(1);
    Grid->ververs();
    Zoek->clear();
    for (int i = 0; i < StatusBar->aantalPanelen(); ++i)
        zetPaneel(i, QString());
}

void TCmpPersonenlijst::vernieuwStatusbalk() {
    for (int i = 0; i < StatusBar->aantalPanelen(); ++i)
        zetPaneel(i, StatusBar->paneel(i));
}

// The number of rows and the selection are left alone. The widths are set before the search fields
// are placed.
void TCmpPersonenlijst::neemIndelingOver() {
    m_rij.reset();
    zetKolombreedtes();
    Grid->ververs();
    Grid->koppenVervers();
    plaatsZoekvelden(true);
    pasKleurenToe();
}

// --- Cells

ClsPersonenlijstRij &TCmpPersonenlijst::rijGegevens(int rij) {
    // Holds one row at a time: the cells of a row share one copy, and asking for another row
    // replaces it. The caller must have checked that there is a tree and that the row lies between
    // 1 and aantalPersonen().
    if (!m_rij || m_rij->first != rij) {
        m_rij.emplace(rij, ClsPersonenlijstRij{*database()->personenlijst[quint32(rij - 1)], {}, {}});
        // Kept for the cells of this row while it is drawn; the tree may change before the next paint.
        if (!m_rijWissen) {
            // The flag keeps one timer pending however many rows a paint goes through. With this
            // frame as its context, the timer is dropped when the frame is destroyed.
            m_rijWissen = true;
            QTimer::singleShot(0, this, [this] {
                m_rij.reset();
                m_rijWissen = false;
            });
        }
    }
    // The reference holds until another row is asked for or m_rij is reset, so don't keep it
    // across such a call.
    return m_rij->second;
}

// The column is a position on screen, and ColumnOrder turns it into a column id. Rows outside the
// list, such as the blank row of an empty one, give an empty text.
QString TCmpPersonenlijst::GridGetDisplText(int kolom, int rij) {
    ClsDatabase *db = database();
    if (!db || rij < 1 || rij > aantalPersonen() || kolom < 0 || kolom >= aantal)
        return {};
    return nsPersonenlijstCel::celTekst(*db, rijGegevens(rij), PL::ColumnOrder[size_t(kolom)]);
}

bool TCmpPersonenlijst::isKolomInBeeld(qint32 kolomId) const {
    for (int positie = 0; positie < aantal && positie < Grid->aantalKolommen(); ++positie) {
        if (PL::ColumnOrder[size_t(positie)] != kolomId)
            continue;
        const int x = Grid->columnViewportPosition(positie);
        const int breedte = Grid->columnWidth(positie);
        // Partly visible is enough: a column at x = -40 with width 100 ends at 60 and counts, one
        // with width 50 ends at 10 and counts, one with width 30 does not. Width 0 is a hidden
        // column.
        return breedte > 0 && x < Grid->viewport()->width() && x + breedte > 0;
    }
    return false;
}

void TCmpPersonenlijst::pasZichtbareRijhoogtesAan() {
    ClsDatabase *db = database();
    // The flag makes a nested call return at once, should setting a height lead back here.
    if (!db || m_rijhoogtesBezig)
        return;
    m_rijhoogtesBezig = true;
    const bool relatie = isKolomInBeeld(Relatie);
    const bool ouders = isKolomInBeeld(Ouders);
    const int regel = Grid->verticalHeader()->defaultSectionSize();
    const int onderkant = Grid->viewport()->height();
    // Grid row r shows list row r + 1. A row above in view moves the ones below it: their places
    // are read after it is sized.
    const int personen = aantalPersonen();
    // rowAt gives -1 when no row lies at the top, hence the lower bound of 0. The loop ends below
    // the viewport, so its cost follows the rows in view and not the size of the tree.
    for (int r = qMax(0, Grid->rowAt(0)); r < Grid->aantalRijen() && r < personen; ++r) {
        if (Grid->rowViewportPosition(r) >= onderkant)
            break;
        // With a line height of 20, a row of three lines becomes 60 high.
        const int hoogte = relatie || ouders
                               ? regel * nsPersonenlijstCel::aantalRegels(*db, rijGegevens(r + 1), relatie, ouders)
                               : regel;
        // Rows that already fit are skipped, so a paint that finds nothing to change does not
        // touch the layout.
        if (Grid->rowHeight(r) != hoogte)
            Grid->zetRijhoogte(r, hoogte);
    }
    m_rijhoogtesBezig = false;
}

void TCmpPersonenlijst::GridAnchorClick(const QString &anker) {
    bool goed = false;
    // An anchor that is not a number, or is 0, is ignored, as is a click while the hook is not
    // set.
    const quint32 id = anker.toUInt(&goed);
    if (goed && id != 0 && nsGenealogieHaken::toonMatchesInBrowser)
        nsGenealogieHaken::toonMatchesInBrowser(id);
}

// --- Navigation

quint32 TCmpPersonenlijst::geselecteerdePersoon() const {
    const ClsDatabase *db = database();
    const int rij = huidigeRij();
    if (!db || rij < 1 || rij > aantalPersonen())
        return 0;
    return db->personenlijst[quint32(rij - 1)]->recordId();
}

// A choosing list leaves everything to its owner's callback and keeps the search text. The other
// lists clear the search text even when the current row holds no person.
void TCmpPersonenlijst::bijEnter() {
    if (kiesLijst) {
        if (kiesUitLijst)
            kiesUitLijst();
        return;
    }
    if (const quint32 id = geselecteerdePersoon())
        gaNaarPersoon(id);
    Zoek->clear();
}

// An id of 0 is passed on as it is; after a deletion that empties the list it means that nobody is
// left.
void TCmpPersonenlijst::gaNaarPersoon(quint32 id) {
    if (nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(id, true);
    if (auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Personenlijst))))
        venster->update();
    // Set after the jump, so that this frame's IdleHandler is the one in place when the hook
    // returns.
    nsIdle::zetHandler([this](bool &) { IdleHandler(); }, this);
}
