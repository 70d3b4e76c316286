// What the plug-in windows fill for the plug-in logic.
#pragma once

#include "plugins/ClsPluginCallback.h"

class QProgressBar;

namespace nsPluginVensters {
// How a progress receiver moves the bar.
ClsPluginCallback::Balk balkzetter(QProgressBar *balk);
// Installs ClsThreadPlugin::sluitHelp (the help windows closed before the help file is replaced).
void installeer();
void verwijder();
} // namespace nsPluginVensters
