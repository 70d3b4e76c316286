// The lines of a person summary built from the open tree, and the two texts made of them: the copy
// for the clipboard and the body of the HTML overview.
#pragma once

#include "windows/ClsSamenvattingsregel.h"

#include <QString>
#include <vector>

class ClsDatabase;

namespace nsSamenvatting {

// The summary of the person: the heading and name, the four life events, the partners, the
// children, the parents and the family. No privacy filter: the summary shows everything on purpose.
// Empty for id 0 or a person the tree does not hold.
struct ClsInhoud {
    std::vector<ClsSamenvattingsregel> regels;
    QString naam; // the name with the bracketed code, as the caption of a separate window uses it
};
ClsInhoud maak(ClsDatabase &db, quint32 persoonId);

// One text line per summary line (rules as empty lines), joined by CR LF.
QString kopie(const std::vector<ClsSamenvattingsregel> &regels);
// The overview's body: a bold heading, then each line HTML-encoded ("<br />" for rules).
QString overzicht(const std::vector<ClsSamenvattingsregel> &regels);

// The word of the burial-kind byte; "onbekend" for a value outside 0..5. Translated.
QString lijkbezorgingWoord(quint8 soort);

} // namespace nsSamenvatting
