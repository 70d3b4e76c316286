/*
 * Carries out file operations by path and by descriptor on Linux calls, and adds attribute words
 * and a refusal to touch open files on top of them. The path methods combine three sources: the
 * inode from `stat` or `lstat`, the word kept by nsAttribuutopslag, and the open files known to
 * nsDeelvergrendeling. A rename, replacement or removal therefore changes the disk first and the
 * stored word after it succeeds. Failures come back as a return value, with the reason mostly in
 * `errno`, so nothing may disturb `errno` on the way out. The descriptor methods at the end are
 * thin calls that skip the attribute store and the open-file test.
 */
#include "platform/ClsLinuxBestandssysteem.h"

#include "platform/Bestandsattributen.h"
#include "platform/ClsBestandStroom.h"
#include "platform/nsAttribuutopslag.h"
#include "platform/nsDeelvergrendeling.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
QByteArray n(const QString &pad) { return QFile::encodeName(pad); }

ClsBestandInfo infoUit(const struct stat &st) {
    ClsBestandInfo i;
    i.bestaat = true;
    i.isMap = S_ISDIR(st.st_mode);
    i.isAnders = !i.isMap && !S_ISREG(st.st_mode);
    i.grootte = i.isMap ? 0 : st.st_size;
    // Whole milliseconds, the rest cut off: 12 s and 345,678,901 ns give 12,345.
    i.gewijzigdMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return i;
}

QString naamUit(const QString &pad) {
    QString p = pad;
    // Closing slashes go first, so "/a/b/" gives "b" and not an empty name. A path without a slash
    // comes back whole, since `lastIndexOf` then gives -1 and the cut starts at 0.
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p.mid(p.lastIndexOf(u'/') + 1);
}

// Sets the reason and gives the result in one return, also after cleanup calls that may have
// changed `errno`.
bool herstelFout(int fout) {
    errno = fout;
    return false;
}

// A rename that never replaces: renameat2 where the file system has it, else a hard link (atomic too)
// for files, and for the rest a test before the rename.
bool hernoemZonderVervangen(const QByteArray &oud, const QByteArray &nieuw, bool isMap) {
    if (::renameat2(AT_FDCWD, oud.constData(), AT_FDCWD, nieuw.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors mean that the flag is not supported here. Any other, such as EEXIST or
    // EXDEV, is the real answer and must reach the caller unchanged.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (!isMap) {
        // `link` fails with EEXIST when the new name is taken, so nothing is replaced. EPERM and
        // EOPNOTSUPP mean that no hard link can be made here, and lead to the last resort.
        if (::link(oud.constData(), nieuw.constData()) == 0)
            return ::unlink(oud.constData()) == 0;
        if (errno != EPERM && errno != EOPNOTSUPP)
            return false;
    }
    struct stat st {};
    if (::lstat(nieuw.constData(), &st) == 0)
        return herstelFout(EEXIST);
    return ::rename(oud.constData(), nieuw.constData()) == 0;
}
}  // namespace

std::unique_ptr<ClsStroom> ClsLinuxBestandssysteem::open(const QString &pad, eToegang toegang, eDelen delen,
                                                         eAanmaak aanmaak) {
    return ClsBestandStroom::open(pad, toegang, delen, aanmaak);
}

// Describes what a link points to, with `isLink` set. For a dangling link only `isLink` is set.
ClsBestandInfo ClsLinuxBestandssysteem::info(const QString &pad) {
    struct stat st {};
    if (pad.isEmpty() || ::lstat(n(pad).constData(), &st) != 0)
        return {};
    if (!S_ISLNK(st.st_mode))
        return infoUit(st);
    ClsBestandInfo i;
    if (::stat(n(pad).constData(), &st) == 0)
        i = infoUit(st);
    i.isLink = true;
    return i;
}

