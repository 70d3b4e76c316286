// The life course of the current person: the events in the families around it during its life,
// built from its relatives collection, sorted and with the two sides of one relation merged.
#pragma once

#include "genealogy/ClsLevensloop.h"
#include "genealogy/ClsVerwantenverzameling.h"

#include <memory>
#include <vector>

class ClsDatabase;

namespace nsLevensloop {
using Lijst = std::vector<std::unique_ptr<ClsLevensloop>>;

// Appends the entries of every relative of the collection (in collection order): births, deaths
// and the start and end of relations within the person's life, each with the person's age then.
// Nothing for a stillborn person, one without birth and baptism date, or a deceased one whose end
// of life is unknown. The caller empties the list first where it must.
void bouw(ClsDatabase &db, const ClsPersoon &persoon, const ClsVerwantenverzameling &verwanten, Lijst &lijst);
// By date, then time key, relation id and kinship order.
void sorteer(Lijst &lijst);
// An entry followed by one of the same relation on the same date takes its texts and the second
// goes: one row for a relation between two relatives. An entry merges at most once.
void voegSamen(Lijst &lijst);
// The three steps.
void bouwSorteerEnVoegSamen(ClsDatabase &db, const ClsPersoon &persoon, const ClsVerwantenverzameling &verwanten,
                            Lijst &lijst);
} // namespace nsLevensloop
