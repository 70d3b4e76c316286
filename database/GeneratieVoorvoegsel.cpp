/*
 * Builds a generation's prefix from the bits of n - 2 and translates the joined word.
 */
#include "database/GeneratieVoorvoegsel.h"

#include "foundation/ClsVertaaltabel.h"

QString generatieVoorvoegsel(quint32 n) {
    if (n < 3 || n > 65)
        return {};
    // k = 1 … 63: bits 5 to 2 each add a word, bits 1-0 choose the last one.
    const quint32 k = n - 2;
    static const char *const laatste[] = {"", "groot", "overgroot", "betovergroot"};
    QString woord;
    if (k & 32)
        woord += QStringLiteral("voor");
    if (k & 16)
        woord += QStringLiteral("edel");
    if (k & 8)
        woord += QStringLiteral("stam");
    if (k & 4)
        woord += QStringLiteral("oud");
    // For n = 9, k is 7: bit 4 gives "oud", the low bits 3 give "betovergroot", together
    // "oudbetovergroot".
    woord += QString::fromLatin1(laatste[k & 3]);
    return ClsVertaaltabel::vertaal(woord, true);
}
