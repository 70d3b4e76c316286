// The preview behind the internal overviews and the main window's overview commands.
#include "reports/ui/nsRapportvensters.h"

#include "foundation/ui/TFrmVensters.h"
#include "reports/ClsRapportIntern.h"
#include "reports/nsVoorbeeldvenster.h"
#include "reports/ui/TFrmPreview.h"

void nsRapportvensters::installeer() {
    // An overview's numbered folder is its own: it goes when the preview closes.
    ClsRapportIntern::toonVoorbeeld = [](const QString &bestand) {
        TFrmPreview::toon(TFrmVensters::hoofdvenster(), bestand, QStringLiteral("html"), 1, false, false);
    };
    nsVoorbeeldvenster::toonBestand = [](const QString &pad, const QString &formaat) {
        TFrmPreview::toon(TFrmVensters::hoofdvenster(), pad, formaat, 0, false, false);
    };
}

void nsRapportvensters::verwijder() {
    ClsRapportIntern::toonVoorbeeld = nullptr;
    nsVoorbeeldvenster::toonBestand = nullptr;
}
