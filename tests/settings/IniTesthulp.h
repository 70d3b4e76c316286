// Helpers of the settings tests: file bytes, the sections of a file, and files with distinct values.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nsIniTest {
QByteArray inhoud(const QString &pad);
void zet(const QString &pad, const QByteArray &bytes);
// The section names of a file in the order they stand.
QStringList secties(const QByteArray &ini);
// The lines "key=value" of one section.
QStringList regels(const QByteArray &ini, const QString &sectie);
// The same file with every value replaced: by `waarde` when it is given, else by 1000 + the
// number of the line, so that every key holds a value of its own.
QByteArray metWaarden(const QByteArray &ini, const QString &waarde = {});
// The same file with every value 0 or 1: bit `bit` of the number of its line. A run over the bits
// gives every two keys a different value in at least one run, also booleans.
QByteArray metBit(const QByteArray &ini, int bit);
// Compares a file read and written back with the file it was read from: every line must be equal,
// except that a boolean key writes any non-zero number back as "1". Returns the lines that differ, each with
// its section in front.
QStringList verschillen(const QByteArray &gelezen, const QByteArray &geschreven);
} // namespace nsIniTest
