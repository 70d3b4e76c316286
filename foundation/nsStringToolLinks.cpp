// Finding web addresses in texts and wrapping them in links.
#include "foundation/nsStringToolLinks.h"

#include "foundation/nsFundamentHaken.h"
#include "foundation/nsStringTool.h"
#include "platform/nsAnsi.h"

#include <QRegularExpression>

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
} // namespace

QStringList nsStringTool::zoekLinks(const QString &tekst) {
    if (!nsFundamentHaken::waarheid(nsFundamentHaken::eInstelling::MarkUrl) || tekst.size() < 8)
        return {};
    const QString klein = tekst.toLower();
    if (!klein.contains(QLatin1String("www.")) && !klein.contains(QLatin1String("http")))
        return {};
    // Matched as the 8-bit code page sees the text: a character without a byte is a "?" there.
    const QString ansi = nsAnsi::vanAnsi(nsAnsi::naarAnsi(tekst));
    QStringList lijst;
    for (auto it = adresExpressie().globalMatch(ansi); it.hasNext();)
        lijst.append(it.next().captured(0));
    std::sort(lijst.begin(), lijst.end()); // QString's operator< orders by code units
    lijst.erase(std::unique(lijst.begin(), lijst.end()), lijst.end());
    return lijst;
}

void nsStringTool::maakLinksKlikbaar(QString &tekst) {
    for (const QString &adres : zoekLinks(tekst)) {
        const qsizetype plek = tekst.indexOf(adres);
        if (plek < 0)
            continue;
        // Inside a verbatim section, or before one that is never closed: leave it.
        const QString rest = tekst.mid(plek).toLower();
        const qsizetype open = rest.indexOf(QLatin1String("<nt>")) + 1;
        const qsizetype sluit = rest.indexOf(QLatin1String("</nt>")) + 1;
        if (sluit < open || (open == 0 && sluit > 0))
            continue;
        const QString zonderSpaties = vervangAlles(tekst, QStringLiteral(" "), QString());
        if (zonderSpaties.contains(QStringLiteral("<ahref=\"") + adres) ||
            zonderSpaties.contains(QStringLiteral("<imgsrc=\"") + adres))
            continue;
        const QString doel = adres.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
                                 ? adres
                                 : QStringLiteral("http://") + adres;
        tekst.replace(plek, adres.size(),
                      QStringLiteral("<nt><a href=\"") + doel + QStringLiteral("\">") + adres +
                          QStringLiteral("</a></nt>"));
    }
}
