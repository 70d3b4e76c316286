// "Opslaan als...": the open tree, or selected persons of it, stored under another name.
#pragma once

#include "database/ClsPersoon.h"

#include <QString>
#include <vector>

class ClsDatabase;

namespace nsBewaarAls {
// The target as it is written: ".kwst" appended to the whole path unless it ends so exactly.
QString doelpad(const QString &pad);

// Stores the open tree under the target path (".sqlite3": nothing at all). A target that another
// session holds open, that is too long or lacks the room (with the question when it may not be
// opened from there afterwards) is refused with its message and nothing written. With
// `alleenSelectie` the selected persons go into a new tree with that media folder and the open tree
// is untouched; otherwise the whole tree is packed into the target, what an earlier tree of that
// name left (its working folder, a ".kwo" file) is removed and the open tree counts as unchanged.
// The path the caller is to open next: the target after a whole-tree save, else empty.
QString bewaarAls(ClsDatabase &open, const QString &pad, const QString &materiaalmap,
                  const std::vector<ClsPersoon> &selectie, bool alleenSelectie);
} // namespace nsBewaarAls
