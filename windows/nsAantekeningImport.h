// Replacing the open tree's notes by those of another family-tree file.
#pragma once

#include <QString>

class ClsDatabase;

namespace nsAantekeningImport {

constexpr qint64 kopgrootte = 1956; // the family-tree header record at the start of the container
constexpr quint32 laagsteKenmerk = 0xBE7C4700; // version-7 trees
constexpr quint32 hoogsteKenmerk = 0xBE7C4800;

// The typed path made absolute (below the current folder) with its extension replaced by ".kwst".
QString maakPad(const QString &getypt);
// The error of a path the dialog cannot accept ("Bestandsnaam ontbreekt of is onjuist",
// "Bestand bestaat niet"); empty when it can.
QString controleer(const QString &pad);
// Whether the file holds a whole header record whose first word is in the accepted range.
bool isStamboombestand(const QString &pad);

// Unpacks the other tree into a working folder of its own, puts its two notes files in place of the
// open tree's and removes that folder. Both files are first copied next to their targets and
// checked before either is swapped in, so a failure keeps the open tree's notes whole. Every
// failure is shown in an error box and answers false.
bool importeer(ClsDatabase &open, const QString &pad);

} // namespace nsAantekeningImport
