// Stored media paths on disk.
#include "database/nsMateriaalPad.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "settings/nsEigenschappen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <sys/stat.h>

namespace {
// The case-folded names of a folder's entries, kept while the folder is unchanged: every entry
// added, removed or renamed changes the folder's modification time, inode change time or size.
struct Maplijst {
    struct timespec gewijzigd {}, veranderd {};
    off_t grootte = 0;
    QHash<QString, QString> namen; // folded name -> the first entry in name order with it
};
std::mutex g_slot;
QHash<QString, Maplijst> g_mappen;

bool gelijk(const struct timespec &a, const struct timespec &b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The entry of the folder whose name equals `naam` without regard to case; null for none.
QString zoekZonderHoofdletters(const QString &map, const QString &naam) {
    struct stat info {};
    if (::stat(QFile::encodeName(map.isEmpty() ? QStringLiteral(".") : map).constData(), &info) != 0 ||
        !S_ISDIR(info.st_mode))
        return {};
    std::lock_guard slot(g_slot);
    Maplijst &lijst = g_mappen[map];
    if (!gelijk(lijst.gewijzigd, info.st_mtim) || !gelijk(lijst.veranderd, info.st_ctim) ||
        lijst.grootte != info.st_size) {
        QStringList namen = QDir(map.isEmpty() ? QStringLiteral(".") : map)
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::NoSort);
        std::sort(namen.begin(), namen.end());
        lijst.namen.clear();
        for (const QString &n : std::as_const(namen))
            lijst.namen.insert(n.toCaseFolded(), n); // the first in name order stays
        lijst.gewijzigd = info.st_mtim;
        lijst.veranderd = info.st_ctim;
        lijst.grootte = info.st_size;
    }
    return lijst.namen.value(naam.toCaseFolded());
}
} // namespace

QString nsMateriaalPad::materiaalmap() {
    QString map = nsEigenschappen::alsPad(nsEigenschappen::materiaalmap);
    if (!map.isEmpty() && !map.endsWith(u'/'))
        map += u'/';
    return map;
}

QString nsMateriaalPad::schoon(const QString &opgeslagen) {
    return nsBestand::naarBackslashes(opgeslagen);
}

QString nsMateriaalPad::kleineLetters(const QString &tekst) {
    QString uit = tekst;
    for (QChar &c : uit)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return uit;
}

bool nsMateriaalPad::isAbsoluut(const QString &opgeslagen) { return opgeslagen.startsWith(u'/'); }

QString nsMateriaalPad::onderMateriaalmap(const QString &opgeslagen) {
    const QString pad = schoon(opgeslagen);
    if (!isAbsoluut(opgeslagen))
        return pad;
    const QString map = materiaalmap();
    return !map.isEmpty() && pad.size() > map.size() && pad.startsWith(map, Qt::CaseInsensitive) ? pad.mid(map.size())
                                                                                                   : pad;
}

QString nsMateriaalPad::volledig(const QString &opgeslagen) {
    const QString pad = onderMateriaalmap(opgeslagen);
    return isAbsoluut(opgeslagen) && pad.startsWith(u'/') ? pad : materiaalmap() + pad;
}

QString nsMateriaalPad::opSchijf(const QString &opgeslagen) {
    const QString pad = volledig(opgeslagen);
    if (QFileInfo::exists(pad))
        return pad;
    const QString map = materiaalmap();
    if (!pad.startsWith(map))
        return pad;
    // Walk down from the media folder: only the components below it are matched without case. The
    // folders' listings are kept while unchanged, so that a sort over many such paths lists each once.
    QString gevonden = map;
    const QStringList delen = pad.mid(map.size()).split(u'/');
    for (qsizetype i = 0; i < delen.size(); ++i) {
        const QString &deel = delen[i];
        if (deel.isEmpty() || deel == u"." || deel == u".." || QFileInfo::exists(gevonden + deel)) {
            gevonden += deel;
        } else {
            const QString naam = zoekZonderHoofdletters(gevonden, deel);
            gevonden += naam.isNull() ? deel : naam;
        }
        if (i + 1 < delen.size())
            gevonden += u'/';
    }
    return gevonden;
}

bool nsMateriaalPad::isGewoonBestand(const QString &volledigPad) {
    // Only S_ISREG: QFileInfo reports a device, FIFO or socket as no file.
    return !volledigPad.isEmpty() && QFileInfo(volledigPad).isFile();
}

bool nsMateriaalPad::bestaat(const QString &opgeslagen) {
    return isGewoonBestand(opSchijf(opgeslagen));
}

qint64 nsMateriaalPad::grootteInKB(const QString &opgeslagen) {
    const QString pad = opSchijf(opgeslagen);
    return isGewoonBestand(pad) ? nsBestand::bestandsgrootteInKB(pad) : 0;
}

bool nsMateriaalPad::ligtInMateriaalmap(const QString &volledigPad) {
    const QString map = materiaalmap();
    if (map.isEmpty() || volledigPad.isEmpty())
        return false;
    QString mapEcht = QFileInfo(map).canonicalFilePath();
    const QString bestandEcht = QFileInfo(volledigPad).canonicalFilePath();
    if (mapEcht.isEmpty() || bestandEcht.isEmpty())
        return false;
    if (!mapEcht.endsWith(u'/'))
        mapEcht += u'/';
    return bestandEcht.size() > mapEcht.size() && bestandEcht.startsWith(mapEcht, Qt::CaseInsensitive);
}

bool nsMateriaalPad::openMateriaal(const QString &opgeslagen) {
    const QString pad = opSchijf(opgeslagen);
    if (!isGewoonBestand(pad)) {
        toonFout(ClsVertaaltabel::vertaal(QStringLiteral("Het bestand bestaat niet:"), true) +
                         u' ' + pad);
        return false;
    }
    // A stored path comes from the tree, which may have been made by someone else: "../" or a link
    // must not reach a file elsewhere on the disk.
    if (!ligtInMateriaalmap(pad)) {
        toonFout(ClsVertaaltabel::vertaal(
                             QStringLiteral("Het bestand staat niet in de map met materiaal en wordt niet geopend:"), true) +
                         u' ' + pad);
        return false;
    }
    return openMetStandaardprogramma(pad);
}
