/*
 * Works on files and folders through nsBestandssysteem and adds trace lines, tests of file kinds
 * and walks through whole folder trees. The walks share small helpers: onder builds each child
 * path, isEchteSubmap and heeftAttributen decide which entries a walk touches. Deleting a tree
 * first resets its attributes, then deletes the files, then the emptied folders, so the order in
 * verwijderMapInhoud matters. Copying and attribute setting stop at the first failure, while
 * deleting goes on. The flag uitgebreidLoggen switches the trace lines.
 */
#include "foundation/nsBestand.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"

#include <cerrno>
#include <cmath>

namespace {
// The caller has already built its text when the flag is tested here. zetAttributen tests the flag
// itself, so that it looks up no words while tracing is off.
void spoor(const QString &regel) {
    if (uitgebreidLoggen)
        TFrmLog::Log(regel);
}

// Paths below a folder as the walks build them.
QString onder(const QString &map, const QString &naam) {
    // The root already ends in a slash: "/" and "a" give "/a", while "/map" and "a" give "/map/a".
    return map.endsWith(u'/') ? map + naam : map + u'/' + naam;
}

// A sub-folder that a walk enters: a link to a folder is never followed, so that no walk reaches
// outside the folder it was given, nor loops.
bool isEchteSubmap(const ClsMapItem &item) { return item.info.isMap && !item.info.isLink; }

// What has attributes of its own: not a link (its target may lie anywhere), not a pipe or device.
bool heeftAttributen(const ClsMapItem &item) { return !item.info.isLink && !item.info.isAnders; }

// Cuts the folder off first, so a dot in a folder name never counts. The dot stays in the result:
// "/a.b/Foto.JPG" gives ".jpg", "x.tar.gz" gives ".gz" and "/a.b/foto" an empty text. Lists
// compared with it must hold lower case with the dot.
QString kleineExtensie(const QString &pad) {
    const QString naam = nsBestand::bestandsnaamUitPad(pad);
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt < 0 ? QString() : naam.mid(punt).toLower();
}
}  // namespace

bool nsBestand::maakLeegBestand(const QString &pad) { return nsBestandssysteem::maakNieuwBestand(pad); }

bool nsBestand::hernoemBestand(const QString &oud, const QString &nieuw) {
    return nsBestandssysteem::hernoem(oud, nieuw);
}

bool nsBestand::verwijderBestand(const QString &pad) {
    const bool ok = nsBestandssysteem::verwijder(pad);
    spoor(ok ? QStringLiteral("Verwijder bestand ") + pad
             : QStringLiteral("FOUT: Verwijderen bestand ") + pad + " is niet gelukt");
    return ok;
}

bool nsBestand::kopieerBestand(const QString &bron, const QString &doel, bool faalAlsBestaat) {
    // The result is not looked at: the copy is tried even if the attributes could not be set, and
    // its result alone is returned.
    zetAttributen(doel, FILE_ATTRIBUTE_NORMAL);
    return nsBestandssysteem::kopieer(bron, doel, faalAlsBestaat);
}

QString nsBestand::attribuutwoorden(quint32 a) {
    static const struct {
        quint32 bit;
        const char *woord;
    } woorden[] = {{FILE_ATTRIBUTE_NORMAL, "lezen-schrijven "}, {FILE_ATTRIBUTE_READONLY, "alleen-lezen "},
                   {FILE_ATTRIBUTE_ARCHIVE, "archief "},        {FILE_ATTRIBUTE_HIDDEN, "verborgen "},
                   {FILE_ATTRIBUTE_OFFLINE, "offline "},        {FILE_ATTRIBUTE_SYSTEM, "system "},
                   {FILE_ATTRIBUTE_TEMPORARY, "tijdelijk "}};
    QString tekst;
    // Bits without a word in the table are passed over. Each word brings its own trailing blank,
    // so no separator is needed.
    for (const auto &w : woorden)
        if (a & w.bit)
            tekst += QLatin1String(w.woord);
    return tekst;
}

bool nsBestand::zetAttributen(const QString &pad, quint32 attributen) {
    // Counting a missing path as done lets kopieerBestand call this for a target that is not there
    // yet.
    if (nsBestandssysteem::leesAttributen(pad) == INVALID_FILE_ATTRIBUTES)
        return true;
    const bool ok = nsBestandssysteem::zetAttributen(pad, attributen);
    // Taken at once, before the text building and logging below can overwrite errno.
    const int fout = errno;
    if (uitgebreidLoggen) {
        const QString woorden = attribuutwoorden(attributen);
        TFrmLog::Log(ok ? QStringLiteral("Zet attribuut ") + pad + " op " + woorden
                        : QStringLiteral("FOUT: Zet attribuut ") + pad + " op " + woorden + " is niet gelukt (" +
                              QString::number(fout) + ")");
    }
    return ok;
}

