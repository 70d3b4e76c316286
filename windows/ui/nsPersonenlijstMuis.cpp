// The hover summary of a person list.
#include "windows/ui/nsPersonenlijstMuis.h"

#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

using namespace nsSamenvattingBijMuis;

namespace {

// Each idle run reads the cursor once and derives the header hint and the person lookup from that
// same point. The lookup goes from cursor to grid row and column, then to the person at that
// position, and in a partner or parent cell on to the entry on the pointed line. A widget lying
// over the grid blocks all of this, since the topmost widget must be the grid or its descendant.
bool onderMuis(const QTableView *raster, const QPoint &plek) {
    const QWidget *onder = QApplication::widgetAt(plek);
    return onder && (onder == raster || raster->isAncestorOf(onder)) &&
           raster->rect().contains(raster->mapFromGlobal(plek));
}

// The entry of a multi-person cell on the line under the cursor; the row's own person without any.
quint32 opRegel(const QTableView *raster, const QPoint &inViewport, const ClsPersoonKoppelingen &lijst, quint32 eigen) {
    if (lijst.empty())
        return eigen;
    if (lijst.size() == 1)
        return lijst.front().koppeling.anderePersoon;
    const int standaard = raster->verticalHeader()->defaultSectionSize();
    // Grid rows count the header as row 0, one default row high.
    const int boven = raster->rowAt(0) + 1;
    // Counts the rows in view, whether or not they reach the bottom edge. With 10 model rows and
    // model row 4 on top, `boven` is 5; rows ending above the edge give 10 - 5 + 1 = 6, and model
    // row 9 at the edge gives 9 - 5 + 2 = 6.
    const int zichtbaar = raster->rowAt(raster->viewport()->height() - 1) < 0
                              ? raster->model()->rowCount() - boven + 1
                              : raster->rowAt(raster->viewport()->height() - 1) - boven + 2;
    const int i = regelOnderMuis(inViewport.y() + standaard, boven, zichtbaar, raster->model()->rowCount() + 1,
                                 [raster](int rij) { return raster->rowHeight(rij - 1); }, standaard, int(lijst.size()));
    return lijst[std::size_t(i)].koppeling.anderePersoon;
}

quint32 persoonOnderMuis(const nsPersonenlijstMuis::ClsLijstraster &lijst, ClsDatabase &db, const QPoint &plek) {
    QTableView *raster = lijst.raster;
    if (!onderMuis(raster, plek))
        return 0;
    const QPoint punt = raster->viewport()->mapFromGlobal(plek);
    if (!raster->viewport()->rect().contains(punt))
        return 0;
    // Below the last row `rowAt` gives -1, so `rij` becomes 0 and is rejected.
    const int rij = raster->rowAt(punt.y()) + 1;
    const int kolom = raster->columnAt(punt.x());
    if (rij <= 0 || quint32(rij) > db.personenlijst.aantal() || kolom < 0)
        return 0;
    const ClsPersoon *p = db.personenlijst[quint32(rij - 1)];
    if (!p)
        return 0;
    // Without a column lookup, -1 matches neither special column and the row's own person is used.
    const qint32 c = lijst.kolomId ? lijst.kolomId(kolom) : -1;
    if (c == nsPersonenlijstMuis::kolomPartners)
        return opRegel(raster, punt,
                       db.geefGekoppeldePersonen(p->recordId(), 1, p->record.heeftVlag(ePersoonVlag::PartnersHandmatig)),
                       p->recordId());
    if (c == nsPersonenlijstMuis::kolomOuders)
        return opRegel(raster, punt, db.geefGekoppeldePersonen(p->recordId(), 2, 0), p->recordId());
    return p->recordId();
}

} // namespace

namespace nsPersonenlijstMuis {

ClsMuisUitkomst verwerkIdle(const ClsLijstraster &lijst, ClsMuisstand &stand, QWidget *eigenaar) {
    ClsDatabase *db = actieveDatabase.load();
    QTableView *raster = lijst.raster;
    ClsMuisInvoer invoer;
    // With no current row, -1 + 1 = 0 passes; with 5 persons, row 4 passes and row 5 stops the
    // run.
    invoer.actief = db && db->isOpen && raster &&
                    quint32(raster->currentIndex().row() + 1) <= db->personenlijst.aantal();
    if (!invoer.actief)
        return {eMuisActie::Niets, 0, {}, false, false, {}, stand};
    const QPoint plek = nsSamenvattingOnderMuis::cursor();
    invoer.overRaster = onderMuis(raster, plek);
    if (invoer.overRaster) {
        const QHeaderView *kop = raster->horizontalHeader();
        const QPoint opKop = kop->mapFromGlobal(plek);
        if (kop->isVisible() && kop->rect().contains(opKop)) {
            const int kolom = kop->logicalIndexAt(opKop.x());
            invoer.kopNietDoorzoekbaar = kolom >= 0 && lijst.kolomId && lijst.isDoorzoekbaar &&
                                         !lijst.isDoorzoekbaar(lijst.kolomId(kolom));
        }
    }
    // Captures locals by reference, so it may only be called before this function returns.
    invoer.persoon = [&] { return persoonOnderMuis(lijst, *db, plek); };
    const ClsMuisUitkomst u = nsSamenvattingOnderMuis::verwerk(stand, std::move(invoer), eigenaar);
    if (u.zetHint)
        raster->setToolTip(u.hint);
    return u;
}

} // namespace nsPersonenlijstMuis
