#include "platform/nsRestbestanden.h"

#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Every name a writer of this program gives what it writes under the id of its process: the suffix,
// then an extension of up to six characters (a tree built under a temporary name, a ZIP writer's own
// file), then the "_tmp" of a save of such a tree.
const QRegularExpression &patroon() {
    static const QRegularExpression p(QStringLiteral("_kwtmp(\\d+)(\\.[A-Za-z0-9]{1,6})?(_tmp)?$"));
    return p;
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
        const bool rest = m.hasMatch() && !nsRestbestanden::procesLeeft(m.captured(1).toLongLong());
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

// "kwtmp-map-<pid>-<n>.lst" (older ones without "-<n>"): not itself a leftover by the pattern, so no folder clean-up takes it unread.
const QRegularExpression &notitiepatroon() {
    static const QRegularExpression p(QStringLiteral("^kwtmp-map-(\\d+)(-\\d+)?\\.lst$"));
    return p;
}

QString metSlash(const QString &map) { return map.endsWith(u'/') ? map : map + u'/'; }

std::atomic<quint64> volgnummer{0};

// A note holds one entry per folder: "1" (its folders below too) or "0", then the folder's path,
// then a NUL, which no path holds, so that every name reads back whole (a line break in it too).
// An older note has a line per folder, one whose folders below count too ending in "/**".
const QString metSubmappen = QStringLiteral("/**");

QList<nsRestbestanden::ClsNotitie::ClsMap> leesNotitie(const QByteArray &inhoud) {
    QList<nsRestbestanden::ClsNotitie::ClsMap> mappen;
    if (inhoud.contains('\0')) {
        for (const QByteArray &deel : inhoud.split('\0'))
            if (deel.size() > 1)
                mappen.append({QString::fromUtf8(deel.mid(1)), deel.startsWith('1')});
        return mappen;
    }
    for (const QString &regel : QString::fromUtf8(inhoud).split(u'\n', Qt::SkipEmptyParts)) {
        const bool submappen = regel.endsWith(metSubmappen);
        mappen.append({submappen ? regel.chopped(metSubmappen.size() - 1) : regel, submappen});
    }
    return mappen;
}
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
    : ClsNotitie(notitiemap, QList<ClsMap>{{map, false}}) {}

nsRestbestanden::ClsNotitie::ClsNotitie(const QString &notitiemap, const QList<ClsMap> &mappen)
    : m_pad(metSlash(notitiemap) + QStringLiteral("kwtmp-map-") + QString::number(::getpid()) + u'-' +
            QString::number(volgnummer++) + QStringLiteral(".lst")) {
    // A note of its own for each writer, as one may run inside another (the save of a tree that a
    // selection is built in).
    QByteArray inhoud;
    for (const ClsMap &m : mappen)
        if (!m.pad.isEmpty())
            inhoud += (m.submappen ? '1' : '0') + m.pad.toUtf8() + '\0';
    QFile notitie(m_pad);
    if (!notitie.open(QIODevice::WriteOnly | QIODevice::Truncate) || notitie.write(inhoud) < 0 || !notitie.flush())
        m_pad.clear();
}

nsRestbestanden::ClsNotitie::~ClsNotitie() {
    if (!m_pad.isEmpty())
        QFile::remove(m_pad);
}

QStringList nsRestbestanden::ruimGenoteerdeOp(const QString &notitiemap) {
    return ruimGenoteerdeOp(notitiemap, &ruimOp);
}

QStringList nsRestbestanden::ruimGenoteerdeOp(const QString &notitiemap,
                                              const std::function<QStringList(const QString &, bool)> &ruim) {
    QStringList weg;
    const QDir dir(notitiemap);
    for (const QString &naam : dir.entryList({QStringLiteral("kwtmp-map-*.lst")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = notitiepatroon().match(naam);
        if (!m.hasMatch() || nsRestbestanden::procesLeeft(m.captured(1).toLongLong()))
            continue;
        QFile notitie(dir.filePath(naam));
        if (notitie.open(QIODevice::ReadOnly))
            for (const ClsNotitie::ClsMap &m : leesNotitie(notitie.readAll()))
                weg += ruim(m.pad, m.submappen);
        notitie.close();
        QFile::remove(dir.filePath(naam));
    }
    return weg;
}

namespace {
QByteArray leesKlein(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
}

// "<boot id>/<start in clock ticks since the boot>" of the process, empty when /proc does not say.
// The start is field 22 of /proc/<pid>/stat, counted after the name in parentheses (field 2), which
// may itself hold spaces and parentheses.
QString startVan(qint64 pid) {
    const QByteArray boot = leesKlein(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
    const QByteArray stat = leesKlein(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype naamEinde = stat.lastIndexOf(')');
    if (boot.isEmpty() || naamEinde < 0)
        return {};
    const QList<QByteArray> velden = stat.mid(naamEinde + 1).simplified().split(' ');
    constexpr qsizetype startVeld = 22 - 3;
    return velden.size() > startVeld ? QString::fromLatin1(boot + '/' + velden[startVeld]) : QString();
}
}  // namespace

nsRestbestanden::ClsProces nsRestbestanden::ditProces() { return {::getpid(), startVan(::getpid())}; }

bool nsRestbestanden::leeft(const ClsProces &proces) {
    if (!procesLeeft(proces.pid))
        return false;
    return proces.start.isEmpty() || startVan(proces.pid) == proces.start;
}

bool nsRestbestanden::procesLeeft(qint64 pid) {
    if (pid <= 0 || pid > 0x3fffffff)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
