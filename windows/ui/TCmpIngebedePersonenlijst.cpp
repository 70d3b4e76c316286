// The hover summary of an embedded person list, on the list's hover routine.
#include "windows/ui/TCmpIngebedePersonenlijst.h"

#include "platform/ui/ClsHtmlGrid.h"
#include "windows/ui/nsPersonenlijstMuis.h"

#include <QPoint>

bool TCmpIngebedePersonenlijst::ligtOverRaster(const QPoint &scherm) const {
    return Grid->isVisible() && Grid->rect().contains(Grid->mapFromGlobal(scherm));
}

void TCmpIngebedePersonenlijst::verwerkIdle() {
    nsPersonenlijstMuis::ClsLijstraster raster;
    raster.raster = Grid;
    raster.kolomId = [this](int kolom) {
        return kolom >= 0 && kolom < aantalKolommen ? kolomVolgorde[kolom] : -1;
    };
    raster.isDoorzoekbaar = [this](qint32 kolom) { return isDoorzoekbaar(kolom); };
    nsSamenvattingBijMuis::ClsMuisstand stand{hoverGetoond, hoverToets, hoverX, hoverY};
    nsPersonenlijstMuis::verwerkIdle(raster, stand, window());
    hoverGetoond = stand.getoond;
    hoverToets = stand.toets;
    hoverX = stand.x;
    hoverY = stand.y;
}
