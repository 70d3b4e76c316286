// What the settings take from the screen: the window layer fills it in at program start.
#pragma once

namespace nsSettingsVensters {
// Installs the size of the primary screen (the default centre of report-template dialogs). Before
// the settings are loaded, after the application object exists.
void installeer();
} // namespace nsSettingsVensters
