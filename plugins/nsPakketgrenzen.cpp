// The package limits, checked on the central directory alone.
#include "plugins/nsPakketgrenzen.h"

#include "plugins/ClsThreadPlugin.h"

#include "platform/ClsZipLezer.h"

#include <QSet>

#include <cerrno>

namespace {
// Returns false so that a check can give its reason and stop in one statement; `reden` may be
// null.
bool weiger(QString *reden, const QString &tekst) {
    if (reden)
        *reden = tekst;
    return false;
}
} // namespace

// Judges the list of entries alone, without unpacking anything, and stops at the first limit that
// is broken.
bool nsPakketgrenzen::isBinnenGrenzen(const QList<ClsZipItem> &items, qint64 archiefgrootte, QString *reden) {
    if (items.size() > kMaxItems)
        return weiger(reden, QStringLiteral("het pakket heeft te veel items (%1, ten hoogste %2)")
                                 .arg(items.size())
                                 .arg(kMaxItems));
    // `bestanden` and `mappen` keep the paths as written; `namen` holds the case-folded file
    // paths, used only to find duplicates.
    QSet<QString> bestanden, mappen, namen;
    qint64 totaal = 0;
    for (const ClsZipItem &item : items) {
        // A folder's path ends in a slash, which is cut off before it is split into steps.
        const QStringList stappen = ClsZipLezer::veiligeStappen(item.isMap() ? item.pad().chopped(1) : item.pad());
        // Counts folders, not steps: "a/b/c.txt" has three steps and depth 2, and the folder entry
        // "a/b/" has depth 2 as well.
        const int diepte = int(stappen.size()) - (item.isMap() ? 0 : 1);
        if (diepte > kMaxDiepte)
            return weiger(reden, QStringLiteral("het pakket gaat te diep (%1 mappen, ten hoogste %2)")
                                     .arg(diepte)
                                     .arg(kMaxDiepte));
        // Measured in UTF-8 bytes, not characters: an "é" counts as 2. The message quotes only the
        // first 60 characters.
        if (item.naam.toUtf8().size() > kMaxPad)
            return weiger(reden, QStringLiteral("het pakket bevat een te lange naam (%1...)").arg(item.naam.left(60)));
        QString pad;
        for (qsizetype i = 0; i < stappen.size(); ++i) {
            if (stappen.at(i).toUtf8().size() > kMaxNaam)
                return weiger(reden,
                              QStringLiteral("het pakket bevat een te lange naam (%1...)").arg(item.naam.left(60)));
            // Every leading part is recorded as a folder, even without an entry of its own:
            // "a/b/c.txt" puts "a" and "a/b" in `mappen` and the whole path in `bestanden`.
            pad += (i ? QStringLiteral("/") : QString()) + stappen.at(i);
            (i + 1 < stappen.size() || item.isMap() ? mappen : bestanden).insert(pad);
        }
        // A file named twice: the checks would read the first entry and the unpacking keep the last.
        // Packages are made for disks that do not tell case apart, where names that differ only in
        // case are one file too.
        if (!item.isMap()) {
            // A set does not grow on a name it already holds, so an unchanged size reveals the
            // duplicate: "Lees.txt" followed by "lees.TXT".
            const qsizetype voor = namen.size();
            namen.insert(pad.toCaseFolded());
            if (namen.size() == voor)
                return weiger(reden, QStringLiteral("het pakket noemt %1 twee keer").arg(pad));
        }
        // A negative size counts as 0, so it cannot bring the total down.
        totaal += qMax<qint64>(0, item.grootte);
        if (totaal > kMaxTotaal)
            return weiger(reden, QStringLiteral("het pakket is uitgepakt te groot (meer dan %1 bytes)").arg(kMaxTotaal));
    }
    // Up to 16 MiB unpacked the ratio is not looked at. Above that, an archive of 200,000 bytes
    // may hold 20,000,000 bytes and not one more. An archive size of 0 is taken as 1.
    if (totaal > kVrijVanVerhouding && totaal > kMaxVerhouding * qMax<qint64>(1, archiefgrootte))
        return weiger(reden, QStringLiteral("het pakket is verdacht sterk ingepakt (%1 bytes uit %2)")
                                 .arg(totaal)
                                 .arg(archiefgrootte));
    // A descriptor is read as a file: a folder under its name would install a package without one.
    for (const QString &map : std::as_const(mappen))
        if (map.section(u'/', -1).endsWith(QLatin1String(".kplg"), Qt::CaseInsensitive))
            return weiger(reden, QStringLiteral("de beschrijving %1 in het pakket is geen bestand").arg(map));
    // Done after the loop, so the order of the entries makes no difference: a file "a" is refused
    // whether "a/b.txt" comes before or after it.
    for (const QString &bestand : std::as_const(bestanden))
        if (mappen.contains(bestand))
            return weiger(reden, QStringLiteral("het pakket noemt %1 als bestand en als map").arg(bestand));
    return true;
}

