// The handlers of the run-time grids of the person display: going to a person by double click,
// the unlink captions of the family grids' popups, selecting a partner or a child, moving a child
// with Shift+arrow, and the relation tab on a press in the partners grid.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/ClsTabvullers.h"
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsHoofdvensterTeksten.h"
#include "genealogy/ui/ClsHtmlPersoonGrid.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>

namespace {
// The person id of a family grid's row: the integer of column 2.
quint32 persoonVanRij(const ClsHtmlGrid *grid, int rij) {
    // Returns 0 for a row outside the grid, such as -1 when nothing is current; callers take 0 as
    // no person.
    return rij >= 0 && rij < grid->aantalRijen() ? quint32(grid->celGetal(2, rij)) : 0;
}
} // namespace

// Connects the grids by name, and should run once, since a second call would make each connection
// double.
void ClsPersoonvenster::verbindGrids() {
    for (const char *naam : {"GrdOuder", "GrdPartner", "GrdKind", "GrdGezin"}) {
        ClsHtmlGrid *g = grid(naam);
        g->zetStandaardRijhoogte(18);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(g, &QAbstractItemView::doubleClicked, this, [this, g] {
            // The row is read at the moment of the double click, so refilling the grid needs no
            // new connection.
            if (const quint32 id = persoonVanRij(g, g->currentIndex().row()))
                m_venster.gaNaarPersoon(id, 1, true);
        });
    }
    // The role number picks the wording of the unlink caption: 0 for a parent, 1 for a partner, 2
    // for a child.
    const struct {
        const char *grid, *item, *popup;
        qint32 rol;
    } koppelgrids[] = {{"GrdOuder", "Ouderverwijderen1", "pupOuder", 0},
                       {"GrdPartner", "RelatieVerwijderen", "PupPartner", 1},
                       {"GrdKind", "KindVerwijderen", "PupKind", 2}};
    for (const auto &k : koppelgrids) {
        ClsHtmlGrid *g = grid(k.grid);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // k is captured as a copy, which is needed because the table is local and gone when the
        // menu is asked for.
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, k](const QPoint &punt) {
            if (alleenLezenModus)
                return;
            const int rij = g->indexAt(punt).row();
            if (rij < 0)
                return;
            // The menu's commands run later and are not told the clicked row, so it is made
            // current before the popup opens.
            g->maakRijHuidig(rij);
            // A row without a person gets no popup; otherwise the unlink item now names the person
            // of this row.
            if (!werkOntkoppelItemBij(g, rij, k.item, k.rol))
                return;
            if (auto *menu = m_venster.findChild<QMenu *>(QString::fromLatin1(k.popup)))
                menu->popup(g->viewport()->mapToGlobal(punt));
        });
    }
    for (const char *naam : kKolomgrids)
        grid(naam)->viewport()->installEventFilter(this);
    connect(grid("GrdPartner"), &ClsHtmlGrid::celGekozen, this, [this](int, int rij) { kiesPartnerrij(rij); });
    connect(grid("GrdKind"), &ClsHtmlGrid::celGekozen, this, [this](int, int rij) {
        if (!huidigPersoonModel || nsKwendel::bezigMetVullen)
            return;
        huidigPersoonModel->selecteerRelatie(kLijstKinderen, 0, rij);
        // Read after the child is selected, so the partners grid can follow it. If row 0 is
        // current there and the index is 1, row 1 is selected and its relation loaded; a negative
        // index leaves the partners as they are.
        const qint32 p = huidigPersoonModel->geselecteerdePartnerIndex;
        if (ClsHtmlGrid *partners = grid("GrdPartner"); p >= 0 && p != partners->currentIndex().row()) {
            partners->maakRijHuidig(p);
            kiesPartnerrij(p);
        }
        werkOntkoppelItemBij(grid("GrdKind"), rij, "KindVerwijderen", 2);
    });
    ClsHtmlGrid *levensloop = grid("GrdLevensloop");
    // Its header row comes with its rows, after the relatives are worked out: its first column is
    // measured again then.
    connect(levensloop->model(), &QAbstractItemModel::modelReset, this,
            [this, levensloop] { schikKolommen(levensloop); });
    connect(levensloop, &QAbstractItemView::doubleClicked, this, [this, levensloop] {
        const int rij = levensloop->currentIndex().row();
        // Row 0 holds the captions, so row n shows entry n - 1: with five entries, rows 1 to 5
        // count and row 3 reads levensloop[2].
        if (!huidigPersoonModel || rij < 1 || rij > qsizetype(huidigPersoonModel->levensloop.size()))
            return;
        if (const quint32 id = huidigPersoonModel->levensloop[size_t(rij - 1)]->persoonId)
            m_venster.gaNaarPersoon(id, 1, true);
    });
}

