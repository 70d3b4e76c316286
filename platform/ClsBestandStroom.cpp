#include "platform/ClsBestandStroom.h"

#include "platform/Bestandsattributen.h"
#include "platform/nsAttribuutopslag.h"
#include "platform/nsDeelvergrendeling.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int openVlaggen(eToegang toegang, eAanmaak aanmaak) {
    // Write opens are read-write underneath: the sharing locks need a readable descriptor. The
    // stream itself still refuses reads on a write-only stream.
    int vlaggen = (toegang == eToegang::Lezen ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    if (aanmaak == eAanmaak::Altijd)
        vlaggen |= O_CREAT;  // emptied only after the sharing check passed
    else if (aanmaak == eAanmaak::Nieuw)
        vlaggen |= O_CREAT | O_EXCL;
    return vlaggen;
}
}  // namespace

std::unique_ptr<ClsBestandStroom> ClsBestandStroom::open(const QString &pad, eToegang toegang, eDelen delen,
                                                         eAanmaak aanmaak) {
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st {};
    const bool bestond = ::stat(naam.constData(), &st) == 0;
    if (bestond && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        return nullptr;
    }
    if (delen == eDelen::Vervangen && (toegang != eToegang::Lezen || aanmaak != eAanmaak::Bestaand)) {
        errno = EINVAL;  // only a look at an existing file shares its replacement
        return nullptr;
    }
    const bool schrijft = toegang != eToegang::Lezen || aanmaak == eAanmaak::Altijd;
    if (bestond && schrijft && aanmaak != eAanmaak::Nieuw && !(st.st_mode & S_IWUSR)) {
        errno = EACCES;  // the read-only attribute, which binds the superuser too
        return nullptr;
    }
    if (aanmaak == eAanmaak::Altijd && toegang == eToegang::Lezen)
        toegang = eToegang::LezenSchrijven;  // emptying a file is writing it
    const int fd = openGewoonBestand(naam, openVlaggen(toegang, aanmaak));
    if (fd < 0)
        return nullptr;
    if (delen != eDelen::Vervangen && !nsDeelvergrendeling::registreer(fd, toegang, delen)) {
        const int fout = errno;
        ::close(fd);
        errno = fout;
        return nullptr;
    }
    if (!bestond)
        nsAttribuutopslag::vergeet(pad);  // a sidecar left by an earlier file of this name
    if (aanmaak == eAanmaak::Altijd && bestond && ::ftruncate(fd, 0) != 0) {
        const int fout = errno;
        ::close(fd);
        errno = fout;
        return nullptr;
    }
    return std::unique_ptr<ClsBestandStroom>(new ClsBestandStroom(fd, pad, toegang));
}

int ClsBestandStroom::openGewoonBestand(const QByteArray &naam, int vlaggen) {
    // Not blocking: a named pipe put in a file's place between a test and the open would wait
    // for a writer for ever. What is opened is checked afterwards, so no such swap gets through.
    int fd;
    do {
        fd = ::open(naam.constData(), vlaggen | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int fout = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        ::close(fd);
        errno = fout;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ClsBestandStroom::isNogOpPad() const {
    struct stat open {}, opPad {};
    return ::fstat(m_fd, &open) == 0 && open.st_nlink > 0 &&
           ::stat(QFile::encodeName(m_pad).constData(), &opPad) == 0 && open.st_dev == opPad.st_dev &&
           open.st_ino == opPad.st_ino;
}

ClsBestandStroom::~ClsBestandStroom() {
    const int fout = errno;
    ::close(m_fd);
    errno = fout;
}

qint64 ClsBestandStroom::lees(void *doel, qint64 aantal) {
    if (m_toegang == eToegang::Schrijven || aantal < 0) {
        errno = aantal < 0 ? EINVAL : EBADF;
        return -1;
    }
    qint64 gedaan = 0;
    while (gedaan < aantal) {
        const ssize_t n = ::read(m_fd, static_cast<char *>(doel) + gedaan, static_cast<size_t>(aantal - gedaan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return gedaan > 0 ? gedaan : -1;
        if (n == 0)
            break;
        gedaan += n;
    }
    return gedaan;
}

qint64 ClsBestandStroom::schrijf(const void *bron, qint64 aantal) {
    if (m_toegang == eToegang::Lezen || aantal < 0) {
        errno = aantal < 0 ? EINVAL : EBADF;
        return -1;
    }
    qint64 gedaan = 0;
    while (gedaan < aantal) {
        const ssize_t n =
            ::write(m_fd, static_cast<const char *>(bron) + gedaan, static_cast<size_t>(aantal - gedaan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        gedaan += n;
    }
    if (gedaan > 0)
        markeerGeschreven();
    return gedaan == 0 && aantal > 0 ? -1 : gedaan;
}

// A written file carries the archive bit, as on the original platform: a working folder whose file was
// written but not yet marked by its owner (a crash in between) still counts as changed.
void ClsBestandStroom::markeerGeschreven() {
    if (m_geschreven)
        return;
    m_geschreven = true;
    const int fout = errno;
    const auto woord = nsAttribuutopslag::lees(m_pad, m_fd);
    if (woord && !(*woord & FILE_ATTRIBUTE_ARCHIVE))
        nsAttribuutopslag::schrijf(m_pad, (*woord & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_ARCHIVE, m_fd);
    errno = fout;
}

qint64 ClsBestandStroom::zoek(qint64 positie, eZoekVanaf vanaf) {
    const int waar = vanaf == eZoekVanaf::Begin ? SEEK_SET : vanaf == eZoekVanaf::Huidig ? SEEK_CUR : SEEK_END;
    return ::lseek(m_fd, positie, waar);
}

qint64 ClsBestandStroom::positie() { return ::lseek(m_fd, 0, SEEK_CUR); }

qint64 ClsBestandStroom::grootte() {
    struct stat st {};
    return ::fstat(m_fd, &st) == 0 ? st.st_size : -1;
}

bool ClsBestandStroom::zetGrootte(qint64 grootte) {
    if (m_toegang == eToegang::Lezen) {
        errno = EBADF;
        return false;
    }
    return ::ftruncate(m_fd, grootte) == 0;
}

bool ClsBestandStroom::synchroniseer() { return ::fsync(m_fd) == 0; }

bool ClsBestandStroom::vergrendel() { return nsDeelvergrendeling::vergrendel(m_fd); }
