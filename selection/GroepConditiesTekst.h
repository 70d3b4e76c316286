// The text of a group and its conditions, as the hints over a group show it.
#pragma once

#include "storage/ClsGroepRecord.h"

#include <QString>

class ClsDatabase;

// The group's name and CR LF, then one line per condition ending in CR LF: for a relationship
// scope the start person's one-line description (as the calling thread may show that person),
// ": " and the scope, for any other condition its description.
QString groepConditiesTekst(ClsDatabase &db, const ClsGroepRecord &groep);
