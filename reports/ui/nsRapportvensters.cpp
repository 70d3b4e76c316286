// The preview behind the internal overviews and the main window's overview commands.
#include "reports/ui/nsRapportvensters.h"

#include "foundation/ui/TFrmVensters.h"
#include "reports/ClsRapportIntern.h"
#include "reports/nsVoorbeeldvenster.h"
#include "reports/ui/TFrmPreview.h"
#include "platform/ui/nsAfbeelding.h"
#include "templates/ClsSjabloonMemo.h"

void nsRapportvensters::installeer() {
    // An overview's numbered folder is its own: it goes when the preview closes.
    ClsRapportIntern::toonVoorbeeld = [](const QString &bestand) {
        TFrmPreview::toon(TFrmVensters::hoofdvenster(), bestand, QStringLiteral("html"), 1, false, false);
    };
    nsVoorbeeldvenster::toonBestand = [](const QString &pad, const QString &formaat) {
        TFrmPreview::toon(TFrmVensters::hoofdvenster(), pad, formaat, 0, false, false);
    };
    // The media keywords learn a picture's size from its header alone.
    ClsSjabloonMemo::leesAfmetingen = [](const QString &pad, qint32 &breedte, qint32 &hoogte) {
        const QSize s = nsAfbeelding::afmeting(pad);
        if (!s.isValid())
            return false;
        breedte = s.width();
        hoogte = s.height();
        return true;
    };
}

void nsRapportvensters::verwijder() {
    ClsRapportIntern::toonVoorbeeld = nullptr;
    nsVoorbeeldvenster::toonBestand = nullptr;
    ClsSjabloonMemo::leesAfmetingen = nullptr;
}
