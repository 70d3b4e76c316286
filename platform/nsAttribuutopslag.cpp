#include "platform/nsAttribuutopslag.h"

#include <QFile>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
constexpr char xattrNaam[] = "user.kwendel.attributen";  // 4 bytes, little endian
const QString zijAchtervoegsel = QStringLiteral(".kwattr");
std::atomic<bool> altijdZijbestand{false};

bool geenXattr(int fout) { return fout == ENOTSUP || fout == EPERM; }

std::optional<quint32> leesZijbestand(const QString &pad) {
    const int fd = ::open(QFile::encodeName(nsAttribuutopslag::zijbestand(pad)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    unsigned char b[4];
    const ssize_t n = ::read(fd, b, 4);
    ::close(fd);
    if (n != 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(b);
}

bool schrijfZijbestand(const QString &pad, quint32 woord) {
    const QByteArray naam = QFile::encodeName(nsAttribuutopslag::zijbestand(pad));
    const int fd = ::open(naam.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    unsigned char b[4];
    qToLittleEndian(woord, b);
    const bool ok = ::write(fd, b, 4) == 4;
    const int fout = errno;
    ::close(fd);
    errno = fout;
    return ok;
}
}  // namespace

QString nsAttribuutopslag::zijbestand(const QString &pad) {
    QString p = pad;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    const qsizetype schuin = p.lastIndexOf(u'/');
    return p.left(schuin + 1) + u'.' + p.mid(schuin + 1) + zijAchtervoegsel;
}

bool nsAttribuutopslag::isZijbestand(const QString &naam) {
    return naam.startsWith(u'.') && naam.endsWith(zijAchtervoegsel) && naam.size() > zijAchtervoegsel.size() + 1;
}

void nsAttribuutopslag::gebruikAltijdZijbestand(bool aan) { altijdZijbestand = aan; }

std::optional<quint32> nsAttribuutopslag::lees(const QString &pad, int fd) {
    if (!altijdZijbestand) {
        unsigned char b[4];
        const ssize_t n = fd >= 0 ? ::fgetxattr(fd, xattrNaam, b, 4)
                                  : ::lgetxattr(QFile::encodeName(pad).constData(), xattrNaam, b, 4);
        if (n == 4)
            return qFromLittleEndian<quint32>(b);
        if (n >= 0 || !geenXattr(errno))
            return std::nullopt;
    }
    return leesZijbestand(pad);
}

bool nsAttribuutopslag::schrijf(const QString &pad, quint32 woord, int fd) {
    if (!altijdZijbestand) {
        unsigned char b[4];
        qToLittleEndian(woord, b);
        const int r = fd >= 0 ? ::fsetxattr(fd, xattrNaam, b, 4, 0)
                              : ::lsetxattr(QFile::encodeName(pad).constData(), xattrNaam, b, 4, 0);
        if (r == 0)
            return true;
        if (!geenXattr(errno))
            return false;
    }
    return schrijfZijbestand(pad, woord);
}

void nsAttribuutopslag::verplaats(const QString &oud, const QString &nieuw) {
    const QByteArray van = QFile::encodeName(zijbestand(oud));
    if (::access(van.constData(), F_OK) == 0)
        ::rename(van.constData(), QFile::encodeName(zijbestand(nieuw)).constData());
}

void nsAttribuutopslag::vergeet(const QString &pad) {
    const int fout = errno;
    ::unlink(QFile::encodeName(zijbestand(pad)).constData());
    errno = fout;
}
