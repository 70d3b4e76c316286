// Opens the settings ini files, read through the program's text-file reader.
#pragma once

#include "platform/ClsIniBestand.h"

namespace nsIniOpslag {
// The ini file at `pad`, read in whatever encoding it has (a missing file reads as empty).
ClsIniBestand open(const QString &pad);
} // namespace nsIniOpslag
