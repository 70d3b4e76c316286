// The main window's layout rules that need no widgets: the minimum heights of the four family
// panels and the capping of the facts grid's rows.
#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

namespace nsHoofdvensterIndeling {

// The four family panels from top to bottom: Partners, Kinderen, Ouders, Gezin.
struct Gezinspanelen {
    std::array<qint32, 4> hoogte{};
    std::array<qint32, 4> boven{};    // top positions, to find the lowest panel
    std::array<bool, 4> statusbalk{}; // the small status bar of each panel shown
};
// The lowest panel takes what the other three leave of the room and hides its status bar; then each
// panel below 32 pixels becomes 32 and its neighbour gives (or takes) the difference, in the fixed
// order Partners, Kinderen, Ouders, Gezin, with the heights as read before these corrections.
Gezinspanelen pasGezinspanelenAan(const Gezinspanelen &panelen, qint32 ruimte);

// The heights for the fact rows (auto-sized heights in, final heights out) within the room left
// below the header row. Rows that fit, or a room of at most 99 pixels, keep their heights; otherwise
// a common maximum is tried at the room and then lower by the default row height until the rows fit or
// it falls below 100. Heights are compared as unsigned numbers.
std::vector<qint32> kapFeitRijhoogtes(const std::vector<qint32> &hoogtes, qint32 ruimte,
                                      qint32 standaardhoogte);

} // namespace nsHoofdvensterIndeling
