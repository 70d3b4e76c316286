// The church wedding that a file names without a date, place or source.
#pragma once

#include "dates/ClsDatum.h"

namespace nsGedcomHuwelijk {
// Its date in the relation: the year unknown, no day or month. The import gives it to such a
// wedding, so that the relation holds one; the export writes it as a religious MARR without date.
inline constexpr ClsDatum kerkelijkZonderDatum =
    ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, ClsDatum::OnbekendJaar);
} // namespace nsGedcomHuwelijk
