// The unlinked-files list frame: reading, display, layout, selection, lock, menus and overview.
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "windows/nsMateriaalOverzicht.h"
#include "windows/ui/ClsZonderInvoer.h"
#include "windows/ui/IMateriaalvenster.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {
namespace ML = nsProgrammaSettings::MaterialList;
using Bestanden = ClsNietGekoppeldeBestanden;

// Lists the files that m_lijst finds unlinked to the open tree. leesBestandenIn fills that list;
// the other methods display, sort or search what was read then. Going to a row selects it and
// passes its file to the media window through toonInVenster, unless m_kiest marks the move as the
// code's own. These files are not followed across a sort: the row number is kept and the preview
// changes to the file now standing there.
QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}
} // namespace

// m_lijst is handed the same sort array as the base list, so both work from one set of sort
// columns.
TCmpNietGekoppeldMateriaallijst::TCmpNietGekoppeldMateriaallijst(QWidget *eigenaar, bool enkeleSelectie)
    : TCmpMateriaalBasislijst(eigenaar, enkeleSelectie, Bestanden::aantalKolommen, ML::NietGekoppeldColumnOrder.data(),
                              ML::NietGekoppeldColumnVWidth.data(), ML::NietGekoppeldColumnWidth.data(),
                              ML::NietGekoppeldColumnSort.data(), ML::NietGekoppeldNietSorteerbareKolommen.data(),
                              ML::NietGekoppeldNietDoorzoekbareKolommen.data(), "ButLijstNietGekoppeld",
                              "ButLockNietGekoppeld"),
      m_lijst(ML::NietGekoppeldColumnSort.data()) {
    setObjectName(QStringLiteral("CmpNietGekoppeldMateriaallijst"));
    ButLijstNietGekoppeld = lijstknop();
    ButLockNietGekoppeld = slotknop();
    connect(ButLijstNietGekoppeld, &QToolButton::clicked, this,
            &TCmpNietGekoppeldMateriaallijst::ButLijstNietGekoppeldClick);
    connect(ButLockNietGekoppeld, &QToolButton::clicked, this,
            &TCmpNietGekoppeldMateriaallijst::ButLockNietGekoppeldClick);
    // Grid rows from 0 become list rows from 1, in which 0 is the header.
    Grid->zetBron([this](int kolom, int rij) { return GrdNietGekoppeldMateriaalGetDisplText(kolom, rij + 1); });
    Grid->zetKopBron([this](int positie) {
        return positie < 0 || positie >= aantalKolommen ? QString() : m_lijst.kopTekst(kolomVolgorde[positie]);
    });
    // Holding Shift or Ctrl skips the handler, so an extended selection is not cut back to one
    // row.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &huidig) {
                if (!m_kiest && huidig.isValid() && !nsToetsstatus::isShift() && !nsToetsstatus::isCtrl())
                    GrdNietGekoppeldMateriaalSelectCell(huidig.row() + 1);
            });
    // The header and one blank row, until files have been read.
    zetAantalRijen(2);
    richtIn();
}

// The functions given to the grid use m_lijst, which is destroyed before the base classes, so they
// must be gone by then.
TCmpNietGekoppeldMateriaallijst::~TCmpNietGekoppeldMateriaallijst() {
    Grid->selectionModel()->disconnect(this);
    Grid->zetBron({});
    Grid->zetKopBron({});
}

void TCmpNietGekoppeldMateriaallijst::richtIn() {
    TCmpGeneriekeTekstenLijst::pasStijlToe();
    // Nothing has been read at this point, so the count starts at 0.
    zetPaneel(0, vertaal("Bestanden") + QStringLiteral(": 0"));
}

QString TCmpNietGekoppeldMateriaallijst::GrdNietGekoppeldMateriaalGetDisplText(int kolom, int rij) const {
    // The blank row of an empty list ends here, because row 1 exceeds a count of 0. kolom is a
    // position in the grid, not yet a column id.
    if (rij < 1 || rij > aantal() || kolom < 0 || kolom >= aantalKolommen)
        return {};
    return Bestanden::celTekst(m_lijst.bestanden[rij - 1], kolomVolgorde[kolom]);
}

// --- Reading and display

