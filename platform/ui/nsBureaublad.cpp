// The desktop's services through Qt.
#include "platform/ui/nsBureaublad.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>

// Passes requests on to Qt's desktop, process, keyboard and message box services without keeping
// any state between calls.
bool nsBureaublad::open(const QUrl &doel) {
    return doel.isValid() && QDesktopServices::openUrl(doel);
}

bool nsBureaublad::start(const QString &programma, const QStringList &argumenten) {
    return QProcess::startDetached(programma, argumenten);
}

bool nsBureaublad::isShiftIngedrukt() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void nsBureaublad::toonMelding(const QString &titel, const QString &tekst) {
    QMessageBox melding(QMessageBox::Critical, titel, tekst, QMessageBox::Ok);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown literally.
    melding.setTextFormat(Qt::PlainText);
    melding.exec();
}
