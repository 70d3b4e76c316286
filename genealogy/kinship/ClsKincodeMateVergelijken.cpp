// The mate order of kin codes.
#include "genealogy/kinship/ClsKincodeMateVergelijken.h"

#include <utility>

bool ClsKincodeMateVergelijken::operator()(const ClsKincodeVerwantschap &x, const ClsKincodeVerwantschap &y) const {
    if (x.A == 0)
        return false;
    if (y.A == 0)
        return true;
    const std::pair px(x.A, x.B), py(y.A, y.B);
    if ((!x.volledig && !y.volledig) || x.A % 2 == y.A % 2)
        return px < py;
    // One odd, one even: the odd code stands in as its even partner, which goes first on a tie.
    if (x.A % 2 == 1)
        return std::pair(x.A - 1, x.B - 1) < py;
    return px <= std::pair(y.A - 1, y.B - 1);
}
