// The order of relationship lines: by (A, B), the mother-side code of a full relationship right
// after its father-side code, empty codes last.
#pragma once

#include "database/ClsKincodeVerwantschap.h"

struct ClsKincodeMateVergelijken {
    // True when x goes before y; equal pairs are equivalent.
    bool operator()(const ClsKincodeVerwantschap &x, const ClsKincodeVerwantschap &y) const;
};
