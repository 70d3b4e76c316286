// The program start's decisions: the edition, the developer switch, the crash-reporter rule and the
// test override, from the version, the command line, the reporter and the preferences.
#pragma once

#include "foundation/ClsVersie.h"

#include <QString>
#include <optional>

namespace nsStartbeslissing {

// The test preferences that the start reads ([Mystery] ShowTestInfo, [PreferencesTest] ...).
struct ClsTestvoorkeuren {
    bool toonTestinfo = false;
    bool simulatieProductie = false;
    bool myHeritageMonitor = false;
    bool simuleerXp = false;
    // The current preferences.
    static ClsTestvoorkeuren uitInstellingen();
};

struct ClsBeslissing {
    // Not empty: the start is refused with this untranslated text, before any window exists.
    QString weigering;
    bool rcEditie = false;
    bool testEditie = false; // after the override
    bool ontwikkelaar = false;
    bool uitgebreidLoggen = false;
    bool matchmonitor = false;
    bool windows7 = false;
};

// The developer switch as it stands on the command line.
QString ontwikkelaarsschakelaar();
// Whether the switch occurs anywhere in the command line (case-sensitive); false without one.
bool heeftOntwikkelaarsschakelaar(const std::optional<QString> &opdrachtregel);

// The start's rules in their order: the edition from the version, the switch, the crash-reporter
// rule (judged on the edition before the override), then the test override.
ClsBeslissing bepaal(const ClsVersie &versie, const std::optional<QString> &opdrachtregel, bool rapporteurAan,
                     const ClsTestvoorkeuren &voorkeuren, bool windows7);

} // namespace nsStartbeslissing
