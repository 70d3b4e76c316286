// The rules of every list frame's column layout: sort-list changes by header click, column moves
// and where the search edits stand above the sort columns.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace nsLijstOpmaak {

// Whether the id is among the entries of a list of at most n entries, ended by the first 0.
bool staatIn(const qint32 *lijst, int n, qint32 id);
// The 1-based place of the column in the sort list (entries hold column id + 1, the first 0 ends
// it); 0 when it is not a sort column.
int sorteerPositie(const qint32 *sorteerlijst, int n, qint32 kolom);
// Why a header click on the column does not sort (translated), or empty when it may: the lock
// wins over a column that cannot be sorted.
QString sorteerWeigering(bool magSorteren, qint32 kolom, const qint32 *nietSorteerbaar, int n);
// A header click on the column: alone it becomes the only sort column; with Shift it is appended,
// or taken out (the later ones move up) unless it is the only one.
void kiesSorteerkolom(qint32 *sorteerlijst, int n, qint32 kolom, bool shift);
// The id at position `van` moves to `naar` (both clamped to 0..n-1), the ones between shift over.
void verplaatsKolom(qint32 *volgorde, int n, int van, int naar);

// One search edit: the column it stands above, its place and its index (its Tag).
struct Zoekveldplek {
    qint32 kolom = 0;
    int links = 0;
    int breedte = 0;
    int index = 0;
};
// The edits of the sort list, in sort-list order: above each sort column that is shown at or
// right of the left-most visible grid position; a sort column that may not be sorted or searched
// ends the row, one that is hidden or scrolled out of view is passed over. `breedte` gives the
// width of a grid position.
std::vector<Zoekveldplek> zoekveldplekken(const qint32 *sorteerlijst, const qint32 *volgorde, int n,
                                          const std::function<int(int positie)> &breedte, int linkerKolom,
                                          const qint32 *nietSorteerbaar, const qint32 *nietDoorzoekbaar);

} // namespace nsLijstOpmaak
