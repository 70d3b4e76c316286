// The text of a log file as the log window shows it: the whole file, or of a large one its first
// and its last lines, read in two pieces so that a log of any size opens at once.
#pragma once

#include <QString>
#include <QtGlobal>

namespace nsLoginhoud {
// At most this many bytes of the file's start and of its end are read.
constexpr qint64 kKopBytes = qint64(1) << 20;
constexpr qint64 kStaartBytes = qint64(3) << 20;

// The lines of the UTF-16LE log file (its byte-order mark left out), separated by "\n". A file
// longer than kop + staart bytes gives its whole lines within the first kop bytes, a line that
// says how much is left out, and its whole lines within the last staart bytes. Empty for a file
// that cannot be read.
QString lees(const QString &pad, qint64 kop = kKopBytes, qint64 staart = kStaartBytes);
} // namespace nsLoginhoud
