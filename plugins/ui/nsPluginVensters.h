// What the plug-in windows fill for the plug-in logic.
#pragma once

namespace nsPluginVensters {
// Installs ClsThreadPlugin::sluitHelp (the help windows closed before the help file is replaced).
void installeer();
void verwijder();
} // namespace nsPluginVensters
