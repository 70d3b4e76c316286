// The sibling folder of an install, the swap by rename, and a linear removal of a folder tree.
#include "plugins/nsPluginmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const QLatin1String kNieuw(".nieuw");
const QLatin1String kOud(".oud");

QString zonderSlash(const QString &map) {
    QString pad = QDir::cleanPath(map);
    while (pad.size() > 1 && pad.endsWith(u'/'))
        pad.chop(1);
    return pad;
}

// ".<name><suffix>" beside the folder: hidden, so the scan never takes it for a plug-in.
QString sibling(const QString &doelmap, QLatin1String achtervoegsel) {
    const QFileInfo info(zonderSlash(doelmap));
    return info.path() + QStringLiteral("/.") + info.fileName() + achtervoegsel;
}

QByteArray pad8(const QString &pad) { return QFile::encodeName(pad); }

bool bestaatItem(const QString &pad) {
    struct stat st {};
    return ::lstat(pad8(pad).constData(), &st) == 0;
}

void synchroniseerMap(const QString &map) {
    const int fd = ::open(pad8(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct Item {
    QByteArray naam;
    bool isMap;
};

// Every entry of an open folder, read once before anything in it changes.
std::vector<Item> lijst(int mapFd) {
    std::vector<Item> items;
    const int kopie = ::dup(mapFd);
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
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            isMap = ::fstatat(mapFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        items.push_back({QByteArray(e->d_name), isMap});
    }
    ::closedir(dir);
    return items;
}

// Moves a sub-folder up to be a direct child of the top folder, under a name not yet taken there.
bool verplaatsNaarBoven(int mapFd, const QByteArray &naam, int topFd, qint64 &teller, QByteArray &nieuweNaam) {
    ::fchmodat(mapFd, naam.constData(), 0700, 0); // moving a folder rewrites its ".."
    for (int poging = 0; poging < 1000; ++poging) {
        nieuweNaam = "~" + QByteArray::number(++teller);
        if (::renameat2(mapFd, naam.constData(), topFd, nieuweNaam.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EINVAL) { // no RENAME_NOREPLACE here: this folder is ours alone
            struct stat st {};
            if (::fstatat(topFd, nieuweNaam.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
                ::renameat(mapFd, naam.constData(), topFd, nieuweNaam.constData()) == 0)
                return true;
        } else if (errno != EEXIST && errno != ENOTEMPTY) {
            return false;
        }
    }
    return false;
}
// A kept file is carried over only as deep as a package may reach: an older, deeper tree is not
// walked down (that walk would cost far more than its settings are worth).
constexpr int kMaxKopieerdiepte = 33;

bool isBehouden(const QByteArray &naam, const QStringList &extensies) {
    const QString tekst = QFile::decodeName(naam);
    const qsizetype punt = tekst.lastIndexOf(u'.');
    return punt >= 0 && extensies.contains(tekst.mid(punt).toLower());
}

void kopieerBestand(int mapFd, const QByteArray &naam, const QString &doel) {
    const int in = ::openat(mapFd, naam.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return;
    struct stat st {};
    QFile uit(doel);
    if (::fstat(in, &st) == 0 && S_ISREG(st.st_mode) && uit.open(QIODevice::NewOnly)) {
        char buffer[1 << 14];
        for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;)
            uit.write(buffer, n);
        uit.setPermissions(QFileDevice::Permissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    ::close(in);
}

// Closes `mapFd` when done.
void kopieerUit(int mapFd, const QString &naar, const QStringList &extensies, int diepte) {
    for (const Item &item : lijst(mapFd)) {
        const QString doel = naar + u'/' + QFile::decodeName(item.naam);
        if (!item.isMap) {
            if (isBehouden(item.naam, extensies) && !bestaatItem(doel) && QDir().mkpath(naar))
                kopieerBestand(mapFd, item.naam, doel);
            continue;
        }
        if (diepte + 1 >= kMaxKopieerdiepte)
            continue;
        const int sub = ::openat(mapFd, item.naam.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0)
            continue;
        struct stat st {};
        // A file of the new version where this folder was: its kept files have no place. A folder
        // is made only for a file kept in it.
        if (::lstat(pad8(doel).constData(), &st) != 0 || S_ISDIR(st.st_mode))
            kopieerUit(sub, doel, extensies, diepte + 1);
        else
            ::close(sub);
    }
    ::close(mapFd);
}
} // namespace

QString nsPluginmap::nieuweMap(const QString &doelmap) { return sibling(doelmap, kNieuw); }

void nsPluginmap::ruimOp(const QString &doelmap) {
    const QString doel = zonderSlash(doelmap), oud = sibling(doel, kOud);
    if (!bestaatItem(doel) && bestaatItem(oud))
        ::rename(pad8(oud).constData(), pad8(doel).constData());
    verwijderBoom(nieuweMap(doel));
    verwijderBoom(oud);
}

void nsPluginmap::ruimMapOp(const QString &map) {
    const QDir dir(map);
    for (const QString &naam : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!naam.startsWith(u'.'))
            continue;
        for (const QLatin1String achtervoegsel : {kNieuw, kOud})
            if (naam.endsWith(achtervoegsel) && naam.size() > achtervoegsel.size() + 1)
                ruimOp(dir.filePath(naam.mid(1, naam.size() - 1 - achtervoegsel.size())));
    }
}

bool nsPluginmap::maakNieuweMap(const QString &doelmap) {
    const QString nieuw = nieuweMap(doelmap);
    return QDir().mkpath(QFileInfo(nieuw).path()) && verwijderBoom(nieuw) &&
           ::mkdir(pad8(nieuw).constData(), 0755) == 0;
}

void nsPluginmap::kopieerBehouden(const QString &van, const QString &naar, const QStringList &extensies) {
    const int fd = ::open(pad8(zonderSlash(van)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        kopieerUit(fd, zonderSlash(naar), extensies, 0);
}

bool nsPluginmap::wissel(const QString &doelmap) {
    const QString doel = zonderSlash(doelmap), nieuw = nieuweMap(doel), oud = sibling(doel, kOud);
    const QByteArray doel8 = pad8(doel), nieuw8 = pad8(nieuw);
    // The new version's bytes reach the disk before its name does: one sync for the whole package.
    const int fd = ::open(nieuw8.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::syncfs(fd);
    ::close(fd);
    const QString ouder = QFileInfo(doel).path();
    if (!bestaatItem(doel)) {
        if (::rename(nieuw8.constData(), doel8.constData()) != 0)
            return false;
        synchroniseerMap(ouder);
        return true;
    }
    if (::renameat2(AT_FDCWD, nieuw8.constData(), AT_FDCWD, doel8.constData(), RENAME_EXCHANGE) == 0) {
        synchroniseerMap(ouder);
        verwijderBoom(nieuw); // now the old version
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // No atomic exchange on this file system: two renames, which ruimOp mends when cut between.
    verwijderBoom(oud);
    if (::rename(doel8.constData(), pad8(oud).constData()) != 0)
        return false;
    if (::rename(nieuw8.constData(), doel8.constData()) != 0) {
        ::rename(pad8(oud).constData(), doel8.constData());
        return false;
    }
    synchroniseerMap(ouder);
    verwijderBoom(oud);
    return true;
}

bool nsPluginmap::verwijderBoom(const QString &pad) {
    const QByteArray pad8 = ::pad8(zonderSlash(pad));
    struct stat st {};
    if (::lstat(pad8.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(pad8.constData()) == 0;
    const int top = ::open(pad8.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (top < 0)
        return false;
    ::fchmod(top, 0700);
    // Every folder met is moved up to be a direct child of the top, so no folder is read twice and
    // no chain is ever walked again: each entry costs one step.
    std::deque<QByteArray> rij;
    qint64 teller = 0;
    const auto leeg = [&](int mapFd) {
        for (const Item &item : lijst(mapFd)) {
            if (!item.isMap) {
                ::unlinkat(mapFd, item.naam.constData(), 0);
            } else if (mapFd == top) {
                ::fchmodat(top, item.naam.constData(), 0700, 0);
                rij.push_back(item.naam);
            } else {
                QByteArray naam;
                if (verplaatsNaarBoven(mapFd, item.naam, top, teller, naam))
                    rij.push_back(naam);
            }
        }
    };
    leeg(top);
    while (!rij.empty()) {
        const QByteArray naam = rij.front();
        rij.pop_front();
        const int map = ::openat(top, naam.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (map < 0) {
            ::unlinkat(top, naam.constData(), 0); // a link that took the folder's place
            continue;
        }
        leeg(map);
        ::close(map);
        ::unlinkat(top, naam.constData(), AT_REMOVEDIR);
    }
    ::close(top);
    return ::rmdir(pad8.constData()) == 0;
}
