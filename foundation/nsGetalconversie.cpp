// Strict and lenient whole numbers.
#include "foundation/nsGetalconversie.h"

#include "platform/EKwendelFout.h"

#include <limits>

bool nsGetalconversie::isGeldigGeheelGetal(const QString &tekst, qint32 &waarde) {
    bool goed = false;
    const qint32 getal = tekst.trimmed().toInt(&goed, 10);
    if (goed)
        waarde = getal;
    return goed;
}

qint32 nsGetalconversie::alsGeheelGetal(const QString &tekst) {
    qint32 waarde = 0;
    if (!isGeldigGeheelGetal(tekst, waarde))
        throw EKwendelFout("'" + tekst + "' is geen geldige integerwaarde", eFoutsoort::Geweigerd);
    return waarde;
}

qint32 nsGetalconversie::alsRuimGetal(const QString &tekst) {
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i].isSpace())
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+'))
        negatief = tekst[i++] == u'-';
    qint64 waarde = 0;
    const qint64 grens =
        negatief ? -qint64(std::numeric_limits<qint32>::min()) : qint64(std::numeric_limits<qint32>::max());
    for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i)
        waarde = std::min(grens, waarde * 10 + (tekst[i].unicode() - u'0'));
    return qint32(negatief ? -waarde : waarde);
}
