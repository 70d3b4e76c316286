// Loading all settings at program start, saving them all, and the name of the current profile.
#pragma once

#include <QString>

namespace nsProgrammaSettings {
// Called once by the program's start before any window exists. Imports a legacy settings file of
// the right size once and removes it (one of another size is removed unread; one that cannot be
// read is reported, kept as "kwendel.cfg.onleesbaar" and the start goes on); then loads the
// program settings file and the current profile, and writes either when it was missing.
// A failed write raises EKwendelFout.
void laadBijStart();
// After laadBijStart: in test mode (a test edition, or [Mystery] ShowTestInfo) the edition flag and
// detailed logging follow [PreferencesTest] SimulatieProduction (both on unless it simulates the
// release), and the natural text order is off while SimulateXP is on. Outside test mode nothing.
void pasTestmodusToe();
// Writes the program settings file, then the preferences into the current profile file.
void bewaarAlles();
// The current profile's file name without its extension: "Kwendel.ini" gives "Kwendel".
QString profielnaam();
} // namespace nsProgrammaSettings
