// Writes that stay in their folder: the folder judged and then held open, the name opened without
// following a link or waiting on a FIFO, and only a plain file written.
#include "foundation/nsSchrijfBinnen.h"

#include "foundation/nsMapgrens.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class ClsFd {
public:
    explicit ClsFd(int fd = -1) : m_fd(fd) {}
    ~ClsFd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ClsFd(const ClsFd &) = delete;
    ClsFd &operator=(const ClsFd &) = delete;
    int fd() const { return m_fd; }
    void neem(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

bool kopieerInhoud(int van, int naar) {
    char blok[1 << 16];
    for (;;) {
        const ssize_t n = ::read(van, blok, sizeof blok);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!nsSchrijfBinnen::schrijfAlles(naar, blok, n))
            return false;
    }
}

// The folder and its name in it, for a target path.
bool splits(const QString &doel, QString &map, QString &naam) {
    const QFileInfo info(doel);
    map = info.absolutePath();
    naam = info.fileName();
    return !naam.isEmpty() && naam != u"." && naam != u"..";
}
} // namespace

bool nsSchrijfBinnen::schrijfAlles(int fd, const char *p, qsizetype rest) {
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        rest -= n;
    }
    return true;
}

int nsSchrijfBinnen::openMap(const QString &map, const QString &binnen) {
    if (!nsMapgrens::ligtBinnen(map, binnen, true))
        return -1;
    const QString echt = nsMapgrens::echtPad(map);
    const int fd = ::open(QFile::encodeName(echt).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The folder opened is the one judged, not one put in its place since.
    struct stat open {}, nu {};
    if (::fstat(fd, &open) != 0 || ::stat(QFile::encodeName(nsMapgrens::echtPad(map)).constData(), &nu) != 0 ||
        open.st_dev != nu.st_dev || open.st_ino != nu.st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int nsSchrijfBinnen::openDoel(int mapFd, const QString &naam, unsigned modus, bool nieuw) {
    const QByteArray n = QFile::encodeName(naam);
    if (n.isEmpty() || n.contains('/'))
        return -1;
    bool vrij = nieuw;
    if (nieuw) {
        // Only a plain file keeps its place; anything else under the name goes.
        struct stat st {};
        if (::fstatat(mapFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink == 1))
                return -1;
            if (::unlinkat(mapFd, n.constData(), 0) != 0)
                return -1;
        }
    }
    for (int poging = 0; poging < 2; ++poging) {
        int fd;
        do
            fd = ::openat(mapFd, n.constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (vrij ? O_EXCL : 0), modus);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && ::ftruncate(fd, 0) == 0)
                return fd;
            ::close(fd);
        } else if (nieuw || errno == ENOENT || errno == EISDIR) {
            return -1;
        }
        // A link (ELOOP), a FIFO without reader (ENXIO), a read-only file (EACCES), a device, a
        // file with other names: the name is taken over by a new file of its own.
        struct stat st {};
        if (::fstatat(mapFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
            return -1;
        if (::unlinkat(mapFd, n.constData(), 0) != 0 && errno != ENOENT)
            return -1;
        vrij = true;
    }
    return -1;
}

int nsSchrijfBinnen::openOnder(int mapFd, const QString &relatief, int vlaggen, unsigned modus) {
    const QByteArray pad = QFile::encodeName(relatief);
    if (!pad.contains('/') && !pad.isEmpty() && pad != "." && pad != "..") {
        // A name straight in the folder, as nearly every page: no walk.
        int fd;
        do
            fd = ::openat(mapFd, pad.constData(), vlaggen | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modus);
        while (fd < 0 && errno == EINTR);
        return fd;
    }
    QList<QByteArray> delen = pad.split('/');
    delen.removeAll(QByteArray());
    delen.removeAll(QByteArrayLiteral("."));
    if (delen.isEmpty() || delen.contains(QByteArrayLiteral(".."))) {
        errno = EINVAL;
        return -1;
    }
    ClsFd tussen;
    int map = mapFd;
    for (qsizetype i = 0; i + 1 < delen.size(); ++i) {
        int volgende;
        do
            volgende = ::openat(map, delen[i].constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        while (volgende < 0 && errno == EINTR);
        if (volgende < 0)
            return -1;
        tussen.neem(volgende);
        map = volgende;
    }
    int fd;
    do
        fd = ::openat(map, delen.last().constData(), vlaggen | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modus);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool nsSchrijfBinnen::kopieer(const QString &bron, const QString &doel, const QString &binnen,
                              bool faalAlsBestaat) {
    QString map, naam;
    if (!splits(doel, map, naam))
        return false;
    const ClsFd van(::open(QFile::encodeName(bron).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (van.fd() < 0 || ::fstat(van.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const ClsFd mapFd(openMap(map, binnen));
    if (mapFd.fd() < 0)
        return false;
    const unsigned modus = (st.st_mode & 0777) | S_IWUSR;
    const ClsFd naar(openDoel(mapFd.fd(), naam, modus, faalAlsBestaat));
    if (naar.fd() < 0)
        return false;
    const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
    if (!kopieerInhoud(van.fd(), naar.fd()) || ::fchmod(naar.fd(), modus) != 0) {
        ::unlinkat(mapFd.fd(), QFile::encodeName(naam).constData(), 0); // no half copy stays behind
        return false;
    }
    ::futimens(naar.fd(), tijden);
    return true;
}

bool nsSchrijfBinnen::schrijf(const QString &doel, const QByteArray &inhoud, const QString &binnen) {
    QString map, naam;
    if (!splits(doel, map, naam))
        return false;
    const ClsFd mapFd(openMap(map, binnen));
    if (mapFd.fd() < 0)
        return false;
    // Created for the user's umask, as any file the program writes.
    const ClsFd naar(openDoel(mapFd.fd(), naam, 0666, false));
    return naar.fd() >= 0 && schrijfAlles(naar.fd(), inhoud.constData(), inhoud.size());
}
