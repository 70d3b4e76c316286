// The colour chooser: the colour dialog with the kept custom colours, or a test's stand-in.
#include "foundation/ui/nsKleurKiezen.h"

#include "foundation/ui/Kleurfuncties.h"

#include <QColorDialog>

namespace {
nsKleur::Kleurkiezer &kiezer() {
    static nsKleur::Kleurkiezer k;
    return k;
}

bool dialoog(QWidget *eigenaar, qint32 &kleur) {
    QColorDialog d(alsKleur(kleur), eigenaar);
    zetEigenKleuren(&d);
    if (d.exec() != QDialog::Accepted)
        return false;
    bewaarEigenKleuren(&d);
    kleur = alsKleurwaarde(d.selectedColor());
    return true;
}
} // namespace

bool nsKleur::kiesKleur(QWidget *eigenaar, qint32 &kleur) {
    return kiezer() ? kiezer()(eigenaar, kleur) : dialoog(eigenaar, kleur);
}

void nsKleur::zetKleurkiezer(Kleurkiezer k) { kiezer() = std::move(k); }
