// What opening a file in the main window decides without a window: the kind of file, the refusals
// with their texts and log lines, and the person shown first.
#pragma once

#include <QString>

class ClsDatabase;

namespace nsStamboomOpenen {
enum class eBestandsoort {
    Stamboom,         // ".kwst"
    OudeStamboom,     // ".kwo": renamed to ".kwst", then opened
    Veiligheidskopie, // ".kwx"
    Overzicht,        // ".htm", ".html", ".shtm", ".shtml"
    Anders,           // ignored without a message
};
// By the extension, whatever its case.
eBestandsoort soortVan(const QString &pad);

// A missing file or a path that is too long: shows the error box, logs the line and gives false.
bool controleerPad(const QString &pad);
// "Het bestand <pad> is al in een andere Kwendel-sessie geopend" (the "Open..." form, without a full
// stop) or, with vervolg, the two-line form that names the way to open another file.
QString alGeopendTekst(const QString &pad, bool vervolg);
// For a ".kwo" whose ".kwst" twin exists: the rename refusal; empty otherwise.
QString kwoTweelingFout(const QString &pad);
// The ".kwst" path of a ".kwo" file (the same path for any other).
QString alsKwst(const QString &pad);

// The person to show after an open: the header's current person when the tree has it, otherwise
// the first of the person list; 0 for a tree without persons.
quint32 eerstePersoon(const ClsDatabase &db);
} // namespace nsStamboomOpenen
