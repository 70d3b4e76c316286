// The text routines behind the filters and the words of the pre-pass messages. Each runs in time
// linear in its text, stops at the run's cancel and keeps its result within the run's bounds.
#include "templates/nsSjabloonParserHelper.h"

#include "templates/ClsSjabloonRunbudget.h"

#include <QLocale>
#include <vector>

namespace nsSjabloonParserHelper {
namespace {
bool isLeesteken(QChar c) {
    return QStringView(u".,!?;:").contains(c);
}
} // namespace

// Each white-space unit (before the last unit) is looked at with the unit after it, as the text
// was: removing one leaves its successor in its place, to be looked at with its own successor.
QString schoonSpaties(const QString &tekst) {
    const QString t = tekst.trimmed();
    QString uit;
    uit.reserve(t.size());
    ClsSjabloonRunbudget::Tekststap stap;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!stap.magVerder(i, uit.size()))
            return tekst;
        const QChar c = t[i];
        if (i + 1 == t.size() || !c.isSpace())
            uit += c;
        else if (!t[i + 1].isSpace() && !isLeesteken(t[i + 1]))
            uit += u' ';
    }
    return uit;
}

QString initialen(const QString &tekst) {
    if (tekst.size() < 2)
        return tekst;
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i)
        if (isLeesteken(tekst[i]))
            return tekst;
    // The first unit, then each unit that ends a run of white space.
    QString uit;
    ClsSjabloonRunbudget::Tekststap stap;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!stap.magVerder(i, uit.size()))
            return tekst;
        if (i == 0 || (tekst[i - 1].isSpace() && !tekst[i].isSpace()))
            uit.append(tekst[i]).append(u'.');
    }
    return uit;
}

QString backslashVoorAanhalingstekens(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size());
    ClsSjabloonRunbudget::Tekststap stap;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!stap.magVerder(i, uit.size()))
            return tekst;
        const QChar c = tekst[i];
        if (c == u'\\' || c == u'"')
            uit += u'\\';
        uit += c;
    }
    return uit;
}

namespace {
// Where a piece of a long text ends for a case mapping: after a white-space unit near the piece's
// end, so that no word (and its final sigma) is cut; otherwise never between the two halves of a pair.
qsizetype stukEinde(const QString &tekst, qsizetype begin, qsizetype lengte) {
    const qsizetype einde = begin + lengte;
    if (einde >= tekst.size())
        return tekst.size();
    for (qsizetype i = einde; i > einde - 1024; --i)
        if (tekst[i - 1].isSpace())
            return i;
    return tekst[einde - 1].isHighSurrogate() ? einde - 1 : einde;
}
} // namespace

QString inLetters(const QString &tekst, bool hoofdletters) {
    const QLocale taal = QLocale::system();
    // A mapping may make one unit three (a ligature, a letter with a mark): a long text goes in
    // pieces, so that its result is measured against the bounds as it grows.
    constexpr qsizetype kStuk = 65536;
    QString uit;
    ClsSjabloonRunbudget::Tekststap stap;
    for (qsizetype begin = 0; begin < tekst.size();) {
        const qsizetype einde = stukEinde(tekst, begin, kStuk);
        const QString stuk = begin == 0 && einde == tekst.size() ? tekst : tekst.mid(begin, einde - begin);
        uit += hoofdletters ? taal.toUpper(stuk) : taal.toLower(stuk);
        if (!stap.magVerder(einde, uit.size()))
            return tekst;
        begin = einde;
    }
    return uit;
}

qsizetype positieVan(QStringView tekst, QStringView deel) {
    if (deel.isEmpty())
        return 0;
    // Knuth, Morris and Pratt: per unit of the part the longest border of the part up to it, so
    // that no unit of the text is read twice however the part repeats itself.
    std::vector<qsizetype> rand(size_t(deel.size()), 0);
    ClsSjabloonRunbudget::Tekststap stap;
    for (qsizetype i = 1, k = 0; i < deel.size(); ++i) {
        if (!stap.magVerder(i, 0))
            return -1;
        while (k > 0 && deel[i] != deel[k])
            k = rand[size_t(k - 1)];
        if (deel[i] == deel[k])
            ++k;
        rand[size_t(i)] = k;
    }
    for (qsizetype i = 0, k = 0; i < tekst.size(); ++i) {
        if (!stap.magVerder(deel.size() + i, 0))
            return -1;
        while (k > 0 && tekst[i] != deel[k])
            k = rand[size_t(k - 1)];
        if (tekst[i] == deel[k] && ++k == deel.size())
            return i + 1 - k;
    }
    return -1;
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
