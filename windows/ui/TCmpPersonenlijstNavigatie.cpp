// The person list's keys, double click, Ctrl+click look-ups, selection across a re-sort, the filter
// reset and deleting the selected persons.
#include "windows/ui/TCmpPersonenlijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "storage/AlleenLezenModus.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlKop.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/ui/ClsPersonenlijsten.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

namespace {
namespace PL = nsProgrammaSettings::PersonsList;
using namespace nsPersonenlijstKolommen;

// Id 0 means that the person has no such text, so the table is not consulted.
QString tekstVan(const ClsBestandMetTekstrecords &tabel, quint32 id) {
    return id == 0 ? QString() : tabel.geefTekst(id);
}
} // namespace

// Read at the moment of the request, so a change of the shared lock counts at once in each list.
bool TCmpPersonenlijst::magSorteren() {
    return !PL::LockSort;
}

bool TCmpPersonenlijst::werkbalkZichtbaar() {
    return !ControlBar1->isHidden();
}

void TCmpPersonenlijst::kolommenVerplaatst() {
    ClsPersonenlijsten::pasKolommenAan(this);
}

// This reorders the tree's own list and not a copy, so other views of that list change order with
// it. The cached row no longer matches its number and is dropped.
void TCmpPersonenlijst::sorteerBronlijst() {
    if (ClsDatabase *db = database())
        db->sorteerPersonenlijst();
    m_rij.reset();
}

// Remembers who is selected and how far below the top row: row 12 with row 9 on top gives a
// distance of 3. The record id stays valid across a sort, the row number does not.
void TCmpPersonenlijst::onthoudSelectie() {
    const int t = bovensteGeselecteerdeRij();
    onthoudenPersoon = 0;
    onthoudenRijAfstand = 0;
    ClsDatabase *db = database();
    if (!db || t < 1 || t > aantalPersonen())
        return; // the blank row of an empty list holds nobody
    onthoudenPersoon = db->personenlijst[quint32(t - 1)]->recordId();
    onthoudenRijAfstand = t - bovensteRij();
}

void TCmpPersonenlijst::herstelSelectie() {
    wisSelectie();
    ClsDatabase *db = database();
    // Without a tree, or when nobody was remembered, the person has record id 0 and the selection
    // stays empty.
    const ClsPersoon persoon = db ? db->geefPersoon(onthoudenPersoon) : ClsPersoon();
    if (persoon.recordId() != 0) {
        const int rij = db->positieInPersonenlijst(persoon) + 1;
        if (rij < aantalRijen()) {
            zetHuidigeRij(rij);
            const int boven = rij - onthoudenRijAfstand;
            // Keeps the person at the same height on screen: with distance 3, a person now in row
            // 40 puts row 37 on top. For row 3 the result would be 0, the header, so the person's
            // own row is used instead.
            zetBovensteRij(boven == 0 ? rij : boven);
        }
    }
    // Runs even when nobody could be selected again, because the order of the rows may have
    // changed all the same.
    ClsPersonenlijsten::pasKolommenAan(this);
}

void TCmpPersonenlijst::celAangeklikt(int rij, int kolom) {
    ClsDatabase *db = database();
    // Plain clicks are left alone. The column is a position on screen and is checked before it is
    // used as an index into ColumnOrder.
    if (!nsToetsstatus::isCtrl() || !db || rij < 1 || rij > aantalPersonen() || kolom < 0 || kolom >= aantal)
        return;
    const ClsPersoonRecord r = db->personenlijst[quint32(rij - 1)]->record;
    // The second place stands in when the first is unknown: birth place 0 and baptism place 17
    // look up 17. When both are 0 no map is opened.
    const auto plaats = [&](quint32 eerste, quint32 tweede) {
        const quint32 id = eerste != 0 ? eerste : tweede;
        if (id != 0)
            toonPlaatsOpKaart(tekstVan(db->plaatsen, id));
    };
    switch (PL::ColumnOrder[size_t(kolom)]) {
    case Tussenvoegsel:
    case Achternaam:
        toonAchternaamVerspreiding(tekstVan(db->achternamen, r.achternaam), tekstVan(db->tussenvoegsels, r.tussenvoegsel));
        break;
    case Voornaam:
        toonVoornaamVerspreiding(tekstVan(db->voornamen, r.voornamen));
        break;
    case Roepnaam:
        toonVoornaamVerspreiding(tekstVan(db->voornamen, r.roepnaam));
        break;
    case PlaatsGeboren:
        plaats(r.geboortePlaats, r.doopPlaats);
        break;
    case PlaatsOverleden:
        plaats(r.overlijdensPlaats, r.begrafenisPlaats);
        break;
    default:
        break;
    }
}

