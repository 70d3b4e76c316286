// The warning that the maker's site may hold for the running version, shown at most once a day.
#pragma once

#include "foundation/ClsVersie.h"

#include <QString>

namespace nsBestand {
// The address of the warning for a version: the site setting, "/site/files/downloads/Waarschuwing_",
// major "." minor, ".txt".
QString versieWaarschuwingAdres(const ClsVersie &versie);
// Fetches the warning for the running version (HTTPS, certificate checked, at most 64 KiB) into tekst:
// plain text, without control characters other than line breaks and tabs, for a plain-text box. A
// warning is given once a day: a text fetched before the stored next check date ([Main]
// DateCheckWarning) is emptied, and tomorrow becomes the next check date; when nothing was fetched
// the date is cleared, so that a warning published later is shown at once. On the main thread: it
// changes a program setting.
void haalVersieWaarschuwing(QString &tekst);
// Starts the fetch of that warning on a thread of its own, when the machine has a connection, so
// that the start makes its windows meanwhile; the next haalVersieWaarschuwing for the same address
// takes its answer instead of fetching. After the settings (the site's address) are read; on the
// main thread.
void haalVersieWaarschuwingVooruit();
// A fetch started ahead and not taken is waited for and dropped (the program's end).
void vergeetVersieWaarschuwing();
} // namespace nsBestand
