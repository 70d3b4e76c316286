// An index compared with the live records of its file, and rebuilt from them when the two differ:
// the records are the truth. The repair runs it in its checks, the clean-up on a file it does not
// pack (a pack rebuilds the index anyway).
#pragma once

class ClsDatabase;

namespace nsIndexVergelijken {
// Each returns whether the index was rebuilt (and written). Nothing is changed where the read-only
// mode refuses the thread.
bool geboorteIndex(ClsDatabase &db);
bool overlijdenIndex(ClsDatabase &db);
bool relatieIndex(ClsDatabase &db);
bool groepIndex(ClsDatabase &db);
} // namespace nsIndexVergelijken
