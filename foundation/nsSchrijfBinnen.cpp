// Writes that stay in their folder: the folder judged and then held open, the name opened without
// following a link or waiting on a FIFO, and only a plain file written.
#include "foundation/nsSchrijfBinnen.h"

#include "foundation/nsMapgrens.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
// The folder and its name in it, for a target path.
bool splits(const QString &doel, QString &map, QString &naam) {
    const QFileInfo info(doel);
    map = info.absolutePath();
    naam = info.fileName();
    return !naam.isEmpty() && naam != u"." && naam != u"..";
}

constexpr int kNaamVlaggen = O_NOFOLLOW | O_NONBLOCK;
} // namespace

ClsDescriptor nsSchrijfBinnen::openMap(const QString &map, const QString &binnen) {
    if (!nsMapgrens::ligtBinnen(map, binnen, true))
        return {};
    const QString echt = nsMapgrens::echtPad(map);
    ClsDescriptor fd = ClsDescriptor::openMap(echt, false);
    if (!fd.isOpen())
        return {};
    // The folder opened is the one judged, not one put in its place since.
    struct stat open {}, nu {};
    if (!fd.status(open) || ::stat(QFile::encodeName(nsMapgrens::echtPad(map)).constData(), &nu) != 0 ||
        open.st_dev != nu.st_dev || open.st_ino != nu.st_ino)
        return {};
    return fd;
}

ClsDescriptor nsSchrijfBinnen::openDoel(const ClsDescriptor &map, const QString &naam, unsigned modus, bool nieuw) {
    const QByteArray n = QFile::encodeName(naam);
    if (n.isEmpty() || n.contains('/'))
        return {};
    bool vrij = nieuw;
    if (nieuw) {
        // Only a plain file keeps its place; anything else under the name goes.
        struct stat st {};
        if (map.statusOnder(n, st)) {
            if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink == 1))
                return {};
            if (!map.verwijderOnder(n))
                return {};
        }
    }
    for (int poging = 0; poging < 2; ++poging) {
        ClsDescriptor fd = map.openOnder(n, O_WRONLY | O_CREAT | kNaamVlaggen | (vrij ? O_EXCL : 0), modus);
        if (fd.isOpen()) {
            struct stat st {};
            if (fd.status(st) && S_ISREG(st.st_mode) && st.st_nlink == 1 && fd.zetGrootte(0))
                return fd;
        } else if (nieuw || errno == ENOENT || errno == EISDIR || errno == EROFS || errno == ENOSPC) {
            // Refused by the disk itself: removing what has the name would lose it for nothing.
            return {};
        }
        // A link (ELOOP), a FIFO without reader (ENXIO), a read-only file (EACCES), a device, a
        // file with other names: the name is taken over by a new file of its own.
        struct stat st {};
        if (map.statusOnder(n, st) && S_ISDIR(st.st_mode))
            return {};
        if (!map.verwijderOnder(n) && errno != ENOENT)
            return {};
        vrij = true;
    }
    return {};
}

ClsDescriptor nsSchrijfBinnen::openOnder(const ClsDescriptor &map, const QString &relatief, int vlaggen,
                                         unsigned modus) {
    const QByteArray pad = QFile::encodeName(relatief);
    if (!pad.contains('/') && !pad.isEmpty() && pad != "." && pad != "..")
        return map.openOnder(pad, vlaggen | kNaamVlaggen, modus);  // a name straight in the folder, as nearly every page
    QList<QByteArray> delen = pad.split('/');
    delen.removeAll(QByteArray());
    delen.removeAll(QByteArrayLiteral("."));
    if (delen.isEmpty() || delen.contains(QByteArrayLiteral(".."))) {
        errno = EINVAL;
        return {};
    }
    ClsDescriptor tussen;
    const ClsDescriptor *huidig = &map;
    for (qsizetype i = 0; i + 1 < delen.size(); ++i) {
        ClsDescriptor volgende = huidig->openMapOnder(delen[i]);
        if (!volgende.isOpen())
            return {};
        tussen = std::move(volgende);
        huidig = &tussen;
    }
    return huidig->openOnder(delen.last(), vlaggen | kNaamVlaggen, modus);
}

bool nsSchrijfBinnen::kopieer(const QString &bron, const QString &doel, const QString &binnen,
                              bool faalAlsBestaat) {
    QString map, naam;
    if (!splits(doel, map, naam))
        return false;
    const ClsDescriptor van = ClsDescriptor::open(bron, O_RDONLY | kNaamVlaggen);
    struct stat st {};
    if (!van.isOpen() || !van.status(st) || !S_ISREG(st.st_mode))
        return false;
    const ClsDescriptor mapFd = openMap(map, binnen);
    if (!mapFd.isOpen())
        return false;
    const unsigned modus = (st.st_mode & 0777) | S_IWUSR;
    ClsDescriptor naar = openDoel(mapFd, naam, modus, faalAlsBestaat);
    if (!naar.isOpen())
        return false;
    const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
    if (!van.kopieerNaar(naar) || !naar.zetRechten(modus)) {
        naar.sluit();
        mapFd.verwijderOnder(QFile::encodeName(naam)); // no half copy stays behind
        return false;
    }
    naar.zetTijden(tijden);
    return true;
}

bool nsSchrijfBinnen::schrijf(const QString &doel, const QByteArray &inhoud, const QString &binnen) {
    QString map, naam;
    if (!splits(doel, map, naam))
        return false;
    const ClsDescriptor mapFd = openMap(map, binnen);
    if (!mapFd.isOpen())
        return false;
    // Created for the user's umask, as any file the program writes.
    const ClsDescriptor naar = openDoel(mapFd, naam, 0666, false);
    return naar.isOpen() && naar.schrijfAlles(inhoud.constData(), inhoud.size());
}
