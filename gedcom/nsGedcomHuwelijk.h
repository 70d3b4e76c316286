// The wedding, civil or church, that a file names without a date, place or source.
#pragma once

#include "dates/ClsDatum.h"

namespace nsGedcomHuwelijk {
// Its date in the relation: the year unknown, no day or month. The import gives it to such a
// wedding where the relation would not hold it otherwise; the export writes it as a MARR of its
// kind without date.
inline constexpr ClsDatum zonderDatum =
    ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, ClsDatum::OnbekendJaar);
} // namespace nsGedcomHuwelijk
