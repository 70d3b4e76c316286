// The text comparison and the small text functions of nsStringTool.
#include "foundation/nsStringTool.h"

#include "platform/nsCollatie.h"

namespace {
bool isWoordgrens(QChar c) {
    return c == u' ' || c == u'(' || c == u'\'' || c == u'-' || c == u'.';
}

// The hyphen is absent on purpose of maakInitialen, which handles it inside a word; 0x00A0 is the
// no-break space.
bool isInitiaalScheiding(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'.':
    case u'/':
    case u';':
    case u'(':
    case u')':
    case u',':
    case 0x00A0:
        return true;
    default:
        return false;
    }
}

// Gives exactly n characters. "7" filled with "0" to 3 becomes "007" at the front or "700" at the
// back; a longer text loses its end in both cases, so "12345" becomes "123".
QString vulAan(const QString &tekst, QChar vul, quint32 n, bool vooraan) {
    const auto lengte = static_cast<quint64>(tekst.size());
    if (lengte >= n)
        return tekst.left(static_cast<qsizetype>(n));
    const QString opvulling(static_cast<qsizetype>(n - lengte), vul);
    return vooraan ? opvulling + tekst : tekst + opvulling;
}
} // namespace

// A null pointer sorts before any text, the empty one included, and two null pointers are equal.
int nsStringTool::vergelijkNatuurlijk(const char16_t *a, const char16_t *b, quint32 opties) {
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    return vergelijk(QStringView(a), QStringView(b), opties);
}

int nsStringTool::vergelijk(QStringView a, const char16_t *b, quint32 opties) {
    return b ? vergelijk(a, QStringView(b), opties) : 1;
}

// The switch is read anew at each comparison, so changing it while a list is being sorted would
// mix two orders. isGelijk and the pointer overloads end here too and follow the same switch.
int nsStringTool::vergelijk(QStringView a, QStringView b, quint32 opties) {
    const bool negeerHoofdletters = (opties & kNegeerHoofdletters) != 0;
    if (natuurlijkSorteren.load(std::memory_order_relaxed))
        return nsCollatie::vergelijkLinguistisch(a, b, negeerHoofdletters);
    return nsCollatie::vergelijk8Bit(a, b, negeerHoofdletters);
}

bool nsStringTool::isGelijk(const char16_t *a, const char16_t *b, quint32 opties) {
    return vergelijkNatuurlijk(a, b, opties) == 0;
}

// Replaces again where a replacement forms a new occurrence: with two spaces replaced by one, a
// run of four shrinks to a single space, where one pass would leave two.
QString nsStringTool::vervangAlles(const QString &tekst, const QString &gezocht, const QString &vervanging) {
    if (gezocht.isEmpty() || gezocht == vervanging)
        return tekst;
    QString uit = tekst;
    if (vervanging.contains(gezocht)) {
        // Searching again from the start would find every inserted copy anew and never end.
        return uit.replace(gezocht, vervanging);
    }
    // No occurrence starts before vanaf: the text in front of a replacement is unchanged, so a
    // new occurrence can only begin where it overlaps the inserted text.
    qsizetype vanaf = 0;
    qsizetype p;
    while ((p = uit.indexOf(gezocht, vanaf)) >= 0) {
        uit.replace(p, gezocht.size(), vervanging);
        // Steps back by one less than the searched length, the furthest a new occurrence can reach
        // in front of the replacement: a match at 5 of length 3 resumes at 3.
        vanaf = qMax<qsizetype>(0, p - gezocht.size() + 1);
    }
    return uit;
}

// An n of zero, below zero or beyond the text gives the whole text, not an empty one; rechts does
// the same.
QString nsStringTool::links(const QString &tekst, qint32 n) {
    return (n > 0 && n < tekst.size()) ? tekst.left(n) : tekst;
}

QString nsStringTool::rechts(const QString &tekst, qint32 n) {
    return (n >= 1 && n <= tekst.size()) ? tekst.right(n) : tekst;
}

QString nsStringTool::maakLengte(const QString &tekst, QChar vul, quint32 n) {
    return vulAan(tekst, vul, n, false);
}

QString nsStringTool::maakLengteLinks(const QString &tekst, QChar vul, quint32 n) {
    return vulAan(tekst, vul, n, true);
}

QString nsStringTool::alsTekst(qint32 getal) {
    return QString::number(getal);
}
QString nsStringTool::getalAlsTekst(qint32 getal) {
    return QString::number(getal);
}
QString nsStringTool::alsTekst64(qint64 getal) {
    return QString::number(getal);
}
QString nsStringTool::longAlsTekst(qint32 getal) {
    return QString::number(static_cast<qint64>(getal));
}

