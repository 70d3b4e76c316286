/*
 * Tests the exact path first and lists the folder only when that fails, then joins the untouched
 * folder prefix to the name found on disk.
 */
#include "platform/nsHoofdletterongevoeligPad.h"

#include "platform/nsBestandssysteem.h"

#include <QStringList>

QString nsHoofdletterongevoeligPad::zoek(const QString &pad) {
    if (nsBestandssysteem::bestaat(pad))
        return pad;
    // Without a slash this is -1, so map becomes empty and naam the whole path.
    const qsizetype scheiding = pad.lastIndexOf(u'/');
    const QString map = pad.left(scheiding + 1);
    const QString naam = pad.sliced(scheiding + 1);
    if (naam.isEmpty())
        return pad;
    QStringList gevonden;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map.isEmpty() ? QStringLiteral(".") : map)) {
        if (item.naam.compare(naam, Qt::CaseInsensitive) == 0)
            gevonden.append(item.naam);
    }
    if (gevonden.isEmpty())
        return pad;
    gevonden.sort();
    return map + gevonden.first();
}
