// An index judged with the live records of its file. Where the index is whole in itself (each entry
// a live slot of its own, each key once), it is the judge: a record whose key field lost the key
// its entry files it under gets it back, and a record that no entry names while its key is filed
// at another slot is a piece of damage and goes. Only an index that still differs from the records
// then is rebuilt from them, with one record per key. The repair runs it in its checks, the
// clean-up before it packs a file.
#pragma once

#include <QStringList>

class ClsDatabase;

namespace nsIndexVergelijken {
struct ClsUitkomst {
    quint32 teruggegeven = 0; // records that got back the key their entry files them under
    quint32 stukken = 0;      // records that no entry names, of a key filed elsewhere, deleted
    bool herbouwd = false;    // the index rebuilt from the records (and written)
};
// Births and deaths: the key is the person, given back only when a person holds it and no other
// record carries it. Relations: the relation id, given back when no other record carries it and
// the entry names a person the tree holds. Groups are only compared (their ids have rules of
// their own, nsGroepRecords). Nothing changes where the read-only mode refuses the thread.
ClsUitkomst geboorteIndex(ClsDatabase &db);
ClsUitkomst overlijdenIndex(ClsDatabase &db);
ClsUitkomst relatieIndex(ClsDatabase &db);
// Matches and value-adds: the person, given back when a person holds it (for a match, when no other
// match carries it); their indexes are not rebuilt here.
ClsUitkomst matchIndex(ClsDatabase &db);
ClsUitkomst valueAddIndex(ClsDatabase &db);
ClsUitkomst groepIndex(ClsDatabase &db);
// The log lines of what was done, each after `begin` ("Bestandsreparatie geboorte: ").
QStringList logregels(const ClsUitkomst &uit, const QString &begin);
} // namespace nsIndexVergelijken
