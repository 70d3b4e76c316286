// Writing and copying a file into a folder that must lie below another one, so that no link or
// special file in the way leads the write elsewhere: a report's media and a saved preview.
#pragma once

#include "platform/ClsDescriptor.h"

#include <QByteArray>
#include <QString>

namespace nsSchrijfBinnen {

// The folder, opened to write into, when it really lies below `binnen` or is it (links
// resolved); not open otherwise or when it cannot be opened.
ClsDescriptor openMap(const QString &map, const QString &binnen);

// Opens `naam` (a name without a folder) in the opened folder for writing from its start, as a
// regular file of its own: what stands there under the name and is not one (a link, a FIFO, a
// file with another name elsewhere, one the owner may not write) is removed and made anew, never
// written through. With `nieuw` a plain file already there is kept (not open). Not open when it cannot.
ClsDescriptor openDoel(const ClsDescriptor &map, const QString &naam, unsigned modus, bool nieuw);

// Opens the path below the opened folder (parts separated by "/") with the open flags, walking
// every sub-folder without following a link; the name itself is opened without following a link
// or waiting on a FIFO. "." and empty parts are skipped, ".." is refused. Not open (errno set) when
// it cannot.
ClsDescriptor openOnder(const ClsDescriptor &map, const QString &relatief, int vlaggen, unsigned modus);

// Copies the regular file `bron` (a link there is refused, not followed) to `doel`, whose folder
// must lie below `binnen` or be it. An existing target is replaced, unless `faalAlsBestaat` and it
// is a plain file. The copy gets the source's times and permissions, writable by its owner. False
// when refused or failed; a half copy does not stay.
bool kopieer(const QString &bron, const QString &doel, const QString &binnen, bool faalAlsBestaat);

// Writes the bytes to `doel` in the same way (created or replaced).
bool schrijf(const QString &doel, const QByteArray &inhoud, const QString &binnen);

} // namespace nsSchrijfBinnen
