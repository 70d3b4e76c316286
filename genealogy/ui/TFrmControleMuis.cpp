// The check results window under the mouse: the person the pointer names, the double-click with the
// comparison summary, and the idle run with the summary of a header person.
#include "genealogy/ui/TFrmControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleLijst.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/ISamenvattingBijMuis.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "foundation/ClsVertaaltabel.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"


bool TFrmControle::regelOnderMuis(int &rij, int &regel) const {
    if (m_meldingen.empty())
        return false;
    const QPoint punt = List->viewport()->mapFromGlobal(nsSamenvattingOnderMuis::cursor());
    if (!List->viewport()->rect().contains(punt))
        return false;
    rij = List->rowAt(punt.y());
    if (rij < 0 || rij >= int(m_meldingen.size()))
        return false;
    regel = (punt.y() - List->rowViewportPosition(rij)) / kRegelhoogte;
    return true;
}

quint32 TFrmControle::persoonOnderMuis() {
    anderePersoon = 0;
    int rij = 0, regel = 0;
    if (!regelOnderMuis(rij, regel))
        return 0;
    ClsControleMelding &m = m_meldingen[std::size_t(rij)];
    const nsControleLijst::ClsAanwijzing a = nsControleLijst::aangewezen(m, regel);
    m.gekozenPersoon = a.gekozen;
    anderePersoon = a.andere;
    return a.persoon;
}

void TFrmControle::ListClickCell() {
    const quint32 persoon = persoonOnderMuis();
    if (persoon == 0)
        return;
    if (nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(persoon, true);
    // The main window is shown with the person, but the findings stay in front of it: the user goes
    // on with the next one.
    raise();
    activateWindow();
    ClsDatabase *db = controleStamboom();
    ISamenvattingBijMuis *samenvatting = ISamenvattingBijMuis::geinstalleerd();
    if (anderePersoon == 0 || !db || !samenvatting)
        return;
    if (vergelijkVenster && vergelijkVenster->isVisible())
        vergelijkVenster->close();
    vergelijkVenster = nullptr;
    const ClsPersoon ander = db->geefPersoon(anderePersoon);
    const QString titel = vertaalAlsString(QStringLiteral("Andere persoon: ")) + db->naamVanPersoon(ander, 3, false) +
                          " (" + QString::number(anderePersoon) + ")";
    namespace S = nsProgrammaSettings::Summary;
    vergelijkVenster = samenvatting->toonVergelijking(anderePersoon, QPoint(S::ScreenLeft, S::ScreenTop), this, titel);
}

void TFrmControle::IdleHandler() {
    nsSamenvattingBijMuis::ClsMuisInvoer invoer;
    invoer.persoon = [this]() -> quint32 {
        int rij = 0, regel = 0;
        return regelOnderMuis(rij, regel) ? nsControleLijst::kopPersoon(m_meldingen[std::size_t(rij)], regel) : 0;
    };
    nsSamenvattingOnderMuis::verwerk(*this, std::move(invoer));
}
