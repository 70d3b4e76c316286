// The GEDCOM writer's line output: logical lines broken into CONT/CONC lines, in seven encodings.
#include "ClsGedcomExport.h"

#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>
#include <array>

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

const tVertaling &anselTabel() {
    static const tVertaling tabel = [] {
        tVertaling t;
        // A combining mark comes before its base letter.
        const std::pair<const char16_t *, char> tekens[] = {
            {u"ÀÈÌÒÙàèìòù", '\xE1'}, {u"ÁÉÍÓÚÝáéíóúý", '\xE2'}, {u"ÂÊÎÔÛâêîôû", '\xE3'},
            {u"ÃÑÕãñõ", '\xE4'},     {u"ÄËÏÖÜŸäëïöüÿ", '\xE8'}, {u"Åå", '\xEA'},
            {u"Çç", '\xF0'},
        };
        for (const auto &[letters, teken] : tekens)
            for (QChar c : QString::fromUtf16(letters)) {
                const QChar basis = QString(c).normalized(QString::NormalizationForm_D).at(0);
                zet(t, QString(c), QByteArray(1, teken) + static_cast<char>(basis.unicode()));
            }
        const std::pair<char16_t, char> enkel[] = {
            {u'Ø', '\xA2'}, {u'Ð', '\xA3'}, {u'Þ', '\xA4'}, {u'Æ', '\xA5'}, {u'Œ', '\xA6'},
            {u'®', '\xAA'}, {u'±', '\xAB'}, {u'ø', '\xB2'}, {u'þ', '\xB4'}, {u'æ', '\xB5'},
            {u'œ', '\xB6'}, {u'£', '\xB9'}, {u'ð', '\xBA'}, {u'°', '\xC0'}, {u'©', '\xC3'},
            {u'¿', '\xC5'}, {u'¡', '\xC6'}, {u'ß', '\xC7'}, {u'€', '\xC8'},
        };
        for (const auto &[c, byte] : enkel)
            zet(t, QString(QChar(c)), QByteArray(1, byte));
        return t;
    }();
    return tabel;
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
    m_buffer.clear();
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
        schrijfBytes(vertaal(nsAnsi::naarAnsi(tekst.toString()), anselTabel()));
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
        schrijfBytes(tekst.toUtf8());
        break;
    }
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
    QStringView rest = regel;
    while (!rest.isEmpty()) {
        // The first line keeps its own limits; a continuation line fits its prefix within 255.
        const bool eerste = prefix.isEmpty();
        const qsizetype ruimte = eerste ? 249 : maxRegel - 2 - prefix.size();
        const qsizetype p = rest.indexOf(u"\r\n") + 1;
        if (p >= 1 && p <= (eerste ? 248 : ruimte + 1)) {
            schrijfTekst(prefix);
            schrijfTekst(rest.left(p - 1));
            schrijfEinde();
            rest = rest.mid(p + 1);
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
