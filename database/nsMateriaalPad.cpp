// Stored media paths on disk.
#include "database/nsMateriaalPad.h"

#include "foundation/nsBestand.h"
#include "platform/nsHoofdletterongevoeligPad.h"
#include "settings/nsEigenschappen.h"

#include <QFileInfo>
#include <QStringList>

QString nsMateriaalPad::materiaalmap() {
    QString map = nsEigenschappen::alsPad(nsEigenschappen::materiaalmap);
    if (!map.isEmpty() && !map.endsWith(u'/'))
        map += u'/';
    return map;
}

QString nsMateriaalPad::schoon(const QString &opgeslagen) {
    return nsBestand::naarBackslashes(opgeslagen);
}

QString nsMateriaalPad::kleineLetters(const QString &tekst) {
    QString uit = tekst;
    for (QChar &c : uit)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return uit;
}

QString nsMateriaalPad::opSchijf(const QString &opgeslagen) {
    const QString pad = materiaalmap() + schoon(opgeslagen);
    if (QFileInfo::exists(pad))
        return pad;
    // Walk down from the media folder: only the components below it are matched without case.
    const QString map = materiaalmap();
    QString gevonden = map;
    const QStringList delen = pad.mid(map.size()).split(u'/');
    for (qsizetype i = 0; i < delen.size(); ++i) {
        if (delen[i].isEmpty() || delen[i] == u"." || delen[i] == u"..") {
            gevonden += delen[i];
        } else {
            gevonden = nsHoofdletterongevoeligPad::zoek(gevonden + delen[i]);
        }
        if (i + 1 < delen.size())
            gevonden += u'/';
    }
    return gevonden;
}

bool nsMateriaalPad::isGewoonBestand(const QString &volledigPad) {
    // Only S_ISREG: QFileInfo reports a device, FIFO or socket as no file.
    return !volledigPad.isEmpty() && QFileInfo(volledigPad).isFile();
}

bool nsMateriaalPad::bestaat(const QString &opgeslagen) {
    return isGewoonBestand(opSchijf(opgeslagen));
}

qint64 nsMateriaalPad::grootteInKB(const QString &opgeslagen) {
    const QString pad = opSchijf(opgeslagen);
    return isGewoonBestand(pad) ? nsBestand::bestandsgrootteInKB(pad) : 0;
}
