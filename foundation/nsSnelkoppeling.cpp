#include "foundation/nsSnelkoppeling.h"

#include "foundation/nsBestand.h"
#include "platform/ClsGeheugenStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsAnsi.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The first line of a ".klnk" (up to CR, LF or NUL) taken as a path relative to the link's folder.
QString volgTekstlink(const QString &pad) {
    ClsGeheugenStroom stroom;
    try {
        stroom.laadUitBestand(pad);
    } catch (const EKwendelFout &) {
        return pad;
    }
    const QByteArray &bytes = stroom.inhoud();
    qsizetype einde = 0;
    while (einde < bytes.size() && bytes[einde] != '\r' && bytes[einde] != '\n' && bytes[einde] != '\0')
        ++einde;
    const QString tekst = nsBestand::naarBackslashes(nsAnsi::vanAnsi(bytes.constData(), einde));
    QString map = nsBestand::mapUitPad(pad);
    if (tekst.startsWith(u'/'))
        map.chop(1);
    else if (!map.endsWith(u'/'))
        map += u'/';
    const QString samen = nsBestand::volledigPad(map + tekst);
    QString schoon = QDir::cleanPath(samen);
    if (samen.endsWith(u'/') && !schoon.endsWith(u'/'))
        schoon += u'/';  // an empty line names the link's own folder, delimiter kept
    return schoon;
}
}  // namespace

QString nsBestand::volgSnelkoppeling(const QString &pad) {
    const QString p = naarBackslashes(pad);
    const QFileInfo info(p);
    if (info.isSymLink())
        return info.exists() ? info.canonicalFilePath() : QString();
    if (!info.isFile())
        return {};
    if (info.size() == 0)
        return pad;
    const QString extensie = info.suffix().toUpper();
    if (extensie == u"KLNK")
        return volgTekstlink(p);
    if (extensie == u"LNK")
        return {};
    return pad;
}
