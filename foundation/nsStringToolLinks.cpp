// Finding web addresses in texts and wrapping them in links, in time that grows with the text: a
// note of a tree may hold thousands of addresses, or text that starts an address at every few
// characters without ever making one.
#include "foundation/nsStringToolLinks.h"

#include "foundation/nsFundamentHaken.h"
#include "platform/nsAnsi.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {
// A start ("www." with an optional scheme, or a scheme alone), host characters, one to four
// domain parts, path segments and query parts. Greedy with backtracking, leftmost match first.
// The engine needs no stack per character, so a very long text cannot exhaust it.
const QRegularExpression &adresExpressie() {
    static const QRegularExpression expressie(QStringLiteral(
        "((([hH][tT][tT][pP][sS]?://){0,1}([wW]){3}[.])|([hH][tT][tT][pP][sS]?://))[-a-z0-9A-Z._]*"
        "([.]([a-zA-Z0-9]){2,9}){1,4}((/[-a-zA-Z0-9._#~:%+,]*)*)([?][-a-zA-Z0-9=#_&:%+,.;/]*)*"));
    return expressie;
}

bool isLetterOfCijfer(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}
// The characters of a host in the expression.
bool isHostteken(QChar c) {
    return isLetterOfCijfer(c) || c == u'-' || c == u'.' || c == u'_';
}
bool isTeken(QStringView t, qsizetype i, char16_t klein) {
    return i < t.size() && (t[i] == QChar(klein) || t[i] == QChar(klein - 32));
}
// The length of "http://" or "https://" (any case) at i, else 0.
qsizetype schemaLengte(QStringView t, qsizetype i) {
    if (!isTeken(t, i, u'h') || !isTeken(t, i + 1, u't') || !isTeken(t, i + 2, u't') || !isTeken(t, i + 3, u'p'))
        return 0;
    const qsizetype s = isTeken(t, i + 4, u's') ? 1 : 0;
    return t.sliced(i + 4 + s).startsWith(u"://") ? 7 + s : 0;
}
bool isWww(QStringView t, qsizetype i) {
    return isTeken(t, i, u'w') && isTeken(t, i + 1, u'w') && isTeken(t, i + 2, u'w') && i + 3 < t.size() &&
           t[i + 3] == u'.';
}

struct Treffer {
    qsizetype begin, lengte;
};

// The matches of the expression, left to right, each search from the end of the one before. The
// expression is tried only where a match can begin: a start, then host characters that hold a
// domain part (a "." and two letters or digits). Elsewhere it would fail only after reading the
// rest of the host, again from every start in it.
std::vector<Treffer> treffers(const QString &tekst) {
    std::vector<Treffer> uit;
    const QStringView t(tekst);
    const qsizetype n = t.size();
    // The run of host characters last read: its end and its last domain part's ".".
    qsizetype runBegin = -1, runEinde = -1, laatstePunt = -1;
    for (qsizetype s = 0; s < n;) {
        qsizetype e = isWww(t, s) ? s + 4 : s + schemaLengte(t, s);
        if (e == s) {
            ++s;
            continue;
        }
        if (e < runBegin || e >= runEinde) {
            runBegin = e;
            laatstePunt = -1;
            for (runEinde = e; runEinde < n && isHostteken(t[runEinde]); ++runEinde)
                if (t[runEinde] == u'.' && runEinde + 2 < n && isLetterOfCijfer(t[runEinde + 1]) &&
                    isLetterOfCijfer(t[runEinde + 2]))
                    laatstePunt = runEinde;
        }
        if (laatstePunt < e) {
            ++s;
            continue;
        }
        // The text holds no half pairs (alsAnsiGezien): no check of the whole text at every start.
        const QRegularExpressionMatch m = adresExpressie().match(
            tekst, s, QRegularExpression::NormalMatch,
            QRegularExpression::AnchorAtOffsetMatchOption | QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0) {
            ++s;
            continue;
        }
        uit.push_back({s, m.capturedLength()});
        s = m.capturedEnd();
    }
    return uit;
}

// The text as the 8-bit code page sees it, a unit for each unit (one without a byte, or half of a
// pair, becomes "?"): the addresses are matched there, and their places are the text's own.
QString alsAnsiGezien(const QString &tekst) {
    QString uit(tekst.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char byte = nsAnsi::naarAnsiTeken(tekst[i].unicode());
        uit[i] = nsAnsi::vanAnsi(&byte, 1).front();
    }
    return uit;
}

// The cheap tests first: without the preference, or a start of an address, there is nothing.
bool kanAdressenHebben(const QString &tekst) {
    if (!nsFundamentHaken::waarheid(nsFundamentHaken::eInstelling::MarkUrl) || tekst.size() < 8)
        return false;
    return tekst.contains(QLatin1String("www."), Qt::CaseInsensitive) ||
           tekst.contains(QLatin1String("http"), Qt::CaseInsensitive);
}

