// Printing a window as a picture: the print dialog behind a chooser that tests can replace.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace nsAfdrukken {
// The print dialog for the printer; true when the user confirmed.
bool kiesPrinter(QWidget *eigenaar, QPrinter &printer);
// Replaces the dialog (tests); an empty function brings it back.
void zetKiezer(std::function<bool(QWidget *eigenaar, QPrinter &printer)> kiezer);
// The widget as it shows on screen, scaled to fit the page; false when the printer did not start.
bool drukAf(QWidget &widget, QPrinter &printer);
} // namespace nsAfdrukken
