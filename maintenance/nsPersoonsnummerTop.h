// A person at the top of the id range (0xFFFFFFFE or 0xFFFFFFFF), which only a damaged or foreign
// file holds: "highest + 1" then finds no id for a new person, and the tree takes none. The repair
// and the clean-up move such a person to a free id below, and everything that names it follows.
#pragma once

#include <QtGlobal>
#include <functional>

class ClsDatabase;

namespace nsPersoonsnummerTop {
// Moves every such person to the id after the highest that a person or an entry holds below the
// top; `gemeld` hears each old and new id. Nothing changes where the read-only mode refuses the
// thread, or when no id is left below. Returns the number of persons moved.
quint32 verplaats(ClsDatabase &db, const std::function<void(quint32 oud, quint32 nieuw)> &gemeld);
}  // namespace nsPersoonsnummerTop
