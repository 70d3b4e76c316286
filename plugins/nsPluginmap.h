// A plug-in's folder replaced as one step: the new version is built in a hidden sibling and swapped
// in by rename, so that a failure or a kill leaves the old or the new version whole, never a mix.
#pragma once

#include <QString>
#include <QStringList>

namespace nsPluginmap {

// The hidden sibling of `doelmap` (a folder path, with or without a trailing '/') in which the new
// version is built, and, after the swap, the old version waits for its removal.
QString nieuweMap(const QString &doelmap);

// Removes what an earlier run left beside `doelmap`: a sibling of an install cut short, or an old
// version not yet removed. When a kill came between the two renames of a system without an atomic
// exchange (the folder itself missing, its old version aside), the old version is put back first.
void ruimOp(const QString &doelmap);
// The same for every folder of the plug-in folder `map` whose siblings lie there.
void ruimMapOp(const QString &map);

// Makes the sibling anew, empty; false when it cannot be made.
bool maakNieuweMap(const QString &doelmap);

// Copies every file below `van` whose extension (in lower case) is one of `extensies` to the same
// place below `naar`, where that name is still free; folders are made as needed, links skipped.
void kopieerBehouden(const QString &van, const QString &naar, const QStringList &extensies);

// Brings the sibling to disk, then puts it in the place of `doelmap` and removes the old version.
// False (nothing changed, the sibling still there) when the swap fails.
bool wissel(const QString &doelmap);

// Removes a folder with everything below it, in time linear in its entries whatever its depth,
// without following a link and without a path longer than one step; a link or file is removed
// itself. True when nothing is left.
bool verwijderBoom(const QString &pad);

} // namespace nsPluginmap
