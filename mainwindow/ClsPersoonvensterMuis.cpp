// The person summaries under the mouse over the person grids of the display: Ctrl shows the shared
// popup for the row's person, Ctrl+Shift opens a separate summary window once per Ctrl press.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ui/ISamenvattingBijMuis.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "selection/GroepConditiesTekst.h"

namespace {
using Lijstpersoon = quint32 (*)(const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &grid, int rij);

// The person of row `rij` of a list whose row 0 is its first entry.
quint32 vanLijst(const ClsPersoonKoppelingen &lijst, int rij) {
    return rij >= 0 && size_t(rij) < lijst.size() ? lijst[size_t(rij)].persoon.recordId() : 0;
}

// The grids in the order they are tried, each with the person of one of its rows.
const struct {
    const char *naam;
    Lijstpersoon persoon;
} muisgrids[] = {
    // Family grids: the record number of column 2, any existing row.
    {"GrdOuder", [](const ClsPersoonHoofdvenster &, const ClsHtmlGrid &g, int rij) { return quint32(g.celGetal(2, rij)); }},
    {"GrdPartner", [](const ClsPersoonHoofdvenster &, const ClsHtmlGrid &g, int rij) { return quint32(g.celGetal(2, rij)); }},
    {"GrdKind", [](const ClsPersoonHoofdvenster &, const ClsHtmlGrid &g, int rij) { return quint32(g.celGetal(2, rij)); }},
    {"GrdGezin", [](const ClsPersoonHoofdvenster &, const ClsHtmlGrid &g, int rij) { return quint32(g.celGetal(2, rij)); }},
    // The life course: row 1 is the first line.
    {"GrdLevensloop",
     [](const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &, int rij) {
         return rij >= 1 && size_t(rij) <= m.levensloop.size() ? m.levensloop[size_t(rij - 1)]->persoonId : 0u;
     }},
    {"GrdGetuigen", [](const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &, int rij) { return vanLijst(m.geboortegetuigen, rij); }},
    {"GrdOvlGetuigen", [](const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &, int rij) { return vanLijst(m.overlijdensgetuigen, rij); }},
    {"GrdWasGetuige", [](const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &, int rij) { return vanLijst(m.getuigeVan, rij); }},
    // The witnesses of the selected relation, or the default list without one.
    {"GrdHuwGetuigen", [](const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &, int rij) { return vanLijst(m.geselecteerdeGetuigen(), rij); }},
    {"GrdGroepPersonen",
     [](const ClsPersoonHoofdvenster &m, const ClsHtmlGrid &, int rij) {
         return rij >= 0 && size_t(rij) < m.groepsleden.size() ? m.groepsleden[size_t(rij)] : 0u;
     }},
};
} // namespace

quint32 ClsPersoonvenster::persoonOnderMuis(const QPoint &plek) const {
    if (!huidigPersoonModel)
        return 0;
    for (const auto &g : muisgrids) {
        const ClsHtmlGrid *raster = grid(g.naam);
        if (!raster || !raster->isVisible())
            continue;
        const QPoint punt = raster->viewport()->mapFromGlobal(plek);
        if (!raster->viewport()->rect().contains(punt))
            continue;
        const int rij = raster->rowAt(punt.y());
        return rij >= 0 && rij < raster->aantalRijen() ? g.persoon(*huidigPersoonModel, *raster, rij) : 0;
    }
    return 0;
}

bool ClsPersoonvenster::toonGroepHint(ClsDatabase *db) {
    const QPoint plek = nsSamenvattingOnderMuis::cursor();
    const ClsHtmlGrid *raster = grid("GrdGroep");
    int rij = -1;
    if (db && nsToetsstatus::nu().ctrl && huidigPersoonModel && raster && raster->isVisible()) {
        const QPoint punt = raster->viewport()->mapFromGlobal(plek);
        if (raster->viewport()->rect().contains(punt))
            rij = raster->rowAt(punt.y());
    }
    if (rij < 0 || size_t(rij) >= huidigPersoonModel->groepen.size()) {
        // Only a group hint goes: the popup may be showing another window's text.
        if (m_groepHintGetoond && FrmHint)
            FrmHint->hide();
        m_groepHintGetoond = false;
        return false;
    }
    if (m_groepHintGetoond && plek == m_groepHintPlek)
        return true; // nothing changes while the mouse rests
    m_groepHintPlek = plek;
    if (FrmHint) {
        FrmHint->toon(plek.x() + 10, plek.y() + 10, groepConditiesTekst(*db, huidigPersoonModel->groepen[size_t(rij)]),
                      nsIdle::huidige());
        m_groepHintGetoond = true;
    }
    return true;
}

void ClsPersoonvenster::toonMuisSamenvatting() {
    ClsDatabase *db = m_venster.stamboom();
    if (!db || !db->isOpen || db->personenlijst.aantal() == 0) {
        toonGroepHint(nullptr);
        nsSamenvattingOnderMuis::voerUit({nsSamenvattingBijMuis::eMuisActie::Verberg}, &m_venster);
        m_venster.muisShift = m_venster.muisCtrl = 0;
        m_venster.muisX = m_venster.muisY = 0;
        return;
    }
    // A summary shown by other means than hovering stays, with or without Ctrl.
    if (ISamenvattingBijMuis *s = ISamenvattingBijMuis::geinstalleerd(); s && s->isZichtbaar() && s->isVastGetoond())
        return;
    if (toonGroepHint(db))
        return;
    nsSamenvattingBijMuis::ClsMuisInvoer invoer;
    // The main window's idle run starts the match requests in a step of its own.
    invoer.metMatchaanvraag = false;
    invoer.persoon = [this] { return persoonOnderMuis(nsSamenvattingOnderMuis::cursor()); };
    nsSamenvattingOnderMuis::verwerk(m_venster, std::move(invoer));
}
