// The order of a person's media strip after linking, unlinking and the four moves: pure functions
// over the rows' stored orders, so that each rule can be checked without a tree.
#pragma once

#include <QtGlobal>
#include <vector>

namespace nsMateriaalVolgorde {
// The orders of the rows as loaded (list order), the selected index and, after a rule, the new
// orders and the index to select. `handelt` is false when the rule does nothing; the orders are
// then unchanged.
struct Uitkomst {
    std::vector<qint32> volgorden;
    qint32 selectie = 0;
    bool handelt = false;
};

// One place towards the front: the row before takes the row's order, the row's order minus 1.
// Nothing for order 0, or without a row before it.
Uitkomst naarVoren(const std::vector<qint32> &volgorden, qint32 s);
// One place towards the back: the row after takes the row's order, the row's order plus 1.
// Nothing when the order is the last one (n - 1), or without a row after it.
Uitkomst naarAchteren(const std::vector<qint32> &volgorden, qint32 s);
// To the front: the row 0, every other row in list order 1, 2, 3 ... (gaps closed). Nothing for order 0.
Uitkomst vooraan(const std::vector<qint32> &volgorden, qint32 s);
// To the back: every row with an order above the row's order a one less, the row n - 1. Nothing
// when a is n - 1.
Uitkomst achteraan(const std::vector<qint32> &volgorden, qint32 s);
// A file linked directly behind row s (-1: no rows): the rows behind it get their index + 1.
Uitkomst naKoppelen(const std::vector<qint32> &volgorden, qint32 s);
// Row s unlinked: `volgorden` still holds it; the result holds the rows left, those behind s with
// their order minus 1, and selects s, or the new last row (-1 when none is left).
Uitkomst naOntkoppelen(const std::vector<qint32> &volgorden, qint32 s);
} // namespace nsMateriaalVolgorde
