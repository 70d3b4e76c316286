// The file operations of the program behind one interface, so that tests can put a failing one in place.
#pragma once

#include "platform/ClsStroom.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

enum class eToegang { Lezen, Schrijven, LezenSchrijven };
// Sharing with other opens of the same file, in this process or another: Niemand refuses every
// other open, Lezers lets others read but not write (deny-write), Iedereen refuses nobody.
// Vervangen (reading only) also lets the file be renamed, replaced or deleted while it is open, as
// a look at a file that others replace by a rename needs; no other open ever sees it.
enum class eDelen { Niemand, Lezers, Iedereen, Vervangen };
// Bestaand: the file must exist and keeps its bytes; Altijd: created, or emptied when it exists;
// Nieuw: created, refused when it exists.
enum class eAanmaak { Bestaand, Altijd, Nieuw };

struct ClsBestandInfo {
    bool bestaat = false;  // after following a link: false for a dangling or looping link
    bool isMap = false;
    // The entry itself is a symbolic link (bestaat and isMap then tell about what it points to).
    // Walks that change or delete never follow one: the link goes, or stays, as a link.
    bool isLink = false;
    // Something other than a folder or a regular file: a named pipe, socket or device. No file
    // operation of the program opens one, so that none can block or read what is no file.
    bool isAnders = false;
    qint64 grootte = 0;
    qint64 gewijzigdMs = 0;  // last write, milliseconds since the epoch (UTC)
};

struct ClsMapItem {
    QString naam;
    ClsBestandInfo info;
};

class IBestandssysteem {
public:
    virtual ~IBestandssysteem() = default;

    // Every operation reports failure by its result and leaves the reason in errno
    // (EBUSY: refused because another open holds the file; EACCES: read-only or not permitted).

    // nullptr on failure. A write access is refused for a read-only file, even to the superuser.
    virtual std::unique_ptr<ClsStroom> open(const QString &pad, eToegang toegang, eDelen delen,
                                            eAanmaak aanmaak) = 0;
    virtual ClsBestandInfo info(const QString &pad) = 0;
    // The attribute word, INVALID_FILE_ATTRIBUTES when nothing exists at the path.
    virtual quint32 leesAttributen(const QString &pad) = 0;
    // Replaces the whole word; false when nothing exists at the path or it cannot be stored.
    virtual bool zetAttributen(const QString &pad, quint32 attributen) = 0;
    // Renames a file or folder; refused when the target exists or the file is held open.
    virtual bool hernoem(const QString &oud, const QString &nieuw) = 0;
    // Renames a file over an existing one in one atomic step: the target is its old self or the renamed
    // file, never missing (nsBestandssysteem::synchroniseerMap makes it durable). Refused when either
    // file is held open. A file system that does not say otherwise leaves it to the real one.
    virtual bool vervang(const QString &bron, const QString &doel);
    // Deletes a file; refused for a read-only file and for a file that is held open.
    virtual bool verwijder(const QString &pad) = 0;
    // Deletes a file that this program holds open itself, such as a lock file that is given up only
    // after its folder is gone. A file system that does not say otherwise leaves it to the real one.
    virtual bool verwijderGehouden(const QString &pad);
    // Copies bytes, attributes and last-write time; refused onto a read-only target, and onto any
    // existing target when faalAlsBestaat.
    virtual bool kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) = 0;
    // Creates the folder and every missing parent; true when it exists afterwards.
    virtual bool maakMap(const QString &pad) = 0;
    // Removes an empty folder.
    virtual bool verwijderMap(const QString &pad) = 0;
    // The entries of a folder, without "." and "..", in no particular order; links are listed as
    // links, dangling ones included.
    virtual QList<ClsMapItem> lijstMap(const QString &map) = 0;
    // Bytes available to the caller on the file system that holds the path; -1 on failure.
    virtual qint64 vrijeRuimte(const QString &pad) = 0;

    // The descriptor calls behind ClsDescriptor, each one system call, retried when a signal
    // interrupts it: -1 or false with errno set. `mapFd` may be AT_FDCWD. A file system that does
    // not say otherwise leaves them to the real one.
    virtual int openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus);
    virtual qint64 schrijfOp(int fd, const void *bron, qint64 aantal);
    virtual qint64 leesVan(int fd, void *doel, qint64 aantal);
    // fsync(2), or syncfs(2) of the file system that holds the descriptor.
    virtual bool synchroniseerOp(int fd, bool heelBestandssysteem);
    virtual bool maakMapOnder(int mapFd, const QByteArray &naam, unsigned modus);
    virtual bool verwijderOnder(int mapFd, const QByteArray &naam, bool isMap);
    virtual bool hernoemOnder(int vanMap, const QByteArray &van, int naarMap, const QByteArray &naar,
                              unsigned vlaggen);
    virtual void sluitOp(int fd);
};
