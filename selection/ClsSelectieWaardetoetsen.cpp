// The text, date and number tests that every rule ends in. They read their arguments only.
#include "selection/ClsSelectie.h"

#include "dates/ClsDatum.h"
#include "foundation/nsStringTool.h"
#include "platform/nsAnsi.h"

#include <QChar>
#include <algorithm>

namespace {
enum eOperator : qint32 {
    isGelijk = -1997,
    isOngelijk = -1996,
    isGroter = -1995,
    isGroterOfGelijk = -1994,
    isKleiner = -1993,
    isKleinerOfGelijk = -1992,
    bevat = -1991,
    bevatGeenOud = -1990,
    isLeeg = -1989,
    isNietLeeg = -1988,
    begintMet = -1986,
    begintNietMet = -1985,
    eindigtOp = -1984,
    eindigtNietOp = -1983,
    bevatOud = -1982,
    bevatGeen = -1981,
    bevatAlle = -1980,
    bevatReeks = -1979,
};

// Whether the outcome of a three-way comparison satisfies one of the six comparison operators;
// `geldig` is false for any other operator.
bool toetsVergelijking(int r, qint32 operatorCode, bool &geldig) {
    geldig = true;
    switch (operatorCode) {
    case isGelijk: return r == 0;
    case isOngelijk: return r != 0;
    case isGroter: return r > 0;
    case isGroterOfGelijk: return r >= 0;
    case isKleiner: return r < 0;
    case isKleinerOfGelijk: return r <= 0;
    default: geldig = false; return false;
    }
}

bool isWoordteken(char32_t c) {
    return QChar::isLetter(c) || QChar::isDigit(c);
}

// The character that starts at unit i, and the one that ends just before it (a pair as one).
char32_t tekenOp(QStringView s, qsizetype i) {
    if (QChar::isHighSurrogate(s[i].unicode()) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    return s[i].unicode();
}

char32_t tekenVoor(QStringView s, qsizetype i) {
    if (QChar::isLowSurrogate(s[i - 1].unicode()) && i >= 2 && QChar::isHighSurrogate(s[i - 2].unicode()))
        return QChar::surrogateToUcs4(s[i - 2], s[i - 1]);
    return s[i - 1].unicode();
}

// Every unit in upper case by the Unicode case mapping of single units, so that lengths stay.
QString inHoofdletters(QStringView s) {
    QString uit(s.size(), Qt::Uninitialized);
    QChar *doel = uit.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        doel[i] = c < 0x80 ? QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c) : QChar(c).toUpper();
    }
    return uit;
}

// Only A to Z lowered: accented capitals keep their case in the prefix and suffix tests.
QString asciiKleineLetters(QStringView s) {
    QString uit = s.toString();
    for (QChar &c : uit)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return uit;
}

// Whether the word occurs in the value, both already in the case form of the search. With whole
// words an occurrence must start the value or a word, and end the value or a word.
bool komtVoor(QStringView waarde, QStringView woord, bool heleWoorden) {
    const qsizetype n = waarde.size(), m = woord.size();
    if (n == 0 || m == 0)
        return false;
    const QChar eerste = woord[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (waarde[i] != eerste)
            continue;
        if (heleWoorden && i > 0 && (!isWoordteken(tekenOp(waarde, i)) || isWoordteken(tekenVoor(waarde, i))))
            continue;
        if (!std::equal(woord.begin(), woord.end(), waarde.begin() + i))
            continue;
        if (heleWoorden && i + m < n && isWoordteken(tekenOp(waarde, i + m)))
            continue;
        return true;
    }
    return false;
}

// Calls `f` with every word of the criterion, cut at each blank (a trailing blank ends the last
// word, two blanks give an empty word), until it answers false: false then, else true.
template <typename F> bool elkWoord(QStringView criterium, F f) {
    qsizetype begin = 0;
    while (begin < criterium.size()) {
        qsizetype eind = criterium.indexOf(u' ', begin);
        if (eind < 0)
            eind = criterium.size();
        if (!f(criterium.sliced(begin, eind - begin)))
            return false;
        begin = eind + 1;
    }
    return true;
}

// The value and the criterion in the case form of the search.
struct Zoekvorm {
    QString waarde, criterium;
    Zoekvorm(const QString &w, const QString &c, bool hoofdlettergevoelig)
        : waarde(hoofdlettergevoelig ? w : inHoofdletters(w)), criterium(hoofdlettergevoelig ? c : inHoofdletters(c)) {}
};

bool bevatTekst(const QString &waarde, const QString &criterium, bool hlg, bool hw) {
    if (waarde.isEmpty() || criterium.isEmpty())
        return false;
    const Zoekvorm z(waarde, criterium, hlg);
    // A criterion that begins or ends with a blank is searched as a whole.
    if (criterium.startsWith(u' ') || criterium.endsWith(u' '))
        return komtVoor(z.waarde, z.criterium, hw);
    return !elkWoord(z.criterium, [&](QStringView woord) { return !komtVoor(z.waarde, woord, hw); });
}