qint64 nsBestand::bestandsgrootte(const QString &pad) {
    const ClsBestandInfo i = nsBestandssysteem::huidig().info(pad);
    // A folder gives 0 as well, so the result does not tell it from an empty or missing file.
    return i.bestaat && !i.isMap ? i.grootte : 0;
}

qint64 nsBestand::bestandsgrootteInKB(const QString &pad) {
    // The factor is 1/1024 and the rounding goes up: 0 bytes give 0, 1 byte gives 1, 1024 give 1
    // and 1025 give 2.
    return static_cast<qint64>(std::ceil(static_cast<double>(bestandsgrootte(pad)) * 0.0009765625));
}

bool nsBestand::isBestandInGebruik(const QString &pad) { return nsBestandssysteem::isInGebruik(pad); }

bool nsBestand::isZipBestand(const QString &pad) {
    auto stroom = nsBestandssysteem::openStroom(pad, eToegang::Lezen, eDelen::Lezers);
    unsigned char b[4];
    // A shorter file cannot hold the signature, and the bytes of b that were not filled must not
    // be read below.
    if (stroom->lees(b, 4) != 4)
        return false;
    // Joins the bytes lowest first, independent of the machine's byte order: 50 4B 03 04 in the
    // file gives 0x04034B50.
    return (quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24) == 0x04034B50;
}

bool nsBestand::isGeanimeerdeGif(const QString &pad) {
    auto stroom = nsBestandssysteem::probeerOpen(pad, eToegang::Lezen, eDelen::Lezers);
    if (!stroom)
        return false;
    const QByteArray bytes = [&] {
        try {
            return stroom->leesRest();
        } catch (...) {
            // A read error becomes an empty buffer; the loop then never runs and the answer is
            // false, as for a file that cannot be opened.
            return QByteArray();
        }
    }();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    // The extension introducer 21 FF 0B; a byte that breaks the sequence is consumed, not tested again.
    qsizetype i = 0;
    while (i < n) {
        if (b[i++] != 0x21)
            continue;
        if (i >= n || b[i++] != 0xFF)
            continue;
        if (i >= n || b[i++] != 0x0B)
            continue;
        // Here i stands just behind the length byte 0B. The test of n - i keeps the eleven
        // compared bytes inside the buffer when the file ends early.
        return n - i >= 11 && QByteArray(bytes.constData() + i, 11).toUpper() == "NETSCAPE2.0";
    }
    return false;
}

// Goes by the name alone; the file is not opened. The list differs both ways from that of
// isLaadbareAfbeelding: ".png" is only here, ".wmf" only there.
bool nsBestand::isAfbeelding(const QString &pad) {
    static const QStringList lijst = {".bmp", ".gif", ".ico", ".jpg", ".jpeg", ".png", ".tif", ".wdp"};
    return lijst.contains(kleineExtensie(pad));
}

bool nsBestand::isLaadbareAfbeelding(const QString &pad) {
    static const QStringList lijst = {".bmp", ".emf", ".gif", ".ico", ".jpeg", ".jpg", ".wmf"};
    return lijst.contains(kleineExtensie(pad));
}

bool nsBestand::bestaatMap(const QString &pad) { return nsBestandssysteem::bestaatMap(pad); }

void nsBestand::verwijderMapInhoud(const QString &map, bool alleenBestanden, const QStringList &behouden) {
    if (uitgebreidLoggen) {
        QString regel = QStringLiteral("Verwijder ") + (alleenBestanden ? QStringLiteral("bestanden uit ") : QString()) +
                        "map " + map;
        if (!behouden.isEmpty())
            regel += QStringLiteral(" behalve ") + behouden.join(", ");
        TFrmLog::Log(regel);
    }
    if (isLink(map)) {
        // The folder given is a link: what it points to is no business of ours, the link goes.
        if (!alleenBestanden)
            verwijderBestand(map);
        return;
    }
    // Comes before the deletes so that they meet no read-only mark. A failure here is ignored and
    // the deletes are still tried.
    zetAttributenRecursief(map, FILE_ATTRIBUTE_NORMAL);
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        const QString pad = onder(map, item.naam);
        // A link to a folder fails this test and is deleted below as a single entry, unless its
        // name ends in a kept extension.
        if (isEchteSubmap(item))
            verwijderMapInhoud(pad, alleenBestanden, behouden);
        else if (!behouden.contains(kleineExtensie(item.naam)))
            verwijderBestand(pad);
    }
    // Must follow the loop, since the folder has to be empty by then; sub-folders were removed by
    // their own calls.
    if (!alleenBestanden)
        nsBestandssysteem::huidig().verwijderMap(map);  // fails quietly when kept files remain
}

