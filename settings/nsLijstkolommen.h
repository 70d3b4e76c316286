// Program settings of the column layouts of the sortable lists, and the person list's column tables.
#pragma once

#include <QList>
#include <array>

// Per list: ColumnOrder[display position] = column; ColumnVWidth[column] = width shown now (0 = hidden);
// ColumnWidth[column] = width when shown again; ColumnSort[n] = column + 1 of the n-th sort key, the
// first 0 ends the list.
namespace nsProgrammaSettings {
constexpr int kPersonenKolommen = 21;
constexpr int kMateriaalKolommen = 9;
constexpr int kNietGekoppeldKolommen = 4;
constexpr int kFeitKolommen = 7;
using PersonenKolommen = std::array<qint32, kPersonenKolommen>;

namespace PersonsList {
inline PersonenKolommen ColumnOrder, ColumnVWidth, ColumnWidth, ColumnSort;
}
namespace MaterialList {
inline bool SortLock, Visible;
inline std::array<qint32, kMateriaalKolommen> ColumnOrder, ColumnVWidth, ColumnWidth, ColumnSort;
inline bool NietGekoppeldSortLock;
inline std::array<qint32, kNietGekoppeldKolommen> NietGekoppeldColumnOrder, NietGekoppeldColumnVWidth,
    NietGekoppeldColumnWidth, NietGekoppeldColumnSort;
// Never set: every column of these lists can be sorted and searched.
inline std::array<qint32, kMateriaalKolommen> nietSorteerbareKolommen, nietDoorzoekbareKolommen;
inline std::array<qint32, kNietGekoppeldKolommen> NietGekoppeldNietSorteerbareKolommen,
    NietGekoppeldNietDoorzoekbareKolommen;
} // namespace MaterialList
// Carried through the file; no window uses it.
namespace FactList {
inline bool SortLock;
inline std::array<qint32, kFeitKolommen> ColumnOrder, ColumnVWidth, ColumnWidth, ColumnSort;
} // namespace FactList
namespace FileSearch {
inline std::array<qint32, 6> ColumnWidth; // the tree finder's result grid
}

// Person-list columns, ended by 0, that cannot be sorted or searched; every load sets their first
// entries (13, 16, 19 and 13, 16, 19, 17, 20, 11); they are not stored.
inline PersonenKolommen nietSorteerbareKolommen, nietDoorzoekbareKolommen;
// The field code by which each person-list column sorts.
constexpr PersonenKolommen kolomVeldcodes = {104, 3,   105,  96,   35,  38, 17,   75,  77,   9,   -960,
                                             46,  106, -961, -959, 179, 86, -958, 502, -957, -956};
// The field codes by which the person list is sorted, built from PersonsList::ColumnSort.
inline QList<qint32> sorteervelden;
} // namespace nsProgrammaSettings
