// Local pages judged by their descriptor.
#include "platform/nsLokalePagina.h"

#include <QFile>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
// Kernel file systems: their files report sizes that are no sizes (0, or a page) and may have no end.
constexpr unsigned long kKernelbestandssystemen[] = {
    PROC_SUPER_MAGIC, SYSFS_MAGIC,        DEVPTS_SUPER_MAGIC,  DEBUGFS_MAGIC,  TRACEFS_MAGIC,
    SECURITYFS_MAGIC, SELINUX_MAGIC,      SMACK_MAGIC,         PSTOREFS_MAGIC, EFIVARFS_MAGIC,
    CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BINFMTFS_MAGIC,   PIPEFS_MAGIC,   SOCKFS_MAGIC,
    ANON_INODE_FS_MAGIC, NSFS_MAGIC,      BPF_FS_MAGIC,
    0x62656570 /* configfs */, 0x65735543 /* fusectl */, 0x19800202 /* mqueue */};

// /dev is a tmpfs, which is a real file system elsewhere: there the place of the mount decides.
// The devices of /proc, /sys and /dev where each is a mount of its own (looked up once).
bool ligtOpSysteemmount(const struct stat &st) {
    static const std::vector<dev_t> kMounts = [] {
        std::vector<dev_t> mounts;
        struct stat wortel {};
        if (::stat("/", &wortel) != 0)
            return mounts;
        for (const char *map : {"/proc", "/sys", "/dev"}) {
            struct stat m {};
            if (::stat(map, &m) == 0 && m.st_dev != wortel.st_dev)
                mounts.push_back(m.st_dev);
        }
        return mounts;
    }();
    return std::find(kMounts.begin(), kMounts.end(), st.st_dev) != kMounts.end();
}

int openZonderBlokkeren(const QString &pad, int vlaggen) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(pad).constData(), vlaggen | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

bool nsLokalePagina::isGewoonBestand(int fd, qint64 max) {
    struct stat st {};
    struct statfs fs {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > max || ::fstatfs(fd, &fs) != 0)
        return false;
    for (unsigned long magie : kKernelbestandssystemen)
        if (static_cast<unsigned long>(fs.f_type) == magie)
            return false;
    return !ligtOpSysteemmount(st);
}

bool nsLokalePagina::isToonbaar(const QString &pad, qint64 max) {
    const Descriptor d{openZonderBlokkeren(pad, O_PATH)};
    return d.fd >= 0 && isGewoonBestand(d.fd, max);
}

std::optional<QByteArray> nsLokalePagina::lees(const QString &pad, qint64 max) {
    const Descriptor d{openZonderBlokkeren(pad, O_RDONLY | O_NONBLOCK)};
    if (d.fd < 0 || !isGewoonBestand(d.fd, max))
        return std::nullopt;
    // The size said at the open is no promise: the file may grow while it is read.
    QByteArray uit;
    qint64 gelezen = 0;
    for (;;) {
        const qint64 ruimte = qMin<qint64>(max + 1 - gelezen, 1 << 20);
        if (ruimte <= 0)
            return std::nullopt;
        uit.resize(gelezen + ruimte);
        const ssize_t n = ::read(d.fd, uit.data() + gelezen, size_t(ruimte));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        gelezen += n;
    }
    uit.resize(gelezen);
    return uit;
}

void nsLokalePagina::laatWachtendeLezerLos(const QString &pad) {
    laatWachtendeLezerLos(QFile::encodeName(pad).constData());
}

void nsLokalePagina::laatWachtendeLezerLos(const char *pad) {
    struct stat st {};
    if (::stat(pad, &st) != 0 || !S_ISFIFO(st.st_mode))
        return;
    const int fd = ::open(pad, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}
