// The maintenance window and the mouse: web look-ups by Ctrl+click in the text list, and the
// summary of a found person under the mouse while Ctrl is held.
#include "windows/ui/TFrmOnderhoud.h"

#include "foundation/Shellfuncties.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "storage/ClsBestandMetTekstrecords.h"

#include <QAction>
#include <QLineEdit>

// Ties the window to the mouse through an idle handler for the result list and a click handler for
// the text list. FormActivate registers the idle handler with the window as owner; FormDeactivate
// and the destructor remove it only while this window is still the owner, so that a handler set by
// another window survives. The handler captures this and must not outlive the window. The global
// pointer is likewise cleared only if it still points here.
TFrmOnderhoud::~TFrmOnderhoud() {
    if (nsIdle::huidige().eigenaar.data() == this)
        nsIdle::wisHandler();
    if (FrmOnderhoud == this)
        FrmOnderhoud = nullptr;
}

void TFrmOnderhoud::FormActivate() {
    maakZichtbaar();
    nsIdle::zetHandler([this](bool &) { IdleHandler(); }, this);
    actZoeken->setEnabled(!EdtZoek->text().isEmpty());
}

void TFrmOnderhoud::FormDeactivate() {
    if (nsIdle::huidige().eigenaar.data() == this)
        nsIdle::wisHandler();
}

void TFrmOnderhoud::GrdLijstClickCell(int kolom, int rij) {
    const qint32 pos = rij - vasteRijen();
    if (!nsToetsstatus::isCtrl() || !huidigeTabel || pos < 0 || quint32(pos) >= huidigeTabel->aantalTeksten())
        return;
    const quint32 id = huidigeTabel->idOpTekstpositie(quint32(pos));
    const QString tekst = huidigeTabel->geefTekst(kolom == 1 ? huidigeTabel->geefSorteerAls(id) : id);
    // Points into the buffer of tekst, which must stay alive and unchanged during the look-up.
    const auto *t = reinterpret_cast<const char16_t *>(tekst.utf16());
    switch (laatsteTabelkeuze) {
    case 5:
    case 6:
    case 7: toonPlaatsOpKaartVanTekst(t); break;
    case 3: toonAchternaamVerspreidingVanTekst(t, u""); break;
    case 1: toonVoornaamVerspreidingVanTekst(t); break;
    default: break;
    }
}

void TFrmOnderhoud::IdleHandler() {
    nsSamenvattingBijMuis::ClsMuisInvoer invoer;
    invoer.actief = true;
    const QPoint plek = nsSamenvattingOnderMuis::cursor();
    invoer.persoon = [this, plek]() -> quint32 {
        QWidget *vlak = grdResultaat->viewport();
        const QPoint punt = vlak->mapFromGlobal(plek);
        if (!grdResultaat->isVisible() || !vlak->rect().contains(punt))
            return 0;
        const int rij = grdResultaat->rowAt(punt.y());
        // Row 0 is the heading, so row 3 belongs to resultaten[2]. Below the last row rowAt gives
        // -1, which yields 0, no person.
        return rij >= 1 && rij <= int(resultaten.size()) ? resultaten[size_t(rij - 1)].persoonId : 0;
    };
    nsSamenvattingOnderMuis::verwerk(*this, std::move(invoer));
}
