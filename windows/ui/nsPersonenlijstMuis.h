// The hover summary of a person list: what the list's idle handler calls on each run. The list
// keeps the hover state; this reads the grid, the tree's person list and the keys and cursor, and
// fills or hides the shared summary popup or opens a summary window.
#pragma once

#include "genealogy/nsSamenvattingBijMuis.h"

#include <QtGlobal>
#include <functional>

class QTableView;
class QWidget;

namespace nsPersonenlijstMuis {

// The list's grid as the hover reads it: the horizontal header is grid row 0 and model row r - 1
// is grid row r, showing position r - 1 of the open tree's person list.
struct ClsLijstraster {
    QTableView *raster = nullptr;
    // The column id shown at a grid column (the list's column order).
    std::function<qint32(int kolom)> kolomId;
    // Whether a column id can be searched; a header of one that cannot gets the hint.
    std::function<bool(qint32 kolomId)> isDoorzoekbaar;
};

// Column ids whose cells list several persons, one a line: the person under the cursor's line.
constexpr qint32 kolomPartners = 16;
constexpr qint32 kolomOuders = 19;

// One idle run. Nothing without an open tree or while the current row lies past the person list (a
// refill is pending). Otherwise the next match request starts; without Ctrl the header hint is set
// and the popup hidden; with Ctrl the person (or the partner or parent on the line) under the cursor
// is summarised at the cursor + 10, with Shift in one separate window owned by `eigenaar`.
nsSamenvattingBijMuis::ClsMuisUitkomst verwerkIdle(const ClsLijstraster &lijst, nsSamenvattingBijMuis::ClsMuisstand &stand,
                                                  QWidget *eigenaar);

} // namespace nsPersonenlijstMuis
