// The text routines behind the filters and the words of the pre-pass messages.
#include "templates/nsSjabloonParserHelper.h"

namespace nsSjabloonParserHelper {
namespace {
bool isLeesteken(QChar c) {
    return QStringView(u".,!?;:").contains(c);
}
} // namespace

QString schoonSpaties(const QString &tekst) {
    QString t = tekst.trimmed();
    for (qsizetype i = 0; i + 1 < t.size();) {
        if (!t[i].isSpace()) {
            ++i;
        } else if (t[i + 1].isSpace() || isLeesteken(t[i + 1])) {
            t.remove(i, 1); // the same position is looked at again
        } else {
            t[i++] = u' ';
        }
    }
    return t;
}

QString initialen(const QString &tekst) {
    if (tekst.size() < 2)
        return tekst;
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i)
        if (isLeesteken(tekst[i]))
            return tekst;
    QString uit;
    for (qsizetype i = 0; i < tekst.size();) {
        uit.append(tekst[i]).append(u'.');
        while (i < tekst.size() && !tekst[i].isSpace())
            ++i;
        while (i < tekst.size() && tekst[i].isSpace())
            ++i;
    }
    return uit;
}

void deeltekst(qint32 eerste, qint32 laatste, QString &tekst) {
    tekst = tekst.trimmed();
    const qint64 lengte = tekst.size();
    qint64 begin = eerste;
    if (begin < 1)
        begin += lengte;
    const qint64 aantal = laatste < 1 ? laatste + lengte - begin : laatste - begin;
    if (aantal < 0 || begin > lengte) {
        tekst.clear();
        return;
    }
    qint64 van = begin - 1, tot = begin + aantal; // tot exclusive
    van = std::max<qint64>(van, 0);
    tot = std::min<qint64>(tot, lengte);
    tekst = tot > van ? tekst.mid(van, tot - van) : QString();
}

qint32 bestandsnaamVeilig(QString &tekst) {
    for (QChar &c : tekst) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(u - u'A' + u'a');
        else if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.' || u == u'-'))
            c = u'_';
    }
    return qint32(tekst.size());
}

QString telwoord(qint32 n) {
    static const char16_t *const woorden[] = {u"één", u"twee", u"drie", u"vier", u"vijf", u"zes", u"zeven", u"acht"};
    return n >= 1 && n <= 8 ? QString::fromUtf16(woorden[n - 1]) : QString();
}

QString rangtelwoord(qint32 n) {
    static const char16_t *const woorden[] = {u"eerste", u"tweede", u"derde", u"vierde", u"vijfde", u"zesde"};
    return buitenRangtelwoorden(n) ? QString() : QString::fromUtf16(woorden[n - 1]);
}

bool buitenRangtelwoorden(qint32 n) {
    return n < 1 || n > 6;
}

QString parametersoortNaam(qint32 soort) {
    static const char16_t *const namen[] = {u"token",           u"string",           u"nummer",
                                            u"string of nummer", u"string of token", u"nummer of token"};
    return soort >= 0 && soort <= 5 ? QString::fromUtf16(namen[soort]) : QStringLiteral("onbekend");
}

QString resultaatsoortNaam(qint32 type) {
    static const char16_t *const namen[] = {u"ongedefinieerd",
                                            u"string",
                                            u"nummer",
                                            u"datum",
                                            u"tijd",
                                            u"parameter",
                                            u"filter",
                                            u"start blok zonder selectie",
                                            u"start blok met selectie",
                                            u"einde blok",
                                            u"geen returnwaarde",
                                            u"onbekend 11",
                                            u"onbekend 12"};
    if (type == 99)
        return QStringLiteral("onbekend 99");
    return type >= 0 && type <= 12 ? QString::fromUtf16(namen[type]) : QString();
}
} // namespace nsSjabloonParserHelper
