// The packed image of a record file, handed from the pack to the step that rebuilds from it.
#pragma once

#include "platform/ClsGeheugenStroom.h"

#include <memory>

struct ClsPackResultaat {
    // The slots of the packed file, all live.
    quint32 aantal = 0;
    // The whole packed file (header and slots), positioned at the first slot (byte 20).
    std::unique_ptr<ClsGeheugenStroom> stroom;
};
