#include "platform/nsRestbestanden.h"

#include "platform/nsBestandssysteem.h"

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
