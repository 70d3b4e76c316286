// What every family operation must leave intact in a tree, checked over the whole link index.
#pragma once

#include "support/QStringAfdruk.h"

#include <QStringList>

class ClsDatabase;

// One line per fault found, empty when the tree is sound:
// - every link has its reverse (persons swapped, role reversed) with the same relation id, kind,
//   certainty and order;
// - no child has more than two biological parents, nor two of one sex;
// - the relation of a partner link names exactly those two persons;
// - no link names a person that is not listed, no partner link a relation that is not stored.
QStringList familieFouten(ClsDatabase &db);
