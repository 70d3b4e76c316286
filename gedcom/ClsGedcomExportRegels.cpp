// The GEDCOM writer's line output: logical lines broken into CONT/CONC lines, in seven encodings.
#include "ClsGedcomExport.h"

#include "foundation/TFrmLog.h"
#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>
#include <array>
#include <set>

namespace {
constexpr qsizetype bufferGrootte = 1 << 16;
constexpr qsizetype maxRegel = 255; // a physical line with its CR LF

bool isBlanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// A table from a Windows-1252 byte (0x80-0xFF) to what it is written as; empty: unchanged.
using tVertaling = std::array<QByteArray, 128>;

void zet(tVertaling &tabel, const QString &tekens, const QByteArray &als) {
    for (QChar c : tekens)
        tabel[static_cast<uchar>(nsAnsi::naarAnsiTeken(c.unicode())) - 0x80] = als;
}

const tVertaling &asciiTabel() {
    static const tVertaling tabel = [] {
        tVertaling t;
        const std::pair<const char16_t *, const char *> regels[] = {
            {u"€", "e"},      {u"Œ", "OE"},     {u"œ", "oe"},   {u"Ÿ", "Y"},    {u"¡", "i"},
            {u"£", "L"},      {u"©", "c"},      {u"®", "r"},    {u"°", "o"},    {u"±¿", " "},
            {u"ÀÁÂÃÄÅ", "A"}, {u"àáâãäå", "a"}, {u"Æ", "AE"},   {u"æ", "ae"},   {u"Ç", "C"},
            {u"ç", "c"},      {u"ÈÉÊË", "E"},   {u"èéêë", "e"}, {u"ÌÍÎÏ", "I"}, {u"ìíîï", "i"},
            {u"Ð", "D"},      {u"ð", "d"},      {u"Ñ", "N"},    {u"ñ", "n"},    {u"ÒÓÔÕÖ", "O"},
            {u"òóôõö", "o"},  {u"Øø", "0"},     {u"ÙÚÛÜ", "U"}, {u"ùúûü", "u"}, {u"Ý", "Y"},
            {u"ýÿ", "y"},     {u"Þ", "P"},      {u"þ", "p"},    {u"ß", "sz"},
        };
        for (const auto &[tekens, als] : regels)
            zet(t, QString::fromUtf16(tekens), als);
        return t;
    }();
    return tabel;
}

// ANSEL's letters and signs that stand alone, by byte (0xA1 to 0xCF), as the reader turns them back.
constexpr std::pair<char16_t, char> kAnselTekens[] = {
    {u'\u0141', '\xA1'}, {u'\u00D8', '\xA2'}, {u'\u00D0', '\xA3'}, {u'\u00DE', '\xA4'}, {u'\u00C6', '\xA5'},
    {u'\u0152', '\xA6'}, {u'\u02B9', '\xA7'}, {u'\u00B7', '\xA8'}, {u'\u266D', '\xA9'}, {u'\u00AE', '\xAA'},
    {u'\u00B1', '\xAB'}, {u'\u01A0', '\xAC'}, {u'\u01AF', '\xAD'}, {u'\u02BC', '\xAE'}, {u'\u02BB', '\xB0'},
    {u'\u0142', '\xB1'}, {u'\u00F8', '\xB2'}, {u'\u0111', '\xB3'}, {u'\u00FE', '\xB4'}, {u'\u00E6', '\xB5'},
    {u'\u0153', '\xB6'}, {u'\u02BA', '\xB7'}, {u'\u0131', '\xB8'}, {u'\u00A3', '\xB9'}, {u'\u00F0', '\xBA'},
    {u'\u01A1', '\xBC'}, {u'\u01B0', '\xBD'}, {u'\u25A1', '\xBE'}, {u'\u25A0', '\xBF'}, {u'\u00B0', '\xC0'},
    {u'\u2113', '\xC1'}, {u'\u2117', '\xC2'}, {u'\u00A9', '\xC3'}, {u'\u266F', '\xC4'}, {u'\u00BF', '\xC5'},
    {u'\u00A1', '\xC6'}, {u'\u00DF', '\xC7'}, {u'\u20AC', '\xC8'},
};

// ANSEL's combining marks by byte (0xE0 to 0xFE); in the file each comes before its base letter.
constexpr std::pair<char16_t, char> kAnselTekensCombinerend[] = {
    {u'\u0309', '\xE0'}, {u'\u0300', '\xE1'}, {u'\u0301', '\xE2'}, {u'\u0302', '\xE3'}, {u'\u0303', '\xE4'},
    {u'\u0304', '\xE5'}, {u'\u0306', '\xE6'}, {u'\u0307', '\xE7'}, {u'\u0308', '\xE8'}, {u'\u030C', '\xE9'},
    {u'\u030A', '\xEA'}, {u'\uFE20', '\xEB'}, {u'\uFE21', '\xEC'}, {u'\u0315', '\xED'}, {u'\u030B', '\xEE'},
    {u'\u0310', '\xEF'}, {u'\u0327', '\xF0'}, {u'\u0328', '\xF1'}, {u'\u0323', '\xF2'}, {u'\u0324', '\xF3'},
    {u'\u0325', '\xF4'}, {u'\u0333', '\xF5'}, {u'\u0332', '\xF6'}, {u'\u0326', '\xF7'}, {u'\u031C', '\xF8'},
    {u'\u032E', '\xF9'}, {u'\uFE22', '\xFA'}, {u'\uFE23', '\xFB'}, {u'\u0313', '\xFE'},
};

template <std::size_t N> char zoekAnsel(const std::pair<char16_t, char> (&tabel)[N], char16_t c) {
    for (const auto &[teken, byte] : tabel)
        if (teken == c)
            return byte;
    return 0;
}

// The byte of a base character (ASCII or a stand-alone ANSEL sign), or 0.
char anselBasis(char16_t c) {
    return c < 0x80 ? char(c) : zoekAnsel(kAnselTekens, c);
}

// The text in ANSEL: each letter decomposed into a base and its marks, the marks written before the
// base. A character ANSEL cannot hold becomes "?", and each such character is reported once.
QByteArray naarAnsel(QStringView tekst, std::set<char32_t> &gemeld) {
    QByteArray uit;
    uit.reserve(tekst.size() + 8);
    const QList<uint> tekens = tekst.toString().toUcs4();
    for (qsizetype i = 0; i < tekens.size(); ++i) {
        const char32_t c = tekens[i];
        const auto volgtTeken = [&] {
            return i + 1 < tekens.size() && tekens[i + 1] <= 0xFFFF &&
                   zoekAnsel(kAnselTekensCombinerend, char16_t(tekens[i + 1])) != 0;
        };
        if (c < 0x80 && !volgtTeken()) {
            uit += char(c);
            continue;
        }
        // A base followed by the marks that the text itself carries after it.
        QString groep = QString::fromUcs4(&c, 1);
        while (volgtTeken())
            groep += QChar(char16_t(tekens[++i]));
        // A base that ANSEL holds and marks it holds, else nothing is written.
        const auto schrijf = [&](const QString &vorm) {
            if (vorm.isEmpty() || vorm[0].isSurrogate())
                return false;
            const char basis = anselBasis(vorm[0].unicode());
            if (basis == 0)
                return false;
            QByteArray tekensVoor;
            for (qsizetype j = 1; j < vorm.size(); ++j) {
                const char m = zoekAnsel(kAnselTekensCombinerend, vorm[j].unicode());
                if (m == 0)
                    return false;
                tekensVoor += m;
            }
            uit += tekensVoor + basis;
            return true;
        };
        if (schrijf(groep) || schrijf(groep.normalized(QString::NormalizationForm_D)))
            continue;
        if (const char m = c <= 0xFFFF ? zoekAnsel(kAnselTekensCombinerend, char16_t(c)) : 0) {
            uit += m; // a mark without a base stays a mark
            continue;
        }
        uit += '?';
        if (gemeld.insert(c).second)
            TFrmLog::Log(QStringLiteral("GEDCOM-export: teken U+") +
                         QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0') +
                         QStringLiteral(" kan niet in ANSEL geschreven worden; vervangen door ?"));
    }
    return uit;
}

QByteArray vertaal(const QByteArray &ansi, const tVertaling &tabel) {
    QByteArray uit;
    uit.reserve(ansi.size() + 8);
    for (char b : ansi) {
        const uchar u = static_cast<uchar>(b);
        if (u >= 0x80 && !tabel[u - 0x80].isEmpty())
            uit += tabel[u - 0x80];
        else
            uit += b;
    }
    return uit;
}

// A cut before position c (from 1) leaves both neighbours whole and non-blank: no blank at either
// side (readers trim one), no surrogate pair and no doubled at-sign split.
bool isGoedeSnede(QStringView t, qsizetype c) {
    const QChar voor = t[c - 2], na = t[c - 1];
    if (isBlanco(voor) || isBlanco(na))
        return false;
    if (voor.isHighSurrogate() && na.isLowSurrogate())
        return false;
    if (na != u'@')
        return true;
    qsizetype apen = 0;
    for (qsizetype i = c - 2; i >= 0 && t[i] == u'@'; --i)
        ++apen;
    return apen % 2 == 0;
}

// The lowest cut of a first line: after the level, the tag and one unit of the value, so that a
// cut never falls inside the tag.
qsizetype begonWaarde(QStringView regel) {
    const qsizetype eerste = regel.indexOf(u' ');
    const qsizetype tweede = eerste < 0 ? -1 : regel.indexOf(u' ', eerste + 1);
    return tweede < 0 ? 2 : tweede + 3;
}

bool splitstPaar(QStringView t, qsizetype c) {
    return t[c - 2].isHighSurrogate() && t[c - 1].isLowSurrogate();
}

// A line whose value is empty ends at its tag ("1 BIRT", not "1 BIRT "): readers take the blank
// for a value. A value of blanks of its own stays.
QStringView zonderLegeWaarde(QStringView regel) {
    if (!regel.endsWith(u' ') || regel.endsWith(u"  "))
        return regel;
    // Level, an optional cross-reference and the tag: nothing else may stand before the blank.
    const QStringView kern = regel.chopped(1);
    qsizetype woorden = kern.count(u' ') + 1;
    if (woorden == 3 && kern.sliced(kern.indexOf(u' ') + 1).startsWith(u'@'))
        woorden = 2;
    return woorden == 2 ? kern : regel;
}
} // namespace

