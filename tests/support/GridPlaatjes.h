// What the pictures of a grid cell paint: every <IMG src="idx:N"> a cell names is taken from the
// grid's picture list, by both ways the grid paints a cell.
#pragma once

#include "platform/ui/ClsHtmlGrid.h"

#include <QImage>
#include <QRegularExpression>

#include <set>

namespace nsGridPlaatjes {
// The picture numbers the cell's markup names, in order.
inline std::vector<int> genoemd(const QString &cel) {
    std::vector<int> nummers;
    static const QRegularExpression plaatje(QStringLiteral("<IMG src=\"idx:(\\d+)\">"));
    for (auto it = plaatje.globalMatch(cel); it.hasNext();)
        nummers.push_back(it.next().captured(1).toInt());
    return nummers;
}

// True when picture N of the grid's list exists and puts at least one pixel on the cell.
inline bool tekent(const ClsHtmlGrid &grid, int nummer) {
    if (nummer < 0 || nummer >= grid.afbeeldingen().size())
        return false;
    const QImage beeld = grid.afbeeldingen()[nummer].toImage();
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qAlpha(beeld.pixel(x, y)) > 0)
                return true;
    return false;
}

// The numbers a cell names that paint nothing (none: every mark shows).
inline std::set<int> blanco(const ClsHtmlGrid &grid, const QString &cel) {
    std::set<int> leeg;
    for (const int n : genoemd(cel))
        if (!tekent(grid, n))
            leeg.insert(n);
    return leeg;
}
} // namespace nsGridPlaatjes
