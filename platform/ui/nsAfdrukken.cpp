// The print dialog and the print of a widget as a picture.
#include "platform/ui/nsAfdrukken.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Lets the user choose a printer and prints a widget as one picture. kiesPrinter asks g_kiezer
// when a function is installed and opens Qt's dialog otherwise; drukAf simply draws on the printer
// it is given.
std::function<bool(QWidget *, QPrinter &)> g_kiezer;
}

bool nsAfdrukken::kiesPrinter(QWidget *eigenaar, QPrinter &printer) {
    if (g_kiezer)
        return g_kiezer(eigenaar, printer);
    QPrintDialog dialoog(&printer, eigenaar);
    return dialoog.exec() == QDialog::Accepted;
}

void nsAfdrukken::zetKiezer(std::function<bool(QWidget *, QPrinter &)> kiezer) {
    g_kiezer = std::move(kiezer);
}

bool nsAfdrukken::drukAf(QWidget &widget, QPrinter &printer) {
    const QPixmap beeld = widget.grab();
    QPainter schilder;
    if (!schilder.begin(&printer))
        return false;
    const QRect pagina = schilder.viewport();
    QSize maat = beeld.size();
    // Scaling also enlarges: a 400 by 300 picture on a 2000 by 3000 page becomes 2000 by 1500,
    // placed at the top left.
    maat.scale(pagina.size(), Qt::KeepAspectRatio);
    schilder.drawPixmap(QRect(pagina.topLeft(), maat), beeld);
    return schilder.end();
}
