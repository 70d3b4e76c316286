// A batch of ordinary edits through the record operations, and the check that a tree's member files
// agree with each other: for the tests and the kill loop that stop the program at any moment.
#pragma once

#include "database/ClsDatabase.h"

#include <QStringList>

namespace nsSamenhang {
// Batch `nummer`: a man and a woman made partners, their child linked to both, a fact of the man, a
// group with the man as member and a media record of the woman. The persons carry the first names
// "B<nummer>-1" to "B<nummer>-3".
void voerBatchUit(ClsDatabase &db, int nummer);
// Every disagreement between the member files, one line each; empty for a sound tree: index entries
// that name another record, persons without birth or death entry, persons or relations stored twice,
// links and joins without reverse or to what does not exist, partner links without their relation, first names that name no text.
QStringList controleer(ClsDatabase &db);
// What names what is not there, beyond controleer: a relation naming a missing person, a live fact
// or media record that no join names. One line each.
QStringList controleerVerwijzingen(ClsDatabase &db);
// The given batches that are not all there (each person exactly once): one line each.
QStringList ontbrekendeBatches(ClsDatabase &db, const QList<int> &nummers);
} // namespace nsSamenhang
