// Installs the dialogs through which persons are linked: the one relation dialog behind the
// linking commands and the new-person command, and the choose-a-person dialog behind the
// choose-one questions of the record layer.
#pragma once

namespace nsKoppelVensters {
// Once at the program start, after the settings: makes FrmKoppelen and installs both.
void installeer();
// At the end: removes both and deletes the relation dialog.
void verwijder();
} // namespace nsKoppelVensters
