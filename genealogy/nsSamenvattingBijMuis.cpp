// One idle run of the summary under the mouse, and the line under the cursor in a multi-line cell.
#include "genealogy/nsSamenvattingBijMuis.h"

#include "foundation/ClsVertaaltabel.h"

namespace nsSamenvattingBijMuis {

ClsMuisUitkomst volgendeStap(const ClsMuisInvoer &invoer, const ClsMuisstand &stand) {
    ClsMuisUitkomst uit;
    uit.stand = stand;
    if (!invoer.actief)
        return uit;
    uit.startMatch = invoer.metMatchaanvraag;
    auto eind = [&] {
        uit.actie = eMuisActie::Verberg;
        uit.stand = {};
        return uit;
    };
    if (!invoer.ctrl) {
        if (invoer.overRaster) {
            uit.zetHint = true;
            if (invoer.kopNietDoorzoekbaar)
                uit.hint = vertaalAlsString("Deze kolom is niet doorzoekbaar");
        }
        return eind();
    }
    // A summary that may not be replaced stays.
    if (invoer.popupZichtbaar && !invoer.popupVervangbaar)
        return uit;
    if (uit.stand.toets == 0)
        uit.stand.x = uit.stand.y = 0;
    uit.stand.toets = 1;
    const QPoint laatste(uit.stand.x, uit.stand.y);
    // A resting cursor shows nothing new, and one window per Ctrl press.
    if ((invoer.plek == laatste && !invoer.shift) || uit.stand.getoond)
        return uit;
    uit.stand.getoond = invoer.shift ? 1 : 0;
    uit.stand.x = invoer.plek.x();
    uit.stand.y = invoer.plek.y();
    const quint32 persoon = invoer.persoon ? invoer.persoon() : 0;
    if (persoon == 0)
        return eind();
    uit.persoon = persoon;
    uit.plek = invoer.plek + QPoint(10, 10);
    uit.actie = uit.stand.getoond ? eMuisActie::OpenVenster : eMuisActie::ToonPopup;
    return uit;
}

int regelOnderMuis(int cy, int bovenRij, int zichtbareRijen, int aantalRijen,
                   const std::function<int(int rij)> &rijHoogte, int standaardHoogte, int n) {
    int som = 0;
    int boven = -1;
    for (int k = bovenRij; k < bovenRij + zichtbareRijen && k < aantalRijen - 1; ++k) {
        som += rijHoogte(k);
        if (cy <= som) {
            boven = som - rijHoogte(k);
            break;
        }
    }
    if (boven < 0)
        boven = som;
    const int regel = standaardHoogte > 0 ? (cy - boven) / standaardHoogte : 0;
    return regel >= 1 && regel <= n ? regel - 1 : n - 1;
}

} // namespace nsSamenvattingBijMuis
