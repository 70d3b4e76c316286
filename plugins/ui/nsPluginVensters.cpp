// The window layer's hooks for the plug-in thread.
#include "plugins/ui/nsPluginVensters.h"

#include "plugins/ClsThreadPlugin.h"

#include "foundation/ui/ClsKwendelHelp.h"

void nsPluginVensters::installeer() {
    ClsThreadPlugin::sluitHelp = [] { ClsKwendelHelp::sluitHelp(); };
}

void nsPluginVensters::verwijder() {
    ClsThreadPlugin::sluitHelp = nullptr;
}
