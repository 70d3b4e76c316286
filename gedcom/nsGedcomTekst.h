// Fixed texts of the reader through the translation table, before numbers or values follow.
#pragma once

#include "foundation/ClsVertaaltabel.h"

#include <QString>

namespace nsGedcomTekst {
inline QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}
} // namespace nsGedcomTekst
