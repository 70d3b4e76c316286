// File names that are no valid text. Qt turns the bytes that are no UTF-8 into U+FFFD, so such a
// file can be listed but not reached by its decoded name; these functions work on its bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace nsOnleesbareNaam {
// Whether the name's bytes survive decoding and encoding again, so that Qt can reach the file.
bool isLeesbaar(const QByteArray &naam);
// The name as text that can be stored: every valid UTF-8 sequence as it is, every other byte as
// the Latin-1 character of its value (the usual case: a name written on an older system), and a
// control character as "_".
QString leesbareNaam(const QByteArray &naam);
// Renames the file at the bytes `pad` within its folder to leesbareNaam of its own name, never
// over an existing file. Gives the new path, or an empty text with the reason in `fout`.
QString hernoem(const QByteArray &pad, QString &fout);
} // namespace nsOnleesbareNaam
