// The file kind and name of the report files, and the conversion of values for that kind.
#include "foundation/nsHtmlZuivering.h"
#include "templates/ClsSjabloonRunbudget.h"
#include "templates/nsSjabloonParserHelper.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace {
bool begintMet(const QString &t, qsizetype i, QLatin1StringView tag) {
    return QStringView(t).mid(i, tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

// The reference for a unit HTML writes as one, or null: a unit is appended as it is.
const char16_t *htmlVorm(QChar c) {
    switch (c.unicode()) {
    case u'"':
        return u"&quot;";
    case u'\'':
        return u"&rsquo;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'~':
        return u"&#126;";
    case 0xA9:
        return u"&copy;";
    case 0xB1:
        return u"&plusmn;";
    default:
        return nullptr;
    }
}

// RTF's own characters: a value from the tree that held them could end the template's group and
// add fields of its own (a picture from an address, the text of a local file).
bool isRtfTeken(QChar c) {
    return c == u'\\' || c == u'{' || c == u'}';
}

// Whether the walk below would change the text: most values hold no unit it converts.
bool wordtOmgezet(const QString &t, bool html) {
    for (const QChar c : t) {
        if (c == u'\r' || c == u'\n' || c == u'<')
            return true;
        if (html ? c == u'&' || htmlVorm(c) : isRtfTeken(c))
            return true;
    }
    return false;
}

// Appends the text as RTF: each of RTF's own characters escaped, all else unchanged.
void voegRtfToe(QStringView ruw, QString &r) {
    for (const QChar c : ruw) {
        if (isRtfTeken(c))
            r += u'\\';
        r += c;
    }
}

// Whether HTML would change the text, and whether it holds a ":" (a scheme to test): one look at
// each unit up to the first that is converted.
bool wordtHtmlOmgezet(const QString &t, bool &dubbelePunt) {
    for (const QChar c : t) {
        if (c == u'\r' || c == u'\n' || c == u'<' || c == u'&' || htmlVorm(c))
            return true;
        dubbelePunt |= c == u':';
    }
    return false;
}

// HTML and RTF: a walk that converts outside "<NT>" … "</NT>" and keeps the stretch inside, with
// what the file kind would run taken out (HTML) or escaped (RTF).
QString alsHtmlOfRtf(const QString &t, bool html) {
    static const auto aan = QLatin1StringView("<NT>");
    static const auto uit = QLatin1StringView("</NT>");
    if (!t.isNull() && !wordtOmgezet(t, html))
        return t;
    QString r;
    r.reserve(t.size() + 16);
    ClsSjabloonRunbudget::Tekststap stap;
    qsizetype i = 0;
    while (i < t.size()) {
        if (!stap.magVerder(i, r.size()))
            return {}; // the run stops: nothing of the value goes out unconverted
        if (begintMet(t, i, aan)) {
            qsizetype einde = t.indexOf(uit, i + aan.size(), Qt::CaseInsensitive);
            const qsizetype stop = einde < 0 ? t.size() : einde;
            const QStringView ruw = QStringView(t).mid(i + aan.size(), stop - i - aan.size());
            // A stretch goes in one step, which makes a unit at most four (HTML) or two (RTF).
            if (!ClsSjabloonRunbudget::magMaken(r.size() + (html ? 4 : 2) * ruw.size()))
                return {};
            if (html)
                nsHtmlZuivering::voegVeiligToe(ruw, r); // stored markup, minus what a browser would run
            else
                voegRtfToe(ruw, r);
            i = einde < 0 ? t.size() : einde + uit.size();
            continue;
        }
        const QChar c = t[i++];
        if (c == u'\r')
            continue;
        if (c == u'\n')
            r += html ? QStringLiteral("<br />") : QStringLiteral("\\par\n");
        else if (!html)
            voegRtfToe(QStringView(&c, 1), r);
        else if (c == u'&')
            r += QStringLiteral("&amp;");
        else if (const char16_t *vorm = htmlVorm(c))
            r += QStringView(vorm);
        else
            r += c;
    }
    return r;
}

QString alsXml(QString t) {
    t.remove(QStringLiteral("<NT>"), Qt::CaseInsensitive);
    t.remove(QStringLiteral("</NT>"), Qt::CaseInsensitive);
    QString r;
    r.reserve(t.size() + 16);
    ClsSjabloonRunbudget::Tekststap stap;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!stap.magVerder(i, r.size()))
            return {};
        const QChar c = t[i];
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
    // Called for every value written: compared without an upper-cased copy or a call into the library.
    const auto is = [&soort](std::u16string_view naam) { return nsSjabloonParserHelper::isBestandssoort(soort, naam); };
    if (is(u"HTML") || is(u"HTM")) {
        // Most values hold nothing to convert: they stay as they are, tested for a scheme only when
        // a ":" is in them (an unconverted text holds no "&").
        bool dubbelePunt = false;
        if (!tekst.isNull() && !wordtHtmlOmgezet(tekst, dubbelePunt)) {
            if (dubbelePunt && nsHtmlZuivering::heeftScriptschema(tekst))
                tekst.prepend(QChar(0x200B));
            return;
        }
        tekst = alsHtmlOfRtf(tekst, true);
        // A template may put a value into an href; one that would read as a script link gets an
        // invisible first character, so that a browser takes it for a relative address.
        // Without ":" or a reference that could stand for one there is no scheme to test.
        if ((tekst.contains(u':') || tekst.contains(u'&')) && nsHtmlZuivering::heeftScriptschema(tekst))
            tekst.prepend(QChar(0x200B));
    }
    else if (is(u"XML"))
        tekst = alsXml(tekst);
    else if (is(u"RTF"))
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
    t[trefwoordId(u"_FILEMODE")] = bestandsmodus;
    t[trefwoordId(u"_FILENAME")] = bestandsnaam;
}
} // namespace nsSjabloonTrefwoordFamilies
