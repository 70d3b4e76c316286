// The colour chooser behind every colour button of the program.
#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace nsKleur {
// The colour dialog with the kept custom colours, starting at kleur (0x00BBGGRR). On confirmation
// the custom colours are kept, kleur becomes the chosen colour and the answer is true; else kleur
// stays and the answer is false.
bool kiesKleur(QWidget *eigenaar, qint32 &kleur);

// Shows the dialog: colour in and out; true when confirmed. Tests put a scripted one in place; an
// empty function restores the colour dialog.
using Kleurkiezer = std::function<bool(QWidget *eigenaar, qint32 &kleur)>;
void zetKleurkiezer(Kleurkiezer kiezer);
} // namespace nsKleur
