// The checks of the new-file dialog on OK: the tree file's name and folder, the media folder, the
// open tree's own file and the replacing of an existing file.
#pragma once

#include <QString>

namespace nsNieuwBestandControle {
struct ClsInvoer {
    QString stamboom;          // the tree edit as typed
    QString materiaal;         // the media edit as typed
    bool stamboomAangevinkt = true;
    bool materiaalAangevinkt = false;
    QString geopendeStamboom;  // the open tree's file, empty without one
    // The open tree's file may be chosen: the caller closes the tree before it writes (a restore).
    // A tree that another session holds is refused instead.
    bool geopendeVervangen = false;
};
struct ClsUitkomst {
    QString stamboomveld;      // the tree edit after the checks: absolute, ".kwst"
    QString stamboombestand;   // the chosen tree file (no trailing delimiter)
    QString materiaalmap;      // the media folder with a trailing '/', or empty
    bool stamboomGekozen = false;
    bool materiaalGekozen = false;
};
// Runs the checks in their order; each refusal is shown (error box, or a question answered Nee) and
// ends with false, the dialog to stay open. Creates the missing folders of the ticked rows; on Ja
// to replacing an existing tree file that file's attributes become normal. `uit.stamboomveld` is
// set once the tree path has been completed, also when a later check refuses.
bool controleer(const ClsInvoer &invoer, ClsUitkomst &uit);
} // namespace nsNieuwBestandControle