// Positions of the tag in the text, any case, in order.
std::vector<qsizetype> posities(const QString &tekst, QLatin1StringView tag) {
    std::vector<qsizetype> uit;
    for (qsizetype p = 0; (p = tekst.indexOf(tag, p, Qt::CaseInsensitive)) >= 0; p += tag.size())
        uit.push_back(p);
    return uit;
}

// What the text's own anchors point to and its pictures show, however the tag was spaced: the text
// without blanks behind each `<ahref="` and `<imgsrc="`, up to its quote.
struct Doelen {
    explicit Doelen(const QString &tekst) : zonderSpaties(QString(tekst).remove(u' ')) {
        const QStringView z(zonderSpaties);
        qsizetype aanhalingsteken = -1;
        for (const QLatin1StringView tag : {QLatin1StringView("<ahref=\""), QLatin1StringView("<imgsrc=\"")}) {
            aanhalingsteken = -1;
            for (qsizetype p = 0; (p = z.indexOf(tag, p)) >= 0;) {
                p += tag.size();
                if (aanhalingsteken < p && (aanhalingsteken = z.indexOf(u'"', p)) < 0)
                    aanhalingsteken = z.size();
                lijst.push_back(z.sliced(p, aanhalingsteken - p));
            }
        }
        std::sort(lijst.begin(), lijst.end());
    }
    // Whether one of them begins with the address (which holds no quote).
    bool begintMet(QStringView adres) const {
        const auto i = std::lower_bound(lijst.begin(), lijst.end(), adres);
        return i != lijst.end() && i->startsWith(adres);
    }
    const QString zonderSpaties;
    std::vector<QStringView> lijst;
};
} // namespace

QStringList nsStringTool::zoekLinks(const QString &tekst) {
    if (!kanAdressenHebben(tekst))
        return {};
    const QString ansi = alsAnsiGezien(tekst);
    QStringList lijst;
    for (const Treffer &t : treffers(ansi))
        lijst.append(ansi.sliced(t.begin, t.lengte));
    std::sort(lijst.begin(), lijst.end()); // QString's operator< orders by code units
    lijst.erase(std::unique(lijst.begin(), lijst.end()), lijst.end());
    return lijst;
}

// One pass over the addresses as they stand in the text: each address's first place is looked at,
// against the text as it was given. An address inside another (a host inside its own address with a
// path) is not cut out of it, and the links made here do not count as the text's own.
void nsStringTool::maakLinksKlikbaar(QString &tekst) {
    if (!kanAdressenHebben(tekst))
        return;
    const QString ansi = alsAnsiGezien(tekst);
    const std::vector<Treffer> gevonden = treffers(ansi);
    if (gevonden.empty())
        return;
    const std::vector<qsizetype> open = posities(tekst, QLatin1StringView("<nt>"));
    const std::vector<qsizetype> dicht = posities(tekst, QLatin1StringView("</nt>"));
    const Doelen doelen(tekst);
    QSet<QStringView> gezien;
    QString uit;
    qsizetype van = 0;
    auto volgendeOpen = open.begin(), volgendeDicht = dicht.begin();
    for (const Treffer &t : gevonden) {
        const QStringView adres = QStringView(ansi).sliced(t.begin, t.lengte);
        // A character the code page does not know made it: the text does not hold this address.
        if (QStringView(tekst).sliced(t.begin, t.lengte) != adres)
            continue;
        const bool eerste = !gezien.contains(adres);
        gezien.insert(adres);
        volgendeOpen = std::lower_bound(volgendeOpen, open.end(), t.begin);
        volgendeDicht = std::lower_bound(volgendeDicht, dicht.end(), t.begin);
        // Inside a verbatim section, or before one that is never closed: left as it is.
        const bool geenTag = volgendeOpen == open.end() && volgendeDicht == dicht.end();
        const bool buiten = geenTag || (volgendeOpen != open.end() && volgendeDicht != dicht.end() &&
                                        *volgendeOpen < *volgendeDicht);
        if (!eerste || !buiten || doelen.begintMet(adres))
            continue;
        uit += QStringView(tekst).sliced(van, t.begin - van);
        uit += QStringLiteral("<nt><a href=\"");
        if (adres.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
            uit += QStringLiteral("http://");
        uit += adres;
        uit += QStringLiteral("\">");
        uit += adres;
        uit += QStringLiteral("</a></nt>");
        van = t.begin + t.lengte;
    }
    if (van == 0)
        return;
    uit += QStringView(tekst).sliced(van);
    tekst = uit;
}
