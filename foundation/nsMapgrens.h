// Whether a path that is about to be written lies inside a folder, judged by where it really leads.
#pragma once

#include <QString>

namespace nsMapgrens {

// The path as it resolves on disk: every link on the way followed (a link at the end too, even
// one that points at nothing yet), the parts that do not exist yet appended as named. Empty when
// the links go round in circles.
QString echtPad(const QString &pad);

// Whether the path lies below the folder (or is the folder itself, when `mapZelf`), both resolved
// with echtPad; false when either cannot be resolved.
bool ligtBinnen(const QString &pad, const QString &map, bool mapZelf = false);

// Whether the path, as written, names something straight in the folder: both absolute and clean
// (the folder may end with a separator), the name no "." or "..". Judged on the text alone: what
// is created there without following a link lies inside wherever the folder leads.
bool isNaamInMap(const QString &pad, const QString &map);

} // namespace nsMapgrens
