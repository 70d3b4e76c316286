// Where the matching thread's monitor lines go: the monitor window installs its line adder.
#pragma once

#include <QString>
#include <functional>

namespace nsMatchMonitor {
// Appends one line with its time stamp; called on the main thread only, and only while the
// monitor switch (nsProgrammaSettings::matchmonitorAan) is on. Empty: the lines go nowhere.
inline std::function<void(const QString &)> voegLogregelToe;
} // namespace nsMatchMonitor