// Puts the row's person in the caption of the unlink item. The result tells whether the row has a
// person, not whether the item was found.
bool ClsPersoonvenster::werkOntkoppelItemBij(ClsHtmlGrid *grid, int rij, const char *item, qint32 rol) {
    ClsDatabase *db = m_venster.stamboom();
    const quint32 id = persoonVanRij(grid, rij);
    if (!db || id == 0)
        return false;
    ClsPersoon persoon = db->geefPersoon(id);
    db->magPubliceren(persoon, true);
    if (auto *a = object<QAction>(item))
        a->setText(nsHoofdvensterTeksten::ontkoppelMenutekst(rol, persoon.record.geslacht,
                                                             db->naamVanPersoon(persoon, 3, false)));
    return true;
}

// Makes the partner of this row the selected relation and reloads what depends on it: marriage
// witnesses, family headings, field values and the relation tab.
void ClsPersoonvenster::kiesPartnerrij(int rij) {
    if (!huidigPersoonModel || nsKwendel::bezigMetVullen)
        return;
    ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    m.selecteerRelatie(kLijstPartners, 0, rij);
    // While this is set, handlers that test it, this one included, ignore the changes that the
    // filling causes. A new early return further down would leave them switched off.
    nsKwendel::bezigMetVullen = true;
    ClsHtmlPersoonGrid getuigen(*grid("GrdHuwGetuigen"));
    m.vulGrid(287, getuigen);
    vulFamiliekoppen();
    m.laad(false);
    toonVeldwaarden(&m_venster);
    nsKwendel::bezigMetVullen = false;
    // Runs after the flag is cleared, so handlers react again while the tab is filled.
    m_tabvullers->vulTabRelatie();
    werkOntkoppelItemBij(grid("GrdPartner"), rij, "RelatieVerwijderen", 1);
}

// Returning false lets the grid handle the key itself, as for keys that mean nothing here.
bool ClsPersoonvenster::gridToets(ClsHtmlGrid *grid, QKeyEvent *toets) {
    if (grid->objectName() == u"GrdPartner")
        return GrdPartnerKeyDown(toets);
    // Shift+Up and Shift+Down move the child of the current row in the user's order.
    if (grid->objectName() != u"GrdKind" || alleenLezenModus || !(toets->modifiers() & Qt::ShiftModifier) ||
        !huidigPersoonModel || huidigPersoonModel->kinderen.empty())
        return false;
    if (toets->key() != Qt::Key_Up && toets->key() != Qt::Key_Down)
        return false;
    ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    // Manual order has to be started before the first move; later moves find the flag set and keep
    // the order made so far.
    if (!m.persoon.record.heeftVlag(ePersoonVlag::KinderenHandmatig))
        m.startHandmatigeKindsortering();
    // The grid has not moved yet, so this is still the child's own row: Shift+Up on row 2 asks to
    // move child 2 by -1.
    m.verplaatsKind(grid->currentIndex().row(), toets->key() == Qt::Key_Up ? -1 : 1);
    m_venster.ververs(false, 1, true);
    return false; // the grid moves its row as well
}

// With automatic tabs on, a press on a partner opens the relation page. Without a relation only
// that page is left for page 0; another open page stays.
void ClsPersoonvenster::partnerGridIngedrukt() {
    if (!nsInstellingen::PreferencesScreenMain::AutomaticTab || !huidigPersoonModel)
        return;
    if (huidigPersoonModel->geselecteerdeRelatie().relatievorm() == quint16(eRelatievorm::GeenRelatie)) {
        if (m_venster.PageMain->currentIndex() == 2)
            m_venster.PageMain->setCurrentIndex(0);
        return;
    }
    m_venster.PageMain->setCurrentIndex(2);
    // The page is remembered as the current one too, as when a relation form is chosen.
    nsProgrammaSettings::MainScreen::TabCurrent = 2;
}
