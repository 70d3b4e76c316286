// The program's start routine and its end: every layer's install function, in layer order.
#pragma once

namespace nsProgrammastart {
// Connects the layers, reads the settings and starts the window layer, on the main thread of a
// running QApplication. False (after its message) when the program cannot go on.
bool start();
// Undoes what start connected to windows, in reverse order, before the application object goes.
void stop();
} // namespace nsProgrammastart
