// The font dialog.
#include "foundation/ui/nsLettertypekiezer.h"

#include <QFontDialog>

namespace {
// Lets the user pick a font, in Qt's dialog or through a replacement kept in one static that
// kiesLettertype consults on each call.
nsLettertypekiezer::Kiezer &kiezer() {
    static nsLettertypekiezer::Kiezer k;
    return k;
}

bool toonLettertypedialoog(QWidget *eigenaar, QFont &lettertype, QColor &) {
    bool bevestigd = false;
    const QFont gekozen = QFontDialog::getFont(&bevestigd, lettertype, eigenaar);
    if (bevestigd)
        lettertype = gekozen;
    return bevestigd;
}
} // namespace

void nsLettertypekiezer::zetKiezer(Kiezer nieuw) {
    kiezer() = std::move(nieuw);
}

bool nsLettertypekiezer::kiesLettertype(QWidget *eigenaar, QFont &lettertype, QColor &kleur) {
    // The chooser gets copies, written back together and only after confirmation, so a cancelled
    // choice changes neither font nor colour.
    QFont font = lettertype;
    QColor gekozen = kleur;
    const bool bevestigd = kiezer() ? kiezer()(eigenaar, font, gekozen) : toonLettertypedialoog(eigenaar, font, gekozen);
    if (bevestigd) {
        lettertype = font;
        kleur = gekozen;
    }
    return bevestigd;
}
