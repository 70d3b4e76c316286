// Strict and lenient whole numbers.
#include "foundation/nsGetalconversie.h"

#include "foundation/KleineFuncties.h"
#include "platform/EKwendelFout.h"

#include <limits>

// The program's one strict conversion, with blanks after the number allowed too: what a user
// typed into a field may end in one.
bool nsGetalconversie::isGeldigGeheelGetal(const QString &tekst, qint32 &waarde) {
    try {
        waarde = ::alsGeheelGetal(tekst.trimmed(), eFoutsoort::Geweigerd);
        return true;
    } catch (const EKwendelFout &) {
        return false;
    }
}

qint32 nsGetalconversie::alsGeheelGetal(const QString &tekst) {
    qint32 waarde = 0;
    if (!isGeldigGeheelGetal(tekst, waarde))
        geenGeldigeIntegerwaarde(tekst, eFoutsoort::Geweigerd);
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
