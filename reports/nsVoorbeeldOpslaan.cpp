// The preview's save filter, the copies of a save, and the temporary folder's removal.
#include "reports/nsVoorbeeldOpslaan.h"

#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsSchrijfBinnen.h"
#include "reports/nsVoorbeeldNavigatie.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Turns a format name into a save dialog filter, writes a report document to a chosen file, copies
// the files beside a shown report and clears a report's temporary folder. The functions share no
// state, so the caller decides their order. Writing and copying both go through nsSchrijfBinnen
// with the target's folder passed along, and removal acts only after
// nsVoorbeeldNavigatie::ligtBinnen has accepted the folder.
QString nsVoorbeeldOpslaan::filter(const QString &formaat) {
    if (formaat.isEmpty())
        return QStringLiteral("Alle bestanden (*.*)|*.*");
    static const QStringList kHtml = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("shtml"),
                                      QStringLiteral("shtm")};
    if (kHtml.contains(formaat.toLower()))
        return QStringLiteral("HTML (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml");
    const QString klein = formaat.toLower();
    // "rtf" gives "RTF (*.rtf )|*.rtf|Alle bestanden (*.*)|*.*": upper case for the description,
    // lower case for the pattern.
    return formaat.toUpper() + QStringLiteral(" (*.") + klein + QStringLiteral(" )|*.") + klein +
           QStringLiteral("|Alle bestanden (*.*)|*.*");
}

bool nsVoorbeeldOpslaan::schrijfDocument(const QString &bestand, const QByteArray &document) {
    return nsSchrijfBinnen::schrijf(bestand, document, QFileInfo(bestand).absolutePath());
}

QStringList nsVoorbeeldOpslaan::kopieerMap(const QString &getoondeMap, const QString &doelmap,
                                           const QString &getoondBestand, bool metGetoondBestand) {
    // Folder names differ in case only on this file system when they are different folders.
    const QString van = QFileInfo(getoondeMap).canonicalFilePath();
    const QString naar = QFileInfo(doelmap).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist, and equal paths would copy each
    // file over itself.
    if (van.isEmpty() || naar.isEmpty() || van == naar)
        return {};
    QStringList gekopieerd;
    const QDir map(van);
    for (const QString &naam : map.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!metGetoondBestand && naam == getoondBestand)
            continue;
        if (nsSchrijfBinnen::kopieer(map.filePath(naam), naar + u'/' + naam, naar, false))
            gekopieerd << naam;
    }
    return gekopieerd;
}

bool nsVoorbeeldOpslaan::verwijderRapportmap(const QString &map) {
    const QFileInfo info(map);
    // isDir follows links, so a link to a folder would pass it; isSymLink has to be asked
    // separately.
    if (info.isSymLink() || !info.isDir() ||
        !nsVoorbeeldNavigatie::ligtBinnen(map, nsKwendelFolder::rapportuitvoermap()))
        return false;
    // The removal below descends into every folder it finds: links go first, so it never leaves
    // the folder.
    QDirIterator alles(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    // Without the FollowSymlinks flag the iterator lists a linked folder but does not enter it, so
    // the loop deletes links and not what they point to.
    while (alles.hasNext()) {
        alles.next();
        if (alles.fileInfo().isSymLink())
            QFile::remove(alles.filePath());
    }
    nsBestand::verwijderMapInhoud(map, false);
    return true;
}
