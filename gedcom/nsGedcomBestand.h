// Reading a GEDCOM file into the text the import takes, as the import dialog, the template
// self-test and the tests read it.
#pragma once

#include "foundation/nsTekstbestand.h"

#include <QString>

#include <vector>

namespace nsGedcomBestand {
struct Tekst {
    char16_t *tekst = nullptr; // a pool block, the reader's to give back (or null for no text)
    quint32 lengte = 0;
    eCodering codering = eCodering::Ansi;
    // The file lines where bytes that are no UTF-8 were replaced by U+FFFD, in order, once each.
    std::vector<quint32> vervangenRegels;
};

// The file as nsBestand::leesTekstbestand reads it, but for a file that says it is UTF-8 (a
// byte-order mark, or its "1 CHAR" line) and holds bytes that are not: it is read as UTF-8 all the
// same, each bad part replaced, rather than refused or read wholly as ANSI, which would garble
// every accented letter. Raises what leesTekstbestand raises.
Tekst lees(const QString &pad);
} // namespace nsGedcomBestand
