// Text to whole number: the strict conversion that refuses, and the lenient one that reads what it can.
#pragma once

#include <QString>

namespace nsGetalconversie {
// The decimal value of the text (surrounding blanks allowed, one optional sign). Throws
// EKwendelFout "'<tekst>' is geen geldige integerwaarde" when it is not a whole number within
// 32 bits.
qint32 alsGeheelGetal(const QString &tekst);
// True with the value in `waarde` when alsGeheelGetal would succeed; `waarde` is untouched otherwise.
bool isGeldigGeheelGetal(const QString &tekst, qint32 &waarde);
// Leading white space skipped, one optional sign, then the digits up to the first other character;
// 0 without digits. A value beyond 32 bits stops at the nearest bound.
qint32 alsRuimGetal(const QString &tekst);
} // namespace nsGetalconversie
