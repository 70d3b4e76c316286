// Sorting any indexable collection through callbacks, and binary search in sorted arrays.
#pragma once

#include <QtGlobal>
#include <utility>

// Negative when element i belongs before element j, 0 when equal, positive when after.
using TSorteerVergelijking = qint16 (*)(void *context, qint32 i, qint32 j, void *gebruikersdata);
// Exchanges elements i and j.
using TSorteerWissel = void (*)(void *context, qint32 i, qint32 j, void *gebruikersdata);
// Negative when the key belongs before the element, 0 when equal, positive when after.
using TZoekVergelijking = qint16 (*)(void *gebruikersdata, const void *sleutel, const void *element);

namespace nsSorteren {
// One partition step of the quicksort over lo..hi; returns the bounds i and j that divide it.
template <class V, class W> std::pair<qint32, qint32> verdeel(qint32 lo, qint32 hi, V &vergelijk, W &wissel) {
    qint32 p = lo + (hi - lo) / 2; // the pivot, followed by its index when it is swapped
    qint32 i = lo;
    qint32 j = hi;
    for (;;) {
        while (i <= hi && i != p && vergelijk(i, p) < 0)
            ++i;
        // Never below lo: with an inconsistent comparison the scan would leave the range.
        while (j >= lo && j != p && vergelijk(j, p) > 0)
            --j;
        if (i > j)
            break;
        if (i != j && vergelijk(i, j) != 0) {
            wissel(i, j);
            if (p == j)
                p = i;
            else if (p == i)
                p = j;
        }
        const qint32 oudeI = i;
        --j;
        ++i;
        if (!(oudeI < j))
            break;
    }
    return {i, j};
}
} // namespace nsSorteren

// Sorts the elements eerste to einde - 1 in place through vergelijk(i, j) (negative, 0 or
// positive, as TSorteerVergelijking) and wissel(i, j); not stable. Everything the callbacks need
// travels with them, so that any number of threads may sort at once, also from a callback.
template <class V, class W> void sorteer(qint32 eerste, qint32 einde, V &&vergelijk, W &&wissel) {
    if (einde < 2 || eerste >= einde - 1)
        return;
    qint32 lo = eerste;
    qint32 hi = einde - 1;
    while (lo < hi) {
        const auto [i, j] = nsSorteren::verdeel(lo, hi, vergelijk, wissel);
        // The two parts are independent; recursing into the smaller keeps the stack shallow.
        if (j - lo < hi - i) {
            if (j > lo)
                sorteer(lo, j + 1, vergelijk, wissel);
            lo = i;
        } else {
            if (i < hi)
                sorteer(i, hi + 1, vergelijk, wissel);
            hi = j;
        }
    }
}

// The same with plain callbacks, each with its own context, and user data passed to both.
void sorteer(qint32 eerste, qint32 einde, TSorteerVergelijking vergelijk, void *vergelijkContext,
             TSorteerWissel wissel, void *wisselContext, void *gebruikersdata);

// Binary search for sleutel in a sorted array of aantal elements of elementgrootte bytes. True
// with index set to the first element equal to the key; false with index set to where the key
// would have to be inserted to keep the order (0 for a null or empty array).
bool zoekBinair(const void *sleutel, qint32 &index, const void *array, qint32 elementgrootte, qint32 aantal,
                TZoekVergelijking vergelijk, void *gebruikersdata);

// The same over any sorted collection: vergelijkMet(k) compares the key with element k (its
// sign counts, so an int difference needs no narrowing).
template <class F> bool zoekBinair(qint32 &index, qint32 aantal, F &&vergelijkMet) {
    index = 0;
    if (aantal <= 0)
        return false;
    qint32 lo = 0;
    qint32 hi = aantal - 1;
    while (lo <= hi) {
        const qint32 mid = lo + (hi - lo) / 2;
        index = mid;
        const auto c = vergelijkMet(mid);
        if (c == 0) {
            while (index > 0 && vergelijkMet(index - 1) == 0)
                --index;
            return true;
        }
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    index = lo;
    return false;
}
