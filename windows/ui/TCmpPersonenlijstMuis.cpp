// The hover summary of every person list frame, on the list's idle run.
#include "windows/ui/TCmpPersonenlijst.h"

#include "platform/ui/ClsHtmlGrid.h"
#include "windows/ui/nsPersonenlijstMuis.h"

void TCmpPersonenlijst::verwerkIdle() {
    nsPersonenlijstMuis::ClsLijstraster raster;
    raster.raster = Grid;
    raster.kolomId = [this](int kolom) {
        // Translates a position on screen to a column id; -1 stands for a point outside the
        // columns.
        return kolom >= 0 && kolom < aantalKolommen ? kolomVolgorde[kolom] : -1;
    };
    raster.isDoorzoekbaar = [this](qint32 kolom) { return isDoorzoekbaar(kolom); };
    // The hover state is lent out as a copy and must be written back below, or the next idle run
    // would start from the old one.
    nsSamenvattingBijMuis::ClsMuisstand stand{hoverGetoond, hoverToets, hoverX, hoverY};
    nsPersonenlijstMuis::verwerkIdle(raster, stand, window());
    hoverGetoond = stand.getoond;
    hoverToets = stand.toets;
    hoverX = stand.x;
    hoverY = stand.y;
}
