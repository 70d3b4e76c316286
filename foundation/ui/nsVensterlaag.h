// The start of the window layer: the shared windows of the foundations and their connections to
// the logic (the question dialog behind the message boxes, the remembered answers in the current
// preferences profile, the progress window, the log window and the translation of windows).
#pragma once

namespace nsVensterlaag {
// Makes the progress window, the log window and the window list (in the start order), the
// question dialog and the hint popup, each unless it exists, and connects them (the question dialog unless another one
// is installed already). Owned by the program; once at start,
// after the settings were read and the main window was made.
void start();
// Disconnects and deletes what start made.
void stop();
// Connects only the remembered answers to the current profile's [DefaultAnswer].
void koppelOnthoudenAntwoorden();
} // namespace nsVensterlaag
