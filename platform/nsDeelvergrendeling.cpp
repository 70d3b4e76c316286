#include "platform/nsDeelvergrendeling.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// One byte each, far beyond any real data. Every open holds shared OFD locks on the bytes that
// describe it; a newcomer tests the bytes that would conflict. OFD locks belong to the open file
// description, so two opens in one process conflict just as two processes do, and a process that
// dies releases them.
constexpr off_t basis = 0x7FFFFFFF00000000LL;
constexpr off_t leest = basis + 0;           // open with read access
constexpr off_t schrijft = basis + 1;        // open with write access
constexpr off_t weigertLezers = basis + 2;   // refuses other readers
constexpr off_t weigertSchrijvers = basis + 3;  // refuses other writers
constexpr off_t inGebruik = basis + 4;       // the in-use lock

bool zonderVergrendeling(int fout) { return fout == EINVAL || fout == ENOLCK || fout == EOPNOTSUPP; }

// 1: another open holds the byte, 0: nobody, -1: locks unsupported or failed.
int houdtIemand(int fd, off_t byte, off_t lengte = 1) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = byte;
    l.l_len = lengte;
    if (::fcntl(fd, F_OFD_GETLK, &l) != 0)
        return -1;
    return l.l_type == F_UNLCK ? 0 : 1;
}

bool houd(int fd, off_t byte) {
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = byte;
    l.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// The test-and-take of one registration runs under an exclusive flock of the file, so that two
// opens at the same moment cannot both pass the test. Our own holders keep it for microseconds; a
// foreign program that keeps it longer makes the file count as in use after a second.
class Sluis {
public:
    explicit Sluis(int fd) : m_fd(fd) {
        for (int poging = 0;; ++poging) {
            m_ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (m_ok || (errno != EWOULDBLOCK && errno != EINTR))
                break;
            if (poging == 1000) {
                errno = EBUSY;
                break;
            }
            ::usleep(1000);
        }
        m_fout = m_ok ? 0 : errno;
    }
    ~Sluis() {
        if (m_ok)
            ::flock(m_fd, LOCK_UN);
    }
    bool ok() const { return m_ok; }
    int fout() const { return m_fout; }

private:
    int m_fd;
    bool m_ok;
    int m_fout;
};
}  // namespace

bool nsDeelvergrendeling::registreer(int fd, eToegang toegang, eDelen delen) {
    Sluis sluis(fd);
    if (!sluis.ok()) {
        if (zonderVergrendeling(sluis.fout()))
            return true;
        errno = sluis.fout();
        return false;
    }
    const bool lezen = toegang != eToegang::Schrijven;
    const bool schrijven = toegang != eToegang::Lezen;
    const bool weigerLezers = delen == eDelen::Niemand;
    const bool weigerSchrijvers = delen != eDelen::Iedereen;
    const struct {
        bool geldt;
        off_t byte;
    } testen[] = {{lezen, weigertLezers},
                  {schrijven, weigertSchrijvers},
                  {weigerLezers, leest},
                  {weigerSchrijvers, schrijft}};
    for (const auto &t : testen) {
        if (!t.geldt)
            continue;
        const int r = houdtIemand(fd, t.byte);
        if (r < 0)
            return zonderVergrendeling(errno);
        if (r > 0) {
            errno = EBUSY;
            return false;
        }
    }
    const struct {
        bool geldt;
        off_t byte;
    } nemen[] = {{lezen, leest},
                 {schrijven, schrijft},
                 {weigerLezers, weigertLezers},
                 {weigerSchrijvers, weigertSchrijvers}};
    for (const auto &n : nemen)
        if (n.geldt && !houd(fd, n.byte))
            return zonderVergrendeling(errno);
    return true;
}

bool nsDeelvergrendeling::vergrendel(int fd) {
    Sluis sluis(fd);
    if (!sluis.ok()) {
        errno = sluis.fout();
        return false;
    }
    if (houdtIemand(fd, inGebruik) != 0) {
        errno = EBUSY;
        return false;
    }
    return houd(fd, inGebruik);
}

bool nsDeelvergrendeling::isGeopendDoorAnder(int fd) { return houdtIemand(fd, leest, 2) > 0; }

bool nsDeelvergrendeling::isGeopend(const QString &pad) {
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool geopend = isGeopendDoorAnder(fd);
    ::close(fd);
    return geopend;
}

bool nsDeelvergrendeling::isInGebruik(const QString &pad) {
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT;
    const bool gehouden = houdtIemand(fd, leest, inGebruik - leest + 1) > 0;
    ::close(fd);
    return gehouden;
}
