// Where the monitor lines of the matching go: the monitor window installs its line adders.
#pragma once

#include "settings/nsSettingsStart.h"

#include <QString>
#include <functional>

namespace nsMatchMonitor {
// Appends one line with its time stamp; called on the main thread only, and only while the
// monitor switch (nsProgrammaSettings::matchmonitorAan) is on. Empty: the lines go nowhere.
inline std::function<void(const QString &)> voegLogregelToe;
// The same without the time stamp.
inline std::function<void(const QString &)> voegRegelZonderTijdToe;

// One line to the monitor while its switch is on.
inline void schrijf(const QString &regel, bool metTijd = true) {
    const auto &hier = metTijd ? voegLogregelToe : voegRegelZonderTijdToe;
    if (nsProgrammaSettings::matchmonitorAan && hier)
        hier(regel);
}
} // namespace nsMatchMonitor
