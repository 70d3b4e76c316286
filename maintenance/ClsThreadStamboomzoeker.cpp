/*
 * Walks the chosen folders on a worker thread and reports program files, family trees and backups
 * as rows. Execute starts zoekInMap for each folder, which lists it once, hands that listing to
 * the separate searches and then descends. Candidates are examined inside veilig, so an unreadable
 * one costs a log line and not the search. A backup is unpacked into the inspection folder, which
 * the same zoekInMap walks with inBackup set. Rows end in stuur, which completes them and passes
 * them on through Synchronize; for files with undecodable names it relies on m_plaatsvervanger,
 * set just around their examination.
 */
#include "maintenance/ClsThreadStamboomzoeker.h"

#include "maintenance/nsOnleesbareNaam.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/ClsZipLezer.h"
#include "platform/nsRestbestanden.h"
#include "platform/EKwendelFout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

QString pad(const QString &map, const QString &naam) {
    return map.endsWith(u'/') ? map + naam : map + u'/' + naam;
}

QString tijdVan(const QString &bestand) {
    return QFileInfo(bestand).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// From the last dot on, with case kept: "a.b.KWO" gives ".KWO", so callers that ignore case lower
// it themselves.
QString extensie(const QString &naam) {
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt < 0 ? QString() : naam.mid(punt);
}

// The first bytes of a file; raises EKwendelFout when it holds fewer.
QByteArray leesBegin(const QString &bestand, qint64 aantal) {
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly))
        throw EKwendelFout(QStringLiteral("Kan bestand niet openen: ") + bestand);
    const QByteArray bytes = f.read(aantal);
    if (bytes.size() != aantal)
        throw EKwendelFout(QStringLiteral("Kan bestand niet lezen: ") + bestand);
    return bytes;
}

// Does not check the length: bytes must hold at least plek + 4. The callers ensure this through
// leesBegin, which raises on a shorter file.
quint32 woordOp(const QByteArray &bytes, qsizetype plek) {
    return qFromLittleEndian<quint32>(bytes.constData() + plek);
}

bool isStamboomwoord(quint32 woord) {
    return woord == 999 || (woord >= 0xBE7C4300u && woord <= 0xBE7C4999u);
}

// One folder's entries without following links: regular files, and the visible folders on the
// same file system. Nothing else (devices, FIFOs, sockets) is ever opened.
struct Inhoud {
    QStringList bestanden;
    QStringList mappen;
    // Regular files whose names are no valid text, by their bytes.
    QList<QByteArray> onleesbaar;
};
// Lists one level only. A folder that cannot be opened gives an empty result, and a stop gives
// what was read so far.
template <typename Stop> Inhoud leesMap(const QString &map, quint64 apparaat, Stop stop) {
    Inhoud inhoud;
    const QByteArray mapBytes = QFile::encodeName(map);
    DIR *d = opendir(mapBytes.constData());
    if (!d)
        return inhoud;
    while (dirent *ingang = readdir(d)) {
        if (stop())
            break;
        // The raw bytes are kept beside the decoded name, since decoding an invalid name loses
        // what is needed to open the file.
        const QByteArray bytes(ingang->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        // An entry that vanished after readdir, or that cannot be examined, is passed over.
        struct stat st {};
        if (lstat((mapBytes.endsWith('/') ? mapBytes + bytes : mapBytes + '/' + bytes).constData(), &st) != 0)
            continue;
        const bool leesbaar = nsOnleesbareNaam::isLeesbaar(bytes);
        const QString naam = QFile::decodeName(bytes);
        if (S_ISREG(st.st_mode) && leesbaar)
            inhoud.bestanden.push_back(naam);
        else if (S_ISREG(st.st_mode))
            inhoud.onleesbaar.push_back(bytes);
        else if (S_ISDIR(st.st_mode) && leesbaar && !naam.startsWith(u'.') && quint64(st.st_dev) == apparaat)
            inhoud.mappen.push_back(naam);
    }
    // A stop leaves the loop by break and not by return, so the handle is closed on that path too.
    closedir(d);
    return inhoud;
}

// False when the path is missing or is no folder. The device number found here is what keeps the
// walk on the file system where it began.
bool apparaatVan(const QString &map, quint64 &apparaat) {
    struct stat st {};
    if (lstat(QFile::encodeName(map).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    apparaat = quint64(st.st_dev);
    return true;
}
} // namespace

ClsThreadStamboomzoeker::ClsThreadStamboomzoeker(ClsStamboomzoekerKeuzes keuzes) : m_keuzes(std::move(keuzes)) {
    setNaam(QStringLiteral("Stamboomzoeker"));
}

ClsThreadStamboomzoeker::~ClsThreadStamboomzoeker() {
    // Execute works on this object's fields: it must have ended before they go.
    if (!Suspended() && !Finished()) {
        // Terminate must come first: the loops poll Terminated, so the wait lasts until their next
        // check and not until the whole search is done.
        Terminate();
        WaitFor();
    }
}

// Drops existing dots and puts one after each digit that is not the last character: "512" and
// "5.1.2" both give "5.1.2", "51b" gives "5.1.b", and "-" stays "-".
QString ClsThreadStamboomzoeker::versieMetPunten(const QString &tekst) {
    QString uit;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == u'.')
            continue;
        uit += c;
        if (c >= u'0' && c <= u'9' && i + 1 < tekst.size())
            uit += u'.';
    }
    return uit;
}

