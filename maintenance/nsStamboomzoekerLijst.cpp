/*
 * Orders the tree finder's result rows, turns them into bytes for saving, and sorts the mounted
 * volumes into the kinds the search can be given. The comparison and the saved list both take
 * their texts from kolomtekst, so a column number means the same in each. Sortering holds the sort
 * state: klik only changes it, and the rows move when sorteer is called next. For volumes,
 * systeemvolumes collects the facts from the system, and volumes, which asks the system nothing,
 * filters, classifies and orders them.
 */
#include "maintenance/nsStamboomzoekerLijst.h"

#include "foundation/ClsVertaaltabel.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace nsStamboomzoekerLijst {
namespace {
// The row holds its kind as translated text, so both literals are translated before the
// comparison, which is exact and minds case.
bool isSoort(const QString &soort, const char *gewoon, const char *test) {
    return soort == ClsVertaaltabel::vertaal(QString::fromUtf8(gewoon), true) ||
           soort == ClsVertaaltabel::vertaal(QString::fromUtf8(test), true);
}

// Only A-Z fold: every other character compares by its code.
int vergelijkTekst(const QString &a, const QString &b) {
    const auto klein = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Only the first differing character decides: "anna" comes before "Bert" because B folds
        // to b, while "é" (U+00E9) comes after "z" (U+007A).
        const QChar x = klein(a[i]), y = klein(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With no difference over the shared length the shorter text goes first: "Jan" before
    // "Janneke".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Numbers compare by value, so "9" comes before "10". Text that is no number reads as 0 and so
// still stands above "-"; two dashes are equal.
int vergelijkAantal(const QString &a, const QString &b) {
    const bool geenA = a == u"-", geenB = b == u"-";
    if (geenA || geenB)
        return geenA == geenB ? 0 : geenA ? -1 : 1;
    const qint64 x = a.toLongLong(), y = b.toLongLong();
    return x == y ? 0 : x < y ? -1 : 1;
}

// An unreadable file and an empty one both give an empty string. Trimming drops the line end that
// sysfs puts after the value, without which the comparison with "1" would fail.
QString gelezen(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// The disk of a block device (a partition's sysfs folder lies inside its disk's) says whether it
// can be removed.
bool isVerwisselbaar(const QString &apparaat) {
    // Sources that are no device node, such as "tmpfs" or a network share, have no disk to ask
    // about.
    if (!apparaat.startsWith(u"/dev/"))
        return false;
    // The entry in /sys/class/block is a link; resolving it gives the real device folder, whose
    // parent matters below. The path is empty when there is no such entry.
    const QString map = QFileInfo(u"/sys/class/block/"_qs + QFileInfo(apparaat).fileName()).canonicalFilePath();
    if (map.isEmpty())
        return false;
    // For /dev/sdb1 the folder ends in "sdb/sdb1" and has no "removable" of its own, so the file
    // in "sdb" answers; for a whole disk its own file does.
    const QString eigen = gelezen(map + u"/removable"_qs);
    return (eigen.isEmpty() ? gelezen(QFileInfo(map).path() + u"/removable"_qs) : eigen) == u"1";
}
} // namespace

bool isStamboomrij(const ClsStamboomzoekerRij &rij) { return isSoort(rij.soort, "Stamboom", "TEST-Stamboom"); }

bool isKopierij(const ClsStamboomzoekerRij &rij) { return isSoort(rij.soort, "Veiligh.Kopie", "TEST-Veiligh.Kopie"); }

QString kolomtekst(const ClsStamboomzoekerRij &rij, int kolom) {
    switch (kolom) {
    case 0:
        return rij.naam;
    case 1:
        return rij.soort;
    case 2:
        return rij.versie;
    case 3:
        return rij.aantalPersonen;
    case 4:
        return rij.datum;
    default:
        // Column 5, and every number outside 0 to 4.
        return rij.map;
    }
}

int vergelijk(const ClsStamboomzoekerRij &a, const ClsStamboomzoekerRij &b, int kolom, int richting) {
    const QString x = kolomtekst(a, kolom), y = kolomtekst(b, kolom);
    // Multiplying by the direction keeps 0 at 0, so equal rows stay equal when the order is
    // reversed.
    return (kolom == 3 ? vergelijkAantal(x, y) : vergelijkTekst(x, y)) * richting;
}

void Sortering::klik(int geklikt) {
    if (geklikt == kolom) {
        richting = -richting;
    } else {
        kolom = geklikt;
        richting = 1;
    }
}

QString Sortering::paneeltekst(const QStringList &koppen) const {
    // A column beyond the captions gives an empty caption, leaving just the arrow.
    return koppen.value(kolom) + (richting == 1 ? u" v"_qs : u" ^"_qs);
}

void Sortering::sorteer(std::vector<ClsStamboomzoekerRij> &rijen) const {
    // Stable, so rows equal on this column keep the order they had: sorting on 5 and then on 0
    // leaves rows of one name ordered by folder.
    std::stable_sort(rijen.begin(), rijen.end(), [this](const ClsStamboomzoekerRij &a, const ClsStamboomzoekerRij &b) {
        return vergelijk(a, b, kolom, richting) < 0;
    });
}

QByteArray alsBestand(const std::vector<ClsStamboomzoekerRij> &rijen) {
    QString tekst;
    for (const ClsStamboomzoekerRij &rij : rijen) {
        tekst += rij.naam;
        for (int kolom = 1; kolom < 6; ++kolom)
            tekst += u'\t' + kolomtekst(rij, kolom);
        tekst += u"\r\n"_qs;
    }
    // Left uninitialised because the loop below fills both bytes of every code unit.
    QByteArray bytes(tekst.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        // Low byte first, whatever the processor's own order: "€" (U+20AC) becomes AC 20. A
        // character outside the basic plane goes out as its two surrogates.
        bytes[2 * i] = char(c & 0xFF);
        bytes[2 * i + 1] = char(c >> 8);
    }
    return bytes;
}

std::vector<ClsVolume> volumes(const std::vector<ClsVolumeGegevens> &gegevens) {
    static const QSet<QString> cd{u"iso9660"_qs, u"udf"_qs};
    static const QSet<QString> netwerk{u"nfs"_qs, u"nfs4"_qs, u"cifs"_qs, u"smb3"_qs, u"smbfs"_qs, u"fuse.sshfs"_qs,
                                       u"sshfs"_qs};
    static const QSet<QString> pseudo{
        u"proc"_qs,      u"sysfs"_qs,     u"tmpfs"_qs,   u"devtmpfs"_qs,  u"devpts"_qs,     u"cgroup"_qs,
        u"cgroup2"_qs,   u"autofs"_qs,    u"mqueue"_qs,  u"debugfs"_qs,   u"tracefs"_qs,    u"securityfs"_qs,
        u"pstore"_qs,    u"bpf"_qs,       u"fusectl"_qs, u"configfs"_qs,  u"hugetlbfs"_qs,  u"binfmt_misc"_qs,
        u"efivarfs"_qs,  u"ramfs"_qs,     u"nsfs"_qs,    u"rpc_pipefs"_qs, u"squashfs"_qs,  u"fuse.portal"_qs,
        u"fuse.gvfsd-fuse"_qs};
    std::vector<ClsVolume> uit;
    for (const ClsVolumeGegevens &g : gegevens) {
        const QString fs = g.bestandssysteem.toLower();
        if (pseudo.contains(fs))
            continue;
        // The file system is tested before the removable flag, so a DVD in a removable drive
        // counts as Cdrom.
        const eVolumesoort soort = cd.contains(fs)        ? eVolumesoort::Cdrom
                                   : netwerk.contains(fs) ? eVolumesoort::Netwerk
                                   : g.verwisselbaar      ? eVolumesoort::Verwisselbaar
                                                          : eVolumesoort::Vast;
        uit.push_back({g.wortel, soort});
    }
    // Each kind in the order of its mount points, as the drive letters stood in order.
    std::stable_sort(uit.begin(), uit.end(), [](const ClsVolume &a, const ClsVolume &b) {
        // Kinds compare by their place in eVolumesoort, so moving an enumerator there changes this
        // order.
        return a.soort != b.soort ? a.soort < b.soort : a.wortel < b.wortel;
    });
    return uit;
}

std::vector<ClsVolumeGegevens> systeemvolumes() {
    std::vector<ClsVolumeGegevens> uit;
    // Pseudo file systems still pass here; volumes drops them.
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            uit.push_back({v.rootPath(), QString::fromLatin1(v.fileSystemType()),
                           isVerwisselbaar(QString::fromLatin1(v.device()))});
    return uit;
}
} // namespace nsStamboomzoekerLijst
