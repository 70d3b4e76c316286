// The build folder of a program package, its completion mark, and the renames that finish it.
#include "plugins/nsPakketwissel.h"

#include "plugins/nsPluginmap.h"

#include "platform/ClsDescriptor.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
// The package's files lie below "b", beside the list of what to do with them.
const QLatin1String kBestandenmap("/b/");
const QLatin1String kLijst("/lijst");

QString metSlash(const QString &map) { return map.endsWith(u'/') ? map : map + u'/'; }

// ".pakket.nieuw" while the package is written; renamed to the completion mark once it is whole.
QString nieuwmap(const QString &doelmap) { return nsPluginmap::nieuweMap(metSlash(doelmap) + QStringLiteral("pakket")); }
QString klaarmap(const QString &doelmap) { return metSlash(doelmap) + QStringLiteral(".pakket.klaar"); }

bool lstatPad(const QString &pad, struct stat &st) { return ::lstat(QFile::encodeName(pad).constData(), &st) == 0; }

// The folder itself, its renames and removals made durable.
void synchroniseerMap(const QString &map) { nsBestandssysteem::synchroniseerMap(metSlash(map) + u'.'); }

// Removes a file, or an empty folder, by its name in its folder: a read-only file of the old version too.
bool verwijderPad(const QString &pad, bool isMap) {
    const ClsDescriptor map = ClsDescriptor::openMap(QFileInfo(pad).path());
    return map.isOpen() && map.verwijderOnder(QFile::encodeName(QFileInfo(pad).fileName()), isMap);
}

// Renames a file or folder over whatever has the new name, as one step.
bool vervangPad(const QString &oud, const QString &nieuw) {
    const ClsDescriptor van = ClsDescriptor::openMap(QFileInfo(oud).path());
    const ClsDescriptor naar = ClsDescriptor::openMap(QFileInfo(nieuw).path());
    return van.isOpen() && naar.isOpen() &&
           van.hernoemOnder(QFile::encodeName(QFileInfo(oud).fileName()), naar, QFile::encodeName(QFileInfo(nieuw).fileName()));
}

// One line per path, its kind first; the path percent-encoded, so no name can break a line.
QByteArray alsLijst(const nsPakketwissel::ClsInhoud &inhoud) {
    QByteArray lijst;
    const auto voegToe = [&lijst](char soort, const QStringList &paden) {
        for (const QString &pad : paden)
            lijst += soort + QByteArray(" ") + QUrl::toPercentEncoding(pad) + '\n';
    };
    voegToe('B', inhoud.bestanden);
    voegToe('L', inhoud.laatst);
    voegToe('V', inhoud.vervangen);
    voegToe('K', inhoud.behouden);
    return lijst;
}

nsPakketwissel::ClsInhoud leesLijst(const QString &pad) {
    nsPakketwissel::ClsInhoud inhoud;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return inhoud;
    for (const QByteArray &regel : bestand.readAll().split('\n')) {
        if (regel.size() < 3 || regel[1] != ' ')
            continue;
        const QString waarde = QUrl::fromPercentEncoding(regel.mid(2));
        switch (regel[0]) {
        case 'B': inhoud.bestanden.append(waarde); break;
        case 'L': inhoud.laatst.append(waarde); break;
        case 'V': inhoud.vervangen.append(waarde); break;
        case 'K': inhoud.behouden.append(waarde); break;
        default: break;
        }
    }
    return inhoud;
}

// Each step of the target path a folder, and the last no folder: else the rename would stop half-way.
bool heeftVrijePlaats(const QString &doelmap, const QString &relatief, QString *reden) {
    const QStringList stappen = relatief.split(u'/');
    QString pad = metSlash(doelmap);
    for (qsizetype i = 0; i < stappen.size(); ++i) {
        pad += stappen[i];
        struct stat st {};
        if (!lstatPad(pad, st))
            return true;
        const bool laatste = i + 1 == stappen.size();
        if (laatste ? S_ISDIR(st.st_mode) : !S_ISDIR(st.st_mode)) {
            if (reden)
                *reden = relatief + (laatste ? QStringLiteral(": er staat een map op die plaats")
                                             : QStringLiteral(": er staat een bestand op de plaats van een map"));
            return false;
        }
        pad += u'/';
    }
    return true;
}

// A file of the package that is still in the build folder replaces the old one in one rename; its
// folder joins those to be synced.
void zetIn(const QString &doelmap, const QString &bouw, const QString &relatief, QSet<QString> &mappen) {
    struct stat st {};
    if (!lstatPad(bouw + relatief, st))
        return; // already in place
    const QString map = QFileInfo(doelmap + relatief).path();
    nsBestandssysteem::maakMap(map);
    mappen.insert(map);
    if (vervangPad(bouw + relatief, doelmap + relatief) && nsPakketwissel::naHernoemen)
        nsPakketwissel::naHernoemen();
}

