// A person list frame embedded in another window, with the hover summary of the list's own idle run.
#pragma once

#include "windows/ui/TCmpPersonenlijst.h"

class QPoint;

class TCmpIngebedePersonenlijst : public TCmpPersonenlijst {
    Q_OBJECT
public:
    using TCmpPersonenlijst::TCmpPersonenlijst;

    // Whether the screen point lies over the grid (its header included).
    bool ligtOverRaster(const QPoint &scherm) const;

protected:
    // The summary of the person under the mouse, kept in the frame's hover state.
    void verwerkIdle() override;
};