bool bevatAlleTekst(const QString &waarde, const QString &criterium, bool hlg, bool hw) {
    if (waarde.isEmpty())
        return false;
    const Zoekvorm z(waarde, criterium, hlg);
    return elkWoord(z.criterium, [&](QStringView woord) { return komtVoor(z.waarde, woord, hw); });
}

// The first (or last) n characters of the value, a surrogate pair counting as one; the whole value
// when it has fewer.
QStringView deel(QStringView s, qsizetype n, bool vooraan) {
    qsizetype eenheden = 0;
    for (qsizetype tekens = 0; tekens < n && eenheden < s.size(); ++tekens) {
        const qsizetype i = vooraan ? eenheden : s.size() - 1 - eenheden;
        const bool paar = vooraan ? (QChar::isHighSurrogate(s[i].unicode()) && i + 1 < s.size() &&
                                     QChar::isLowSurrogate(s[i + 1].unicode()))
                                  : (QChar::isLowSurrogate(s[i].unicode()) && i >= 1 &&
                                     QChar::isHighSurrogate(s[i - 1].unicode()));
        eenheden += paar ? 2 : 1;
    }
    return vooraan ? s.first(eenheden) : s.last(eenheden);
}

bool deelIsGelijk(const QString &waarde, const QString &criterium, bool hlg, bool vooraan) {
    const QString w = hlg ? waarde : asciiKleineLetters(waarde);
    const QString c = hlg ? criterium : asciiKleineLetters(criterium);
    return deel(w, c.size(), vooraan) == QStringView(c);
}
} // namespace

bool ClsSelectie::vergelijkTekst(const QString &waarde, const QString &criterium, qint32 operatorCode,
                                 bool hoofdlettergevoelig, bool heleWoorden) {
    switch (operatorCode) {
    case bevat: case bevatOud:
        return bevatTekst(waarde, criterium, hoofdlettergevoelig, heleWoorden);
    case bevatGeen: case bevatGeenOud:
        return !bevatTekst(waarde, criterium, hoofdlettergevoelig, heleWoorden);
    case bevatAlle:
        return bevatAlleTekst(waarde, criterium, hoofdlettergevoelig, heleWoorden);
    case bevatReeks:
        if (waarde.isEmpty() || criterium.isEmpty())
            return false;
        return komtVoor(inHoofdletters(waarde), inHoofdletters(criterium), false);
    case isLeeg:
        return waarde.isEmpty();
    case isNietLeeg:
        return !waarde.isEmpty();
    case begintMet: return deelIsGelijk(waarde, criterium, hoofdlettergevoelig, true);
    case begintNietMet: return !deelIsGelijk(waarde, criterium, hoofdlettergevoelig, true);
    case eindigtOp: return deelIsGelijk(waarde, criterium, hoofdlettergevoelig, false);
    case eindigtNietOp: return !deelIsGelijk(waarde, criterium, hoofdlettergevoelig, false);
    default: {
        bool geldig = false;
        const int r = nsStringTool::vergelijk(waarde, criterium, hoofdlettergevoelig ? 0 : nsStringTool::kNegeerHoofdletters);
        const bool uitkomst = toetsVergelijking(r, operatorCode, geldig);
        return geldig && uitkomst;
    }
    }
}

bool ClsSelectie::vergelijkDatum(quint32 datum, const ClsConditieRegel &regel) {
    const qint32 code = regel.operatorCode;
    switch (code) {
    case isGelijk: case isOngelijk: case isGroter: case isGroterOfGelijk: case isKleiner: case isKleinerOfGelijk: {
        if (datum == 0)
            return false;
        bool geldig = false;
        return toetsVergelijking(ClsDatum::vanWaarde(datum).vergelijk(ClsDatum::vanWaarde(quint32(regel.getal))), code, geldig);
    }
    case isLeeg:
        return datum == 0;
    case isNietLeeg:
        return datum != 0;
    case bevat: case bevatOud: case bevatGeen: case bevatGeenOud: case bevatAlle: case bevatReeks:
    case begintMet: case begintNietMet: case eindigtOp: case eindigtNietOp: {
        // The date as the user reads it, through the 8-bit code page the text was once held in.
        const QString tekst =
            datum == 0 ? QString() : ClsDatum::vanWaarde(datum).alsTekst(eDatumStijl::Numeriek, false, true);
        return vergelijkTekst(nsAnsi::vanAnsi(nsAnsi::naarAnsi(tekst)), regel.tekstwaarde(), code, false, false);
    }
    default:
        return false;
    }
}

bool ClsSelectie::vergelijkGetal(qint32 waarde, qint32 getal, qint32 operatorCode) {
    bool geldig = false;
    const int r = waarde < getal ? -1 : waarde > getal ? 1 : 0;
    return toetsVergelijking(r, operatorCode, geldig);
}
