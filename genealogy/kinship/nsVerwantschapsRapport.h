// The relationship window's four HTML overviews: the body of each, written from the window's last
// computation, and the command that asks the privacy question and hands the body to the report.
#pragma once

#include "genealogy/kinship/ClsVerwantschapsOverzicht.h"

#include <QString>

namespace nsVerwantschapsRapport {

// The notation the kin codes follow: its name and credit line in the closing block (its site is the
// program-wide setting nsWebadressen::verwantschapsnotatie).
inline const QString kNotatieNaam = QStringLiteral("Knot System");
// The credit line of the notation, with the current year in four digits.
QString notatieVermelding();

// The fragments, appended to `rapport` in order. Every person copy goes through the publication
// test under the calling thread's privacy mode. The line index is below the number of lines.
void schrijfKop(QString &rapport, const ClsVerwantschapsOverzicht &o, bool totaal, qint32 lijn);
void schrijfKwartierRijen(QString &rapport, const ClsAfstammingsLijst &proband, const ClsAfstammingsLijst &verwant);
void schrijfVoet(QString &rapport);

// Whole bodies. The three overviews are empty without lines; the names list needs none.
QString maakTotaaloverzicht(const ClsVerwantschapsOverzicht &o);
QString maakDetailoverzicht(const ClsVerwantschapsOverzicht &o, qint32 lijn);
QString maakTotaalEnDetailoverzicht(const ClsVerwantschapsOverzicht &o);
QString maakBenamingenlijst();

enum class eRapport { Detail = 0, Totaal = 1, TotaalEnDetail = 2, Benamingen = 3 };
// Whether the report can be made at all: the report hook is installed.
bool kanRapporteren();
// The menu command: an overview without lines does nothing; before one the privacy question is
// asked (Annuleer: nothing); then `rapportSoort` is set, the body written and shown as the internal
// report "Verwantschap" of kind 22. The thread's privacy mode is 2 again on every way out once the
// question has set it. True when a report was handed over.
bool maakRapport(ClsVerwantschapsOverzicht &o, eRapport soort);

} // namespace nsVerwantschapsRapport
