// The leftovers that killed writers of this program leave beside a tree, and their removal: one
// place that knows every temporary name (the process suffix of nsRestbestanden, a save's copy).
#pragma once

#include <QString>
#include <QStringList>

namespace nsBestand {
// The leftovers a killed writer of this program leaves in `map` (and, when asked, its folders below):
// what carries the suffix of a process no longer running (nsRestbestanden), and the temporary copy
// of a save (tijdelijkeKopie) beside a tree that is there and that no program has open. Never a file
// of another name. Returns the paths removed.
QStringList ruimRestbestandenOp(const QString &map, bool submappen);
// The same in every folder that a writer no longer running noted in the program folder.
QStringList ruimGenoteerdeRestbestandenOp(const QString &programmamap);
}  // namespace nsBestand
