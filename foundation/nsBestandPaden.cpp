// The path texts of nsBestand: file and folder parts, extensions, and the checks of names and paths.
#include "foundation/nsBestand.h"

#include <QDir>

namespace {
// A drive part as stored paths from the original platform carry it ("C:"), or a network share ("\\server").
bool heeftStation(const QString &pad) {
    return (pad.size() >= 2 && pad[1] == u':' && pad[0].isLetter()) || pad.startsWith("\\\\") ||
           pad.startsWith("//");
}
QString zonderStation(const QString &pad) {
    if (pad.size() >= 2 && pad[1] == u':' && pad[0].isLetter())
        return pad.mid(2);
    return pad;
}

const QStringList apparaatnamen = {"AUX",  "CON",  "NUL",  "PRN",  "COM1", "COM2", "COM3", "COM4",
                                   "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                   "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
}  // namespace

QString nsBestand::naarBackslashes(const QString &pad) {
    QString p = pad;
    p.replace(u'\\', u'/');
    return p;
}

QString nsBestand::alsOpgeslagenPad(const QString &pad) {
    return pad.startsWith(u'/') ? pad : naarBackslashes(pad);
}

QString nsBestand::bestandsnaamUitPad(const QString &pad) { return pad.mid(pad.lastIndexOf(u'/') + 1); }

QString nsBestand::mapUitPad(const QString &pad) { return pad.left(pad.lastIndexOf(u'/') + 1); }

QString nsBestand::bovenliggendeMap(const QString &map) {
    QString p = map;
    if (p.endsWith(u'/'))
        p.chop(1);
    const qsizetype schuin = p.lastIndexOf(u'/');
    return schuin < 0 ? QString() : p.left(schuin + 1);
}

QString nsBestand::zonderExtensie(const QString &pad) {
    // Only a dot in the file name counts: a dot in a folder name is no extension.
    const qsizetype punt = pad.lastIndexOf(u'.');
    const qsizetype schuin = qMax(pad.lastIndexOf(u'/'), pad.lastIndexOf(u'\\'));
    if (punt < 0 || punt < schuin || punt == pad.size() - 1)
        return pad;
    return pad.left(punt);
}

QString nsBestand::volledigPad(const QString &pad) {
    if (pad.startsWith(u'/') || heeftStation(pad))
        return pad;
    return QDir::currentPath() + u'/' + pad;
}

void nsBestand::eerstePadUitTekst(QString &resultaat, const QString &tekst) {
    bool verzamelen = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const bool volgendeIsDubbelepunt = i + 1 < tekst.size() && tekst[i + 1] == u':';
        if (!verzamelen) {
            if (!volgendeIsDubbelepunt)
                continue;
            verzamelen = true;
        } else if (volgendeIsDubbelepunt) {
            resultaat.chop(1);  // the separator before the next drive letter
            resultaat = resultaat.trimmed();
            return;
        }
        resultaat += tekst[i];
    }
}

bool nsBestand::isVeiligRelatiefPad(const QString &pad) {
    const QString kaal = pad.trimmed();
    return !heeftStation(pad) && !pad.contains("..") && !kaal.isEmpty() && !kaal.startsWith(u'\\') &&
           !kaal.startsWith(u'/');
}

bool nsBestand::isGeldigeBestandsnaam(const QString &pad) {
    // The folder delimiter here is '/'; '\' is a character of a name, as the file system has it.
    const QString relatief = zonderStation(pad);
    if (relatief.trimmed().isEmpty())
        return false;
    for (const QChar c : relatief)
        if (c.unicode() < 32 || QStringLiteral("\"*<>?|:").contains(c))
            return false;
    const QChar laatste = relatief.back();
    if (laatste == u' ' || laatste == u'.' || laatste == u'/')
        return false;
    const QString naam = bestandsnaamUitPad(relatief);
    const qsizetype punt = naam.lastIndexOf(u'.');
    const qsizetype extensielengte = punt < 0 ? 0 : naam.size() - punt;
    if (naam.trimmed().size() == extensielengte)
        return false;
    if (naam.count(u'.') == naam.size())
        return false;
    return !apparaatnamen.contains((punt < 0 ? naam : naam.left(punt)).toUpper());
}
