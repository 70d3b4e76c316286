// The program's start routine and its end: every layer's install function, in layer order.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace nsProgrammastart {
// What the start asks of the system; tests replace it.
struct ClsOmgeving {
    // Whether the crash reporter is active (the build's, by default).
    std::function<bool()> rapporteurAan;
    // The plain message box without owner or caption of a refused start.
    std::function<void(const QString &tekst)> toonMelding;
};
ClsOmgeving &omgeving();

// Connects the layers, reads the settings, applies the start's rules to the command line (absent:
// none) and makes the permanent windows, on the main thread of a running QApplication. False
// (after its message) when the program cannot go on; no window exists when the crash reporter does
// not fit the edition.
bool start(const std::optional<QString> &opdrachtregel = std::nullopt);
// The whole program: start, the main window's start routine, then `berichtenlus` (showing the main
// window and running the event loop), then stop. The exit code: -1 when the start was refused, 0
// after a normal end or after an exception was shown.
int hoofdroutine(const std::optional<QString> &opdrachtregel, const std::function<void()> &berichtenlus);
// Undoes what start connected to windows, in reverse order, before the application object goes.
void stop();
} // namespace nsProgrammastart
