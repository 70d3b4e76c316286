// The sections of a preferences profile file, each as one walk over its keys (reading or writing).
#pragma once

#include "settings/ClsIniDoorloop.h"

namespace nsInstellingen::nsSecties {
// The user-interface translation of a Dutch default, taken when it is read.
QString vertaald(const QString &tekst);

void preferencesMain(ClsIniDoorloop &d);
void preferencesReport(ClsIniDoorloop &d);
void preferencesReportPath(ClsIniDoorloop &d);
void preferencesReportGraphic(ClsIniDoorloop &d);
void preferencesReportText(ClsIniDoorloop &d);
void preferencesScreen(ClsIniDoorloop &d);
void preferencesScreenMain(ClsIniDoorloop &d);
void preferencesScreenSource(ClsIniDoorloop &d);
void preferencesScreenCalendar(ClsIniDoorloop &d);
void preferencesPrivacy(ClsIniDoorloop &d);
void preferencesGedcom(ClsIniDoorloop &d);
void preferencesBackup(ClsIniDoorloop &d);
void preferencesOnlineServices(ClsIniDoorloop &d);
void preferencesOnlineServicesMyHeritage(ClsIniDoorloop &d);
void preferencesUser(ClsIniDoorloop &d);
void preferencesTest(ClsIniDoorloop &d);
void mystery(ClsIniDoorloop &d);
} // namespace nsInstellingen::nsSecties
