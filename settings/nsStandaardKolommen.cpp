/*
 * Puts the built-in layouts into the same program-wide arrays that loading and saving use. Full
 * arrays are assigned whole, while shorter lists go through kopieer and leave the entries behind
 * them untouched.
 */
#include "settings/nsStandaardKolommen.h"

#include "settings/nsProgrammaSettings.h"

#include <algorithm>

namespace ps = nsProgrammaSettings;

namespace {
// Copies as many entries as bron has, so doel must be at least that long.
template <typename Bron, typename Doel> void kopieer(const Bron &bron, Doel &doel) {
    std::copy(std::begin(bron), std::end(bron), std::begin(doel));
}
} // namespace

void ps::zetStandaardKolommen() {
    using namespace PersonsList;
    // Without the function installed the matching counts as switched on. The result goes into both
    // width tables, so when it is off the width for showing the column again is 0 too.
    const qint32 matches = isMatchingUitgeschakeld && isMatchingUitgeschakeld() ? 0 : 50;
    const PersonenKolommen breedte = {55, 125, 125, 75,  70, 110, 60, 70,      110, 60, 55,
                                      25, 100, 100, 140, 70, 250, 75, matches, 250, 75};
    const PersonenKolommen zichtbaar = {0, 125, 125, 0,   70, 110, 0, 70,      110, 0, 55,
                                        0, 0,   100, 140, 0,  250, 0, matches, 250, 0};
    const PersonenKolommen volgorde = {13, 18, 15, 12, 11, 0, 17, 1,  2,  3, 4,
                                       5,  16, 6,  7,  8,  9, 10, 14, 19, 20};
    ColumnWidth = breedte;
    ColumnVWidth = zichtbaar;
    ColumnOrder = volgorde;
    kopieer(std::array<qint32, 3>{2, 3, 0}, ColumnSort);
}

void ps::zetStandaardKolommenMateriaal() {
    using namespace MaterialList;
    ColumnWidth = {85, 65, 125, 130, 115, 80, 95, 80, 80};
    ColumnVWidth = {0, 65, 125, 130, 115, 80, 95, 80, 80};
    ColumnOrder = {3, 4, 2, 1, 5, 6, 0, 7, 8};
    // Sort entries are column + 1: the 4 sorts by column 3, and the 0 ends the list.
    kopieer(std::array<qint32, 2>{4, 0}, ColumnSort);
}

void ps::zetStandaardKolommenNietGekoppeld() {
    using namespace MaterialList;
    const std::array<qint32, 3> breedte = {125, 130, 65};
    kopieer(breedte, NietGekoppeldColumnWidth);
    kopieer(breedte, NietGekoppeldColumnVWidth);
    NietGekoppeldColumnOrder = {0, 1, 2, 3};
    kopieer(std::array<qint32, 3>{1, 2, 0}, NietGekoppeldColumnSort);
}
