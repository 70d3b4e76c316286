// A person list frame embedded in another window: the hover test of its owner.
#pragma once

#include "windows/ui/TCmpPersonenlijst.h"

class QPoint;

class TCmpIngebedePersonenlijst : public TCmpPersonenlijst {
    Q_OBJECT
public:
    using TCmpPersonenlijst::TCmpPersonenlijst;

    // Whether the screen point lies over the grid (its header included).
    bool ligtOverRaster(const QPoint &scherm) const;
};
