/*
 * Wraps one descriptor number that the object owns and closes. Calls that open, write, sync, make,
 * remove or rename go through the installed file system, while status, rights, size and times are
 * asked of the system directly. A failed open yields an object that is not open, with the cause in
 * errno, so test isOpen before use. The calls ending in Onder resolve a name against the folder
 * held open here, even if that folder is renamed meanwhile.
 */
#include "platform/ClsDescriptor.h"

#include "platform/nsBestandssysteem.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Asked for at each call and not kept, so a descriptor that is already open also follows a file
// system installed later.
IBestandssysteem &fs() { return nsBestandssysteem::huidig(); }
}  // namespace

ClsDescriptor &ClsDescriptor::operator=(ClsDescriptor &&ander) noexcept {
    // Without this test a self-assignment would close the descriptor and then take over -1.
    if (this != &ander) {
        sluit();
        m_fd = ander.geefAf();
    }
    return *this;
}

void ClsDescriptor::sluit() {
    if (m_fd >= 0)
        fs().sluitOp(std::exchange(m_fd, -1));
}

ClsDescriptor ClsDescriptor::open(const QString &pad, int vlaggen, unsigned modus) {
    return ClsDescriptor(fs().openOnder(AT_FDCWD, QFile::encodeName(pad), vlaggen, modus));
}

ClsDescriptor ClsDescriptor::openGewoonBestand(const QString &pad, qint64 maxGrootte) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait for one; O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    ClsDescriptor fd = open(pad, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat st {};
    if (!fd.isOpen() || (fd.status(st) && S_ISREG(st.st_mode) && st.st_size <= maxGrootte)) {
        // Non-blocking mode was needed for the open alone; later reads should behave as on an
        // ordinary descriptor.
        if (fd.isOpen())
            ::fcntl(fd.fd(), F_SETFL, ::fcntl(fd.fd(), F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    // With a limit of 100, a file of 100 bytes passes above and one of 101 gives EFBIG. If the
    // status call failed, st is still zero and the result is ENXIO.
    const int fout = S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? EFBIG : ENXIO;
    fd.sluit();
    // Set after the close, which may change errno itself.
    errno = fout;
    return fd;
}

ClsDescriptor ClsDescriptor::openMap(const QString &pad, bool volg) {
    return open(pad, O_RDONLY | O_DIRECTORY | (volg ? 0 : O_NOFOLLOW));
}

ClsDescriptor ClsDescriptor::openOnder(const QByteArray &naam, int vlaggen, unsigned modus) const {
    return ClsDescriptor(fs().openOnder(m_fd, naam, vlaggen, modus));
}

ClsDescriptor ClsDescriptor::openMapOnder(const QByteArray &naam) const {
    return openOnder(naam, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
}

qint64 ClsDescriptor::lees(void *doel, qint64 aantal) const { return fs().leesVan(m_fd, doel, aantal); }

bool ClsDescriptor::schrijfAlles(const void *bron, qint64 aantal) const {
    const char *p = static_cast<const char *>(bron);
    while (aantal > 0) {
        const qint64 n = fs().schrijfOp(m_fd, p, aantal);
        if (n <= 0) {
            // A count of 0 sets no errno, and trying again could loop for ever, so it is reported
            // as a full disk.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        aantal -= n;
    }
    return true;
}

bool ClsDescriptor::kopieerNaar(const ClsDescriptor &naar) const {
    char blok[1 << 16];
    for (;;) {
        const qint64 n = lees(blok, sizeof blok);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!naar.schrijfAlles(blok, n))
            return false;
    }
}

bool ClsDescriptor::synchroniseer() const { return fs().synchroniseerOp(m_fd, false); }

bool ClsDescriptor::synchroniseerBestandssysteem() const { return fs().synchroniseerOp(m_fd, true); }

bool ClsDescriptor::status(struct stat &st) const { return ::fstat(m_fd, &st) == 0; }

bool ClsDescriptor::statusOnder(const QByteArray &naam, struct stat &st, bool volg) const {
    return ::fstatat(m_fd, naam.constData(), &st, volg ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

bool ClsDescriptor::maakMapOnder(const QByteArray &naam, unsigned modus) const {
    return fs().maakMapOnder(m_fd, naam, modus);
}

bool ClsDescriptor::verwijderOnder(const QByteArray &naam, bool isMap) const {
    return fs().verwijderOnder(m_fd, naam, isMap);
}

bool ClsDescriptor::hernoemOnder(const QByteArray &van, const ClsDescriptor &naarMap, const QByteArray &naar,
                                 unsigned vlaggen) const {
    return fs().hernoemOnder(m_fd, van, naarMap.m_fd, naar, vlaggen);
}

bool ClsDescriptor::zetRechten(unsigned modus) const { return ::fchmod(m_fd, mode_t(modus)) == 0; }

bool ClsDescriptor::zetRechtenOnder(const QByteArray &naam, unsigned modus) const {
    return ::fchmodat(m_fd, naam.constData(), mode_t(modus), 0) == 0;
}

bool ClsDescriptor::zetGrootte(qint64 grootte) const { return ::ftruncate(m_fd, off_t(grootte)) == 0; }

bool ClsDescriptor::zetTijden(const struct timespec tijden[2]) const { return ::futimens(m_fd, tijden) == 0; }

// The duplicate shares its read position with m_fd, so list a folder once per open. An empty
// result can also mean that the folder could not be read.
std::vector<ClsDescriptor::Item> ClsDescriptor::lijst() const {
    std::vector<Item> items;
    // Read through a copy: closedir closes the descriptor it was given.
    const int kopie = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    DIR *dir = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!dir) {
        if (kopie >= 0)
            ::close(kopie);
        return items;
    }
    while (const dirent *e = ::readdir(dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        bool isMap = e->d_type == DT_DIR;
        // Some file systems leave the type unknown; the status call does not follow links, so a
        // link to a folder stays a non-folder here too.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            isMap = statusOnder(e->d_name, st) && S_ISDIR(st.st_mode);
        }
        items.push_back({QByteArray(e->d_name), isMap});
    }
    ::closedir(dir);
    return items;
}