// Accepts only the digits 0 to 9, so "-5" fails. An empty text passes, and the size of the number
// is not checked.
bool nsStringTool::isGeheelGetal(const QString &tekst) {
    for (QChar c : tekst)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Backslashes are doubled as well, so that an existing one cannot be taken for the mark in front
// of a quote.
QString nsStringTool::maskeerAanhalingstekens(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size() + 8);
    for (QChar c : tekst) {
        if (c == u'"' || c == u'\\')
            uit += u'\\';
        uit += c;
    }
    return uit;
}

QString nsStringTool::naamHoofdletters(const QString &tekst) {
    QString uit = tekst;
    const qsizetype lengte = uit.size();
    bool woordbegin = true;
    for (qsizetype k = 0; k < lengte; ++k) { // k is 0-based here
        QChar c = uit[k];
        // Has to come before the general case, which would make the second letter lower case
        // because it does not begin a word.
        if (k == 1 && uit[0].toLower() == u'i' && c.toLower() == u'j') {
            c = c.toUpper(); // 'ijzerman' gives 'IJzerman', only at the start of the text
        } else if (k + 2 < lengte) {
            // The look-ahead does not reach the last character.
            c = (!woordbegin || uit[k + 1] == u'\'') ? c.toLower() : c.toUpper();
        } else {
            c = woordbegin ? c.toUpper() : c.toLower();
        }
        uit[k] = c;
        woordbegin = isWoordgrens(c);
    }
    return uit;
}

// "Jan-Willem Pieter" gives "J-W.P.". Letters keep the case they have in the text.
QString nsStringTool::maakInitialen(const QString &voornamen) {
    QString uit;
    const qsizetype lengte = voornamen.size();
    qsizetype i = 0;
    while (i < lengte) {
        while (i < lengte && isInitiaalScheiding(voornamen[i]))
            ++i;
        // One word: initials of its hyphen-separated parts, joined by "-", then ".".
        bool heeftDeel = false;
        bool deelbegin = true;
        for (; i < lengte && !isInitiaalScheiding(voornamen[i]); ++i) {
            const QChar c = voornamen[i];
            if (c == u'-') {
                deelbegin = true;
            } else if (deelbegin) {
                // The hyphen is written only between two initials, so leading or doubled hyphens
                // add nothing: "Anna--Maria" gives "A-M.".
                if (heeftDeel)
                    uit += u'-';
                uit += c;
                heeftDeel = true;
                deelbegin = false;
            }
        }
        if (heeftDeel)
            uit += u'.';
    }
    return uit;
}

// Positions count from 1 and occurrences do not overlap: "aa" in "aaaa" is found at 1 and 3.
QList<qint32> nsStringTool::zoekAllePosities(const QString &tekst, const QString &gezocht) {
    QList<qint32> posities;
    if (gezocht.isEmpty())
        return posities;
    qsizetype p = tekst.indexOf(gezocht);
    while (p >= 0) {
        posities.append(static_cast<qint32>(p + 1));
        p = tekst.indexOf(gezocht, p + gezocht.size());
    }
    return posities;
}

// With n zero the copy runs through the closing zero, and the target must have room for it.
// Otherwise exactly n units are written: a shorter source is filled up with zeros, but "abcd" with
// n 3 leaves "abc" without a closing zero.
char16_t *nsStringTool::kopieerTekst(char16_t *doel, const char16_t *bron, quint32 n) {
    if (!doel || !bron)
        return doel;
    if (n == 0) {
        quint32 i = 0;
        do
            doel[i] = bron[i];
        while (bron[i++] != 0);
        return doel;
    }
    quint32 i = 0;
    for (; i < n && bron[i] != 0; ++i)
        doel[i] = bron[i];
    for (; i < n; ++i)
        doel[i] = 0;
    return doel;
}

char16_t *nsStringTool::kopieerTekst(char16_t *doel, const QString &bron, quint32 n) {
    // A null string is copied as an empty text, so the target is still written, unlike with a null
    // pointer.
    return kopieerTekst(doel, bron.isNull() ? u"" : reinterpret_cast<const char16_t *>(bron.utf16()), n);
}

quint32 nsStringTool::lengte(const char16_t *tekst) {
    if (!tekst)
        return 0;
    quint32 n = 0;
    while (tekst[n] != 0)
        ++n;
    return n;
}

// Two bytes for each UTF-16 unit, the closing zero not counted.
quint32 nsStringTool::bytelengte(const char16_t *tekst) {
    return 2 * lengte(tekst);
}

// Returns a pointer into the searched text itself; an empty search text matches at its start.
const char16_t *nsStringTool::zoek(const char16_t *tekst, const char16_t *gezocht) {
    if (!tekst || !gezocht)
        return nullptr;
    for (const char16_t *p = tekst;; ++p) {
        qsizetype k = 0;
        // The closing zero of the text differs from any unit still sought, so the comparison stops
        // there and does not read past the end.
        while (gezocht[k] != 0 && p[k] == gezocht[k])
            ++k;
        if (gezocht[k] == 0)
            return p;
        if (*p == 0)
            return nullptr;
    }
}
