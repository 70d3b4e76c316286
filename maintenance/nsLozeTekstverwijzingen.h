// Clearing text ids that name no text: a record that keeps such an id would show whatever new text
// later takes it. The repair and the clean-up both run it before they judge a table's texts. And
// moving a text off the top of the id range, with everything that names it.
#pragma once

#include <QtGlobal>

class ClsDatabase;
class ClsBestandMetTekstrecords;

namespace nsLozeTekstverwijzingen {
// Sets to 0 (and writes) every id of the table that a record, a notes node or a media link holds
// but the table lacks; the number of records, nodes and links changed. A damaged notes tree file is
// left as it is: rewriting it would cut what its reader cannot pass.
quint32 wis(ClsDatabase &db, ClsBestandMetTekstrecords &tabel);
// A text of the table at the top of the range (only a damaged file holds one; a surname id there
// stands for a withheld name) gets the id a new text would get, and the records, nodes, media links
// and sort-as references that name it follow: the new id, or 0 when the table holds none there.
quint32 verplaatsTop(ClsDatabase &db, ClsBestandMetTekstrecords &tabel);
} // namespace nsLozeTekstverwijzingen
