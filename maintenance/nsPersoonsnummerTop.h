// A person in the top part of the id range (nsIdBereik::isBovenaan), which only a damaged or foreign
// file holds: "highest + 1" then leaves little or no room for new persons, and the tree soon takes
// none. The repair and the clean-up move such a person to a free id below, and everything that
// names it follows.
#pragma once

#include <QtGlobal>
#include <functional>

class ClsDatabase;

namespace nsPersoonsnummerTop {
// Moves every such person to the ids after the highest that a person or an entry holds below the
// top part; where those would reach it, to the lowest ids that no person holds and no entry names.
// Its records, births and deaths, relations, links, joins, matches, group scopes, the reference
// person, the bookmarks and the header's current person follow; the tree's verplaatstePersonen
// and `gemeld` hear each old and new id. Nothing changes where the read-only mode refuses the thread; persons for whom no free id is
// left stay. Returns the number of persons moved.
quint32 verplaats(ClsDatabase &db, const std::function<void(quint32 oud, quint32 nieuw)> &gemeld);
}  // namespace nsPersoonsnummerTop
