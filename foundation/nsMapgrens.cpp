// Resolving a path that may not exist yet, for the checks before a write.
#include "foundation/nsMapgrens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
// Whether the text is an absolute path as cleanPath leaves it: no empty, "." or ".." step and no
// separator at the end. Such a path needs no cleaning, which is most of the check's own work.
bool isSchoonAbsoluut(QStringView pad) {
    if (!pad.startsWith(u'/'))
        return false;
    qsizetype begin = 1;
    for (qsizetype i = 1; i <= pad.size(); ++i) {
        if (i < pad.size() && pad[i] != u'/')
            continue;
        const QStringView stap = pad.sliced(begin, i - begin);
        if (stap.isEmpty() ? pad.size() > 1 : stap == u"." || stap == u"..")
            return false;
        begin = i + 1;
    }
    return true;
}

QString schoonAbsoluut(const QString &pad) {
    return isSchoonAbsoluut(pad) ? pad : QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
}

// A folder's path mostly comes with a separator at the end: cleaned, only that goes.
QString schoneMap(const QString &map) {
    if (map.size() > 1 && map.endsWith(u'/') && isSchoonAbsoluut(QStringView(map).chopped(1)))
        return map.chopped(1);
    return schoonAbsoluut(map);
}

// Whether nothing is at the path yet, or something other than a link; a look that fails for
// another reason says no, and the full resolution decides.
bool isGeenLink(const QString &pad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pad).constData(), &st) != 0)
        return errno == ENOENT;
    return !S_ISLNK(st.st_mode);
}

bool isNaam(QStringView naam) {
    return !naam.isEmpty() && naam != u"." && naam != u"..";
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

bool nsMapgrens::isNaamInMap(const QString &pad, const QString &map) {
    const qsizetype streep = pad.lastIndexOf(u'/');
    if (streep <= 0 || !isNaam(QStringView(pad).sliced(streep + 1)) || !isSchoonAbsoluut(pad))
        return false;
    const QStringView ouder = QStringView(pad).left(streep);
    return map == ouder || (map.size() == streep + 1 && map.endsWith(u'/') && QStringView(map).left(streep) == ouder);
}

bool nsMapgrens::ligtBinnen(const QString &pad, const QString &map, bool mapZelf) {
    // A name straight in the folder that is no link itself (a report's page, mostly) resolves to
    // wherever the folder's path leads and the name, so it lies inside: one look at the name
    // answers it, where a resolution walks every step of the path again. The folder needs no look
    // of its own: when it is missing or a link that leads nowhere, the name is missing too, and
    // its write lands in the folder's place all the same, or fails.
    const QString schoonPad = schoonAbsoluut(pad);
    const qsizetype streep = schoonPad.lastIndexOf(u'/');
    if (streep > 0 && isNaam(QStringView(schoonPad).sliced(streep + 1)) &&
        QStringView(schoonPad).left(streep) == schoneMap(map) && isGeenLink(schoonPad))
        return true;
    const QString buiten = echtPad(map);
    const QString binnen = echtPad(pad);
    if (binnen.isEmpty() || buiten.isEmpty())
        return false;
    return binnen.startsWith(buiten.endsWith(u'/') ? buiten : buiten + u'/') || (mapZelf && binnen == buiten);
}
