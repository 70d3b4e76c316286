// The note of a running import into a new tree and the repair after a kill.
#include "gedcom/nsOnderbrokenImport.h"

#include "database/ClsDatabaseHeader.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsRestbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// "kwimport-<pid>.lst", in lines: "KWIMPORT 2"; "proces <pid> <start>" ("-" for an unknown start);
// "oud 1" or "oud 0" (a tree stood at the path and goes aside); "werkmap 1" or "werkmap 0" (and a
// working folder of it); "merk <identifier of the new tree>"; once the new tree stands whole at the
// path "boom <size> <time in ns> <inode>" of its file; once the import has ended "klaar"; last
// "pad <absolute path>", up to the end (a path may hold line breaks). A rewrite goes through
// "<note>.nieuw". Notes of older versions (the flag, a line break, the path) are no longer read:
// they cannot tell their process or tree from another.
const QRegularExpression &notitiepatroon() {
    static const QRegularExpression p(QStringLiteral("^kwimport-(\\d+)\\.lst(\\.nieuw)?$"));
    return p;
}
const QByteArray kopregel = "KWIMPORT 2";

struct ClsGelezen {
    nsRestbestanden::ClsProces proces;
    bool oud = false, oudeWerkmap = false, klaar = false;
    QString merk, boom, pad;
};

std::optional<ClsGelezen> lees(const QByteArray &inhoud) {
    const qsizetype padBegin = inhoud.indexOf("\npad ");
    if (!inhoud.startsWith(kopregel + '\n') || padBegin < 0)
        return std::nullopt;
    ClsGelezen n;
    n.pad = QString::fromUtf8(inhoud.mid(padBegin + 5));
    bool proces = false;
    for (const QByteArray &regel : inhoud.left(padBegin).split('\n')) {
        const QList<QByteArray> w = regel.split(' ');
        if (w[0] == "proces" && w.size() == 3) {
            n.proces.pid = w[1].toLongLong(&proces);
            n.proces.start = w[2] == "-" ? QString() : QString::fromLatin1(w[2]);
        } else if (w[0] == "oud" && w.size() == 2) {
            n.oud = w[1] == "1";
        } else if (w[0] == "werkmap" && w.size() == 2) {
            n.oudeWerkmap = w[1] == "1";
        } else if (w[0] == "merk" && w.size() == 2) {
            n.merk = QString::fromLatin1(w[1]);
        } else if (w[0] == "boom") {
            n.boom = QString::fromLatin1(regel.mid(5));
        } else if (w[0] == "klaar") {
            n.klaar = true;
        }
    }
    if (!proces || n.merk.isEmpty())
        return std::nullopt;
    return n;
}

// What tells a tree file from one written in its place since: a save writes a new file.
QString stempel(const QString &pad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec)
        .arg(quint64(st.st_ino));
}

// The identifier in the header of the tree file; empty for a file that holds none.
QString merkVan(const QString &pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray kop = f.read(ClsDatabaseHeader::grootte);
    if (kop.size() != ClsDatabaseHeader::grootte)
        return {};
    ClsDatabaseHeader h;
    h.leesVan(std::span<const quint8, ClsDatabaseHeader::grootte>(reinterpret_cast<const quint8 *>(kop.constData()),
                                                                   ClsDatabaseHeader::grootte));
    return h.heeftGeenGuid() ? QString() : h.guidTekst();
}

bool synchroniseerMap(const QString &map) {
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool gelukt = ::fsync(fd) == 0;
    ::close(fd);
    return gelukt;
}

bool inGebruik(const QString &map) { return nsBestand::isBestandInGebruik(nsBestand::slotbestand(map)); }

