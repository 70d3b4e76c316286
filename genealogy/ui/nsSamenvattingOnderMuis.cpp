// The summary under the mouse, carried out on the installed popup.
#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/ISamenvattingBijMuis.h"

#include "foundation/ui/ClsVensterbasis.h"
#include "platform/ui/nsToetsstatus.h"

#include <QCursor>

using namespace nsSamenvattingBijMuis;

namespace nsSamenvattingOnderMuis {

// Runs one round of the mouse summary: verwerk completes the input with keys, cursor and popup
// state, lets volgendeStap decide, and passes the outcome to voerUit. The state between rounds
// belongs to the caller, as a ClsMuisstand or as the hover fields of a window. The popup is looked
// up anew each time and may be absent.
QPoint cursor() { return cursorBron ? cursorBron() : QCursor::pos(); }

void voerUit(const ClsMuisUitkomst &u, QWidget *eigenaar) {
    ISamenvattingBijMuis *s = ISamenvattingBijMuis::geinstalleerd();
    if (!s)
        return;
    switch (u.actie) {
    case eMuisActie::ToonPopup:
        s->toon(u.persoon, u.plek);
        break;
    case eMuisActie::OpenVenster:
        s->toonApart(u.persoon, u.plek, eigenaar);
        s->verberg();
        break;
    case eMuisActie::Verberg:
        if (s->isZichtbaar())
            s->verberg();
        break;
    case eMuisActie::Niets:
        break;
    }
}

ClsMuisUitkomst verwerk(ClsMuisstand &stand, ClsMuisInvoer invoer, QWidget *eigenaar) {
    const nsToetsstatus::Toetsen toetsen = nsToetsstatus::nu();
    invoer.ctrl = toetsen.ctrl;
    invoer.shift = toetsen.shift;
    invoer.plek = cursor();
    ISamenvattingBijMuis *s = ISamenvattingBijMuis::geinstalleerd();
    invoer.popupZichtbaar = s && s->isZichtbaar();
    // Without a popup it counts as not visible and as replaceable, so the decision needs no case
    // of its own for that.
    invoer.popupVervangbaar = !(s && s->isVastGetoond());
    const ClsMuisUitkomst u = volgendeStap(invoer, stand);
    if (u.startMatch && nsGenealogieHaken::startVolgendeMatchAanvraag)
        nsGenealogieHaken::startVolgendeMatchAanvraag();
    stand = u.stand;
    voerUit(u, eigenaar);
    return u;
}

ClsMuisUitkomst verwerk(ClsVensterbasis &venster, ClsMuisInvoer invoer) {
    // The fields pair up by position, not by name: muisShift holds getoond and muisCtrl holds
    // toets. The same pairs are written back below, once the action has been carried out.
    ClsMuisstand stand{venster.muisShift, venster.muisCtrl, venster.muisX, venster.muisY};
    const ClsMuisUitkomst u = verwerk(stand, std::move(invoer), &venster);
    venster.muisShift = stand.getoond;
    venster.muisCtrl = stand.toets;
    venster.muisX = stand.x;
    venster.muisY = stand.y;
    return u;
}

} // namespace nsSamenvattingOnderMuis
