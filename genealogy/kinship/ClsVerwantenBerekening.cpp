// The main window's steps around the relatives thread.
#include "genealogy/kinship/ClsVerwantenBerekening.h"

#include "genealogy/ClsPersoonHoofdvenster.h"

#include "foundation/ClsVertaaltabel.h"
#include "settings/nsEigenschappen.h"

// Runs one computation from reset to display. The old thread is stopped first, so that none of its
// steps fills the collection or reports progress once the window has been cleared. The new thread
// reports through toonVerwantenVoortgang and ends in verwantenBerekend, which resets the holder
// before the window shows the relatives.
void ClsVerwantenBerekening::startVerwantenBerekening(const ClsPersoon &persoon) {
    houder.stop(false);
    if (huidigPersoonModel)
        huidigPersoonModel->levensloop.clear();
    m_venster.wisLevensloopRooster();
    m_venster.zetVerwantschapTitel(ClsVertaaltabel::vertaal(QStringLiteral("Verwanten"), true));
    m_venster.wisVerwantenRooster();
    // Start person 0 gives an empty line.
    lijn1 = ClsAfstammingsLijst(0, 1);
    lijn2 = ClsAfstammingsLijst(0, 1);
    m_venster.wisLijnRoosters();
    if (persoon.recordId() == 0)
        return;
    m_venster.startVoortgangInStatusbalk();
    const ClsPersoon proband = huidigPersoonModel ? huidigPersoonModel->persoon : persoon;
    houder.start(
        proband, verwanten, nsEigenschappen::maxVerwantschapsgraad,
        [this](qint32 maximum, qint32 positie) { toonVerwantenVoortgang(maximum, positie); },
        [this] { verwantenBerekend(); });
}

void ClsVerwantenBerekening::toonVerwantenVoortgang(qint32 maximum, qint32 positie) {
    m_venster.zetVoortgang(maximum, positie);
}

void ClsVerwantenBerekening::verwantenBerekend() {
    houder.stop(true);
    m_venster.toonVerwanten();
}
