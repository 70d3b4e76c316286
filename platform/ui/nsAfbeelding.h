// Reading pictures from disk for display: bounded in memory, never throwing.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace nsAfbeelding {
// The most memory one decoded picture may take, in MiB; a larger picture is refused.
constexpr int toewijzingslimietMB = 512;

// Reads the picture; with a maximum size given, a larger picture is decoded to fit within it
// (keeping its proportions; JPEG then decodes at a reduced scale, which is much faster). A file that
// cannot be read or decoded gives a null image and, when asked, the reader's reason.
QImage laad(const QString &pad, QSize maximaal = {}, QString *fout = nullptr);
// The size drawn for a picture of that size in an area: its own size when it fits, else scaled
// down by min(area/picture) in both directions (truncated); never enlarged.
QSize passend(QSize eigen, QSize gebied);
// The picture's size from its header, under the same allocation limit; invalid when unreadable.
QSize afmeting(const QString &pad);
} // namespace nsAfbeelding
