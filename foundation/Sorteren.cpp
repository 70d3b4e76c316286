// The callback forms of sorteer and zoekBinair.
#include "foundation/Sorteren.h"

// Wraps plain function pointers and their contexts in lambdas and hands them to the header's
// templates, which do the actual sorting and searching.
void sorteer(qint32 eerste, qint32 einde, TSorteerVergelijking vergelijk, void *vergelijkContext,
             TSorteerWissel wissel, void *wisselContext, void *gebruikersdata) {
    sorteer(
        eerste, einde, [&](qint32 i, qint32 j) { return vergelijk(vergelijkContext, i, j, gebruikersdata); },
        [&](qint32 i, qint32 j) { wissel(wisselContext, i, j, gebruikersdata); });
}

bool zoekBinair(const void *sleutel, qint32 &index, const void *array, qint32 elementgrootte, qint32 aantal,
                TZoekVergelijking vergelijk, void *gebruikersdata) {
    if (!array) {
        index = 0;
        return false;
    }
    const auto *begin = static_cast<const unsigned char *>(array);
    return zoekBinair(index, aantal, [&](qint32 k) {
        // k is widened before the multiplication, so that on a 64-bit build a large array does not
        // overflow 32 bits: element 300000 of 8000 bytes starts at 2400000000.
        return vergelijk(gebruikersdata, sleutel, begin + static_cast<qsizetype>(k) * elementgrootte);
    });
}
