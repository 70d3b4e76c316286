// The sections of the program settings file, each as one walk over its keys (reading or writing).
#pragma once

#include "settings/ClsIniDoorloop.h"

namespace nsProgrammaSettings::nsSecties {
// Window layout.
void calendar(ClsIniDoorloop &d);
void checkVenster(ClsIniDoorloop &d);
void connect(ClsIniDoorloop &d);
void group(ClsIniDoorloop &d);
void help(ClsIniDoorloop &d);
void imageViewer(ClsIniDoorloop &d);
void mainScreen(ClsIniDoorloop &d);
void maintenance(ClsIniDoorloop &d);
void note(ClsIniDoorloop &d);
void privacyFilterDialog(ClsIniDoorloop &d);
void questionDialog(ClsIniDoorloop &d);
void composedDialog(ClsIniDoorloop &d);
void personsListVenster(ClsIniDoorloop &d);
void plugin(ClsIniDoorloop &d);
void relationship(ClsIniDoorloop &d);
void reportDialog(ClsIniDoorloop &d);
void reportScreen(ClsIniDoorloop &d);
void screens(ClsIniDoorloop &d);
void textViewer(ClsIniDoorloop &d);
void material(ClsIniDoorloop &d);
void fact(ClsIniDoorloop &d);
void fileSearchVenster(ClsIniDoorloop &d);
void summary(ClsIniDoorloop &d);
void debugger(ClsIniDoorloop &d);
// Program state.
void groupSelection(ClsIniDoorloop &d);
void main(ClsIniDoorloop &d);
void path(ClsIniDoorloop &d);
void gedcomImport(ClsIniDoorloop &d);
void checkRegels(ClsIniDoorloop &d);
void system(ClsIniDoorloop &d);
void customColors(ClsIniDoorloop &d);
void profile(ClsIniDoorloop &d);
// List columns, each after the other keys of its section.
void zetVasteKolomlijsten();
void personsListKolommen(ClsIniDoorloop &d);
void materialList(ClsIniDoorloop &d);
void factList(ClsIniDoorloop &d);
void fileSearchKolommen(ClsIniDoorloop &d);
} // namespace nsProgrammaSettings::nsSecties