void TCmpNietGekoppeldMateriaallijst::leesBestandenIn() {
    const ClsDatabase *db = database();
    if (!db)
        return;
    // Override cursors stack up, so this call needs exactly one restoreOverrideCursor after the
    // reading.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_lijst.leesIn(*db);
    QApplication::restoreOverrideCursor();
    // The rows must exist before the current row can be set to one of them.
    zetAantalRijen(aantal() + 1);
    // Three rows mean at least two files. A row that is already current gives no change signal, so
    // row 1 has to be left and entered again; with a single file there is no second row to pass
    // through.
    if (aantalRijen() >= 3) {
        // Through row 2, so that the selection event runs for the first file.
        zetHuidigeRij(2);
        zetHuidigeRij(1);
    }
    zetPaneel(0, vertaal("Bestanden") + QStringLiteral(": ") + QString::number(aantal()));
    toonLijst();
    Grid->viewport()->update();
}

// Redraws what was read before; files added on disk since then appear after the next
// leesBestandenIn.
void TCmpNietGekoppeldMateriaallijst::ververs() {
    if (heeftGegevens())
        toonLijst();
}

void TCmpNietGekoppeldMateriaallijst::toonLijst() {
    // Holds back painting while the count, widths and fields are out of step; the last line must
    // be reached to let it go on.
    Grid->setUpdatesEnabled(false);
    zetAantalRijen(aantal() + 1);
    zetKolombreedtes();
    ButLijstNietGekoppeld->setToolTip(vertaal("Overzicht..."));
    ButLijstNietGekoppeld->setText(ButLijstNietGekoppeld->toolTip());
    zetSlotknop(ML::NietGekoppeldSortLock);
    zetPaneel(0, vertaal("Bestanden") + QStringLiteral(": ") + QString::number(aantal()));
    plaatsZoekvelden(true);
    pasKleurenToe();
    pasOpmaakToe();
    Grid->ververs();
    Grid->koppenVervers();
    Grid->setUpdatesEnabled(true);
}

void TCmpNietGekoppeldMateriaallijst::pasOpmaakToe() {
    pasKleurenToe();
    zetKolombreedtes();
    plaatsZoekvelden(true);
}

void TCmpNietGekoppeldMateriaallijst::pasKolombreedtesToe() {
    zetKolombreedtes();
    plaatsZoekvelden(true);
    Grid->viewport()->update();
}

void TCmpNietGekoppeldMateriaallijst::herstelStandaardKolommen() {
    // The new defaults bring other sort columns, so sorting follows them, and herstelSelectie then
    // redraws and updates the preview.
    onthoudSelectie();
    nsProgrammaSettings::zetStandaardKolommenNietGekoppeld();
    sorteerBronlijst();
    herstelSelectie();
    pasOpmaakToe();
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Materiaal));
}

// --- Selection, sorting and the lock

void TCmpNietGekoppeldMateriaallijst::toonInVenster(int rij) {
    // A row without a file, such as the header, leaves the media window showing what it had.
    if (IMateriaalvenster *venster = IMateriaalvenster::open(); venster && rij >= 1 && rij <= aantal())
        venster->toonNietGekoppeldBestand(m_lijst.bestanden[rij - 1]);
}

