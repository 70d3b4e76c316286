// Whether a path that is about to be written lies inside a folder, judged by where it really leads.
#pragma once

#include <QString>

namespace nsMapgrens {

// The path as it resolves on disk: every link on the way followed (a link at the end too, even
// one that points at nothing yet), the parts that do not exist yet appended as named. Empty when
// the links go round in circles.
QString echtPad(const QString &pad);

// Whether the path lies below the folder (or is the folder itself, when `mapZelf`), both resolved
// with echtPad; false when either cannot be resolved. `nogNiets`, when given, tells whether the
// check saw that nothing is at the path yet (false when it did not look or something is there).
bool ligtBinnen(const QString &pad, const QString &map, bool mapZelf = false, bool *nogNiets = nullptr);

} // namespace nsMapgrens
