// The family around the current person added to its relatives collection for the life course, and
// the collection put in kinship order with everything the relatives thread gave no kin code taken
// out again.
#pragma once

#include "genealogy/ClsVerwantenverzameling.h"

// Adds, unless collected already: the non-biological parents with their biological children, the
// non-biological children of every parent, the non-biological children and (MaxMainScreen > 1)
// the descendants, and the partners; each read from the open tree after the publication test, with
// its kinship word as description.
void voegGezinToeAanVerwanten(const ClsPersoon &persoon, ClsVerwantenverzameling &verwanten);
// Orders the list by kinship and drops every id whose entry (or the empty one) has no first kin
// code, from the list and the map. Returns the number left.
qsizetype ordenVerwanten(ClsVerwantenverzameling &verwanten);
