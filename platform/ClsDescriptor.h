// An open file descriptor of the program's own, with the calls of the writers that work below a
// folder they hold open (no path looked up again between the check and the write).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>
#include <utility>
#include <vector>

// Every call that can fail on a full disk or a folder that may not be written (open, write, sync,
// make, remove, rename) goes through the installed file system (nsBestandssysteem), so that tests
// make it fail as they do the path-based ones; each is retried when a signal interrupts it. The
// descriptor is closed once, by the object that holds it.
class ClsDescriptor {
public:
    ClsDescriptor() = default;
    explicit ClsDescriptor(int fd) : m_fd(fd) {}
    ~ClsDescriptor() { sluit(); }
    ClsDescriptor(ClsDescriptor &&ander) noexcept : m_fd(ander.geefAf()) {}
    ClsDescriptor &operator=(ClsDescriptor &&ander) noexcept;
    ClsDescriptor(const ClsDescriptor &) = delete;
    ClsDescriptor &operator=(const ClsDescriptor &) = delete;

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void sluit();
    // The descriptor passes to the caller, who closes it (nsBestandssysteem::sluitDescriptor).
    int geefAf() { return std::exchange(m_fd, -1); }

    // open(2) of a path with the flags (O_CLOEXEC always added); not open, errno set, on failure.
    static ClsDescriptor open(const QString &pad, int vlaggen, unsigned modus = 0);
    // A regular file of at most `maxGrootte` bytes, opened to read. The open does not wait: a pipe
    // or device put in the file's place is refused after it (errno ENXIO, EISDIR for a folder,
    // EFBIG when too large), never waited on or read.
    static ClsDescriptor openGewoonBestand(const QString &pad, qint64 maxGrootte);
    // A folder, opened to work below it; with `volg` false a link at the path is refused.
    static ClsDescriptor openMap(const QString &pad, bool volg = true);
    // openat(2) of a name in this folder.
    ClsDescriptor openOnder(const QByteArray &naam, int vlaggen, unsigned modus = 0) const;
    // A folder in this one, without following a link.
    ClsDescriptor openMapOnder(const QByteArray &naam) const;

    // One read(2): the count read, 0 at the end, -1 on failure.
    qint64 lees(void *doel, qint64 aantal) const;
    // Every byte, going on after a short write; false on an error or when nothing more fits.
    bool schrijfAlles(const void *bron, qint64 aantal) const;
    // The rest of the file from here to `naar`, in blocks; false when a read or write fails.
    bool kopieerNaar(const ClsDescriptor &naar) const;
    bool synchroniseer() const;                   // fsync(2)
    bool synchroniseerBestandssysteem() const;    // syncfs(2): everything written to its file system

    bool status(struct stat &st) const;           // fstat(2)
    // fstatat(2) of a name in this folder, a link itself unless `volg`.
    bool statusOnder(const QByteArray &naam, struct stat &st, bool volg = false) const;
    bool maakMapOnder(const QByteArray &naam, unsigned modus) const;  // mkdirat(2)
    bool verwijderOnder(const QByteArray &naam, bool isMap = false) const;  // unlinkat(2)
    // renameat2(2) of a name in this folder to a name in `naarMap` (RENAME_NOREPLACE, _EXCHANGE ...).
    bool hernoemOnder(const QByteArray &van, const ClsDescriptor &naarMap, const QByteArray &naar,
                      unsigned vlaggen = 0) const;
    bool zetRechten(unsigned modus) const;                          // fchmod(2)
    bool zetRechtenOnder(const QByteArray &naam, unsigned modus) const;  // fchmodat(2)
    bool zetGrootte(qint64 grootte) const;                          // ftruncate(2)
    bool zetTijden(const struct timespec tijden[2]) const;          // futimens(2)

    struct Item {
        QByteArray naam;
        bool isMap = false;  // a folder itself, not a link to one
    };
    // The entries of this folder, without "." and "..", read once before anything in it changes.
    std::vector<Item> lijst() const;

private:
    int m_fd = -1;
};
