// A person of the tree as the kinship computations read it: a copy after the publication test.
#pragma once

#include "database/ClsDatabase.h"

// The test's answer is not used; it leaves its reason in the copy (and masks it where it must).
inline ClsPersoon getoetstePersoon(ClsDatabase &db, quint32 id) {
    ClsPersoon p = db.geefPersoon(id);
    db.magPubliceren(p, true);
    return p;
}
