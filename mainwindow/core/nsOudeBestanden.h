// The clean-up at every start of what older versions of the program left in its folder.
#pragma once

#include <QString>

namespace nsOudeBestanden {
// In the folder `programmamap` of the executable `programmapad` (both with "/"): removes the
// previous executable of a self-update, the obsolete standard templates and data files, moves
// "rubriek.dat" into `schrijfmap` (the program folder) unless one is there, and copies the template
// folder "Kwendel Sjablonen" to "Kwendel-sjablonen" before removing it; then rewrites the report
// template settings to the new folder names (case-sensitively) and saves the preferences. Works
// silently: a missing or undeletable file is skipped, a failed copy keeps the old folder.
void ruimOp(const QString &programmapad, const QString &programmamap, const QString &schrijfmap);
// The report setting rewritten to the new folder names; a text without the old names is returned as is.
QString herschrijfTekstsjabloon(const QString &pad);
QString herschrijfGrafischSjabloon(const QString &pad);
} // namespace nsOudeBestanden
