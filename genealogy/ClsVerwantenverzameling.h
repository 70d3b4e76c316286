// A relatives collection: copies of the persons related to one person, each once, in adding order.
#pragma once

#include "database/ClsPersoon.h"

#include <map>
#include <vector>

struct ClsVerwantenverzameling {
    std::vector<quint32> ids;               // in the order of adding, each id once
    std::map<quint32, ClsPersoon> personen; // exactly the ids of the list
    ClsPersoon legePersoon;                 // handed out for an id that is not collected

    // The collected person with the id, or the empty person.
    const ClsPersoon &geef(quint32 id) const;
};

// Makes the collection empty.
void initVerwantenverzameling(ClsVerwantenverzameling &verzameling);
// Adds a copy of the person under its id unless the id is present: the entry held for the id.
ClsPersoon &voegVerwantToe(ClsVerwantenverzameling &verzameling, const ClsPersoon &persoon);
// Releases the contents; the collection is empty afterwards.
void ruimVerwantenverzamelingOp(ClsVerwantenverzameling &verzameling);
