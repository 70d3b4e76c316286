// Local files a browser shows as pages: judged by the descriptor itself, never by a look at the
// path before it, so that a file swapped or a file whose size means nothing cannot get through.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nsLokalePagina {
// Whether the open descriptor is a regular file of at most `max` bytes on a file system whose sizes
// are real: not on /proc, /sys or /dev, nor on any other kernel file system (a file of /proc
// says 0 bytes and has no end, one of /sys is made as it is read).
bool isGewoonBestand(int fd, qint64 max);

// Whether the file at the path may be shown: judged through a descriptor that opens neither a pipe
// nor a device (O_PATH), so that nothing blocks or starts.
bool isToonbaar(const QString &pad, qint64 max);

// The bytes of the file, read through one descriptor opened without blocking and judged as above;
// at most `max` bytes are accepted, whatever size the file reports: nothing when there are more,
// or when the file cannot be opened, is no such file or cannot be read.
std::optional<QByteArray> lees(const QString &pad, qint64 max);

// Lets go a reader that waits at the path for a writer that never comes: when a named pipe has
// taken the place of a file that a browser opens by itself, its thread would wait for ever and
// the program could not end. A writer opened without blocking (only possible while someone reads)
// and closed at once gives that reader the end of the file. Nothing happens at any other path.
void laatWachtendeLezerLos(const QString &pad);
// The same for a path in the file system's bytes, with system calls only: usable at the
// program's very end, when nothing of Qt may be used any more.
void laatWachtendeLezerLos(const char *pad);
} // namespace nsLokalePagina
