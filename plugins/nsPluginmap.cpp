// The sibling folder of an install, the swap by rename, and a linear removal of a folder tree.
#include "plugins/nsPluginmap.h"

#include "platform/ClsDescriptor.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>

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

QByteArray naam8(const QString &pad) { return QFile::encodeName(QFileInfo(pad).fileName()); }

bool bestaatItem(const QString &pad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0;
}

// The folder that holds `pad`, opened to rename and remove its entries by name.
ClsDescriptor ouderVan(const QString &pad) { return ClsDescriptor::openMap(QFileInfo(pad).path()); }

// Moves a sub-folder up to be a direct child of the top folder, under a name not yet taken there.
bool verplaatsNaarBoven(const ClsDescriptor &map, const QByteArray &naam, const ClsDescriptor &top, qint64 &teller,
                        QByteArray &nieuweNaam) {
    map.zetRechtenOnder(naam, 0700); // moving a folder rewrites its ".."
    for (int poging = 0; poging < 1000; ++poging) {
        nieuweNaam = "~" + QByteArray::number(++teller);
        if (map.hernoemOnder(naam, top, nieuweNaam, RENAME_NOREPLACE))
            return true;
        if (errno == EINVAL) { // no RENAME_NOREPLACE here: this folder is ours alone
            struct stat st {};
            if (!top.statusOnder(nieuweNaam, st) && map.hernoemOnder(naam, top, nieuweNaam))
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

void kopieerBestand(const ClsDescriptor &map, const QByteArray &naam, const QString &doel) {
    const ClsDescriptor in = map.openOnder(naam, O_RDONLY | O_NOFOLLOW);
    struct stat st {};
    if (!in.isOpen() || !in.status(st) || !S_ISREG(st.st_mode))
        return;
    ClsDescriptor uit = ClsDescriptor::open(doel, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (uit.isOpen() && !in.kopieerNaar(uit)) {
        uit.sluit();
        nsBestandssysteem::verwijder(doel); // a half copy is no setting kept
        return;
    }
    if (uit.isOpen())
        uit.zetRechten(0644);
}

void kopieerUit(const ClsDescriptor &map, const QString &naar, const QStringList &extensies, int diepte) {
    for (const ClsDescriptor::Item &item : map.lijst()) {
        const QString doel = naar + u'/' + QFile::decodeName(item.naam);
        if (!item.isMap) {
            if (isBehouden(item.naam, extensies) && !bestaatItem(doel) && nsBestandssysteem::maakMap(naar))
                kopieerBestand(map, item.naam, doel);
            continue;
        }
        if (diepte + 1 >= kMaxKopieerdiepte)
            continue;
        const ClsDescriptor sub = map.openMapOnder(item.naam);
        if (!sub.isOpen())
            continue;
        struct stat st {};
        // A file of the new version where this folder was: its kept files have no place. A folder
        // is made only for a file kept in it.
        if (::lstat(QFile::encodeName(doel).constData(), &st) != 0 || S_ISDIR(st.st_mode))
            kopieerUit(sub, doel, extensies, diepte + 1);
    }
}
} // namespace

QString nsPluginmap::nieuweMap(const QString &doelmap) { return sibling(doelmap, kNieuw); }

void nsPluginmap::ruimOp(const QString &doelmap) {
    const QString doel = zonderSlash(doelmap), oud = sibling(doel, kOud);
    if (!bestaatItem(doel) && bestaatItem(oud)) {
        const ClsDescriptor ouder = ouderVan(doel);
        ouder.hernoemOnder(naam8(oud), ouder, naam8(doel));
    }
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
    if (!nsBestandssysteem::maakMap(QFileInfo(nieuw).path()) || !verwijderBoom(nieuw))
        return false;
    const ClsDescriptor ouder = ouderVan(nieuw);
    return ouder.isOpen() && ouder.maakMapOnder(naam8(nieuw), 0755);
}

void nsPluginmap::kopieerBehouden(const QString &van, const QString &naar, const QStringList &extensies) {
    const ClsDescriptor map = ClsDescriptor::openMap(zonderSlash(van), false);
    if (map.isOpen())
        kopieerUit(map, zonderSlash(naar), extensies, 0);
}

bool nsPluginmap::wissel(const QString &doelmap) {
    const QString doel = zonderSlash(doelmap), nieuw = nieuweMap(doel), oud = sibling(doel, kOud);
    // The new version's bytes reach the disk before its name does: one sync for the whole package.
    {
        const ClsDescriptor nieuwFd = ClsDescriptor::openMap(nieuw);
        if (!nieuwFd.isOpen())
            return false;
        nieuwFd.synchroniseerBestandssysteem();
    }
    const QString ouderPad = QFileInfo(doel).path();
    const ClsDescriptor ouder = ClsDescriptor::openMap(ouderPad);
    if (!ouder.isOpen())
        return false;
    const QByteArray doel8 = naam8(doel), nieuw8 = naam8(nieuw), oud8 = naam8(oud);
    if (!bestaatItem(doel)) {
        if (!ouder.hernoemOnder(nieuw8, ouder, doel8))
            return false;
        nsBestandssysteem::synchroniseerMap(doel);
        return true;
    }
    if (ouder.hernoemOnder(nieuw8, ouder, doel8, RENAME_EXCHANGE)) {
        nsBestandssysteem::synchroniseerMap(doel);
        verwijderBoom(nieuw); // now the old version
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // No atomic exchange on this file system: two renames, which ruimOp mends when cut between.
    verwijderBoom(oud);
    if (!ouder.hernoemOnder(doel8, ouder, oud8))
        return false;
    if (!ouder.hernoemOnder(nieuw8, ouder, doel8)) {
        ouder.hernoemOnder(oud8, ouder, doel8);
        return false;
    }
    nsBestandssysteem::synchroniseerMap(doel);
    verwijderBoom(oud);
    return true;
}

bool nsPluginmap::verwijderBoom(const QString &pad) {
    const QString schoon = zonderSlash(pad);
    struct stat st {};
    if (::lstat(QFile::encodeName(schoon).constData(), &st) != 0)
        return errno == ENOENT;
    const ClsDescriptor ouder = ouderVan(schoon);
    if (!S_ISDIR(st.st_mode))
        return ouder.verwijderOnder(naam8(schoon));
    const ClsDescriptor top = ClsDescriptor::openMap(schoon, false);
    if (!top.isOpen())
        return false;
    top.zetRechten(0700);
    // Every folder met is moved up to be a direct child of the top, so no folder is read twice and
    // no chain is ever walked again: each entry costs one step.
    std::deque<QByteArray> rij;
    qint64 teller = 0;
    const auto leeg = [&](const ClsDescriptor &map) {
        for (const ClsDescriptor::Item &item : map.lijst()) {
            if (!item.isMap) {
                map.verwijderOnder(item.naam);
            } else if (&map == &top) {
                top.zetRechtenOnder(item.naam, 0700);
                rij.push_back(item.naam);
            } else {
                QByteArray naam;
                if (verplaatsNaarBoven(map, item.naam, top, teller, naam))
                    rij.push_back(naam);
            }
        }
    };
    leeg(top);
    while (!rij.empty()) {
        const QByteArray naam = rij.front();
        rij.pop_front();
        {
            const ClsDescriptor map = top.openMapOnder(naam);
            if (!map.isOpen()) {
                top.verwijderOnder(naam); // a link that took the folder's place
                continue;
            }
            leeg(map);
        }
        top.verwijderOnder(naam, true);
    }
    return ouder.verwijderOnder(naam8(schoon), true);
}