void ClsThreadStamboomzoeker::Execute() {
    // The real and the shown folder start out equal; they part only inside an unpacked backup. A
    // folder that cannot be examined is skipped without a row.
    const auto doorzoek = [this](const QString &map) {
        status(v("Zoekt"));
        quint64 apparaat = 0;
        if (apparaatVan(map, apparaat))
            zoekInMap(map, map, false, apparaat);
    };
    try {
        if (m_keuzes.standaardlocatie)
            doorzoek(nsKwendelFolder::basismap() + QStringLiteral("Stambomen"));
        for (const QString &map : m_keuzes.mappen) {
            if (Terminated())
                break;
            doorzoek(map);
        }
    } catch (const std::exception &fout) {
        // Whatever went wrong, the window gets its final calls and its buttons back.
        const auto *kwendel = dynamic_cast<const EKwendelFout *>(&fout);
        TFrmLog::Log(QStringLiteral("Stamboomzoeker: [FOUT] ") +
                     (kwendel ? kwendel->bericht() : QString::fromLocal8Bit(fout.what())));
    }
    // Destroying the QTemporaryDir removes its folder from disk, also after an error or a stop.
    m_plaatsvervangermap.reset();
    status(v("Klaar"));
    voortgang(QString::number(aantalGevonden()) + u' ' + v("bestanden gevonden."));
    if (zoekenKlaar)
        Synchronize(zoekenKlaar);
}

// map is where files are opened, getoondeMap what the user sees. In a backup the latter stays the
// archive's path at every depth, as the inspection folder is only temporary.
void ClsThreadStamboomzoeker::zoekInMap(const QString &map, const QString &getoondeMap, bool inBackup,
                                         quint64 apparaat) {
    voortgang(map);
    // The listing is complete and its handle closed before the descent, so deep trees do not pile
    // up open folders.
    const Inhoud inhoud = leesMap(map, apparaat, [this] { return Terminated(); });
    zoekProgrammabestanden(map, inhoud.bestanden);
    zoekStambomen(map, getoondeMap, inhoud.bestanden, inBackup);
    zoekOnleesbareStambomen(map, getoondeMap, inhoud.onleesbaar, inBackup);
    // Archives inside a backup are not unpacked: that would use, and then empty, the inspection
    // folder that is being walked.
    if (!inBackup)
        zoekVeiligheidskopieen(map, getoondeMap, inhoud.bestanden);
    for (const QString &sub : inhoud.mappen) {
        if (Terminated())
            return;
        zoekInMap(pad(map, sub), inBackup ? getoondeMap : pad(getoondeMap, sub), inBackup, apparaat);
    }
}

// Absorbs EKwendelFout only. Another exception passes through to Execute and ends the whole
// search.
template <typename F> void ClsThreadStamboomzoeker::veilig(const QString &bestand, F &&bekijk) {
    try {
        bekijk();
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(QStringLiteral("Stamboomzoeker: [FOUT] ") + fout.bericht() + QStringLiteral(" (") + bestand +
                     u')');
    }
}

