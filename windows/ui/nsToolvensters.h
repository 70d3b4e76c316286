// Installs what the tool windows offer the rest of the program: the privacy question and its dialog,
// and the shared person-summary popup.
#pragma once

class QWidget;

namespace nsToolvensters {
// Once, at the program start, after the main window exists: makes the one privacy-filter dialog
// (owned by the main window), installs it for the privacy question and makes the question
// reachable from the layers below; makes the summary popup `FrmSamenvatting` (owned by the main
// window) and installs it as the summary under the mouse, and gives the summaries the main window's
// rectangle to stay inside.
void installeer(QWidget *hoofdvenster);
} // namespace nsToolvensters
