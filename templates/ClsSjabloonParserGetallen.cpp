// Numbers from parameters, comparison expressions and Roman numerals.
#include "templates/ClsSjabloonParser.h"

#include "templates/nsSjabloonParserHelper.h"

#include <limits>

namespace {
// Gives -1 for a character that is no hexadecimal digit; alsGetal refuses the whole text on it.
qint32 hexCijfer(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
} // namespace

// Accepts leading blanks, one sign and a hexadecimal prefix, then digits up to the very end: "12 "
// is refused. On failure getal is not touched, so callers can set a default beforehand.
bool nsSjabloonParserHelper::alsGetal(QStringView tekst, qint32 &getal) {
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n && tekst[i] == u' ')
        ++i;
    bool negatief = false;
    if (i < n && (tekst[i] == u'-' || tekst[i] == u'+'))
        negatief = tekst[i++] == u'-';
    // Serves as both the length of the prefix and the switch to base 16: 1 for "$" or "x", 2 for
    // "0x".
    qsizetype hex = 0;
    if (i < n && (tekst[i] == u'$' || tekst[i] == u'x' || tekst[i] == u'X'))
        hex = 1;
    else if (i + 1 < n && tekst[i] == u'0' && (tekst[i + 1] == u'x' || tekst[i + 1] == u'X'))
        hex = 2;
    i += hex;
    // An empty text, a lone sign or a prefix without digits is no number.
    if (i == n)
        return false;
    quint64 waarde = 0;
    for (; i < n; ++i) {
        const qint32 cijfer = hex ? hexCijfer(tekst[i].unicode())
                                  : (tekst[i] >= u'0' && tekst[i] <= u'9' ? tekst[i].unicode() - u'0' : -1);
        if (cijfer < 0)
            return false;
        waarde = waarde * (hex ? 16 : 10) + quint64(cijfer);
        // Tested after every digit, so the 64-bit value cannot overflow on a long text. The
        // decimal bound is one above the largest qint32 to let -2147483648 through; the positive
        // 2147483648 is refused below.
        if (waarde > (hex ? quint64(0xFFFFFFFFu) : quint64(std::numeric_limits<qint32>::max()) + 1))
            return false;
    }
    qint64 uitkomst;
    if (hex)
        uitkomst = qint32(quint32(waarde)); // a 32-bit pattern: eight F digits are -1
    else if (negatief)
        uitkomst = -qint64(waarde);
    else if (waarde > quint64(std::numeric_limits<qint32>::max()))
        return false;
    else
        uitkomst = qint64(waarde);
    // Negated as an unsigned pattern, since the lowest qint32 has no positive counterpart: "-$1"
    // gives -1 and "-$80000000" stays the lowest value.
    if (hex && negatief)
        uitkomst = qint32(0u - quint32(uitkomst));
    // The largest qint32 is never returned as a number, so the highest value that can be read is
    // 2147483646.
    if (uitkomst == std::numeric_limits<qint32>::max())
        return false;
    getal = qint32(uitkomst);
    return true;
}

// Returns the message for the caller to show, empty when there is nothing to report. An empty text
// or a parameter of another kind gives no message either and leaves getal as the caller set it.
QString ClsSjabloonParser::getalUitEersteParameter(const QList<ClsSjabloonParameter> &lijst, qint32 &getal) const {
    if (lijst.isEmpty())
        return QStringLiteral("Geen numerieke parameter gevonden");
    const ClsSjabloonParameter &p = lijst.front();
    if (p.parameterSoort == ClsSjabloonParameter::kSoortGetal) {
        getal = p.getal;
        return {};
    }
    if (p.parameterSoort != ClsSjabloonParameter::kSoortTekst || p.tekstWaarde.isEmpty())
        return {};
    const QString &tekst = p.tekstWaarde;
    // The first character decides: text starting with a digit must be a number as a whole, so
    // "12a" is an error; other text is looked up as a variable.
    if (tekst[0] >= u'0' && tekst[0] <= u'9') {
        if (!nsSjabloonParserHelper::alsGetal(tekst, getal))
            return QStringLiteral("Operand '") + tekst + QStringLiteral("' is niet numeriek.");
        return {};
    }
    if (variabelen.geef(tekst, getal) != ClsSjabloonVariabelen::kGevonden)
        return QStringLiteral("Variabele '") + tekst + QStringLiteral("' onbekend.");
    return {};
}

qint32 ClsSjabloonParser::getalUitParameter(const ClsSjabloonParameter &p, ClsSjabloonBestandenRegelnummer &bestand,
                                            ClsSjabloonBlokContext &context) {
    if (p.parameterSoort == ClsSjabloonParameter::kSoortGetal)
        return p.getal;
    if (p.parameterSoort != ClsSjabloonParameter::kSoortTekst)
        return 0;
    const QString &tekst = p.tekstWaarde;
    if (tekst.isEmpty()) {
        meld(QStringLiteral("De parameter in '' ontbreekt."), 1, bestand, context, -1);
        return 0;
    }
    qint32 getal = 0;
    // The number is tried first, so a text such as "x1" is read as hexadecimal 1 before any
    // variable of that name is looked up.
    if (nsSjabloonParserHelper::alsGetal(tekst, getal) ||
        variabelen.geef(tekst, getal) == ClsSjabloonVariabelen::kGevonden)
        return getal;
    meld(QStringLiteral("De parameter in '") + tekst + QStringLiteral("' moet een nummer zijn."), 1, bestand, context,
         -1);
    return 0;
}

