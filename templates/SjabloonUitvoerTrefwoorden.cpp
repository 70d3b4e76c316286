// The file kind and name of the report files, and the conversion of values for that kind.
#include "foundation/nsHtmlZuivering.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace {
bool begintMet(const QString &t, qsizetype i, QLatin1StringView tag) {
    return QStringView(t).mid(i, tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

QString htmlVorm(QChar c) {
    switch (c.unicode()) {
    case u'"':
        return QStringLiteral("&quot;");
    case u'\'':
        return QStringLiteral("&rsquo;");
    case u'<':
        return QStringLiteral("&lt;");
    case u'>':
        return QStringLiteral("&gt;");
    case u'~':
        return QStringLiteral("&#126;");
    case 0xA9:
        return QStringLiteral("&copy;");
    case 0xB1:
        return QStringLiteral("&plusmn;");
    default:
        return QString(c);
    }
}

// HTML and RTF: a walk that converts outside "<NT>" … "</NT>" and keeps the stretch inside.
QString alsHtmlOfRtf(const QString &t, bool html) {
    static const auto aan = QLatin1StringView("<NT>");
    static const auto uit = QLatin1StringView("</NT>");
    QString r;
    r.reserve(t.size() + 16);
    qsizetype i = 0;
    while (i < t.size()) {
        if (begintMet(t, i, aan)) {
            qsizetype einde = t.indexOf(uit, i + aan.size(), Qt::CaseInsensitive);
            const qsizetype stop = einde < 0 ? t.size() : einde;
            const QStringView ruw = QStringView(t).mid(i + aan.size(), stop - i - aan.size());
            if (html)
                nsHtmlZuivering::voegVeiligToe(ruw, r); // stored markup, minus what a browser would run
            else
                r += ruw;
            i = einde < 0 ? t.size() : einde + uit.size();
            continue;
        }
        const QChar c = t[i++];
        if (c == u'\r')
            continue;
        if (c == u'\n')
            r += html ? QStringLiteral("<br />") : QStringLiteral("\\par\n");
        else if (!html)
            r += c;
        else if (c == u'&')
            r += QStringLiteral("&amp;");
        else
            r += htmlVorm(c);
    }
    return r;
}

QString alsXml(QString t) {
    t.remove(QStringLiteral("<NT>"), Qt::CaseInsensitive);
    t.remove(QStringLiteral("</NT>"), Qt::CaseInsensitive);
    QString r;
    r.reserve(t.size() + 16);
    for (QChar c : t) {
        switch (c.unicode()) {
        case u'\n':
            r += QStringLiteral("&#60;br/&#62;");
            break;
        case u'\r':
            break;
        case u'"':
            r += QStringLiteral("&#34;");
            break;
        case u'&':
            r += QStringLiteral("&#38;");
            break;
        case u'<':
            r += QStringLiteral("&#60;");
            break;
        case u'>':
            r += QStringLiteral("&#62;");
            break;
        case 0xA9:
            r += QStringLiteral("&#169;");
            break;
        default:
            r += c;
        }
    }
    return r;
}
} // namespace

void ClsSjabloonParser::zetOmNaarBestandsmodus(QString &tekst, const QString &soort) {
    const QString k = soort.toUpper();
    if (k == u"HTML" || k == u"HTM") {
        tekst = alsHtmlOfRtf(tekst, true);
        // A template may put a value into an href; one that would read as a script link gets an
        // invisible first character, so that a browser takes it for a relative address.
        if (nsHtmlZuivering::heeftScriptschema(tekst))
            tekst.prepend(QChar(0x200B));
    }
    else if (k == u"XML")
        tekst = alsXml(tekst);
    else if (k == u"RTF")
        tekst = alsHtmlOfRtf(tekst, false);
}

qint32 ClsSjabloonParser::openmodusVanTekst(const QString &tekst) {
    if (tekst == u"overwrite")
        return 0;
    if (tekst == u"ifNotExist")
        return 2;
    if (tekst == u"append")
        return 3;
    return 1;
}

namespace nsSjabloonTrefwoordFamilies {
namespace {
qint32 bestandsmodus(ClsTokenAanroep &a) {
    const QList<ClsSjabloonParameter> &p = a.resultaat.parameters;
    if (p.isEmpty()) {
        a.resultaat.tekst = a.parser.uitvoerFormaat;
        return 0;
    }
    QString soort = p[0].tekstWaarde;
    while (soort.startsWith(QLatin1Char('.')))
        soort.remove(0, 1);
    a.parser.uitvoerFormaat = soort;
    a.parser.schrijfModus = ClsSjabloonParser::openmodusVanTekst(p.size() > 1 ? p[1].tekstWaarde : QString());
    a.resultaat.parameters.clear();
    return 0;
}

qint32 bestandsnaam(ClsTokenAanroep &a) {
    const QList<ClsSjabloonParameter> &p = a.resultaat.parameters;
    if (p.size() != 1) {
        a.resultaat.tekst = a.parser.uitvoerBestand;
        return 0;
    }
    // The token _METALINK names the link pattern, which _WRITBEGI runs into the page's name; another
    // token changes nothing.
    if (p[0].parameterSoort != ClsSjabloonParameter::kSoortToken)
        a.parser.uitvoerBestand = p[0].tekstWaarde;
    else if (p[0].tokenId == 379)
        a.parser.uitvoerBestand = a.parser.bestandsnaamPatroon;
    a.resultaat.parameters.clear();
    return 0;
}
} // namespace

void registreerUitvoerbestanden(Tabel &t) {
    t[382] = bestandsmodus; // _FILEMODE
    t[383] = bestandsnaam;  // _FILENAME
}
} // namespace nsSjabloonTrefwoordFamilies
