// The live slots of the groups member that hold no whole group. A member that took the bytes of
// another kind of record (longer ones, cut into pieces of a group's size) reads as groups with id 0,
// repeated ids and names that are no text: indexed, those pieces would stand under one key twice
// and show the members of a real group in a group that never was.
#pragma once

#include <QtGlobal>

class ClsDatabase;

namespace nsGroepRecords {
// Gives a slot whose id damage changed its own id back: the group index names the slot under a key
// K that no live slot holds and the group joins name, the slot holds the id of a group that the
// index names under its own key (a repeat, not a piece of another record), and its name is none or
// a text of the group-name table. Their number; nothing changes where the read-only mode refuses
// the thread. Before laatVreemdeVallen, which would take such a slot for a piece.
quint32 geefNummersTerug(ClsDatabase &db);
// Marks deleted every live slot whose record is no whole group: id 0, or an id that another slot
// holds (the slot the group index names for that id stays, else the first); and, in a member that
// holds such pieces, a record whose name is no text of the group-name table. Their number; nothing
// changes where the read-only mode refuses the thread.
quint32 laatVreemdeVallen(ClsDatabase &db);
} // namespace nsGroepRecords
