// The font dialog behind the program's font buttons, replaceable by tests.
#pragma once

#include <QColor>
#include <QFont>
#include <functional>

class QWidget;

namespace nsLettertypekiezer {
// Shows the font dialog at the font and colour; on confirmation both become the chosen ones and
// the answer is true, else both stay. Qt's font dialog offers no colour: it keeps the colour.
bool kiesLettertype(QWidget *eigenaar, QFont &lettertype, QColor &kleur);

// Shows the dialog: font and colour in and out; true when confirmed. An empty function restores
// the font dialog.
using Kiezer = std::function<bool(QWidget *eigenaar, QFont &lettertype, QColor &kleur)>;
void zetKiezer(Kiezer kiezer);
} // namespace nsLettertypekiezer