void ClsThreadStamboomzoeker::zoekProgrammabestanden(const QString &map, const QStringList &bestanden) {
    if (!m_keuzes.programmas)
        return;
    const QString programma = QFileInfo(ClsVersie::programmapad()).fileName();
    for (const QString &naam : bestanden) {
        if (Terminated())
            return;
        // A coarse filter; bekijkProgrammabestand decides. Names that get in by the prefix have at
        // least its 7 characters, which the cut at 7 there relies on.
        if (naam == programma || naam.startsWith(QLatin1String("kwendel"), Qt::CaseInsensitive))
            veilig(pad(map, naam), [&] { bekijkProgrammabestand(naam, map); });
    }
}

void ClsThreadStamboomzoeker::bekijkProgrammabestand(const QString &naam, const QString &map) {
    static const QStringList extensies{".exe", ".chm", ".cfg", ".ini", ".iniprogram"};
    const QString bestand = pad(map, naam);
    // The program has no ".exe" here: a file named like the running executable is one too, with the
    // build's version when it is the running one.
    const bool alsProgramma = naam == QFileInfo(ClsVersie::programmapad()).fileName();
    if (!alsProgramma && !extensies.contains(extensie(naam)))
        return;
    const QString klein = naam.toLower();
    ClsStamboomzoekerRij rij;
    QString versie;
    // Same name but another place than the running executable: its version is not read and shows
    // as "-".
    if (alsProgramma && QFileInfo(bestand).canonicalFilePath() != ClsVersie::programmapad()) {
        rij.soort = v("Programma");
        versie = QStringLiteral("-");
    } else if (alsProgramma || klein == u"kwendel.exe") {
        const ClsVersie gelezen(bestand);
        rij.soort = gelezen.isTestversie() ? v("TEST-Programma") : v("Programma");
        versie = gelezen.alsWeergave(QStringLiteral("-"));
    } else if (klein == u"kwendel.chm") {
        rij.soort = v("Helpbestand");
    } else if (klein == u"kwendel.cfg" || klein == u"kwendel.ini" || klein == u"kwendel.iniprogram") {
        rij.soort = v("Configuratie");
    } else {
        // "kwendel512.exe" leaves "512.exe", and without the last 4 characters "512", shown as
        // 5.1.2.
        QString rest = naam.mid(7);
        if (rest.size() >= 5)
            rest.chop(4);
        // The rest must be 1 to 4 characters and begin with 0 to 5; "kwendelsetup.exe" leaves
        // "setup" and gets no row. The empty test has to precede rest[0].
        if (rest.isEmpty() || rest.size() > 4 || rest[0] < u'0' || rest[0] > u'5')
            return;
        rij.soort = v("Installatie");
        versie = rest;
    }
    rij.naam = naam;
    rij.versie = versieMetPunten(versie);
    rij.aantalPersonen = QStringLiteral("-");
    rij.datum = tijdVan(bestand);
    rij.map = map;
    rij.pad = bestand;
    stuur(rij);
}

void ClsThreadStamboomzoeker::zoekStambomen(const QString &map, const QString &getoondeMap,
                                             const QStringList &bestanden, bool inBackup) {
    // Inside a backup trees are examined even when trees were not asked for, because they are how
    // the backup itself is reported.
    if (!m_keuzes.stambomen && !inBackup)
        return;
    // The kind is the outer loop, so a folder's .kwo rows come before its .kwst rows.
    for (const char *soort : {".kwo", ".kwst"})
        for (const QString &naam : bestanden) {
            if (Terminated())
                return;
            // A tree still being built (or left by a killed build) under a temporary name is no tree.
            if (extensie(naam).toLower() == QLatin1String(soort) && !nsRestbestanden::isRest(naam))
                veilig(pad(map, naam), [&] { bekijkStamboom(naam, map, getoondeMap, inBackup); });
        }
}

