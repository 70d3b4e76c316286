// Index entries that name a slot at or beyond the end of their record file: left of records that a
// cut, emptied or missing member took. They go before a new record takes that slot.
#pragma once

#include <QtGlobal>
#include <map>
#include <mutex>

// Left, such an entry would show the record that takes its slot next to the owner of the record that
// went: the new relation, birth or match of one person on another. An edit never leaves one (a record
// goes in before its entry and out after it), and a record file only gets shorter when the tree's
// files are loaded again or packed. So each index is walked once after a load (wis), and again only
// when its file has fewer slots than at the last walk: a walk per new record made a large import
// quadratic. Worker threads add records too: every member takes the lock.
class ClsVerdwenenIngangen {
public:
    // Drops the entries of the index that name `einde` (the end of its record file) or a slot beyond
    // it, rewrites the index (not forced) and logs the count as `handeling` + ": N indexingangen van
    // verdwenen " + `wat` + " verwijderd": the count. 0, changing nothing, while the read-only mode
    // refuses the calling thread. For the key, relation and match indexes.
    template <typename Index> quint32 laatVallen(Index &index, quint32 einde, const char *handeling, const char *wat);
    // The tree's files were loaded again (or closed): the next new record walks its index again.
    void wis();

private:
    std::mutex m_slot;
    // Per index, the end of its record file at its last walk.
    std::map<const void *, quint32> m_gelopen;
};
