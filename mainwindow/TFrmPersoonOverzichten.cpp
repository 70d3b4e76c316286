// Overviews written earlier: "Open bestaand overzicht..." and showing an overview file in a preview.
#include "mainwindow/TFrmPersoon.h"

#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "reports/nsVoorbeeldvenster.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// MenuExtra must exist when this runs, because the lookup result is used straight away.
// bouwProgrammacommandos makes that menu if the frame has none, so it has to come first in that
// case.
void TFrmPersoon::bouwOverzichtcommandos() {
    QAction *openen = actie("Openbestaandoverzicht1", QStringLiteral("Open bestaand overzicht..."),
                            &TFrmPersoon::Openbestaandoverzicht1Click);
    openen->setToolTip(QStringLiteral("Open bestaand overzicht..."));
    findChild<QMenu *>(QStringLiteral("MenuExtra"))->addAction(openen);
}

void TFrmPersoon::Openbestaandoverzicht1Click() {
    nsBestandsdialoog::Vraag vraag;
    vraag.map = nsKwendelFolder::rapportuitvoermap();
    vraag.filter = QStringLiteral("HTML bestand (*.htm;*.html;*.shtm;*.shtml)|*.htm;*.html;*.shtm;*.shtml");
    // An empty name ends the command without effect; any other path goes on to the preview.
    const QString bestand = nsBestandsdialoog::kies(this, vraag);
    if (!bestand.isEmpty())
        toonOverzicht(bestand);
}

// Does nothing while toonBestand is not set. The suffix is the part after the last dot in lower
// case, so "reeks.oud.HTML" passes "html".
void TFrmPersoon::toonOverzicht(const QString &bestand) {
    // The extension picks the preview's save filter.
    if (nsVoorbeeldvenster::toonBestand)
        nsVoorbeeldvenster::toonBestand(bestand, QFileInfo(bestand).suffix().toLower());
}