// A QString cannot carry these names back to the file system, so each file is opened through a
// symbolic link with a decodable name in a temporary folder.
void ClsThreadStamboomzoeker::zoekOnleesbareStambomen(const QString &map, const QString &getoondeMap,
                                                       const QList<QByteArray> &namen, bool inBackup) {
    if ((!m_keuzes.stambomen && !inBackup) || namen.isEmpty())
        return;
    // Made at the first need and reused for later folders, until Execute drops it.
    if (!m_plaatsvervangermap)
        m_plaatsvervangermap = std::make_unique<QTemporaryDir>();
    if (!m_plaatsvervangermap->isValid())
        return;
    const QByteArray mapBytes = QFile::encodeName(map);
    for (const QByteArray &bytes : namen) {
        if (Terminated())
            return;
        const QString naam = QFile::decodeName(bytes);
        const QString soort = extensie(naam).toLower();
        if ((soort != u".kwo" && soort != u".kwst") || nsRestbestanden::isRest(naam))
            continue;
        const QString linkmap = m_plaatsvervangermap->path();
        const QString link = pad(linkmap, naam);
        // The target is built from the raw bytes; encoding the decoded name again would point to
        // another name.
        const QByteArray echt = mapBytes.endsWith('/') ? mapBytes + bytes : mapBytes + '/' + bytes;
        if (symlink(echt.constData(), QFile::encodeName(link).constData()) != 0)
            continue;
        // Set before the examination so that stuur can replace the link's path by the shown path
        // and the real bytes.
        m_plaatsvervanger = {link, pad(getoondeMap, naam), echt};
        veilig(pad(map, naam), [&] { bekijkStamboom(naam, linkmap, getoondeMap, inBackup); });
        // Reached after an EKwendelFout too, since veilig absorbs it. The link is then removed, as
        // two different raw names can decode to the same text and the next symlink would fail.
        m_plaatsvervanger = {};
        ::unlink(QFile::encodeName(link).constData());
    }
}

void ClsThreadStamboomzoeker::bekijkStamboom(const QString &naam, const QString &map, const QString &getoondeMap,
                                              bool inBackup) {
    const QString bestand = pad(map, naam);
    // Another first word means the file is no tree and gives no row; a file under 4 bytes raises
    // instead and is logged.
    if (!isStamboomwoord(woordOp(leesBegin(bestand, 4), 0)))
        return;
    const ClsVersie versie(bestand);
    quint32 grootte = 0;
    quint32 personen = 0;
    // Above 3.4 the tree file itself holds the number of persons; up to 3.4 it follows from the
    // size of a separate persons file.
    if (versie.major > 3 || (versie.major == 3 && versie.minor > 4)) {
        constexpr qint64 kopgrootte = 1956;
        // The full 1956 bytes are demanded although only four are used, so a file cut off within
        // its header raises and gets no row.
        personen = woordOp(leesBegin(bestand, kopgrootte), 1180);
        grootte = quint32(QFileInfo(bestand).size());
    } else {
        // "familie.kwo" leads to "Genealogie/familie_sp.kwl" at 3.4 and to "Genealogie/familie.sp"
        // before it.
        const QString basis = QFileInfo(naam).completeBaseName();
        const QString personenbestand = pad(map, QStringLiteral("Genealogie/")) +
                                        (versie.major == 3 && versie.minor == 4 ? basis + QStringLiteral("_sp.kwl")
                                                                               : basis + QStringLiteral(".sp"));
        if (QFileInfo(personenbestand).isFile()) {
            const QByteArray kop = leesBegin(personenbestand, 20);
            grootte = quint32(QFileInfo(personenbestand).size());
            const quint32 recordgrootte = woordOp(kop, 8);
            // 20 bytes of header, then records of equal size: 10020 bytes with records of 100 give
            // 100 persons. A record size of 0 would divide by zero.
            personen = recordgrootte == 0 ? 0 : quint32(grootte - 20u) / recordgrootte;
        }
    }
    ClsStamboomzoekerRij rij;
    rij.naam = naam;
    rij.versie = versie.alsWeergave(QStringLiteral("-"));
    // Still 0 when the older layout's persons file is absent; the tree is then listed as an error
    // without a count.
    if (grootte != 0) {
        const bool test = versie.isTestversie();
        rij.soort = test ? (inBackup ? v("TEST-Veiligh.Kopie") : v("TEST-Stamboom"))
                         : (inBackup ? v("Veiligh.Kopie") : v("Stamboom"));
        rij.aantalPersonen = QString::number(personen);
    } else {
        rij.soort = v("Fout");
        rij.aantalPersonen = QStringLiteral("-");
    }
    rij.datum = tijdVan(bestand);
    rij.map = getoondeMap;
    // An unpacked file is deleted after the walk, so a row from a backup points to the archive,
    // which getoondeMap holds in that case.
    rij.pad = inBackup ? getoondeMap : bestand;
    stuur(rij);
}