bool isBehouden(const QString &pad, const QStringList &extensies) {
    const QString naam = QFileInfo(pad).fileName();
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt >= 0 && extensies.contains(naam.mid(punt).toLower());
}

// The old version's files that the package does not bring, and the folders that this empties.
void verwijderVerouderd(const QString &doelmap, const nsPakketwissel::ClsInhoud &inhoud, const QSet<QString> &nieuw) {
    const QDir doel(doelmap);
    for (const QString &deel : inhoud.vervangen) {
        if (!deel.endsWith(u'/')) {
            if (!nieuw.contains(deel) && !isBehouden(deel, inhoud.behouden) && QFileInfo(doelmap + deel).isFile())
                verwijderPad(doelmap + deel, false);
            continue;
        }
        QStringList mappen;
        QDirIterator it(doelmap + deel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir() && !info.isSymLink())
                mappen.append(pad);
            else if (!nieuw.contains(doel.relativeFilePath(pad)) && !isBehouden(pad, inhoud.behouden))
                verwijderPad(pad, false);
        }
        // Deepest first: a folder left empty goes, one that still holds a file stays.
        std::sort(mappen.begin(), mappen.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (const QString &map : mappen)
            verwijderPad(map, true);
        verwijderPad(QDir::cleanPath(doelmap + deel), true);
    }
}

// From the completion mark on: every file in, the old ones that the package does not bring out,
// the descriptor last; then the mark goes. Run again after a cut, it ends the same way.
void voltooi(const QString &doelmap) {
    const QString klaar = klaarmap(doelmap);
    const nsPakketwissel::ClsInhoud inhoud = leesLijst(klaar + kLijst);
    const QString bouw = klaar + kBestandenmap;
    const QSet<QString> laatst(inhoud.laatst.cbegin(), inhoud.laatst.cend());
    QSet<QString> mappen;
    for (const QString &relatief : inhoud.bestanden)
        if (!laatst.contains(relatief))
            zetIn(doelmap, bouw, relatief, mappen);
    verwijderVerouderd(doelmap, inhoud, QSet<QString>(inhoud.bestanden.cbegin(), inhoud.bestanden.cend()));
    for (const QString &relatief : inhoud.laatst)
        zetIn(doelmap, bouw, relatief, mappen);
    // The new names on disk before the mark goes: the files' bytes were synced before it was made.
    for (const QString &map : mappen)
        synchroniseerMap(map);
    synchroniseerMap(doelmap);
    nsPluginmap::verwijderBoom(klaar);
}
} // namespace

QString nsPakketwissel::bouwmap(const QString &doelmap) { return nieuwmap(doelmap) + kBestandenmap; }

bool nsPakketwissel::maakBouwmap(const QString &doelmap) {
    ruimOp(doelmap);
    return nsPluginmap::maakNieuweMap(metSlash(doelmap) + QStringLiteral("pakket")) && QDir().mkpath(bouwmap(doelmap));
}

bool nsPakketwissel::zetInPlaats(const QString &doelmap, const ClsInhoud &inhoud, QString *reden) {
    const QString doel = metSlash(doelmap), nieuw = nieuwmap(doel);
    const auto weiger = [&](const QString &tekst) {
        if (reden && !tekst.isEmpty())
            *reden = tekst;
        nsPluginmap::verwijderBoom(nieuw);
        return false;
    };
    for (const QString &relatief : inhoud.bestanden)
        if (!heeftVrijePlaats(doel, relatief, reden))
            return weiger({});
    const QByteArray tekst = alsLijst(inhoud);
    {
        const ClsDescriptor lijst = ClsDescriptor::open(nieuw + kLijst, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (!lijst.isOpen() || !lijst.schrijfAlles(tekst.constData(), tekst.size()))
            return weiger(nsBestandssysteem::foutTekst(errno));
        // Every byte of the package on disk before the mark that says it is whole.
        lijst.synchroniseerBestandssysteem();
    }
    if (!vervangPad(nieuw, klaarmap(doel)))
        return weiger(nsBestandssysteem::foutTekst(errno));
    synchroniseerMap(doel);
    voltooi(doel);
    return true;
}

void nsPakketwissel::ruimOp(const QString &doelmap) {
    if (doelmap.isEmpty())
        return;
    const QString doel = metSlash(doelmap);
    struct stat st {};
    if (lstatPad(klaarmap(doel), st) && S_ISDIR(st.st_mode))
        voltooi(doel);
    nsPluginmap::verwijderBoom(klaarmap(doel));
    nsPluginmap::verwijderBoom(nieuwmap(doel));
}
