// The Windows-1252 code page ("ANSI", the system code page of the stored formats) both ways.
#pragma once

#include <QByteArray>
#include <QString>

namespace nsAnsi {
// Every character without a Windows-1252 byte becomes "?".
QByteArray naarAnsi(const QString &tekst);
// Each byte gives one character; the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
QString vanAnsi(const char *data, qsizetype lengte);
inline QString vanAnsi(const QByteArray &bytes) { return vanAnsi(bytes.constData(), bytes.size()); }
// The byte of one character, or '?' when it has none.
char naarAnsiTeken(char16_t teken);
}  // namespace nsAnsi
