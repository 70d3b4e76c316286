// What the check results window shows of its findings: the row markup and height, and the body of
// the overview report.
#pragma once

#include "genealogy/ClsControleMelding.h"

#include "database/ClsDatabase.h"

#include <QString>
#include <vector>

namespace nsControleLijst {
// The row as HTML: the header person's line (and the second person's) in bold, every line encoded,
// joined by "<br />".
QString rijHtml(const ClsControleMelding &melding);
// (lines + 1) default row heights.
qint32 rijHoogte(const ClsControleMelding &melding, qint32 standaardHoogte);
// The overview body of the rows (positions in `meldingen`): a heading with the tree's name, then per
// row a jump link for each header person and the remaining lines. A row naming a person that no
// longer exists keeps only the links written for the others. Whatever mode the privacy question set,
// the thread has mode 2 again on every exit.
QString overzicht(ClsDatabase &db, const std::vector<ClsControleMelding> &meldingen,
                  const std::vector<int> &rijen);
// Excludes the person from later checks (its stored flag _EXCLVERI set, the change time now) and
// refreshes the main window when it is the current person there. False when the person is unknown
// or the write fails.
bool sluitUit(ClsDatabase &db, quint32 persoonId);
// What the pointer names on line `regel` (0 the first) of a finding's row: the second person on the
// second line of a pair (then `gekozen` 1), the first anywhere else; for a possible duplicate also
// the other person of the pair, to compare with.
struct ClsAanwijzing {
    quint32 persoon = 0;
    qint32 gekozen = 0;
    quint32 andere = 0;
};
ClsAanwijzing aangewezen(const ClsControleMelding &melding, int regel);
// The header person of a line for the summary under the mouse: the first line the first person, the
// second line the second, any other line none.
quint32 kopPersoon(const ClsControleMelding &melding, int regel);
} // namespace nsControleLijst
