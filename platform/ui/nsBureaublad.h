// The desktop's services: opening with the default program, starting a program, the keyboard state.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace nsBureaublad {
// Hands a file, folder or address to the program the desktop associates with it.
bool open(const QUrl &doel);
// Starts a program with its arguments, detached, without a shell.
bool start(const QString &programma, const QStringList &argumenten);
// Whether Shift is held at this moment (not as of the last event).
bool isShiftIngedrukt();
// A plain message box without owner, with one OK button.
void toonMelding(const QString &titel, const QString &tekst);
} // namespace nsBureaublad
