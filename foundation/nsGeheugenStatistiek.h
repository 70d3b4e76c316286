// The pool's counters as a text file in the user's base folder, written by a beta edition.
#pragma once

#include <QString>

namespace nsGeheugen {
// Replaces the file (the base folder + bestandsnaam) by the header line and one row per size class, as
// UTF-16LE without byte-order mark; writes nothing when the file cannot be made anew.
void schrijfStatistiek(const QString &bestandsnaam);
// The text of that file.
QString statistiekTekst();
}  // namespace nsGeheugen
