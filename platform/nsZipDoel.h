// The file a new ZIP archive is written to, as a source of libzip that writes it through the
// program's file layer (ClsDescriptor), so that a full disk or a folder that may not be written
// fails the archive in tests too.
#pragma once

#include <QString>

struct zip;

namespace nsZipDoel {
// A new, empty archive to be written to `pad` (made anew, or emptied, at zip_close); nullptr with
// the reason when libzip refuses. Written only by zip_close; a failed or empty one leaves no file.
zip *maak(const QString &pad, QString *reden);
}  // namespace nsZipDoel
