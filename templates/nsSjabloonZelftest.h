// The self-test of templates: the text comparison of an output with its approved copy, and the
// program actions a test template drives, which the layers above fill at the program start.
#pragma once

#include <QString>
#include <functional>

struct ClsTokenAanroep;

namespace nsSjabloonZelftest {
// The whole file as text: a byte-order mark picks UTF-8 or UTF-16, none reads as Windows-1252.
// Raises EKwendelFout when the file cannot be read.
QString leesVergelijktekst(const QString &pad);
// Whether both files hold the same text, character by character.
bool zelfdeTekst(const QString &pad, const QString &goedgekeurd);
// The test keywords that drive a program action, and those without action; the keyword's value.
qint32 voerActieUit(ClsTokenAanroep &a);

// --- Program actions, each run to its end on the calling thread; not installed: nothing happens.
// Filled by maintenance/: the file restore and the file check and repair of the open tree.
inline std::function<void()> herstelBestand;
inline std::function<void()> repareerBestand;
// Filled by gedcom/: the whole open tree exported to the path (".ged" added unless it ends so in any
// case), an existing file replaced without asking.
inline std::function<void(const QString &pad)> exporteerGedcom;
// Filled by gedcom/: the file's text imported into the open tree with the test's options.
inline std::function<void(const QString &pad)> importeerGedcom;
} // namespace nsSjabloonZelftest
