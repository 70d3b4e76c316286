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
// Right after the load of a tree whose members `vreemd` names: keeps their bytes as loaded, so
// that herplaats can read them at the record size they were written in.
void onthoudInhoud(ClsDatabase &db, const QStringList &vreemd);

struct ClsHerplaatsing {
    quint32 verplaatst = 0; // entries moved into their own member
    quint32 stukken = 0;    // entries taken out that lay across the records of another size
};
// Puts every whole entry back into its own member, each member written; added there before it
// leaves, so that a stop between the two leaves an entry twice, never nowhere.
// First the members whose bytes as loaded (onthoudInhoud) are the records of a member of another
// record size (the fact or group joins of 16 bytes, the media joins of 36): read at that size, most
// of them are whole joins of that member's kinds, naming records the tree holds, and more of them
// than read at their own size. Those records go to their member, with their reverse; none of the
// entries that the load read from those bytes is one (an entry that does not lie on a record
// boundary of the bytes it came from is a piece), so all of them go (stukken).
// Then the whole entries of the fact and group members (both of 16-byte entries) that belong to
// the other one. Pieces of another member's longer records that only look like such entries (an
// end that names no record, or, as a whole, hardly ever their reverse beside them in a member where
// not every entry joins two records of the tree) stay, foreign, for verwijderVreemde.
ClsHerplaatsing herplaats(ClsDatabase &db);
// Removes the entries that belong to no member where they stand (each written); the number removed.
quint32 verwijderVreemde(ClsDatabase &db);
} // namespace nsJoinleden
