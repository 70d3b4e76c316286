/*
 * The flag is tested first; the calling thread's id only matters while it is on.
 */
#include "storage/AlleenLezenModus.h"

#include "platform/nsThreadId.h"

std::atomic<bool> alleenLezenModus{false};

bool nsAlleenLezen::weigertHuidigeThread() {
    return alleenLezenModus.load() && nsThreadId::huidige() != toegestaneThreadId.load();
}
