/*
 * Fills a working folder with member files whose bytes follow from their row number alone, and
 * reports sizes from what is on disk. Because the content can be computed again at any time, a
 * packed or unpacked file can be checked without keeping a copy. The folder has to be filled
 * before sizes are asked for. The expected container length is worked out from the same content,
 * without reading the disk.
 */
#include "NepPakDatabase.h"

#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray NepPakDatabase::inhoud(int rij) {
    // Rows 3, 10, 17 and so on.
    if (rij % 7 == 3)
        return {}; // some files empty
    QByteArray b;
    // Row 0 gets 20 bytes and row 1 gets 57, starting 31, 38, 45; the mask keeps values within one
    // byte.
    for (int i = 0; i < 20 + rij * 37; ++i)
        b.append(char((rij * 31 + i * 7) & 0xFF));
    return b;
}

QString NepPakDatabase::pad(int rij) const {
    const auto &tabel = nsBestand::deelbestandstabel();
    return rij == 0 ? nsBestand::eigenschappenbestand(werkmap, naam)
                    : nsBestand::deelbestandsnaam(werkmap, naam, QLatin1String(tabel[rij].achtervoegsel));
}

void NepPakDatabase::vulWerkmap() const {
    QDir().mkpath(werkmap);
    for (int rij = 0; rij < nsBestand::aantalDeelbestanden; ++rij)
        nsTestbestand::schrijf(pad(rij), inhoud(rij));
}

quint32 NepPakDatabase::deelbestandsgrootte(int rij) const {
    return static_cast<quint32>(QFileInfo(pad(rij)).size());
}

quint64 NepPakDatabase::totaleBestandsgrootte() {
    if (werpBijTotaal)
        throw EKwendelFout("Kan bestand niet openen");
    quint64 totaal = static_cast<quint64>(QFileInfo(pad(0)).size());
    for (int rij = 1; rij < nsBestand::aantalDeelbestanden; ++rij)
        totaal += deelbestandsgrootte(rij);
    return totaal + extraGrootte;
}

QByteArray nsTestbestand::lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void nsTestbestand::schrijf(const QString &pad, const QByteArray &bytes) {
    // An existing file may be read-only, which would block the rewrite.
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
    nsBestandsinhoud::schrijf(pad, bytes);
}

qint64 nsTestbestand::containerlengte(const QString &naam) {
    qint64 lengte = 1956;
    const auto &tabel = nsBestand::deelbestandstabel();
    for (int rij = 0; rij < nsBestand::aantalDeelbestanden; ++rij) {
        const QString opgeslagen =
            rij == 0 ? QStringLiteral("file.ini") : "file" + QLatin1String(tabel[rij].achtervoegsel) + ".kwl";
        // Row 0: 8 + 2 * 8 for "file.ini" + 20 bytes of content = 44.
        lengte += 8 + 2 * opgeslagen.size() + NepPakDatabase::inhoud(rij).size();
    }
    (void)naam;
    return lengte;
}
