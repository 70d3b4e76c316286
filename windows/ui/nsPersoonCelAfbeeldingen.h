// The pictures that the person cells of the lists show by index (<IMG src="idx:N">).
#pragma once

#include <QList>
#include <QPixmap>

namespace nsPersoonCelAfbeeldingen {
// The 13 x 13 pictures: research flags, source, media, facts, blank, man, woman and the two status
// flags. Every grid of person cells takes this list as its image list.
QList<QPixmap> afbeeldingen();
} // namespace nsPersoonCelAfbeeldingen
