// The rules of the list frames' column layout.
#include "windows/nsLijstOpmaak.h"

#include "foundation/ClsVertaaltabel.h"

#include <algorithm>

// Keeps the sort order, column order and search field places of a list in plain arrays of n
// numbers. In sort and exclusion lists the first 0 ends the used part. Sort lists therefore hold
// the column number plus 1, while the column order holds plain numbers by screen position.
// kiesSorteerkolom and verplaatsKolom change the caller's array in place, and zoekveldplekken
// combines both arrays without changing them.
bool nsLijstOpmaak::staatIn(const qint32 *lijst, int n, qint32 id) {
    for (int i = 0; i < n && lijst[i] != 0; ++i)
        if (lijst[i] == id)
            return true;
    return false;
}

// Counts from 1, with 0 for a column that is not sorted: in {3, 1, 0} column 2 gives 1, column 0
// gives 2 and column 5 gives 0.
int nsLijstOpmaak::sorteerPositie(const qint32 *sorteerlijst, int n, qint32 kolom) {
    for (int i = 0; i < n && sorteerlijst[i] != 0; ++i)
        if (sorteerlijst[i] == kolom + 1)
            return i + 1;
    return 0;
}

QString nsLijstOpmaak::sorteerWeigering(bool magSorteren, qint32 kolom, const qint32 *nietSorteerbaar, int n) {
    // A fixed sort order is reported before any reason of the column itself; an empty text means
    // sorting is allowed.
    if (!magSorteren)
        return ClsVertaaltabel::vertaal(QStringLiteral("De sortering is vastgezet."), true);
    if (staatIn(nietSorteerbaar, n, kolom))
        return ClsVertaaltabel::vertaal(QStringLiteral("Deze kolom kan niet gesorteerd worden."), true);
    return {};
}

void nsLijstOpmaak::kiesSorteerkolom(qint32 *sorteerlijst, int n, qint32 kolom, bool shift) {
    if (n <= 0)
        return;
    if (!shift) {
        std::fill(sorteerlijst, sorteerlijst + n, 0);
        sorteerlijst[0] = kolom + 1;
        return;
    }
    int gebruikt = 0;
    while (gebruikt < n && sorteerlijst[gebruikt] != 0)
        ++gebruikt;
    // Back to an index from 0, which makes a column that is not in the list -1.
    const int plek = sorteerPositie(sorteerlijst, n, kolom) - 1;
    if (plek < 0) {
        // When all n places are taken, the new column is ignored.
        if (gebruikt < n)
            sorteerlijst[gebruikt] = kolom + 1;
        return;
    }
    if (gebruikt < 2)
        return; // the only sort column stays
    // Closes the gap and clears the place left over: removing column 0 from {3, 1, 5, 0} gives {3,
    // 5, 0, 0}.
    std::copy(sorteerlijst + plek + 1, sorteerlijst + gebruikt, sorteerlijst + plek);
    sorteerlijst[gebruikt - 1] = 0;
}

void nsLijstOpmaak::verplaatsKolom(qint32 *volgorde, int n, int van, int naar) {
    if (n <= 0)
        return;
    // A drop outside the columns ends at the nearest edge.
    van = std::clamp(van, 0, n - 1);
    naar = std::clamp(naar, 0, n - 1);
    const qint32 id = volgorde[van];
    // Moving 0 to 2 in {0, 1, 2, 3} gives {1, 2, 0, 3}. The ranges overlap, so a shift to the left
    // copies forwards and a shift to the right copies backwards; otherwise values would be
    // overwritten before they are moved.
    if (van < naar)
        std::copy(volgorde + van + 1, volgorde + naar + 1, volgorde + van);
    else
        std::copy_backward(volgorde + naar, volgorde + van, volgorde + van + 1);
    volgorde[naar] = id;
}

std::vector<nsLijstOpmaak::Zoekveldplek>
nsLijstOpmaak::zoekveldplekken(const qint32 *sorteerlijst, const qint32 *volgorde, int n,
                               const std::function<int(int positie)> &breedte, int linkerKolom,
                               const qint32 *nietSorteerbaar, const qint32 *nietDoorzoekbaar) {
    std::vector<Zoekveldplek> plekken;
    for (int o = 0; o < n && sorteerlijst[o] != 0; ++o) {
        const qint32 kolom = sorteerlijst[o] - 1;
        // An excluded column ends the search fields, so sort columns after it get none either.
        if (staatIn(nietSorteerbaar, n, kolom) || staatIn(nietDoorzoekbaar, n, kolom))
            break;
        int x = 3;
        int gevonden = -1;
        // Widths are added up from the leftmost visible column: with widths 100 and 80, the second
        // column gets x 103 and a field width of 77.
        for (int p = std::max(0, linkerKolom); p < n; ++p) {
            if (volgorde[p] == kolom) {
                gevonden = p;
                break;
            }
            x += breedte(p);
        }
        if (gevonden < 0 || breedte(gevonden) <= 0)
            continue; // scrolled out of view or hidden
        // The last value counts the fields placed so far, so a skipped column leaves no gap in the
        // numbering.
        plekken.push_back({kolom, x, breedte(gevonden) - 3, int(plekken.size())});
    }
    return plekken;
}