// Follows links, and builds the word from the stored one and the inode. A file of mode 0444
// without a stored word gives ARCHIVE and READONLY.
quint32 ClsLinuxBestandssysteem::leesAttributen(const QString &pad) {
    struct stat st {};
    if (pad.isEmpty() || ::stat(n(pad).constData(), &st) != 0)
        return INVALID_FILE_ATTRIBUTES;
    const auto opgeslagen = nsAttribuutopslag::lees(pad);
    const quint32 vast = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_NORMAL;
    quint32 woord;
    if (S_ISDIR(st.st_mode)) {
        woord = FILE_ATTRIBUTE_DIRECTORY | (opgeslagen ? *opgeslagen & ~vast : 0);
    } else {
        // The stored read-only bit is ignored for files: the owner's write bit decides, so a
        // `chmod` by another program shows up here.
        woord = opgeslagen ? *opgeslagen & ~(vast | FILE_ATTRIBUTE_READONLY) : FILE_ATTRIBUTE_ARCHIVE;
        if (!(st.st_mode & S_IWUSR))
            woord |= FILE_ATTRIBUTE_READONLY;
    }
    if (naamUit(pad).startsWith(u'.'))
        woord |= FILE_ATTRIBUTE_HIDDEN;
    // NORMAL stands only for a word without any other bit.
    return woord == 0 ? FILE_ATTRIBUTE_NORMAL : woord;
}

bool ClsLinuxBestandssysteem::zetAttributen(const QString &pad, quint32 attributen) {
    const QByteArray naam = n(pad);
    struct stat st {};
    if (pad.isEmpty() || ::stat(naam.constData(), &st) != 0)
        return false;
    const quint32 woord = attributen & ~FILE_ATTRIBUTE_DIRECTORY;
    if (S_ISDIR(st.st_mode))
        return nsAttribuutopslag::schrijf(pad, woord);
    const bool alleenLezen = woord & FILE_ATTRIBUTE_READONLY;
    // 0664 made read-only becomes 0444, and writable again 0644: only the owner's write bit is
    // given back. The mask 07777 keeps the set-id and sticky bits.
    const mode_t modus = alleenLezen ? (st.st_mode & 07777 & ~0222) : (st.st_mode & 07777) | S_IWUSR;
    // The word is stored while the file is writable: a user attribute needs write permission.
    if (!alleenLezen && modus != (st.st_mode & 07777) && ::chmod(naam.constData(), modus) != 0)
        return false;
    if (!nsAttribuutopslag::schrijf(pad, woord))
        return false;
    // Write permission is taken away last, once the word is stored, and only when the mode really
    // changes.
    return !alleenLezen || modus == (st.st_mode & 07777) || ::chmod(naam.constData(), modus) == 0;
}

// `lstat` looks at the link itself, so a dangling link can be renamed too. An existing target is
// never replaced by the rename; `vervang` is there for that.
bool ClsLinuxBestandssysteem::hernoem(const QString &oud, const QString &nieuw) {
    struct stat st {};
    if (oud.isEmpty() || nieuw.isEmpty() || ::lstat(n(oud).constData(), &st) != 0)
        return herstelFout(ENOENT);
    const bool isMap = S_ISDIR(st.st_mode);
    if (!isMap && nsDeelvergrendeling::isGeopend(oud))
        return herstelFout(EBUSY);  // an open file is not renamed, as on the original platform
    if (!hernoemZonderVervangen(n(oud), n(nieuw), isMap)) {
        // A folder is not copied to another file system: the call fails and `errno` stays EXDEV.
        if (errno != EXDEV || isMap)
            return false;
        // Another file system: copy, then remove the original.
        if (!kopieer(oud, nieuw, true))
            return false;
        ::chmod(n(oud).constData(), st.st_mode | S_IWUSR);
        if (::unlink(n(oud).constData()) != 0)
            return false;
        // `kopieer` has already stored the word for the new path, so the old one is dropped, not
        // moved.
        nsAttribuutopslag::vergeet(oud);
        return true;
    }
    nsAttribuutopslag::verplaats(oud, nieuw);
    return true;
}

bool ClsLinuxBestandssysteem::vervang(const QString &bron, const QString &doel) {
    struct stat st {};
    if (bron.isEmpty() || doel.isEmpty() || ::lstat(n(bron).constData(), &st) != 0)
        return herstelFout(ENOENT);
    if (S_ISDIR(st.st_mode))
        return herstelFout(EISDIR);
    if (nsDeelvergrendeling::isGeopend(bron) || nsDeelvergrendeling::isGeopend(doel))
        return herstelFout(EBUSY);
    if (::rename(n(bron).constData(), n(doel).constData()) != 0)
        return false;
    // The word of the replaced file goes first; in the other order this would drop the word just
    // moved from `bron`.
    nsAttribuutopslag::vergeet(doel);
    nsAttribuutopslag::verplaats(bron, doel);
    return true;
}

