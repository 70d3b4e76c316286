// The program-wide values of the foundations that the program's start sets before anything else.
#pragma once

#include <QString>

namespace nsFundamentStart {
// The edition flags from the program's version, the natural text order, this instance among the
// running ones and the version text of the log lines. Once, first of all, on the main thread.
void installeer();
// "versie" (translated), a blank and the program's display version ("versie 8.0.0.1 (Beta)").
QString versieTekstVanProgramma();
} // namespace nsFundamentStart
