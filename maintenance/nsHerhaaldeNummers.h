// Person and fact records whose id damage turned into the id of another record of their kind. Ids
// are handed out in ascending order as records are appended, so a repeated id's true holder is its
// first slot, and each later slot lost an id above it: one that nothing holds now but that what
// names its kind still names. Such a slot gets that id back; judged as a duplicate it would go,
// and with it what is only his.
#pragma once

#include <QtGlobal>

class ClsDatabase;

namespace nsHerhaaldeNummers {
// A person slot of a repeated id gets back the id K that the birth or death index files at the
// same slot of its member (the members grow together, a person with his birth and death), when no
// person holds K, K lies between the repeated id and the next id a person holds, and a link, a
// join or a relation names K. Records and list follow; their number. Nothing changes where the
// read-only mode refuses the thread. Before the births, deaths and duplicates are judged.
// No move is noted for the navigation histories: the repeated id stays its first slot's, so an
// entry naming it names that person still, and K's entries name K's person again.
quint32 geefPersonenTerug(ClsDatabase &db);
// The later slots of a repeated fact id get, in slot order, the ids that fact joins name and no
// fact holds between the repeated id and the next id a fact holds, when there are exactly as many
// of those as such slots. Records and list follow; their number. Nothing changes where the
// read-only mode refuses the thread. After the join members are put back.
quint32 geefFeitenTerug(ClsDatabase &db);
} // namespace nsHerhaaldeNummers
