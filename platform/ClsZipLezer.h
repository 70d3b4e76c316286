// A ZIP archive being read: its entries from the central directory, and one entry written to a file
// below a chosen folder by a checked relative path.
#pragma once

#include "platform/ClsDescriptor.h"
#include "platform/EKwendelFout.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct zip;

struct ClsZipItem {
    QString naam;             // as stored: '/' or '\' as the writer put them
    qint64 grootte = 0;       // uncompressed, from the central directory
    qint64 gecomprimeerd = 0;
    quint16 methode = 0;      // 0 stored, 8 deflate
    quint16 versleuteling = 0; // 0: not encrypted
    QDateTime tijd;           // last modification, local time as ZIP keeps it
    quint32 unixModus = 0;    // the file type and mode a Unix writer stored, else 0
    quint8 dosAttributen = 0; // the low byte of the external attributes (bit 0x10: a folder)

    bool isMap() const { return naam.endsWith(u'/') || naam.endsWith(u'\\'); }
    // The entry's path as a path here: a '\\' that the writer put between folders becomes '/'.
    QString pad() const { return QString(naam).replace(u'\\', u'/'); }
    bool isLink() const { return (unixModus & 0170000) == 0120000; }
    // Neither a folder (by name or attributes), a link, a device nor anything else but file bytes.
    bool isGewoonBestand() const {
        const quint32 soort = unixModus & 0170000;
        return !isMap() && (dosAttributen & 0x10) == 0 && (soort == 0 || soort == 0100000);
    }
    // Far more bytes unpacked than packed, past any real file of a tree or its media: a ZIP bomb.
    bool isOnredelijkGroot() const {
        constexpr qint64 grens = 100LL * 1024 * 1024;
        return grootte > grens && grootte / qMax<qint64>(gecomprimeerd, 1) > 500;
    }
};

enum class eUitpakken { Geschreven, Geweigerd };

// Entry names are outside input: pakUit never writes outside the chosen folder. Every failure to open
// or read the archive, or to write the target, raises EKwendelFout (InvoerUitvoer) naming the file;
// an entry whose own bytes do not unpack (a CRC or inflate error, cut short) raises it as Beschadigd.
class ClsZipLezer {
public:
    explicit ClsZipLezer(const QString &pad);
    // The archive in a file the caller opened and checked (ClsDescriptor::openGewoonBestand), so
    // that what is read is the file that was checked; `pad` names it in the messages.
    ClsZipLezer(const ClsDescriptor &bestand, const QString &pad);
    ~ClsZipLezer();
    ClsZipLezer(const ClsZipLezer &) = delete;
    ClsZipLezer &operator=(const ClsZipLezer &) = delete;

    const QList<ClsZipItem> &items() const { return m_items; }

    // Writes entry `index` to `map` + `relatiefPad` ('/' between folders, a '\' is a character of a
    // name: an entry's own path is ClsZipItem::pad; missing folders are made). Refused, with the reason in `reden` and nothing written, when the path is empty, absolute,
    // names a drive, holds a ".." or "." step or one longer than a file name may be, passes through a
    // link or a non-folder, when the entry is no regular file, is encrypted or packed by a method
    // this reader lacks, unpacks out of all proportion (isOnredelijkGroot), or holds more bytes than
    // its directory size, or when a folder stands at the
    // final name (found by the rename, so only when `hernoemen`). The bytes go to a sibling named
    // with `tijdelijk` appended, which is synced and then renamed over the final name: a failure or a kill never
    // leaves a partial file under that name. No link is ever created or followed below `map`.
    // `rechten` (e.g. 0644) sets the file's mode, without any set-id or sticky bit; -1 leaves it to the
    // process's umask. Without `synchroon` the file and folder are not synced one by one: the caller
    // of many entries syncs once at the end (synchroniseerMap). Without `hernoemen` the complete file
    // stays under its temporary name until zetOpZijnPlaats: many entries are written, synced once and
    // only then renamed, so no final name ever holds bytes that are not yet on disk.
    // An entry larger than the free space of the target raises, before anything is written, as a
    // full disk does (EKwendelFout, InvoerUitvoer, "de schijf is vol").
    // An empty `tijdelijk` writes the final name itself: for a folder that is put in place whole
    // once it is complete, where a name of its own for each file would only cost a rename.
    eUitpakken pakUit(int index, const QString &map, const QString &relatiefPad, const QString &tijdelijk,
                      QString *reden = nullptr, int rechten = -1, bool synchroon = true, bool hernoemen = true);
    // Renames what pakUit left under `tijdelijk` over the final name, through the same checked folders;
    // EKwendelFout when that fails.
    void zetOpZijnPlaats(const QString &map, const QString &relatiefPad, const QString &tijdelijk) const;
    // Brings everything written below the folder's file system to disk.
    static void synchroniseerMap(const QString &map);

    // The whole archive before anything is written: false, with the first bad entry and why in
    // `reden`, when an entry's name is not a safe relative path (folder entries may end in a
    // separator) or an entry is a link.
    bool controleerAlles(QString *reden) const;
    // Entry `index` into memory; refused (EKwendelFout) when it holds more than `maxBytes`.
    QByteArray leesIn(int index, qint64 maxBytes);

    // The steps of a relative path, or empty when it is not a safe relative path (see pakUit).
    static QStringList veiligeStappen(const QString &relatiefPad);

private:
    void leesItems();
    [[noreturn]] void faal(const QString &reden, eFoutsoort soort = eFoutsoort::InvoerUitvoer) const;
    // The folder that holds the last step, or nullptr with the reason. It stays open for the next
    // entry of the same folder (it belongs to this object).
    const ClsDescriptor *openOuder(const QString &map, const QStringList &stappen, bool maken, QString *reden) const;
    // Whether the kept folders are still what the path names: the base as a path names it, and
    // each step the same folder (device and inode) as when it was opened, never a link.
    bool isKetenNogGeldig() const;
    void sluitKeten() const;
    // Whether a file made in the last folder gets exactly `rechten` from its create (no umask bit
    // and no default ACL takes any away), so that no fchmod is needed.
    bool krijgtRechtenBijMaken(int rechten) const;

    // The folders of the last entry written: the base `map`, then one per step, each open.
    struct Keten {
        QString basis;
        QStringList mappen;
        std::vector<QByteArray> namen;  // the steps, encoded
        std::vector<ClsDescriptor> fds; // [0] the base, [i] step i - 1
        std::vector<quint64> apparaten, inodes;
        int standaardAcl = -1;          // the last folder has a default ACL: -1 not yet known
    };

    QString m_pad;
    zip *m_archief = nullptr;
    QList<ClsZipItem> m_items;
    mutable Keten m_keten;
};
