// Where the attribute word of a file survives: a user extended attribute, or a hidden sidecar file in the
// same folder on file systems without them. The read-only bit itself lives in the owner's write bit.
#pragma once

#include <QString>
#include <optional>

namespace nsAttribuutopslag {
// The stored word, nullopt when none was stored. `fd` (when not -1) is an open descriptor of the file.
std::optional<quint32> lees(const QString &pad, int fd = -1);
bool schrijf(const QString &pad, quint32 woord, int fd = -1);
// Moves a sidecar along with a renamed file, and removes it with a deleted one (no-ops with xattrs).
void verplaats(const QString &oud, const QString &nieuw);
void vergeet(const QString &pad);
// The sidecar's path for a file, and whether a folder entry is a sidecar (folder walks skip them).
QString zijbestand(const QString &pad);
bool isZijbestand(const QString &naam);
// Tests use sidecars even where extended attributes work.
void gebruikAltijdZijbestand(bool aan);
}  // namespace nsAttribuutopslag
