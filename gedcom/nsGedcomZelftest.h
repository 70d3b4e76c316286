// The GEDCOM export and import as a test template drives them, installed at the program start.
#pragma once

#include <QString>

namespace nsGedcomZelftest {
// All persons of the open tree to the path (".ged" added unless it ends so in any case), an existing
// file replaced without asking; problems are shown as the export shows them.
void exporteer(const QString &pad);
// The file's text imported into the open tree with name particles apart, names cased and unknown
// data kept in a note, in memory mode and then written to every member file.
void importeer(const QString &pad);
// Fills the self-test's two GEDCOM actions.
void installeer();
} // namespace nsGedcomZelftest
