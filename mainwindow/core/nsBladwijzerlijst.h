// The bookmark list of the open tree as the main window's strip changes it: look-ups, removal,
// adding, moving and the clean-up at an open. Every change raises bladwijzersGewijzigd; removal,
// adding and moving write the tree-properties file at once.
#pragma once

#include "settings/ClsBladwijzer.h"

#include <QString>

class ClsDatabase;

namespace nsBladwijzerlijst {

// Position of the person's first bookmark, -1 when it has none.
qint32 index(quint32 persoonId);
// The one-line description of the person as the window shows it (the published copy); empty for a
// person not in the tree (`bestaat` false) and for one the privacy filter withholds whole
// (`verborgen` true), whose bookmark then keeps its caption.
QString omschrijvingsregel(ClsDatabase &db, quint32 persoonId, bool *bestaat = nullptr, bool *verborgen = nullptr);
// Writes the tree-properties file of the open tree now; a failed write is logged, not shown.
void bewaarEigenschappen(ClsDatabase &db);
// Removes the person's first bookmark and writes the file: false when the person has none.
bool verwijder(ClsDatabase &db, quint32 persoonId);
// Appends the bookmark and writes the file.
void voegToe(ClsDatabase &db, const ClsBladwijzer &bladwijzer);
// Moves entry `van` to position `naar` (the others keep their order) and writes the file; nothing
// for equal or invalid positions.
void verplaats(ClsDatabase &db, qint32 van, qint32 naar);
// Drops the bookmarks whose person is not in the tree (a withheld person keeps its bookmark and its
// caption) and gives each other name-line bookmark its person's current description. The file is
// not written.
void schoonOpBijOpenen(ClsDatabase &db);

} // namespace nsBladwijzerlijst
