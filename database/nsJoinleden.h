// The three join members pair persons with facts, groups and media: every entry has its member's
// object kind at one end. An entry without it cannot belong there: the member holds another
// member's contents (swapped, or written over by damage), and judged as its own it would make the
// records of its kind look unjoined. Such a member is a finding for the repair, never a reason to
// delete.
#pragma once

#include <QStringList>

class ClsDatabase;

namespace nsJoinleden {
// The aliases of the members that hold an entry of no kind of theirs ("Feitenkoppelingen", ...);
// empty for a sound tree.
QStringList vreemd(const ClsDatabase &db);
// Moves every whole entry of the fact and group members (both of 16-byte entries) that belongs to
// the other one there, added there before it leaves, each member written; the number moved. Pieces
// of another member's longer records that only look like such entries (an end that names no record,
// or, as a whole, hardly ever their reverse beside them in a member where not every entry joins two
// records of the tree) stay, foreign, for verwijderVreemde.
quint32 herplaats(ClsDatabase &db);
// Removes the entries that belong to no member where they stand (each written); the number removed.
quint32 verwijderVreemde(ClsDatabase &db);
} // namespace nsJoinleden