void ClsThreadStamboomzoeker::zoekVeiligheidskopieen(const QString &map, const QString &getoondeMap,
                                                      const QStringList &bestanden) {
    if (!m_keuzes.veiligheidskopieen)
        return;
    for (const QString &naam : bestanden) {
        if (Terminated())
            return;
        if (extensie(naam).toLower() == u".kwx")
            veilig(pad(map, naam), [&] { bekijkVeiligheidskopie(naam, map, getoondeMap); });
    }
}

void ClsThreadStamboomzoeker::bekijkVeiligheidskopie(const QString &naam, const QString &map,
                                                      const QString &getoondeMap) {
    const QString archief = pad(map, naam);
    const QString &inspectiemap = m_keuzes.inspectiemap;
    // Without an inspection folder the archive is not opened: the row comes from its name and date
    // alone.
    if (inspectiemap.isEmpty()) {
        ClsStamboomzoekerRij rij;
        // Takes off the four characters of ".kwx": "familie.kwx" becomes "familie".
        rij.naam = naam.left(naam.size() - 4);
        rij.soort = v("Veiligh.Kopie");
        rij.versie = versieMetPunten(QStringLiteral("-"));
        rij.aantalPersonen = QStringLiteral("-");
        rij.datum = tijdVan(archief);
        rij.map = getoondeMap;
        rij.pad = archief;
        stuur(rij);
        return;
    }
    bool uitgepakt = false;
    {
        ClsZipLezer zip(archief);
        const QList<ClsZipItem> &items = zip.items();
        // Only the first tree entry is tried; the break follows whether or not it could be
        // written.
        for (int i = 0; i < items.size(); ++i) {
            // The entry by its file name alone: its folders are the archive writer's, not ours.
            const QString bestandsnaam = items[i].naam.section(u'/', -1).section(u'\\', -1);
            const QString soort = extensie(bestandsnaam).toLower();
            if (soort != u".kwo" && soort != u".kwst")
                continue;
            QString reden;
            uitgepakt = zip.pakUit(i, inspectiemap, bestandsnaam, QStringLiteral(".tmp"), &reden) ==
                        eUitpakken::Geschreven;
            if (!uitgepakt)
                TFrmLog::Log(QStringLiteral("Stamboomzoeker: [FOUT] Overgeslagen (") + reden + QStringLiteral("): ") +
                             archief);
            break;
        }
    }
    quint64 apparaat = 0;
    // Nothing is walked unless a tree was written. The archive's path goes in as the shown folder.
    if (uitgepakt && apparaatVan(inspectiemap, apparaat))
        zoekInMap(inspectiemap, archief, true, apparaat);
    // The folder is this search's own: emptied for the next archive.
    nsBestand::verwijderMapInhoud(inspectiemap, false);
    // If the folder cannot be made again, the emptied setting sends later archives through the
    // branch that reports them by name alone.
    if (!QDir().mkpath(inspectiemap))
        m_keuzes.inspectiemap.clear();
}

void ClsThreadStamboomzoeker::stuur(ClsStamboomzoekerRij rij) {
    // Size and time are read before the path is swapped: QFileInfo follows the link to the real
    // file, while the shown path may not lead to it.
    const QFileInfo gezien(rij.pad);
    rij.grootte = gezien.size();
    rij.gewijzigd = gezien.lastModified();
    // Matches only while an undecodable name is examined outside a backup; in a backup rij.pad is
    // the archive and stays so.
    if (!m_plaatsvervanger.link.isEmpty() && rij.pad == m_plaatsvervanger.link) {
        rij.pad = m_plaatsvervanger.getoondPad;
        rij.padBytes = m_plaatsvervanger.padBytes;
    }
    ++m_aantal;
    // The row is captured by reference, so this relies on Synchronize returning only after the
    // call has run.
    if (voegResultaatToe)
        Synchronize([&] { voegResultaatToe(rij); });
}

void ClsThreadStamboomzoeker::status(const QString &tekst) {
    if (toonStatustekst)
        Synchronize([&] { toonStatustekst(tekst); });
}

void ClsThreadStamboomzoeker::voortgang(const QString &tekst) {
    if (toonVoortgangstekst)
        Synchronize([&] { toonVoortgangstekst(tekst); });
}
