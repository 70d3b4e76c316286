// The relationship window under the mouse and the pointer: the person of a grid row, going to it,
// the summaries while Ctrl is held, and the report menu.
#include "genealogy/kinship/ui/TFrmVerwantschap.h"

#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "genealogy/kinship/nsVerwantschapsRapport.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "database/ActieveDatabase.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QCursor>
#include <QMenu>

quint32 TFrmVerwantschap::persoonVanRijLinks(int rij) const {
    if (!overzicht.heeftLijnen())
        return 0;
    return totaalWeergave ? overzicht.voorouderVanRij(rij) : overzicht.rijLinks(rij).persoon();
}

quint32 TFrmVerwantschap::persoonVanRijRechts(int rij) const {
    return overzicht.rijRechts(rij, totaalWeergave).persoon();
}

void TFrmVerwantschap::gaNaar(quint32 persoon) {
    // The hook makes the person current with the back history and brings the main window forward.
    if (persoon != 0 && nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(persoon, true);
}

void TFrmVerwantschap::GrdLinksDblClick() {
    if (!totaalWeergave)
        gaNaar(overzicht.rijLinks(GrdLinks->currentIndex().row()).persoon());
}

void TFrmVerwantschap::GrdRechtsDblClick() {
    if (overzicht.afstammingProband && overzicht.afstammingVerwant)
        gaNaar(persoonVanRijRechts(GrdRechts->currentIndex().row()));
}

void TFrmVerwantschap::toonMuisSamenvatting() {
    const QPoint plek = nsSamenvattingOnderMuis::cursor();
    // Over a person list the list shows its own summaries.
    for (IVerwantschapPersonenlijst *lijst : {lijstProband, lijstVerwant})
        if (lijst && lijst->isOverRaster(plek)) {
            lijst->idleRoutine();
            return;
        }
    nsSamenvattingBijMuis::ClsMuisInvoer invoer;
    invoer.actief = actieveDatabase.load() != nullptr;
    invoer.persoon = [this, plek]() -> quint32 {
        for (ClsHtmlGrid *g : {GrdLinks, GrdRechts}) {
            const QPoint punt = g->viewport()->mapFromGlobal(plek);
            if (!g->isVisible() || !g->viewport()->rect().contains(punt))
                continue;
            const int rij = g->rowAt(punt.y());
            return g == GrdLinks ? persoonVanRijLinks(rij) : persoonVanRijRechts(rij);
        }
        return 0;
    };
    nsSamenvattingOnderMuis::verwerk(*this, std::move(invoer));
}

void TFrmVerwantschap::butUitvoerClick() {
    PopupMenuRapport->popup(QCursor::pos());
}

void TFrmVerwantschap::MitRapportClick(qint32 soort) {
    nsVerwantschapsRapport::maakRapport(overzicht, nsVerwantschapsRapport::eRapport(soort));
}
