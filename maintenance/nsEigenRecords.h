// What both maintenance runs do first, before they judge any record by its id: the join entries go
// back to their own members, and records whose id damage changed get their own back. Judged while
// another member still held their joins, or under an id that is not theirs, sound records would
// look like pieces or duplicates and go.
#pragma once

#include <QString>

class ClsDatabase;

namespace nsEigenRecords {
// In this order: the join members (nsJoinleden), the ids of persons and facts
// (nsHerhaaldeNummers), then those of groups and the pieces among them (nsGroepRecords). Each
// step that changed something logs a line that starts with `loop` ("Bestandsreparatie").
void herstel(ClsDatabase &db, const QString &loop);
} // namespace nsEigenRecords
