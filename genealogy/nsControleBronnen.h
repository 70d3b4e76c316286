// What the plausibility checks read of the open tree beyond the plain record readers: a person taken
// for a check, its one-line description, its birth year, a witnessed event's date and its media paths.
#pragma once

#include "database/ClsDatabase.h"

#include <QString>
#include <vector>

namespace nsControleBronnen {
// The person with the id as the checks take every person: a copy that the publication test may
// clear; id 0 when there is no such person or it is withheld.
ClsPersoon neemPersoon(ClsDatabase &db, quint32 id);
// The header line of a finding: the person's one-line description, surname not first, age not
// forced to years.
QString omschrijving(ClsDatabase &db, const ClsPersoon &persoon);
// The year of the birth, else of the first substitute date; 0 when there is none.
qint32 geboortejaar(ClsDatabase &db, const ClsPersoon &persoon);
// The date of the event that a witness-of entry refers to; the empty date when unknown.
ClsDatum datumVanGebeurtenis(ClsDatabase &db, const ClsPersoonKoppeling &getuige);
// The path text id of the media record of every media link of the person, in link order (0 for a
// link whose media record is not listed).
std::vector<quint32> materiaalpaden(ClsDatabase &db, quint32 persoonId);
} // namespace nsControleBronnen
