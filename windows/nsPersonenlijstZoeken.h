// The person list's quick search: the typed texts of its search edits as a probe person, and the
// probe's place in the sorted person list.
#pragma once

#include "database/ClsPersoon.h"

#include <QString>
#include <vector>

class ClsDatabase;
class ClsBestandMetTekstrecords;

namespace nsPersonenlijstZoeken {

// The text of one search edit and the column it stands above.
struct Invoer {
    qint32 kolom = 0;
    QString tekst;
};

// The cleared probe with the texts in its fields: names, places and codes as the first text of
// their table not before the typed one, dates parsed, "Intern#" and "Match" (one more than typed)
// as numbers. Each text of those two that is not a whole number leaves its field 0 and counts in
// `cijferfouten`. The death columns (7, 8, 9) set the deceased flag, typed or not.
ClsPersoon maakProbe(const ClsDatabase &db, const std::vector<Invoer> &invoer, int *cijferfouten = nullptr);
// The position (0-based) of the first person that the list's order does not put before the probe;
// the last position when all go before it; -1 for an empty list. Every number error shows
// "Alleen cijfers zijn toegestaan." once.
qint32 zoekRij(const ClsDatabase &db, const std::vector<Invoer> &invoer);
// The text table the completion of a column uses, or null for a column without one.
const ClsBestandMetTekstrecords *aanvulTabel(const ClsDatabase &db, qint32 kolom);

} // namespace nsPersonenlijstZoeken