bool ClsLinuxBestandssysteem::verwijder(const QString &pad) {
    const QByteArray naam = n(pad);
    struct stat st {};
    if (pad.isEmpty() || ::lstat(naam.constData(), &st) != 0)
        return herstelFout(ENOENT);
    if (S_ISDIR(st.st_mode))
        return herstelFout(EISDIR);
    // The permission bits of a link say nothing about its target, so a link is removed without
    // this test.
    if (!S_ISLNK(st.st_mode) && !(st.st_mode & S_IWUSR))
        return herstelFout(EACCES);  // read-only files are not deleted, as on the original platform
    if (!S_ISLNK(st.st_mode) && nsDeelvergrendeling::isGeopend(pad))
        return herstelFout(EBUSY);
    if (::unlink(naam.constData()) != 0)
        return false;
    nsAttribuutopslag::vergeet(pad);
    return true;
}

// Removes the name without the read-only and open-file tests of `verwijder`; `errno` is what
// `unlink` left.
bool ClsLinuxBestandssysteem::verwijderGehouden(const QString &pad) {
    if (pad.isEmpty() || ::unlink(n(pad).constData()) != 0)
        return false;
    nsAttribuutopslag::vergeet(pad);
    return true;
}

bool ClsLinuxBestandssysteem::kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) {
    struct stat st {};
    // `st` starts zeroed, so a failed `stat` is no folder and gives ENOENT.
    if (::stat(n(bron).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return herstelFout(S_ISDIR(st.st_mode) ? EISDIR : ENOENT);
    const quint32 woord = leesAttributen(bron);
    {
        // Both streams close at the end of this block, before times and mode are set, so no write
        // through them can change the time again.
        auto van = ClsBestandStroom::open(bron, eToegang::Lezen, eDelen::Lezers, eAanmaak::Bestaand);
        if (!van)
            return false;
        auto naar = ClsBestandStroom::open(doel, eToegang::Schrijven, eDelen::Niemand,
                                           faalAlsBestaat ? eAanmaak::Nieuw : eAanmaak::Altijd);
        if (!naar)
            return false;
        const qint64 grootte = van->grootte();
        if (naar->kopieerVan(*van) != grootte) {
            // Saved before the cleanup, which may change `errno`; EIO stands in when a short copy
            // left no reason.
            const int fout = errno ? errno : EIO;
            naar.reset();
            ::unlink(n(doel).constData());  // no half copy stays behind
            nsAttribuutopslag::vergeet(doel);
            return herstelFout(fout);
        }
    }
    // Taken before the source was read, so the copy gets the access time from before this copy.
    const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, n(doel).constData(), tijden, 0);
    ::chmod(n(doel).constData(), (st.st_mode & 07777) | S_IWUSR);
    // The target was just made writable so that the word can be stored; this call then takes the
    // write bits away if needed. A 0444 source goes through 0644 back to 0444.
    return zetAttributen(doel, woord);
}

// Makes missing parent folders too, and succeeds when the folder is already there.
bool ClsLinuxBestandssysteem::maakMap(const QString &pad) { return !pad.isEmpty() && QDir().mkpath(pad); }

bool ClsLinuxBestandssysteem::verwijderMap(const QString &pad) {
    // Sidecars of entries that are gone would keep the folder from being removed.
    for (const QString &naam : QDir(pad).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nsAttribuutopslag::isZijbestand(naam))
            ::unlink(n(pad + u'/' + naam).constData());
    if (::rmdir(n(pad).constData()) != 0)
        return false;
    nsAttribuutopslag::vergeet(pad);
    return true;
}

// A folder that cannot be opened gives an empty list, just like an empty folder.
QList<ClsMapItem> ClsLinuxBestandssysteem::lijstMap(const QString &map) {
    QList<ClsMapItem> items;
    DIR *d = ::opendir(n(map).constData());
    if (!d)
        return items;
    while (const dirent *e = ::readdir(d)) {
        const QString naam = QFile::decodeName(e->d_name);
        if (naam == u"." || naam == u".." || nsAttribuutopslag::isZijbestand(naam))
            continue;
        struct stat st {};
        // Looked up through the open folder, so the entries are still found if the folder is
        // renamed during the walk.
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;  // an entry that went away meanwhile
        if (!S_ISLNK(st.st_mode)) {
            items.append({naam, infoUit(st)});
            continue;
        }
        ClsBestandInfo i;
        // Follows the link; a dangling one stays in the list with only `isLink` set.
        if (::fstatat(::dirfd(d), e->d_name, &st, 0) == 0)
            i = infoUit(st);
        i.isLink = true;
        items.append({naam, i});
    }
    ::closedir(d);
    return items;
}

qint64 ClsLinuxBestandssysteem::vrijeRuimte(const QString &pad) {
    struct statvfs s {};
    if (pad.isEmpty() || ::statvfs(n(pad).constData(), &s) != 0)
        return -1;
    // Blocks open to ordinary users, without the reserve for root: 1,000 blocks of 4,096 bytes
    // give 4,096,000. Failure gives -1, so that 0 can mean a full disk.
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

namespace {
// A call that a signal may interrupt before it did anything is made again.
template <typename F> auto herhaalBijOnderbreking(F aanroep) {
    decltype(aanroep()) uitkomst;
    do
        uitkomst = aanroep();
    while (uitkomst < 0 && errno == EINTR);
    // Other errors return at once with `errno` intact.
    return uitkomst;
}
}  // namespace

// `modus` counts only when `vlaggen` lets the call create a file. O_CLOEXEC keeps the descriptor
// out of programs started later.
int ClsLinuxBestandssysteem::openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus) {
    return herhaalBijOnderbreking([&] { return ::openat(mapFd, naam.constData(), vlaggen | O_CLOEXEC, mode_t(modus)); });
}

// May write fewer bytes than asked; the caller must go on with the rest.
qint64 ClsLinuxBestandssysteem::schrijfOp(int fd, const void *bron, qint64 aantal) {
    return herhaalBijOnderbreking([&] { return qint64(::write(fd, bron, size_t(aantal))); });
}

// 0 means the end of the file; fewer bytes than asked is no error.
qint64 ClsLinuxBestandssysteem::leesVan(int fd, void *doel, qint64 aantal) {
    return herhaalBijOnderbreking([&] { return qint64(::read(fd, doel, size_t(aantal))); });
}

bool ClsLinuxBestandssysteem::synchroniseerOp(int fd, bool heelBestandssysteem) {
    return herhaalBijOnderbreking([&] { return heelBestandssysteem ? ::syncfs(fd) : ::fsync(fd); }) == 0;
}

// The umask narrows `modus`: 0777 under umask 022 makes 0755. An existing name gives false with
// EEXIST.
bool ClsLinuxBestandssysteem::maakMapOnder(int mapFd, const QByteArray &naam, unsigned modus) {
    return herhaalBijOnderbreking([&] { return ::mkdirat(mapFd, naam.constData(), mode_t(modus)); }) == 0;
}

// A folder must be empty, and `isMap` must match what stands there, or the call fails.
bool ClsLinuxBestandssysteem::verwijderOnder(int mapFd, const QByteArray &naam, bool isMap) {
    return ::unlinkat(mapFd, naam.constData(), isMap ? AT_REMOVEDIR : 0) == 0;
}

bool ClsLinuxBestandssysteem::hernoemOnder(int vanMap, const QByteArray &van, int naarMap, const QByteArray &naar,
                                           unsigned vlaggen) {
    // Without flags an existing target may be replaced, and plain `renameat` also works where
    // `renameat2` is not supported. With flags there is no fallback, unlike in `hernoem`.
    if (vlaggen == 0)
        return ::renameat(vanMap, van.constData(), naarMap, naar.constData()) == 0;
    return ::renameat2(vanMap, van.constData(), naarMap, naar.constData(), vlaggen) == 0;
}

void ClsLinuxBestandssysteem::sluitOp(int fd) {
    // Not retried: Linux has released the descriptor even when close reports an interrupt.
    if (fd >= 0)
        ::close(fd);
}