ClsGedcomExport::ClsGedcomExport(QIODevice *uitvoer)
    : m_uitvoer(uitvoer), m_karakterset(nsInstellingen::PreferencesGedcom::CharacterSet),
      m_priveTags(nsInstellingen::PreferencesGedcom::ExportNonStandardTags) {
    namespace G = nsInstellingen::PreferencesGedcom;
    beveiligdeTekstModus = !G::ExportSecretText ? 0 : G::ExportSecretTextWithoutMarks ? 1 : 2;
    m_buffer.reserve(bufferGrootte + 1024);
}

ClsGedcomExport::~ClsGedcomExport() {
    leegBuffer();
}

bool ClsGedcomExport::leegBuffer() {
    if (!m_buffer.isEmpty() && !m_fout) {
        if (!m_uitvoer || m_uitvoer->write(m_buffer) != m_buffer.size())
            m_fout = true;
    }
    // Emptied, not freed: the next lines fill the same block again.
    m_buffer.resize(0);
    return !m_fout;
}

void ClsGedcomExport::schrijfBytes(const QByteArray &bytes) {
    m_buffer += bytes;
    if (m_buffer.size() >= bufferGrootte)
        leegBuffer();
}

void ClsGedcomExport::schrijfBom() {
    switch (m_karakterset) {
    case 3:
        schrijfBytes(QByteArray("\xEF\xBB\xBF"));
        break;
    case 5:
        schrijfBytes(QByteArray("\xFE\xFF"));
        break;
    case 6:
        schrijfBytes(QByteArray("\xFF\xFE"));
        break;
    default:
        break;
    }
}