bool verwijderMap(const QString &map) {
    if (!nsBestand::bestaatMap(map))
        return false;
    nsBestand::zetAttributenRecursief(map, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderMapInhoud(map, false);
    return true;
}

bool verwijder(const QString &pad) {
    if (!QFileInfo::exists(pad))
        return false;
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    return nsBestand::verwijderBestand(pad);
}

const QString kop = QStringLiteral("GEDCOM-import niet voltooid: ");

// The import had ended: only the rest of the old tree is left to go, while the import's tree
// stands at the path as it left it.
QStringList ruimOudeOp(const ClsGelezen &n, bool vanImport) {
    QStringList log;
    const QString oud = nsBestand::oudeKopie(n.pad);
    const QString oudeWerkmap = nsBestand::oudeKopie(nsBestand::werkmap(n.pad));
    if (!vanImport) {
        if (QFileInfo::exists(oud) || nsBestand::bestaatMap(oudeWerkmap))
            log << kop + QStringLiteral("de stamboom is sinds de import vervangen of gewijzigd; de oude blijft staan: ") + oud;
        return log;
    }
    if (n.oud && verwijder(oud))
        log << kop + QStringLiteral("oude stamboom verwijderd: ") + oud;
    if (n.oudeWerkmap && !inGebruik(oudeWerkmap) && verwijderMap(oudeWerkmap))
        log << kop + QStringLiteral("oude werkmap verwijderd: ") + oudeWerkmap;
    return log;
}

// The import did not end: what stands at the path, when it is the import's (or nothing), goes, and
// the old tree comes back. A tree that is not the import's, or that changed since, stays, and so
// does what stands aside.
QStringList herstel(const ClsGelezen &n) {
    const QString werkmap = nsBestand::werkmap(n.pad);
    const QString oud = nsBestand::oudeKopie(n.pad);
    const QString oudeWerkmap = nsBestand::oudeKopie(werkmap);
    const bool boomBijPad = QFileInfo::exists(n.pad);
    const bool vanImport = boomBijPad && merkVan(n.pad) == n.merk && (n.boom.isEmpty() || stempel(n.pad) == n.boom);
    if (n.klaar)
        return ruimOudeOp(n, vanImport);
    QStringList log;
    if (boomBijPad && !vanImport) {
        if (n.oud && QFileInfo::exists(oud))
            log << kop + QStringLiteral("de stamboom bij het pad is niet die van de import; de oude blijft staan: ") + oud;
        return log;
    }
    // The old tree's working folder still in its place was never moved aside: it is no import's.
    if ((!n.oudeWerkmap || nsBestand::bestaatMap(oudeWerkmap)) && verwijderMap(werkmap))
        log << kop + QStringLiteral("werkmap verwijderd: ") + werkmap;
    if (vanImport && verwijder(n.pad))
        log << kop + QStringLiteral("onvolledige stamboom verwijderd: ") + n.pad;
    if (n.oud && QFileInfo::exists(oud) && !QFileInfo::exists(n.pad) && nsBestand::hernoemBestand(oud, n.pad))
        log << kop + QStringLiteral("oude stamboom teruggezet: ") + n.pad;
    if (n.oudeWerkmap && nsBestand::bestaatMap(oudeWerkmap) && !nsBestand::bestaatMap(werkmap) &&
        QDir().rename(oudeWerkmap, werkmap))
        log << kop + QStringLiteral("oude werkmap teruggezet: ") + werkmap;
    if (verwijder(nsBestand::tijdelijkeKopie(n.pad)))
        log << kop + QStringLiteral("restbestand verwijderd: ") + nsBestand::tijdelijkeKopie(n.pad);
    return log;
}
} // namespace

nsOnderbrokenImport::ClsNotitie::ClsNotitie(const QString &notitiemap, const QString &stamboompad, bool oudBestand)
    : m_pad(QDir(notitiemap).filePath(QStringLiteral("kwimport-") + QString::number(::getpid()) + QStringLiteral(".lst"))),
      m_stamboompad(QFileInfo(stamboompad).absoluteFilePath()), m_oudBestand(oudBestand),
      m_oudeWerkmap(nsBestand::bestaatMap(nsBestand::werkmap(m_stamboompad))) {
    ClsDatabaseHeader h;
    h.zetNieuweGuid();
    m_merk = h.guidTekst();
    if (!schrijf())
        m_pad.clear();
}