void TCmpPersonenlijst::selectieGewijzigd() {
    zetSelectiePaneel();
}

// The context menu and the double click are handled here completely. A key press ends here too,
// with GridKeyDown's answer; painting and key release go on to the base.
bool TCmpPersonenlijst::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ContextMenu && (object == Grid->viewport() || object == Kop->viewport())) {
        const auto *menu = static_cast<QContextMenuEvent *>(gebeurtenis);
        // Row 0 stands for the header. A click below the last row must not pass for a header
        // click, so a row number under 1 from the grid becomes -1.
        const int rij = object == Kop->viewport() ? 0 : rijOp(menu->pos());
        PopupMenuPopup(rij > 0 || object == Kop->viewport() ? rij : -1);
        if (!PopupMenu->isEmpty())
            PopupMenu->popup(menu->globalPos());
        return true;
    }
    // The heights are set before the grid handles this paint, so the rows are drawn at their new
    // size.
    if (object == Grid->viewport() && gebeurtenis->type() == QEvent::Paint)
        pasZichtbareRijhoogtesAan();
    // False lets the grid handle the key itself, for instance to move the current row.
    if (object == Grid && gebeurtenis->type() == QEvent::KeyPress)
        return GridKeyDown(static_cast<QKeyEvent *>(gebeurtenis)->key());
    if (object == Grid && gebeurtenis->type() == QEvent::KeyRelease)
        GridKeyUp(static_cast<QKeyEvent *>(gebeurtenis)->key());
    if (object == Grid->viewport() && gebeurtenis->type() == QEvent::MouseButtonDblClick) {
        GridDblClick(static_cast<QMouseEvent *>(gebeurtenis)->position().toPoint());
        return true;
    }
    return TCmpGeneriekeTekstenLijst::eventFilter(object, gebeurtenis);
}

// Acts on release because by then the grid has handled the key press and the current row is the
// new one. The last test skips the blank row that lies beyond the persons.
void TCmpPersonenlijst::GridKeyUp(int toets) {
    if (!heeftGegevens() || kiesLijst || huidigeRij() > aantalPersonen())
        return;
    // Enter went to the person at its key-down already.
    if (ClsHtmlGrid::isRijtoets(toets))
        gaNaarPersoon(geselecteerdePersoon());
}

// The result tells eventFilter whether the key is used up. A choosing list takes none of these
// keys here.
bool TCmpPersonenlijst::GridKeyDown(int toets) {
    if (!heeftGegevens() || kiesLijst || huidigeRij() > aantalPersonen())
        return false;
    switch (toets) {
    case Qt::Key_Escape:
        MitFilterGeenClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bijEnter();
        return true;
    case Qt::Key_Delete:
        // Delete without Shift is passed on, so a single key press cannot start a deletion.
        if (!nsToetsstatus::isShift())
            return false;
        verwijderGeselecteerdePersonen();
        return true;
    default:
        return false;
    }
}

