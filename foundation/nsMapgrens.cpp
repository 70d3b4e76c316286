// Resolving a path that may not exist yet, for the checks before a write.
#include "foundation/nsMapgrens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
// Plain looks at one path each: the check runs before every page a report writes.
bool isMap(const QString &pad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether nothing is at the path yet, or something other than a link; a look that fails for
// another reason says no, and the full resolution decides.
bool isGeenLink(const QString &pad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pad).constData(), &st) != 0)
        return errno == ENOENT;
    return !S_ISLNK(st.st_mode);
}
} // namespace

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
    // A name straight in a folder that exists, and that is no link itself (a report's page,
    // mostly), resolves to the resolved folder and the name, so it lies inside whatever the
    // folder's path leads to: one look at the folder and one at the name answer it, where a
    // resolution walks every step of the path again.
    const QString schoonPad = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    const qsizetype streep = schoonPad.lastIndexOf(u'/');
    const QStringView naam = QStringView(schoonPad).mid(streep + 1);
    if (streep > 0 && naam != u"." && naam != u".." &&
        QStringView(schoonPad).left(streep) == QDir::cleanPath(QFileInfo(map).absoluteFilePath()) &&
        isMap(schoonPad.left(streep)) && isGeenLink(schoonPad))
        return true;
    const QString buiten = echtPad(map);
    const QString binnen = echtPad(pad);
    if (binnen.isEmpty() || buiten.isEmpty())
        return false;
    return binnen.startsWith(buiten.endsWith(u'/') ? buiten : buiten + u'/') || (mapZelf && binnen == buiten);
}
