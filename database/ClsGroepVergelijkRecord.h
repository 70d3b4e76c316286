// The order of groups: by the sort text of the name, then by size, then by id.
#pragma once

#include "storage/ClsGroepRecord.h"

class ClsDatabase;

// Reads the open tree's group names (following sort-as) and member counts; keeps no state.
struct ClsGroepVergelijkRecord {
    ClsDatabase &db;
    // -1 when a sorts before b, 1 after, 0 when name, count and id are all equal.
    qint16 operator()(const ClsGroepRecord &a, const ClsGroepRecord &b) const;
    // Name (ignoring case, natural order, a missing name first), then member count ascending.
    static qint16 vergelijkNaamEnGrootte(ClsDatabase &db, const ClsGroepRecord &a, const ClsGroepRecord &b);
};

// The callbacks with which the groups window sorts its array of group records (nsSorteren::sorteer):
// the context is the database, the user data the array. Equal names and counts compare equal here.
qint16 vergelijkGroepen(void *database, qint32 i, qint32 j, void *groepen);
void verwisselGroepen(void *database, qint32 i, qint32 j, void *groepen);
