// Which persons use a text of a text table, and in which field.
#pragma once

#include "windows/ClsPersoonRegel.h"

class ClsDatabase;
class IVoortgang;

namespace nsTekstgebruik {
// Empties the list and fills it with the uses of the id in the table of the file number, sorted by
// description: one row per matching field; relations give their first person, births and deaths
// their person, facts every linked person, a group name the group's members (code 0). The URL
// prefixes and unknown tables list nothing. The bar, when given, moves per item visited.
void zoekGebruik(ClsDatabase &db, quint32 bestandsnummer, quint32 tekstId, ClsPersoonRegels &lijst,
                 IVoortgang *balk = nullptr);
// A row for the person with the id as the privacy filter lets it show (id 0 when masked away).
void voegGebruikToeVoorId(ClsDatabase &db, ClsPersoonRegels &lijst, quint32 persoonId, qint32 code);
} // namespace nsTekstgebruik
