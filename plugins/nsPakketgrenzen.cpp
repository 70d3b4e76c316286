// The package limits, checked on the central directory alone.
#include "plugins/nsPakketgrenzen.h"

#include "platform/ClsZipLezer.h"

#include <QSet>

namespace {
bool weiger(QString *reden, const QString &tekst) {
    if (reden)
        *reden = tekst;
    return false;
}
} // namespace

bool nsPakketgrenzen::isBinnenGrenzen(const QList<ClsZipItem> &items, qint64 archiefgrootte, QString *reden) {
    if (items.size() > kMaxItems)
        return weiger(reden, QStringLiteral("het pakket heeft te veel items (%1, ten hoogste %2)")
                                 .arg(items.size())
                                 .arg(kMaxItems));
    QSet<QString> bestanden, mappen, namen;
    qint64 totaal = 0;
    for (const ClsZipItem &item : items) {
        const QStringList stappen = ClsZipLezer::veiligeStappen(item.isMap() ? item.naam.chopped(1) : item.naam);
        const int diepte = int(stappen.size()) - (item.isMap() ? 0 : 1);
        if (diepte > kMaxDiepte)
            return weiger(reden, QStringLiteral("het pakket gaat te diep (%1 mappen, ten hoogste %2)")
                                     .arg(diepte)
                                     .arg(kMaxDiepte));
        if (item.naam.toUtf8().size() > kMaxPad)
            return weiger(reden, QStringLiteral("het pakket bevat een te lange naam (%1...)").arg(item.naam.left(60)));
        QString pad;
        for (qsizetype i = 0; i < stappen.size(); ++i) {
            if (stappen.at(i).toUtf8().size() > kMaxNaam)
                return weiger(reden,
                              QStringLiteral("het pakket bevat een te lange naam (%1...)").arg(item.naam.left(60)));
            pad += (i ? QStringLiteral("/") : QString()) + stappen.at(i);
            (i + 1 < stappen.size() || item.isMap() ? mappen : bestanden).insert(pad);
        }
        // A file named twice: the checks would read the first entry and the unpacking keep the last.
        // Packages are made for disks that do not tell case apart, where names that differ only in
        // case are one file too.
        if (!item.isMap()) {
            const qsizetype voor = namen.size();
            namen.insert(pad.toCaseFolded());
            if (namen.size() == voor)
                return weiger(reden, QStringLiteral("het pakket noemt %1 twee keer").arg(pad));
        }
        totaal += qMax<qint64>(0, item.grootte);
        if (totaal > kMaxTotaal)
            return weiger(reden, QStringLiteral("het pakket is uitgepakt te groot (meer dan %1 bytes)").arg(kMaxTotaal));
    }
    if (totaal > kVrijVanVerhouding && totaal > kMaxVerhouding * qMax<qint64>(1, archiefgrootte))
        return weiger(reden, QStringLiteral("het pakket is verdacht sterk ingepakt (%1 bytes uit %2)")
                                 .arg(totaal)
                                 .arg(archiefgrootte));
    // A descriptor is read as a file: a folder under its name would install a package without one.
    for (const QString &map : std::as_const(mappen))
        if (map.section(u'/', -1).endsWith(QLatin1String(".kplg"), Qt::CaseInsensitive))
            return weiger(reden, QStringLiteral("de beschrijving %1 in het pakket is geen bestand").arg(map));
    for (const QString &bestand : std::as_const(bestanden))
        if (mappen.contains(bestand))
            return weiger(reden, QStringLiteral("het pakket noemt %1 als bestand en als map").arg(bestand));
    return true;
}
