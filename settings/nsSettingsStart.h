// Loading all settings at program start, saving them all, and the name of the current profile.
#pragma once

#include <QString>
#include <atomic>

namespace nsProgrammaSettings {
// Called once by the program's start before any window exists. Imports a legacy settings file of
// the right size once and removes it (one of another size is removed unread; one that cannot be
// read is reported, kept as "kwendel.cfg.onleesbaar" and the start goes on); then loads the
// program settings file and the current profile, and writes either when it was missing.
// A failed write raises EKwendelFout.
void laadBijStart();
// The test mode's flags, derived from the edition and the test preferences.
struct ClsTestmodus {
    bool actief = false; // a test edition or [Mystery] ShowTestInfo: the other fields apply
    bool testEditie = false;
    bool uitgebreidLoggen = false;
    bool matchmonitor = false;
    bool natuurlijkSorteren = false;
};
// In test mode (a test edition, or ShowTestInfo) the edition flag and detailed logging are on unless
// SimulatieProduction simulates the release, the matching monitor is on with them when
// MyHeritageMonitor asks for it, and the natural text order follows the system unless SimulateXP.
ClsTestmodus bepaalTestmodus(bool testEditie, bool toonTestinfo, bool simulatieProductie, bool myHeritageMonitor,
                             bool simuleerXp, bool windows7);
// After laadBijStart: applies bepaalTestmodus to the program-wide flags from the current edition
// and preferences. Outside test mode nothing.
void pasTestmodusToe();
// Shows the online-matching monitor: set only by the test mode. Read on any thread.
inline std::atomic<bool> matchmonitorAan{false};
// Writes the program settings file, then the preferences into the current profile file.
void bewaarAlles();
// The current profile's file name without its extension: "Kwendel.ini" gives "Kwendel".
QString profielnaam();
} // namespace nsProgrammaSettings
