// The note of a running import into a new tree and the repair after a kill.
#include "gedcom/nsOnderbrokenImport.h"

#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsRestbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace {
// "kwimport-<pid>.lst": the flag ("1" an old tree was moved aside, "0" none), a line break, the path.
const QRegularExpression &notitiepatroon() {
    static const QRegularExpression p(QStringLiteral("^kwimport-(\\d+)\\.lst$"));
    return p;
}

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
} // namespace

nsOnderbrokenImport::ClsNotitie::ClsNotitie(const QString &notitiemap, const QString &stamboompad, bool oudBestand)
    : m_pad(QDir(notitiemap).filePath(QStringLiteral("kwimport-") + QString::number(::getpid()) + QStringLiteral(".lst"))) {
    QFile notitie(m_pad);
    const QByteArray inhoud = QByteArray(oudBestand ? "1\n" : "0\n") + stamboompad.toUtf8();
    if (!notitie.open(QIODevice::WriteOnly | QIODevice::Truncate) || notitie.write(inhoud) != inhoud.size() ||
        !notitie.flush() || ::fsync(notitie.handle()) != 0) {
        notitie.close();
        QFile::remove(m_pad);
        m_pad.clear();
    }
}

void nsOnderbrokenImport::ClsNotitie::vergeet() {
    if (!m_pad.isEmpty())
        QFile::remove(m_pad);
    m_pad.clear();
}

QStringList nsOnderbrokenImport::herstel(const QString &stamboompad, bool oudBestand) {
    QStringList log;
    const QString werkmap = nsBestand::werkmap(stamboompad);
    const QString oud = nsBestand::oudeKopie(stamboompad);
    const QString oudeWerkmap = nsBestand::oudeKopie(werkmap);
    // The old tree still aside means that what stands at the path is the import's.
    const bool nieuwBijPad = !oudBestand || QFileInfo::exists(oud);
    if (nieuwBijPad) {
        if (verwijderMap(werkmap))
            log << kop + QStringLiteral("werkmap verwijderd: ") + werkmap;
        if (verwijder(stamboompad))
            log << kop + QStringLiteral("onvolledige stamboom verwijderd: ") + stamboompad;
    }
    if (oudBestand && QFileInfo::exists(oud) && !QFileInfo::exists(stamboompad) &&
        nsBestand::hernoemBestand(oud, stamboompad))
        log << kop + QStringLiteral("oude stamboom teruggezet: ") + stamboompad;
    if (oudBestand && nsBestand::bestaatMap(oudeWerkmap) && !nsBestand::bestaatMap(werkmap) &&
        QDir().rename(oudeWerkmap, werkmap))
        log << kop + QStringLiteral("oude werkmap teruggezet: ") + werkmap;
    if (verwijder(nsBestand::tijdelijkeKopie(stamboompad)))
        log << kop + QStringLiteral("restbestand verwijderd: ") + nsBestand::tijdelijkeKopie(stamboompad);
    return log;
}

QStringList nsOnderbrokenImport::herstelGenoteerde(const QString &notitiemap) {
    QStringList log;
    const QDir dir(notitiemap);
    for (const QString &naam : dir.entryList({QStringLiteral("kwimport-*.lst")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = notitiepatroon().match(naam);
        if (!m.hasMatch() || nsRestbestanden::procesLeeft(m.captured(1).toLongLong()))
            continue;
        QFile notitie(dir.filePath(naam));
        if (!notitie.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhoud = notitie.readAll();
        notitie.close();
        const qsizetype regeleinde = inhoud.indexOf('\n');
        const QString pad = regeleinde > 0 ? QString::fromUtf8(inhoud.mid(regeleinde + 1)) : QString();
        // A tree that another session opened since stays as it is, until a start finds it closed.
        if (!pad.isEmpty() && nsBestand::isStamboomGeopend(pad))
            continue;
        if (!pad.isEmpty())
            log += herstel(pad, inhoud.startsWith('1'));
        QFile::remove(dir.filePath(naam));
    }
    return log;
}