// Splits the expression at its operator tag and compares the two sides, as numbers when both are
// numeric and otherwise as text. In "3[&<=&]10" the tag is at 1 and the right side starts at 7, so
// 3 <= 10 gives true, where a text comparison would put "3" after "10".
bool ClsSjabloonParser::evalueerVergelijking(const QString &expressie) {
    if (expressie.isEmpty())
        return false;
    const qsizetype tag = expressie.indexOf(u"[&");
    // Text without an operator is true merely by not being empty.
    if (tag < 0 || expressie.size() - tag < 4)
        return true;
    const char16_t teken = expressie[tag + 2].unicode();
    const bool metIs = tag + 3 < expressie.size() && expressie[tag + 3] == u'=';
    // Views on the expression: it is judged for every "[?", and a copy of each side would cost more
    // than the comparison. The right side is copied only when a tag stands in it.
    const QStringView links = QStringView(expressie).left(tag);
    // The tag takes five units, as in "[&<&]", or six with "=". The minimum keeps a cut-off tag
    // from slicing past the end.
    QStringView rechts = QStringView(expressie).sliced(qMin(tag + (metIs ? 6 : 5), expressie.size()));
    QString rechtsZonderTags;
    if (rechts.contains(u"[&") || rechts.contains(u"&]")) {
        rechtsZonderTags = rechts.toString().remove(QStringLiteral("[&")).remove(QStringLiteral("&]"));
        rechts = rechtsZonderTags;
    }
    qint32 a = 0, b = 0;
    bool getalLinks = nsSjabloonParserHelper::alsGetal(links, a);
    bool getalRechts = nsSjabloonParserHelper::alsGetal(rechts, b);
    // An empty side opposite a number counts as 0, the value a and b start with: "[&=&]0" is true.
    if (getalLinks != getalRechts) {
        if (links.isEmpty())
            getalLinks = getalRechts;
        else if (rechts.isEmpty())
            getalRechts = getalLinks;
    }
    qint32 verschil;
    if (getalLinks && getalRechts)
        verschil = a < b ? -1 : (a > b ? 1 : 0);
    else
        verschil = links.compare(rechts, Qt::CaseSensitive);
    switch (teken) {
    case u'!':
        return verschil != 0;
    case u'<':
        return metIs ? verschil <= 0 : verschil < 0;
    case u'>':
        return metIs ? verschil >= 0 : verschil > 0;
    // Covers "=" and any other operator character, which all test for equality.
    default:
        return verschil == 0;
    }
}

// Builds the Roman numeral for n and, unless kaal is set or n is the first of its kind according
// to volgnummers, adds the separator and a letter suffix.
QString ClsSjabloonParser::romeinsGetal(qint32 n, qint32 letter, const QString &scheiding, bool kaal) const {
    if (n == 0 && letter == 0)
        return {};
    QString cijfer;
    if (n >= 1) {
        // Thousands have no larger sign, so M is repeated: 4000 becomes MMMM.
        cijfer.fill(u'M', n / 1000);
        // Each decimal place: its units, five and ten letters.
        static const char16_t letters[3][3] = {{u'C', u'D', u'M'}, {u'X', u'L', u'C'}, {u'I', u'V', u'X'}};
        qint32 rest = n % 1000;
        // For 1994 the rest is 994: the hundreds give CM, the tens XC and the units IV, which
        // makes MCMXCIV after the M.
        for (qint32 plaats = 0, deler = 100; plaats < 3; ++plaats, deler /= 10) {
            const qint32 d = rest / deler;
            rest %= deler;
            const char16_t een = letters[plaats][0], vijf = letters[plaats][1], tien = letters[plaats][2];
            // Nine must be tested before the range from five up, or it would come out as a five
            // sign with four ones.
            if (d == 9)
                cijfer.append(QChar(een)).append(QChar(tien));
            else if (d >= 5)
                cijfer.append(QChar(vijf)).append(QString(d - 5, QChar(een)));
            else if (d == 4)
                cijfer.append(QChar(een)).append(QChar(vijf));
            else
                cijfer += QString(d, QChar(een));
        }
    }
    if (kaal || volgnummers.isEerste(n))
        return cijfer;
    QString letters;
    // Counts without a zero digit, hence the k - 1: 1 is "a", 26 is "z", 27 is "aa" and 28 is
    // "ab". A letter of 0 or less adds nothing, though the separator is still written.
    for (qint32 k = letter; k > 0; k = (k - 1) / 26)
        letters.prepend(QChar(u'a' + (k - 1) % 26));
    return cijfer + scheiding + letters;
}
