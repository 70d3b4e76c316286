// "Zoek Kwendel-bestanden...": a new tree finder window each time, whose rows open through the
// main window's open road (a backup archive is restored there).
#include "mainwindow/TFrmPersoon.h"

#include "maintenance/ui/TFrmStamboomZoeker.h"

#include <QAction>
#include <QMenu>

void TFrmPersoon::bouwStamboomzoekerCommando() {
    QAction *zoek = actie("ActBestandZoekStambomen", QStringLiteral("Zoek Kwendel-bestanden..."),
                          &TFrmPersoon::ActBestandZoekStambomenExecute);
    addAction(zoek);
    if (auto *bestand = findChild<QMenu *>(QStringLiteral("MenuBestand"))) {
        QAction *voor = nullptr;
        for (QAction *a : bestand->actions())
            if (a->objectName() == u"MenuBestandInstellingen")
                voor = a;
        bestand->insertAction(voor, zoek);
    }
}

void TFrmPersoon::ActBestandZoekStambomenExecute() {
    // Owned by the application, not by this window: it lives on beside it until it is closed.
    auto *zoeker = new TFrmStamboomZoeker();
    connect(zoeker, &TFrmStamboomZoeker::openStamboom, this,
            [this](const QString &pad, bool) { openStamboom(pad, true); });
    zoeker->show();
}
