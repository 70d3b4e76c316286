// The two text orders of the program: the linguistic order with digit runs compared by value,
// and the 8-bit order over Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QStringView>

#include <QLocale>

namespace nsCollatie {
// The locale of the linguistic order: the user's, or the Dutch one without a user's locale.
QLocale locale();
// Linguistic, numeric-aware three-way comparison (-1, 0, 1). A strict weak order:
// equal results are equivalences. One collator per thread, built on first use.
int vergelijkLinguistisch(QStringView a, QStringView b, bool negeerHoofdletters);
// Both texts in Windows-1252, compared byte by byte ("C" locale collation); with
// negeerHoofdletters the ASCII letters compare without regard to case.
int vergelijk8Bit(QStringView a, QStringView b, bool negeerHoofdletters);

// Sort keys: the bytes appended to `uit` compare, as unsigned bytes with a key before every longer
// key it begins, exactly as the two comparisons above compare the texts (equal keys are equivalent
// texts). A key is computed once and compared many times, which makes sorting and searching large
// sets of texts fast. Linguistic keys come from the thread's own collator, set up as the one above.
void sleutelLinguistisch(QStringView tekst, bool negeerHoofdletters, QByteArray &uit);
void sleutel8Bit(QStringView tekst, bool negeerHoofdletters, QByteArray &uit);
// Three-way comparison (-1, 0, 1) of two sort keys.
int vergelijkSleutels(const char *a, qsizetype lengteA, const char *b, qsizetype lengteB);
}  // namespace nsCollatie