bool nsBestand::zetAttributenRecursief(const QString &map, quint32 attributen) {
    if (isLink(map))
        return true;
    if (!zetAttributen(map, attributen))
        return false;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        const QString pad = onder(map, item.naam);
        if (!heeftAttributen(item))
            continue;
        // A failure climbs through every level and ends the whole walk; entries already changed
        // keep their new attributes.
        if (!(item.info.isMap ? zetAttributenRecursief(pad, attributen) : zetAttributen(pad, attributen)))
            return false;
    }
    return true;
}

bool nsBestand::kopieerMap(const QString &bron, const QString &doel) {
    // An existing target is filled up rather than replaced: files that only it has stay there.
    if (!nsBestandssysteem::bestaatMap(doel) && !nsBestandssysteem::maakMap(doel))
        return false;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(bron)) {
        const QString a = onder(bron, item.naam), b = onder(doel, item.naam);
        // Folders are skipped when they are links, other entries when no regular file stands
        // behind them; a link to a file thus does go on to kopieerBestand.
        if (item.info.isMap ? item.info.isLink : !nsBestandssysteem::bestaatBestand(a))
            continue;  // linked folders, dangling links, pipes and devices are not copied
        if (!(item.info.isMap ? kopieerMap(a, b) : kopieerBestand(a, b, false)))
            return false;
    }
    return true;
}

bool nsBestand::isMapInGebruik(const QString &map) {
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        const QString pad = onder(map, item.naam);
        if (!item.info.isLink && (item.info.isMap ? isMapInGebruik(pad) : isBestandInGebruik(pad)))
            return true;
    }
    return false;
}

bool nsBestand::isLink(const QString &pad) { return nsBestandssysteem::huidig().info(pad).isLink; }

bool nsBestand::isGewoonBestand(const QString &pad) { return nsBestandssysteem::bestaatBestand(pad); }

qint64 nsBestand::vrijeSchijfruimte(const QString &pad) {
    // The nearest existing folder stands for the drive of the original platform.
    QString p = pad.isEmpty() ? QString() : volledigPad(pad);
    // Climbs one folder per turn: if only "/data" exists, "/data/x/y/" becomes "/data/x" and then
    // "/data". Searching from -2 passes over a trailing slash. A text without any slash left, such
    // as "C:", becomes empty and gives -1.
    while (!p.isEmpty() && !nsBestandssysteem::bestaat(p)) {
        const qsizetype schuin = p.lastIndexOf(u'/', p.endsWith(u'/') ? -2 : -1);
        p = schuin <= 0 ? (schuin == 0 ? QStringLiteral("/") : QString()) : p.left(schuin);
    }
    return p.isEmpty() ? -1 : nsBestandssysteem::vrijeRuimte(p);
}

QString nsBestand::redenNietTeOpenen(const QString &pad, const QString &weergavenaam, const QString &map) {
    const auto vertaald = [](const QString &tekst) { return ClsVertaaltabel::vertaal(tekst, true); };
    QString tekst = vertaald(QStringLiteral("Het bestand")) + u' ' +
                    (weergavenaam.isEmpty() ? pad + u' ' : weergavenaam + " (" + pad + ") ");
    // A dangling link still has an entry of its own, so it is not reported as missing.
    if (!nsBestandssysteem::bestaat(pad) && !isLink(pad)) {
        tekst += vertaald(QStringLiteral("bestaat niet."));
    } else if (isBestandInGebruik(pad)) {
        tekst += vertaald(QStringLiteral("wordt door een ander proces gebruikt."));
        if (!map.isEmpty())
            tekst += QStringLiteral("\r\n\r\n") +
                     vertaald(QStringLiteral("Schakel automatische backup- en synchronisatieprocessen uit voor de map")) +
                     u' ' + map;
    } else {
        tekst += vertaald(QStringLiteral("kan om een onbekende reden niet geopend worden."));
    }
    return tekst;
}