void ClsGedcomExport::schrijfTekst(QStringView tekst) {
    if (tekst.isEmpty())
        return;
    switch (m_karakterset) {
    case 0:
        schrijfBytes(vertaal(nsAnsi::naarAnsi(tekst.toString()), asciiTabel()));
        break;
    case 1:
        schrijfBytes(naarAnsel(tekst, m_anselGemeld));
        break;
    case 2:
        schrijfBytes(nsAnsi::naarAnsi(tekst.toString()));
        break;
    case 5:
    case 6: {
        // A U+FEFF inside the text would read as a byte-order mark: the word joiner stands in.
        QByteArray uit(tekst.size() * 2, Qt::Uninitialized);
        const bool groot = m_karakterset == 5;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            char16_t u = tekst[i].unicode();
            if (u == 0xFEFF)
                u = 0x2060;
            uit[2 * i + (groot ? 1 : 0)] = static_cast<char>(u & 0xFF);
            uit[2 * i + (groot ? 0 : 1)] = static_cast<char>(u >> 8);
        }
        schrijfBytes(uit);
        break;
    }
    default:
        schrijfUtf8(tekst);
        break;
    }
}

void ClsGedcomExport::schrijfUtf8(QStringView tekst) {
    // Nearly every part is plain ASCII: its units are its bytes, appended without a converted copy.
    qsizetype ascii = 0;
    while (ascii < tekst.size() && tekst[ascii].unicode() < 0x80)
        ++ascii;
    const qsizetype begin = m_buffer.size();
    m_buffer.resize(begin + ascii);
    char *uit = m_buffer.data() + begin;
    for (qsizetype i = 0; i < ascii; ++i)
        uit[i] = char(tekst[i].unicode());
    if (ascii < tekst.size())
        m_buffer += tekst.mid(ascii).toUtf8();
    if (m_buffer.size() >= bufferGrootte)
        leegBuffer();
}

