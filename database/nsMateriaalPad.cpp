// Stored media paths on disk.
#include "database/nsMateriaalPad.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/TFrmLog.h"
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

namespace {
// The functions below against a given folder (with its trailing '/', or empty).
QString onderMap(const QString &opgeslagen, const QString &map) {
    const QString pad = nsMateriaalPad::schoon(opgeslagen);
    if (!nsMateriaalPad::isAbsoluut(opgeslagen))
        return pad;
    return !map.isEmpty() && pad.size() > map.size() && pad.startsWith(map, Qt::CaseInsensitive) ? pad.mid(map.size())
                                                                                                   : pad;
}

QString volledigIn(const QString &opgeslagen, const QString &map) {
    const QString pad = onderMap(opgeslagen, map);
    return nsMateriaalPad::isAbsoluut(opgeslagen) && pad.startsWith(u'/') ? pad : map + pad;
}

QString opSchijfIn(const QString &opgeslagen, const QString &map) {
    const QString pad = volledigIn(opgeslagen, map);
    if (QFileInfo::exists(pad) || !pad.startsWith(map))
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

// The canonical path of the folder with its trailing '/'; empty when it has none.
QString echteMap(const QString &map) {
    QString echt = map.isEmpty() ? QString() : QFileInfo(map).canonicalFilePath();
    if (!echt.isEmpty() && !echt.endsWith(u'/'))
        echt += u'/';
    return echt;
}

// Whether the canonical path lies below the canonical folder, compared without regard to case.
bool ligtOnder(const QString &echtPad, const QString &echtMap) {
    return !echtMap.isEmpty() && echtPad.size() > echtMap.size() && echtPad.startsWith(echtMap, Qt::CaseInsensitive);
}

// The path below the folder as the text names it, cleaned; empty when the text climbs out of it.
QString zoalsGenoemd(const QString &naam, const QString &map) {
    if (map.isEmpty() || !naam.startsWith(map))
        return {};
    QString rest = QDir::cleanPath(naam.mid(map.size()));
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    return rest == u"." || rest == u".." || rest.startsWith(u"../") ? QString() : rest;
}

// `naam` is the full path as the stored text gives it, `bestand` the file it means on disk.
nsMateriaalPad::ClsMateriaalBestand oordeel(const QString &naam, const QString &bestand, const QString &map) {
    using nsMateriaalPad::eMateriaalOordeel;
    nsMateriaalPad::ClsMateriaalBestand uit;
    uit.bestand = bestand;
    if (!nsMateriaalPad::isGewoonBestand(bestand))
        return uit;
    uit.oordeel = eMateriaalOordeel::Buiten;
    const QString echtMap = echteMap(map);
    const QString echt = QFileInfo(bestand).canonicalFilePath();
    if (echt.isEmpty() || !ligtOnder(echt, echtMap))
        return uit;
    uit.oordeel = eMateriaalOordeel::Binnen;
    uit.echt = echt;
    // The name the tree gives it where that stays below the folder (a link inside that leads inside
    // keeps its name), else where it really lies.
    uit.relatief = zoalsGenoemd(naam, map);
    if (uit.relatief.isEmpty())
        uit.relatief = echt.mid(echtMap.size());
    return uit;
}

QString metScheiding(const QString &map) {
    return map.isEmpty() || map.endsWith(u'/') ? map : map + u'/';
}
} // namespace

QString nsMateriaalPad::onderMateriaalmap(const QString &opgeslagen) { return onderMap(opgeslagen, materiaalmap()); }

QString nsMateriaalPad::volledig(const QString &opgeslagen) { return volledigIn(opgeslagen, materiaalmap()); }

QString nsMateriaalPad::opSchijf(const QString &opgeslagen) { return opSchijfIn(opgeslagen, materiaalmap()); }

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
    const QString echt = volledigPad.isEmpty() ? QString() : QFileInfo(volledigPad).canonicalFilePath();
    return !echt.isEmpty() && ligtOnder(echt, echteMap(materiaalmap()));
}

nsMateriaalPad::ClsMateriaalBestand nsMateriaalPad::beoordeel(const QString &opgeslagen) {
    return beoordeel(opgeslagen, materiaalmap());
}

nsMateriaalPad::ClsMateriaalBestand nsMateriaalPad::beoordeel(const QString &opgeslagen, const QString &map) {
    const QString m = metScheiding(map);
    return oordeel(volledigIn(opgeslagen, m), opSchijfIn(opgeslagen, m), m);
}

nsMateriaalPad::ClsMateriaalBestand nsMateriaalPad::beoordeelBestand(const QString &volledigPad) {
    return beoordeelBestand(volledigPad, materiaalmap());
}

nsMateriaalPad::ClsMateriaalBestand nsMateriaalPad::beoordeelBestand(const QString &volledigPad, const QString &map) {
    return oordeel(volledigPad, volledigPad, metScheiding(map));
}

bool nsMateriaalPad::openMateriaal(const QString &opgeslagen) {
    const ClsMateriaalBestand b = beoordeel(opgeslagen);
    if (b.oordeel == eMateriaalOordeel::Ontbreekt) {
        toonFout(ClsVertaaltabel::vertaal(QStringLiteral("Het bestand bestaat niet:"), true) + u' ' + b.bestand);
        return false;
    }
    // A stored path comes from the tree, which may have been made by someone else: "../" or a link
    // must not reach a file elsewhere on the disk.
    if (b.oordeel == eMateriaalOordeel::Buiten) {
        const QString tekst = QStringLiteral("Het bestand staat niet in de map met materiaal en wordt niet geopend:");
        TFrmLog::Log(QStringLiteral("Materiaal openen: [FOUT] ") + tekst + u' ' + b.bestand);
        toonFout(ClsVertaaltabel::vertaal(tekst, true) + u' ' + b.bestand);
        return false;
    }
    return openMetStandaardprogramma(b.bestand);
}
