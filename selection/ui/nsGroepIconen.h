// The pictures of the groups window: its tool buttons and the marks of its group grid.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

class QWidget;

namespace nsGroepIconen {
// Gives every tool button of the window (by its action's name) its picture: the desktop's
// standard icons, and for the four set operations two overlapping circles with the part shaded
// that the operation keeps.
void zetKnopIconen(QWidget *venster);
// The grid's image list: 0 a group whose membership is out of date, 1 a current group.
QList<QPixmap> rasterAfbeeldingen(const QWidget *venster);
} // namespace nsGroepIconen