// Errors without a text of their own, such as a denied permission, end in the general one.
QString nsPakketgrenzen::leesfout(int fout) {
    switch (fout) {
    case ENXIO:
    case EISDIR:
        return QStringLiteral("het is geen gewoon bestand");
    case EFBIG:
        return QStringLiteral("het is groter dan %1 bytes").arg(kMaxPakket);
    case ENOENT:
        return QStringLiteral("het bestaat niet meer");
    default:
        return QStringLiteral("het kan niet worden gelezen");
    }
}

// `*index` is already filled when one of the later tests refuses, so it means something only after
// a true result.
bool nsPakketgrenzen::zoekBeschrijving(const QList<ClsZipItem> &items, int *index, QString *reden) {
    *index = -1;
    for (int i = 0; i < items.size(); ++i) {
        const ClsZipItem &item = items.at(i);
        if (item.isMap() || !item.naam.endsWith(QLatin1String(".kplg"), Qt::CaseInsensitive))
            continue;
        if (*index >= 0)
            return weiger(reden, QStringLiteral("het pakket bevat meer dan één beschrijving (%1 en %2)")
                                     .arg(items.at(*index).naam, item.naam));
        *index = i;
    }
    // A package without a descriptor is accepted; the caller sees that from -1.
    if (*index < 0)
        return true;
    const QString naam = items.at(*index).naam;
    // One step means the top of the package: "x.kplg" passes, "sub/x.kplg" does not.
    if (ClsZipLezer::veiligeStappen(items.at(*index).pad()).size() != 1)
        return weiger(reden, QStringLiteral("de beschrijving %1 staat niet bovenaan in het pakket").arg(naam));
    if (naam.startsWith(u'.'))
        return weiger(reden, QStringLiteral("de beschrijving %1 is een verborgen bestand").arg(naam));
    // Compared without regard to case, so "Help.KPLG" is refused as well.
    for (const char *vast : ClsThreadPlugin::kVasteBestanden)
        if (naam.compare(QLatin1String(vast), Qt::CaseInsensitive) == 0)
            return weiger(reden,
                          QStringLiteral("de beschrijving %1 draagt de naam van een beschrijving van het programma").arg(naam));
    return true;
}

// The order is fixed: names are proved safe first, because the limits split them into steps.
// `*beschrijving` is set before any return.
bool nsPakketgrenzen::controleer(const ClsZipLezer &zip, qint64 archiefgrootte, bool invoegtoepassing,
                                 int *beschrijving, QString *reden) {
    *beschrijving = -1;
    QString onveilig;
    if (!zip.controleerAlles(&onveilig))
        return weiger(reden, QStringLiteral("het pakket bevat een onveilig item: ") + onveilig);
    if (!isBinnenGrenzen(zip.items(), archiefgrootte, reden))
        return false;
    // For the program's own packages the search is skipped: `*beschrijving` stays -1 and their
    // descriptors may bear the fixed names.
    return !invoegtoepassing || zoekBeschrijving(zip.items(), beschrijving, reden);
}
