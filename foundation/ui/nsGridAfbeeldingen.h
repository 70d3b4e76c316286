// The pictures that the grids' cells show by index (<IMG src="idx:N">), drawn by the program so
// that they look the same on every desktop.
#pragma once

#include <QList>
#include <QPixmap>

namespace nsGridAfbeeldingen {
// The picture list of every grid of person cells (the main window's), 19 pictures of 13 x 13:
// 0-3 the link's certainty (Zeker, Waarschijnlijk, Twijfelachtig, Onbetrouwbaar), 4 woman, 5 man,
// 6 sex undetermined, 7 note (a source reference), 8 media, 9 facts, 10 research flags, 13 the
// person a line of descent starts from, 15 left out of publication, 17 permission to publish, 18 a
// group whose membership is out of date. 11, 12, 14 and 16, which no cell shows, are blank.
QList<QPixmap> persoonscellen();
// The person list's own numbering of the same pictures: 0 research flags, 1 source reference,
// 2 media, 3 facts, 4 blank (it keeps the marks of the rows in line), 5 man, 6 woman, 7 left out
// of publication, 8 permission to publish.
QList<QPixmap> personenlijst();
} // namespace nsGridAfbeeldingen