// Row 1 of an empty list is selected as well, but toonInVenster ignores it.
void TCmpNietGekoppeldMateriaallijst::GrdNietGekoppeldMateriaalSelectCell(int rij) {
    if (rij < 1)
        return;
    m_kiest = true;
    Grid->selectionModel()->select(Grid->model()->index(rij - 1, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_kiest = false;
    Grid->viewport()->update();
    toonInVenster(rij);
}

// No id is kept, as herstelSelectie goes by the current row; this just removes the search count.
void TCmpNietGekoppeldMateriaallijst::onthoudSelectie() {
    zetPaneel(3, QString());
}

void TCmpNietGekoppeldMateriaallijst::herstelSelectie() {
    // Taken before toonLijst sets the row count, which could move the current row.
    const int rij = huidigeRij();
    toonLijst();
    // The row number stays: after a re-sort it holds another file, which the preview follows.
    m_kiest = true;
    zetHuidigeRij(rij);
    m_kiest = false;
    // The row handler was held back, so the preview is updated here. The row is asked for again,
    // in case the grid did not end up on rij.
    toonInVenster(huidigeRij());
}

bool TCmpNietGekoppeldMateriaallijst::magSorteren() {
    return !ML::NietGekoppeldSortLock;
}

void TCmpNietGekoppeldMateriaallijst::sorteerBronlijst() {
    m_lijst.sorteer();
}

void TCmpNietGekoppeldMateriaallijst::ButLockNietGekoppeldClick() {
    if (!heeftGegevens())
        return;
    ML::NietGekoppeldSortLock = !ML::NietGekoppeldSortLock;
    zetSlotknop(ML::NietGekoppeldSortLock);
}

// --- Search, menus and overview

qint32 TCmpNietGekoppeldMateriaallijst::zoekRij(const QList<QLineEdit *> &zoekvelden) {
    QList<Bestanden::Invoer> invoer;
    for (const QLineEdit *veld : zoekvelden)
        invoer.append({kolomVanZoekveld(veld), veld->text()});
    // The result counts from 0 and aantalRijen includes the header: 5 files make 6 rows, and the
    // highest result is 4. With the header alone the limit is -1, which stands for no row.
    return std::min(m_lijst.zoekRij(invoer), aantalRijen() - 2);
}

void TCmpNietGekoppeldMateriaallijst::PopupMenuPopup(int rij) {
    if (rij != 0) {
        bouwBestandsmenu(vertaal("Selecteer alle bestanden"), vertaal("Overzicht van geselecteerde bestanden"),
                         [this] { MitSelecteerAllesClick(); }, [this] { ButLijstNietGekoppeldClick(); });
        return;
    }
    // MitKolomClick tests for 4 and 5 before it looks at column ids, so a column with either
    // number could not be switched from this menu.
    bouwKolommenmenu([](qint32 kolom) { return Bestanden::titel(kolom, false); }, 4, 5);
}

void TCmpNietGekoppeldMateriaallijst::MitKolomClick(QAction *item) {
    // Without an item the tag is -1: no column changes, but the layout is still applied and
    // redrawn.
    const int tag = item ? item->data().toInt() : -1;
    if (tag == 4)
        return;
    if (tag == 5)
        herstelStandaardKolommen();
    else if (tag >= 0 && tag < aantalKolommen)
        wisselKolom(tag);
    zetKolombreedtes();
    plaatsZoekvelden(true);
    Grid->viewport()->update();
    Grid->koppenVervers();
    toonLijst();
}

void TCmpNietGekoppeldMateriaallijst::MitSelecteerAllesClick() {
    // The row handler stays quiet during selectAll, so the first file is sent to the media window
    // explicitly afterwards.
    m_kiest = true;
    Grid->selectAll();
    m_kiest = false;
    if (!m_lijst.bestanden.isEmpty())
        if (IMateriaalvenster *venster = IMateriaalvenster::open())
            venster->toonNietGekoppeldBestand(m_lijst.bestanden.first());
}

void TCmpNietGekoppeldMateriaallijst::ButLijstNietGekoppeldClick() {
    ClsDatabase *db = database();
    if (!db)
        return;
    nsMateriaalOverzicht::Opdracht o;
    o.titel = vertaal("Lijst van niet-gekoppeld materiaal");
    o.stamboomnaam = db->stamboomnaam;
    QList<qint32> kolommen;
    // Hidden columns have width 0 and are left out; ids and headings are added together and so
    // keep the same index.
    for (int p = 0; p < aantalKolommen; ++p)
        if (zichtbareBreedtes[kolomVolgorde[p]] != 0) {
            kolommen.append(kolomVolgorde[p]);
            o.koppen.append(Bestanden::titel(kolomVolgorde[p], true));
        }
    // A copy: the list may be read again while the overview runs pending messages.
    const QStringList lijst = m_lijst.bestanden;
    o.aantal = qint32(lijst.size());
    // Index 0 is row 1 of the grid. A selected row with an empty name is passed over.
    o.geselecteerd = [this, &lijst](qint32 i) { return isGeselecteerd(i + 1) && !lijst[i].isEmpty(); };
    // lijst is held by reference here and in geselecteerd, so both functions are valid just until
    // this method returns.
    o.waarden = [&lijst, kolommen](qint32 i) {
        QStringList waarden;
        for (const qint32 k : kolommen)
            waarden.append(Bestanden::celTekst(lijst[i], k));
        return waarden;
    };
    // The tree alone is compared, not the number of files, because reading the files again does
    // not touch the copy.
    o.doorgaan = [db] { return actieveDatabase.load() == db; };
    // Lives until the end of the method and so covers the whole run of toon.
    const ClsZonderInvoer zonderInvoer(window());
    nsMateriaalOverzicht::toon(o);
}
