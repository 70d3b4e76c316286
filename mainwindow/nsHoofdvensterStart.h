// The main window's part of the program start: it makes the window and fills the hooks that the
// lower layers leave for it.
#pragma once

class TFrmPersoon;

namespace nsHoofdvensterStart {
// Makes the one main window (FrmPersoon) when there is none, installs its operations in the hooks
// of the database and genealogy layers, its developer mode in the settings writer, the key state's
// Shift for the genealogy layer, its profile menu in the privacy dialog, and the tool windows'
// installation that needs it as owner.
TFrmPersoon *installeer();
// Empties the hooks and deletes the window.
void verwijder();
} // namespace nsHoofdvensterStart
