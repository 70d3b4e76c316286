// The two text orders of the program: the linguistic order with digit runs compared by value,
// and the 8-bit order over Windows-1252 bytes.
#pragma once

#include <QStringView>

namespace nsCollatie {
// Linguistic, numeric-aware three-way comparison (-1, 0, 1). A strict weak order:
// equal results are equivalences. One collator per thread, built on first use.
int vergelijkLinguistisch(QStringView a, QStringView b, bool negeerHoofdletters);
// Both texts in Windows-1252, compared byte by byte ("C" locale collation); with
// negeerHoofdletters the ASCII letters compare without regard to case.
int vergelijk8Bit(QStringView a, QStringView b, bool negeerHoofdletters);
}  // namespace nsCollatie
