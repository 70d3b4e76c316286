// The window layer's hooks for the plug-in thread.
#include "plugins/ui/nsPluginVensters.h"

#include "plugins/ClsThreadPlugin.h"

#include "foundation/ui/ClsKwendelHelp.h"

#include <QProgressBar>

// Links the plug-in logic to the window layer through callbacks: a static help-closing hook, set
// and cleared here, and progress functions that move a bar.
void nsPluginVensters::installeer() {
    ClsThreadPlugin::sluitHelp = [] { ClsKwendelHelp::sluitHelp(); };
}

ClsPluginCallback::Balk nsPluginVensters::balkzetter(QProgressBar *balk) {
    return [balk](qint32 maximum, qint32 positie) {
        // The maximum goes first, since QProgressBar ignores a value outside its range.
        balk->setMaximum(maximum);
        balk->setValue(positie);
    };
}

void nsPluginVensters::verwijder() {
    ClsThreadPlugin::sluitHelp = nullptr;
}
