// The live slots of the groups member that hold no whole group. A member that took the bytes of
// another kind of record (longer ones, cut into pieces of a group's size) reads as groups with id 0,
// repeated ids and names that are no text: indexed, those pieces would stand under one key twice
// and show the members of a real group in a group that never was.
#pragma once

#include <QtGlobal>

class ClsDatabase;

namespace nsGroepRecords {
// Marks deleted every live slot whose record is no whole group: id 0, or an id that another slot
// holds (the slot the group index names for that id stays, else the first); and, in a member that
// holds such pieces, a record whose name is no text of the group-name table. Their number; nothing
// changes where the read-only mode refuses the thread.
quint32 laatVreemdeVallen(ClsDatabase &db);
} // namespace nsGroepRecords
