#include "platform/nsRestbestanden.h"

#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QRegularExpression &patroon() {
    static const QRegularExpression p(QStringLiteral("_kwtmp(\\d+)(\\.[A-Za-z0-9]{1,6})?$"));
    return p;
}

bool leeft(qint64 pid) {
    if (pid <= 0 || pid > 0x3fffffff)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool isMap(const QString &pad, dev_t *apparaat) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pad).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (apparaat)
        *apparaat = st.st_dev;
    return true;
}

void ruimMapOp(const QString &map, dev_t apparaat, bool submappen, QStringList &weg) {
    QDirIterator it(map, QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList onder;
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString naam = it.fileName();
        struct stat st {};
        if (::lstat(QFile::encodeName(pad).constData(), &st) != 0)
            continue;
        const QRegularExpressionMatch m = patroon().match(naam);
        const bool rest = m.hasMatch() && !leeft(m.captured(1).toLongLong());
        if (S_ISDIR(st.st_mode)) {
            if (rest && nsBestandssysteem::verwijderRecursief(pad))
                weg.append(pad);
            else if (submappen && st.st_dev == apparaat)
                onder.append(pad);
            continue;
        }
        if (rest && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && ::unlink(QFile::encodeName(pad).constData()) == 0)
            weg.append(pad);
    }
    for (const QString &pad : onder)
        ruimMapOp(pad, apparaat, submappen, weg);
}

// "kwtmp-map-<pid>.lst": not itself a leftover by the pattern, so no folder clean-up takes it unread.
const QRegularExpression &notitiepatroon() {
    static const QRegularExpression p(QStringLiteral("^kwtmp-map-(\\d+)\\.lst$"));
    return p;
}

QString metSlash(const QString &map) { return map.endsWith(u'/') ? map : map + u'/'; }
}  // namespace

QString nsRestbestanden::achtervoegsel() { return QStringLiteral("_kwtmp") + QString::number(::getpid()); }

bool nsRestbestanden::isRest(const QString &bestandsnaam) { return patroon().match(bestandsnaam).hasMatch(); }

QStringList nsRestbestanden::ruimOp(const QString &map, bool submappen) {
    QStringList weg;
    dev_t apparaat = 0;
    if (isMap(map, &apparaat))
        ruimMapOp(map, apparaat, submappen, weg);
    return weg;
}

nsRestbestanden::ClsNotitie::ClsNotitie(const QString &notitiemap, const QString &map)
    : m_pad(metSlash(notitiemap) + QStringLiteral("kwtmp-map-") + QString::number(::getpid()) + QStringLiteral(".lst")) {
    QFile notitie(m_pad);
    if (!notitie.open(QIODevice::WriteOnly | QIODevice::Truncate) || notitie.write(map.toUtf8()) < 0 || !notitie.flush())
        m_pad.clear();
}

nsRestbestanden::ClsNotitie::~ClsNotitie() {
    if (!m_pad.isEmpty())
        QFile::remove(m_pad);
}

QStringList nsRestbestanden::ruimGenoteerdeOp(const QString &notitiemap) {
    QStringList weg;
    const QDir dir(notitiemap);
    for (const QString &naam : dir.entryList({QStringLiteral("kwtmp-map-*.lst")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = notitiepatroon().match(naam);
        if (!m.hasMatch() || leeft(m.captured(1).toLongLong()))
            continue;
        QFile notitie(dir.filePath(naam));
        if (notitie.open(QIODevice::ReadOnly))
            weg += ruimOp(QString::fromUtf8(notitie.readAll()), false);
        notitie.close();
        QFile::remove(dir.filePath(naam));
    }
    return weg;
}
