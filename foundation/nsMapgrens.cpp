// Resolving a path that may not exist yet, for the checks before a write.
#include "foundation/nsMapgrens.h"

#include <QDir>
#include <QFileInfo>

QString nsMapgrens::echtPad(const QString &pad) {
    QString rest;
    QString huidig = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    // Enough for any sane chain of links; a loop ends here instead of running on.
    for (int stap = 0; stap < 64; ++stap) {
        const QFileInfo info(huidig);
        if (info.isSymLink()) {
            // Followed even when it points at nothing: a write would create its target.
            const QString doel = info.symLinkTarget();
            huidig = QDir::cleanPath(doel.isEmpty() ? huidig : doel);
            if (doel.isEmpty())
                return {};
            continue;
        }
        if (info.exists()) {
            const QString echt = info.canonicalFilePath();
            return echt.isEmpty() ? QString() : QDir::cleanPath(echt + rest);
        }
        const qsizetype streep = huidig.lastIndexOf(u'/');
        if (streep <= 0)
            return QDir::cleanPath(huidig + rest);
        rest = huidig.mid(streep) + rest;
        huidig = huidig.left(streep);
    }
    return {};
}

bool nsMapgrens::ligtBinnen(const QString &pad, const QString &map, bool mapZelf) {
    const QString buiten = echtPad(map);
    // A name straight in the folder that is no link (a report's page, mostly) resolves to the
    // resolved folder and the name: its own resolution would walk the folder's path again.
    const QString schoonPad = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    const qsizetype streep = schoonPad.lastIndexOf(u'/');
    const QString naam = schoonPad.mid(streep + 1);
    if (streep > 0 && !buiten.isEmpty() && naam != u"." && naam != u".." &&
        schoonPad.left(streep) == QDir::cleanPath(QFileInfo(map).absoluteFilePath()) &&
        !QFileInfo(schoonPad).isSymLink())
        return true;
    const QString binnen = echtPad(pad);
    if (binnen.isEmpty() || buiten.isEmpty())
        return false;
    return binnen.startsWith(buiten.endsWith(u'/') ? buiten : buiten + u'/') || (mapZelf && binnen == buiten);
}
