// The "Aantal" statistic of the person list after a quick search: the found person's value of the
// first sort column and how many persons in a row share it.
#pragma once

#include <QString>

class ClsDatabase;

namespace nsPersonenlijstAantallen {

// The panel text for the position r (0-based; -1 for an empty list) and the first sort column k,
// for example "Aantal met naam Jansen: 5". Empty for columns without a statistic and for an empty
// list.
QString aantalTekst(const ClsDatabase &db, qint32 r, qint32 k);

} // namespace nsPersonenlijstAantallen
