// The colour dialog behind every colour button of the program, replaceable by tests.
#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace nsKleurkiezer {
// Shows the colour dialog at `kleur` (0x00BBGGRR); on confirmation `kleur` becomes the chosen
// colour and the answer is true, else `kleur` stays. The custom colours are those of
// zetEigenKleuren, shared by all colour dialogs.
bool kiesKleur(QWidget *eigenaar, qint32 &kleur);

// Shows the dialog: colour in and out; true when confirmed. An empty function restores the
// colour dialog.
using Kiezer = std::function<bool(QWidget *eigenaar, qint32 &kleur)>;
void zetKiezer(Kiezer kiezer);
} // namespace nsKleurkiezer
