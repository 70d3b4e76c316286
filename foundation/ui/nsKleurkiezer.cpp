// The colour dialog.
#include "foundation/ui/nsKleurkiezer.h"

#include "foundation/ui/Kleurfuncties.h"

#include <QColorDialog>

namespace {
// Asks the user for a colour, in Qt's dialog or through a replacement kept in one static that
// kiesKleur consults on each call.
nsKleurkiezer::Kiezer &kiezer() {
    static nsKleurkiezer::Kiezer k;
    return k;
}

bool toonKleurdialoog(QWidget *eigenaar, qint32 &kleur) {
    QColorDialog dialoog(alsKleur(kleur), eigenaar);
    if (dialoog.exec() != QDialog::Accepted)
        return false;
    kleur = alsKleurwaarde(dialoog.selectedColor());
    return true;
}
} // namespace

void nsKleurkiezer::zetKiezer(Kiezer nieuw) {
    kiezer() = std::move(nieuw);
}

bool nsKleurkiezer::kiesKleur(QWidget *eigenaar, qint32 &kleur) {
    // The chooser works on a copy, so one that changes the colour and then answers false leaves
    // the caller's value alone.
    qint32 gekozen = kleur;
    const bool bevestigd = kiezer() ? kiezer()(eigenaar, gekozen) : toonKleurdialoog(eigenaar, gekozen);
    if (bevestigd)
        kleur = gekozen;
    return bevestigd;
}
