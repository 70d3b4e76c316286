// Freeing large sets away from the run that made them.
#pragma once

#include "templates/ClsSjabloonSetBasis.h"

#include <memory>

// Freeing the elements of a set of a hundred thousand persons takes tens of milliseconds. A
// cancelled run hands its large sets to one worker thread that frees them, so that it stops at
// once; the program's end waits for the worker.
namespace nsSetOpruimen {
// From this many elements a cancelled run hands a set over; smaller ones it frees itself.
inline constexpr quint32 kGroteSet = 10000;
void geefAf(std::unique_ptr<ClsSjabloonSetBasis> set);
// Returns when every set handed over has been freed.
void wacht();
} // namespace nsSetOpruimen