void TCmpPersonenlijst::GridDblClick(const QPoint &punt) {
    ClsDatabase *db = database();
    const qint32 n = aantalPersonen();
    const int rij = rijOp(punt);
    // The double click must fall on the current row, so a click on empty space or on another row
    // does nothing.
    if (!db || huidigeRij() > n || rij < 1 || rij > n || rij != huidigeRij())
        return;
    ClsPersonenlijstRij gegevens{*db->personenlijst[quint32(rij - 1)], {}, {}};
    quint32 doel = gegevens.persoon.recordId();
    const int positie = Grid->columnAt(punt.x());
    // columnAt gives -1 beside the last column; it must not be used as an index.
    const qint32 kolom = positie < 0 ? -1 : PL::ColumnOrder[size_t(positie)];
    if (kolom == Relatie || kolom == Ouders) {
        const ClsPersoonKoppelingen lijst = kolom == Relatie ? nsPersonenlijstCel::getoondePartners(*db, gegevens)
                                                             : nsPersonenlijstCel::ouders(*db, gegevens);
        // The distance from the top of the row, with the line height and the number of entries,
        // tells which partner or parent was hit. A negative index keeps the person of the row
        // itself as the target.
        const int y = punt.y() - Grid->rowViewportPosition(rij - 1);
        const qint32 index =
            nsPersonenlijstCel::regelOnderPunt(y, Grid->verticalHeader()->defaultSectionSize(), qint32(lijst.size()));
        if (index >= 0)
            doel = lijst[size_t(index)].persoon.recordId();
    }
    // The callback takes no argument, so the owner finds out for itself who was chosen, as with
    // Enter.
    if (kiesLijst) {
        if (kiesUitLijst)
            kiesUitLijst();
        return;
    }
    gaNaarPersoon(doel);
    // The position is looked up after the jump, since the target can be a partner or parent
    // elsewhere in the list. Position 14 becomes row 15.
    const qint32 plek = db->positieInPersonenlijst(db->geefPersoon(doel));
    zetHuidigeRij(plek < 0 ? 2 : plek + 1);
    zetBovensteRij(huidigeRij());
}

void TCmpPersonenlijst::MitFilterGeenClick() {
    vernieuwLijst(ClsPersoon(), true);
    // The refill makes a row current, so the selection is cleared after it and the counts are
    // written last.
    wisSelectie();
    zetPaneel(1, QString());
    zetPaneel(2, QString());
    zetSelectiePaneel();
}

void TCmpPersonenlijst::verwijderGeselecteerdePersonen() {
    ClsDatabase *db = database();
    // The order matters: the question is put only when there is a tree that may be changed.
    if (!db || alleenLezenModus ||
        !vraagStandaardNee(ClsVertaaltabel::vertaal(
            QStringLiteral("Bent u zeker dat u de geselecteerde personen uit uw bestand wilt verwijderen? Dit kan "
                           "niet ongedaan gemaakt worden."),
            true)))
        return;
    // Copies are gathered before anything is deleted, because removing a person shifts the
    // positions of those after it.
    std::vector<ClsPersoon> weg;
    weg.reserve(size_t(aantalGeselecteerd()));
    const qint32 n = aantalPersonen();
    for (qint32 i = 0; i < n; ++i)
        if (isGeselecteerd(i + 1))
            weg.push_back(*db->personenlijst[quint32(i)]);
    // Cleared while the rows still match the persons; otherwise the selection would pass to
    // whoever moves up into those rows.
    wisSelectie();
    db->verwijderPersonen(weg);
    m_rij.reset();
    // The count is read again after the deletion. If everyone was deleted, 1 remains, which is the
    // header.
    zetAantalRijen(aantalPersonen() + 1);
    Grid->ververs();
    ClsPersonenlijsten::pasKolommenAan(this);
    // A hook that is not set counts as no current person.
    const quint32 huidig = nsGenealogieHaken::huidigePersoon ? nsGenealogieHaken::huidigePersoon() : 0;
    if (huidig == 0)
        return; // no current person: nothing more to bring up to date
    // Looking up the id shows whether the current person is still there. If so, the main window is
    // refreshed and stays on that person.
    if (db->geefPersoon(huidig).recordId() != 0) {
        if (nsGenealogieHaken::vernieuwHoofdvenster)
            nsGenealogieHaken::vernieuwHoofdvenster();
        return;
    }
    // The record layer already dropped every deleted person from the histories.
    if (nsGenealogieHaken::herberekenReferentiepersoon)
        nsGenealogieHaken::herberekenReferentiepersoon();
    // The current person was among the deleted ones, so the first of the remaining list takes
    // over, or 0 when the list is empty.
    gaNaarPersoon(aantalPersonen() > 0 ? db->personenlijst[0]->recordId() : 0);
}
