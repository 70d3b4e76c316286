// The duplicate search: every person compared with the persons that follow it in a sorted list,
// inside the run of equal surnames with compatible initials.
#pragma once

#include "genealogy/ClsControleMelding.h"
#include "genealogy/ClsControlePersonen.h"

#include <functional>
#include <vector>

namespace nsDubbelePersonen {
// Walks the ids in the given order (the caller sorts them by surname, first names, birth date and
// birth place). Before each outer position `doorgaan` is asked (false stops the walk) and `stap` is
// told. Each pair found is logged and returned as {first id, second id, 0, text}. The pairs are
// weighed on a few threads first, `beurt` called now and then meanwhile (the events' turn).
std::vector<ClsControleMelding> zoek(ClsControlePersonen &controle, ClsDatabase &db,
                                     const std::vector<quint32> &volgorde, double drempel,
                                     const std::function<bool()> &doorgaan = {},
                                     const std::function<void()> &stap = {}, const std::function<void()> &beurt = {});
} // namespace nsDubbelePersonen
