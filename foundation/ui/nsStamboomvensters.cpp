// Destroying the tool windows of the open-window list when the tree closes.
#include "foundation/ui/nsStamboomvensters.h"

#include "foundation/nsKwendel.h"

#include <QApplication>
#include <QWidget>

namespace {
// Whether a modal dialog or a popup menu of the window is open: the call that opened it is still
// running and returns into the window.
bool heeftEigenLus(const QWidget *venster) {
    for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
        for (; w; w = w->parentWidget())
            if (w == venster)
                return true;
    return false;
}
} // namespace

void nsStamboomvensters::sluitMetStamboom() {
    const QList<ClsOpenVenster> vensters = nsKwendel::openVensters.alle();
    nsKwendel::openVensters.leeg();
    // The entries track their windows: one destroyed with another is skipped.
    for (const ClsOpenVenster &item : vensters) {
        if (!item.venster)
            continue;
        auto *venster = qobject_cast<QWidget *>(item.venster.data());
        if (venster)
            venster->hide();
        if (venster && heeftEigenLus(venster))
            venster->deleteLater();
        else
            delete item.venster.data();
    }
}
