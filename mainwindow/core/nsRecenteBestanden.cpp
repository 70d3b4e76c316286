// The recent-files list of the main window.
#include "mainwindow/core/nsRecenteBestanden.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "platform/EKwendelFout.h"
#include "settings/nsProgrammaSettings.h"

// Keeps the ten recent names ordered, saves the file to reopen, and turns the list into popup
// entries. The caller owns the list and passes it in; filled entries stand in front and the first
// empty one ends the list for the popup. Whether a file exists or is open comes from callbacks, so
// no disk or window is touched for that here.
void nsRecenteBestanden::voegToe(Lijst &lijst, const QString &naam) {
    qsizetype plaats = lijst.size() - 1; // not present: the last entry drops off
    for (qsizetype i = 0; i < qsizetype(lijst.size()); ++i)
        if (lijst[size_t(i)] == naam) {
            plaats = i;
            break;
        }
    // Runs from the bottom up, because going down would copy entry 0 over all the others. With a,
    // b, c and c added again, plaats is 2 and the result is c, a, b.
    for (qsizetype i = plaats; i > 0; --i)
        lijst[size_t(i)] = lijst[size_t(i - 1)];
    lijst[0] = naam;
}

// The setting in memory changes first, so a failed write is only logged and the new name still
// counts for this session.
void nsRecenteBestanden::zetRecentDirect(const QString &naam) {
    nsProgrammaSettings::Main::Recent = naam;
    try {
        nsProgrammaSettings::bewaarTekst(QStringLiteral("Main"), QStringLiteral("Recent"), naam);
    } catch (const EKwendelFout &fout) {
        // The value still reaches the file with the next save of all settings.
        TFrmLog::Log(QStringLiteral("Recent bewaren: [FOUT] ") + fout.bericht());
    }
}

QList<nsRecenteBestanden::Item> nsRecenteBestanden::popupItems(const Lijst &lijst, bool stamboomOpen,
                                                                const Bestandstoestand &toestand) {
    QList<Item> items;
    if (stamboomOpen)
        TFrmLog::Log(QString());
    for (qint32 i = 0; i < qint32(lijst.size()) && !lijst[size_t(i)].isEmpty(); ++i) {
        const QString &naam = lijst[size_t(i)];
        if (stamboomOpen)
            TFrmLog::Log(QStringLiteral("Menu bestandenlijst: voeg toe ") + naam);
        if (!toestand.bestaat(naam)) {
            if (stamboomOpen)
                TFrmLog::Log(QStringLiteral("Menu bestandenlijst: [FOUT] ") + naam + QStringLiteral(" bestaat niet."));
            continue;
        }
        Item item;
        // The place in the list, not in the popup: when entry 1 is gone, the items carry 0 and 2.
        item.index = i;
        // The path is shown as it is: a "\n" in it stays two characters.
        const QString voorvoegsel = toestand.eldersGeopend(naam)
                                        ? vertaalAlsString(QStringLiteral("[Geopend in andere Kwendel-sessie]")) + u' '
                                        : QString();
        item.bijschrift = voorvoegsel + naam;
        item.ingeschakeld = !toestand.geopend(naam);
        items.append(item);
    }
    if (stamboomOpen)
        TFrmLog::Log(QString());
    return items;
}