void ClsGedcomExport::schrijfEinde() {
    schrijfTekst(u"\r\n");
}

qsizetype ClsGedcomExport::zoekSplitspositie(QStringView tekst, qsizetype limiet, qsizetype ondergrens) {
    ondergrens = std::clamp<qsizetype>(ondergrens, 2, limiet);
    for (qsizetype c = limiet; c >= ondergrens; --c)
        if (isGoedeSnede(tekst, c))
            return c;
    for (qsizetype c = limiet; c >= ondergrens; --c)
        if (!isBlanco(tekst[c - 1]) && !splitstPaar(tekst, c))
            return c;
    return splitstPaar(tekst, limiet) ? limiet - 1 : limiet;
}

void ClsGedcomExport::schrijfRegel(qint32 niveau, QStringView regel) {
    QString prefix;
    QStringView rest = zonderLegeWaarde(regel);
    // The next line break in rest (-1: none), searched once per break: searching the whole rest
    // again at every cut would make one long value quadratic.
    qsizetype breuk = rest.indexOf(u"\r\n");
    while (!rest.isEmpty()) {
        // The first line keeps its own limits; a continuation line fits its prefix within 255.
        const bool eerste = prefix.isEmpty();
        const qsizetype ruimte = eerste ? 249 : maxRegel - 2 - prefix.size();
        const qsizetype p = breuk + 1;
        if (p >= 1 && p <= (eerste ? 248 : ruimte + 1)) {
            schrijfTekst(prefix);
            schrijfTekst(rest.left(p - 1));
            schrijfEinde();
            rest = rest.mid(p + 1);
            breuk = rest.indexOf(u"\r\n");
            prefix = QString::number(niveau + 1) + u" CONT "_qs;
            continue;
        }
        if (rest.size() <= ruimte) {
            schrijfTekst(prefix);
            schrijfTekst(rest);
            schrijfEinde();
            return;
        }
        const qsizetype c =
            zoekSplitspositie(rest, eerste ? 249 : ruimte + 1, eerste ? begonWaarde(rest) : 2);
        schrijfTekst(prefix);
        schrijfTekst(rest.left(c - 1));
        schrijfEinde();
        rest = rest.mid(c - 1);
        // The break lies beyond the cut (else it would have ended this line).
        if (breuk >= 0)
            breuk -= c - 1;
        prefix = QString::number(niveau + 1) + u" CONC "_qs;
    }
}

void ClsGedcomExport::schrijfWaarde(qint32 niveau, const QString &regel, bool verdubbel) {
    if (verdubbel && regel.contains(u'@')) {
        QString kopie = regel;
        kopie.replace(u"@"_qs, u"@@"_qs);
        schrijfRegel(niveau, kopie);
    } else {
        schrijfRegel(niveau, regel);
    }
}