bool nsOnderbrokenImport::ClsNotitie::schrijf() {
    const nsRestbestanden::ClsProces proces = nsRestbestanden::ditProces();
    QByteArray inhoud = kopregel + '\n';
    inhoud += "proces " + QByteArray::number(proces.pid) + ' ' + (proces.start.isEmpty() ? "-" : proces.start.toLatin1()) + '\n';
    inhoud += QByteArray("oud ") + (m_oudBestand ? '1' : '0') + '\n';
    inhoud += QByteArray("werkmap ") + (m_oudeWerkmap ? '1' : '0') + '\n';
    inhoud += "merk " + m_merk.toLatin1() + '\n';
    if (!m_boom.isEmpty())
        inhoud += "boom " + m_boom.toLatin1() + '\n';
    if (m_klaar)
        inhoud += "klaar\n";
    inhoud += "pad " + m_stamboompad.toUtf8();
    // Whole or not at all: a kill halfway leaves the note as it was.
    const QString nieuw = m_pad + QStringLiteral(".nieuw");
    QFile notitie(nieuw);
    const bool geschreven = notitie.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                            notitie.write(inhoud) == inhoud.size() && notitie.flush() && ::fsync(notitie.handle()) == 0;
    notitie.close();
    if (!geschreven || ::rename(QFile::encodeName(nieuw).constData(), QFile::encodeName(m_pad).constData()) != 0) {
        QFile::remove(nieuw);
        return false;
    }
    return synchroniseerMap(QFileInfo(m_pad).absolutePath());
}

bool nsOnderbrokenImport::ClsNotitie::zetBoomGeschreven() {
    if (m_pad.isEmpty())
        return false;
    const QString vorige = m_boom;
    m_boom = stempel(m_stamboompad);
    if (!m_boom.isEmpty() && schrijf())
        return true;
    m_boom = vorige;
    return false;
}

bool nsOnderbrokenImport::ClsNotitie::zetKlaar() {
    if (m_pad.isEmpty())
        return false;
    m_klaar = true;
    if (schrijf())
        return true;
    m_klaar = false;
    return false;
}

void nsOnderbrokenImport::ClsNotitie::vergeet() {
    if (!m_pad.isEmpty())
        QFile::remove(m_pad);
    m_pad.clear();
}

QStringList nsOnderbrokenImport::herstelGenoteerde(const QString &notitiemap) {
    QStringList log;
    const QDir dir(notitiemap);
    for (const QString &naam : dir.entryList({QStringLiteral("kwimport-*")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = notitiepatroon().match(naam);
        if (!m.hasMatch())
            continue;
        const QString pad = dir.filePath(naam);
        // A rewrite that a kill stopped: the note it was to replace still holds what was done.
        if (!m.captured(2).isEmpty()) {
            if (!nsRestbestanden::procesLeeft(m.captured(1).toLongLong()))
                QFile::remove(pad);
            continue;
        }
        QFile notitie(pad);
        if (!notitie.open(QIODevice::ReadOnly))
            continue;
        const std::optional<ClsGelezen> n = lees(notitie.readAll());
        notitie.close();
        if (n ? nsRestbestanden::leeft(n->proces) : nsRestbestanden::procesLeeft(m.captured(1).toLongLong()))
            continue;
        if (!n || !QDir::isAbsolutePath(n->pad)) {
            log << kop + QStringLiteral("notitie genegeerd: ") + pad;
            QFile::remove(pad);
            continue;
        }
        // A tree that another session opened since stays as it is, until a start finds it closed.
        if (nsBestand::isStamboomGeopend(n->pad))
            continue;
        log += herstel(*n);
        QFile::remove(pad);
    }
    return log;
}
