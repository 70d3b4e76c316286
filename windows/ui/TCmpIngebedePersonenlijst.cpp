// The hover test of an embedded person list.
#include "windows/ui/TCmpIngebedePersonenlijst.h"

#include "platform/ui/ClsHtmlGrid.h"

#include <QPoint>

bool TCmpIngebedePersonenlijst::ligtOverRaster(const QPoint &scherm) const {
    return Grid->isVisible() && Grid->rect().contains(Grid->mapFromGlobal(scherm));
}
