#include "platform/nsBestandssysteem.h"

#include "platform/Bestandsattributen.h"
#include "platform/ClsDescriptor.h"
#include "platform/ClsLinuxBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsDeelvergrendeling.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {
// Never destroyed: a tree closed by a static object after main still reaches its files.
IBestandssysteem &echtSysteem() {
    static IBestandssysteem &systeem = *new ClsLinuxBestandssysteem;
    return systeem;
}
std::atomic<IBestandssysteem *> geinstalleerd{nullptr};  // nullptr: the real one
}  // namespace

IBestandssysteem &nsBestandssysteem::huidig() {
    IBestandssysteem *systeem = geinstalleerd.load(std::memory_order_acquire);
    return systeem ? *systeem : echtSysteem();
}

IBestandssysteem &nsBestandssysteem::echt() { return echtSysteem(); }

IBestandssysteem *nsBestandssysteem::installeer(IBestandssysteem *systeem) {
    IBestandssysteem *oud = geinstalleerd.exchange(systeem ? systeem : &echtSysteem());
    return oud ? oud : &echtSysteem();
}

std::unique_ptr<ClsStroom> nsBestandssysteem::openStroom(const QString &pad, eToegang toegang, eDelen delen,
                                                         eAanmaak aanmaak) {
    auto stroom = huidig().open(pad, toegang, delen, aanmaak);
    if (!stroom)
        throw EKwendelFout(QStringLiteral("Kan bestand %1 niet openen: %2").arg(pad, foutTekst(errno)),
                           eFoutsoort::InvoerUitvoer);
    return stroom;
}

bool nsBestandssysteem::maakNieuwBestand(const QString &pad) {
    return huidig().open(pad, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Nieuw) != nullptr;
}

bool nsBestandssysteem::verwijderRecursief(const QString &map) {
    IBestandssysteem &fs = huidig();
    const ClsBestandInfo i = fs.info(map);
    if (i.isLink)
        return fs.verwijder(map);  // the link, never what it points to
    if (!i.bestaat)
        return true;
    if (!i.isMap)
        return false;
    fs.zetAttributen(map, FILE_ATTRIBUTE_NORMAL);
    bool ok = true;
    for (const ClsMapItem &item : fs.lijstMap(map)) {
        const QString pad = map + u'/' + item.naam;
        if (item.info.isMap && !item.info.isLink) {
            ok = verwijderRecursief(pad) && ok;
        } else {
            if (!item.info.isLink)  // a link's target may lie anywhere: only the link goes
                fs.zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
            ok = fs.verwijder(pad) && ok;
        }
    }
    return fs.verwijderMap(map) && ok;
}

bool nsBestandssysteem::isInGebruik(const QString &pad) {
    // Only a file can be held; a folder, pipe or device (or a link to one) is not looked at.
    const ClsBestandInfo i = huidig().info(pad);
    if (!i.bestaat || i.isMap || i.isAnders)
        return false;
    if (&huidig() == &echtSysteem())
        return nsDeelvergrendeling::isInGebruik(pad);
    // A stand-in file system answers through its own opens.
    auto stroom = huidig().open(pad, eToegang::Lezen, eDelen::Niemand, eAanmaak::Bestaand);
    return !stroom || !stroom->vergrendel();
}

QString nsBestandssysteem::foutTekst(int fout) {
    switch (fout) {
    case ENOENT:
        return QStringLiteral("het bestand of de map bestaat niet");
    case EACCES:
    case EPERM:
        return QStringLiteral("toegang geweigerd");
    case EBUSY:
        return QStringLiteral("het bestand wordt door een ander proces gebruikt");
    case EEXIST:
        return QStringLiteral("het bestand bestaat al");
    case ENOSPC:
        return QStringLiteral("de schijf is vol");
    case EISDIR:
        return QStringLiteral("het is een map");
    case ENOTEMPTY:
        return QStringLiteral("de map is niet leeg");
    case ENXIO:
        return QStringLiteral("het is geen gewoon bestand");
    case EROFS:
        return QStringLiteral("het bestandssysteem is alleen-lezen");
    default:
        return QString::fromLocal8Bit(std::strerror(fout));
    }
}

bool nsBestandssysteem::synchroniseerMap(const QString &pad) {
    const ClsDescriptor map = ClsDescriptor::openMap(QFileInfo(pad).absolutePath());
    return map.isOpen() && map.synchroniseer();
}

void nsBestandssysteem::sluitDescriptor(int fd) { huidig().sluitOp(fd); }

bool IBestandssysteem::verwijderGehouden(const QString &pad) { return nsBestandssysteem::echt().verwijderGehouden(pad); }

bool IBestandssysteem::vervang(const QString &bron, const QString &doel) {
    return nsBestandssysteem::echt().vervang(bron, doel);
}

int IBestandssysteem::openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus) {
    return nsBestandssysteem::echt().openOnder(mapFd, naam, vlaggen, modus);
}
qint64 IBestandssysteem::schrijfOp(int fd, const void *bron, qint64 aantal) {
    return nsBestandssysteem::echt().schrijfOp(fd, bron, aantal);
}
qint64 IBestandssysteem::leesVan(int fd, void *doel, qint64 aantal) { return nsBestandssysteem::echt().leesVan(fd, doel, aantal); }
bool IBestandssysteem::synchroniseerOp(int fd, bool heelBestandssysteem) {
    return nsBestandssysteem::echt().synchroniseerOp(fd, heelBestandssysteem);
}
bool IBestandssysteem::maakMapOnder(int mapFd, const QByteArray &naam, unsigned modus) {
    return nsBestandssysteem::echt().maakMapOnder(mapFd, naam, modus);
}
bool IBestandssysteem::verwijderOnder(int mapFd, const QByteArray &naam, bool isMap) {
    return nsBestandssysteem::echt().verwijderOnder(mapFd, naam, isMap);
}
bool IBestandssysteem::hernoemOnder(int vanMap, const QByteArray &van, int naarMap, const QByteArray &naar,
                                    unsigned vlaggen) {
    return nsBestandssysteem::echt().hernoemOnder(vanMap, van, naarMap, naar, vlaggen);
}
void IBestandssysteem::sluitOp(int fd) { nsBestandssysteem::echt().sluitOp(fd); }
