// The language code that the outside matching service is given for the interface language.
#pragma once

#include <QString>

// The two upper-case letters for the current interface language (ClsVertaaltabel::taalnummer):
// "EN", "FR", "DE", "DA", "NO", "ES", "PT", "IT" for the languages 2, 4 to 10; "NL" for any other.
QString taalcodeVoorService();
QString taalcodeVoorService(qint32 taalnummer);
