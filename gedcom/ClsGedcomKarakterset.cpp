// The first pass: the declared character set checked against the file's encoding, ANSEL converted.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomTekst.h"

#include "foundation/KleineFuncties.h"
#include "platform/EKwendelFout.h"

using nsGedcomTekst::vertaal;

namespace {
// ANSEL characters that stand alone, with what they become.
char16_t anselTeken(char16_t c) {
    switch (c) {
    case 0xA2:
        return u'\u00D8';
    case 0xA3:
        return u'\u00D0';
    case 0xA4:
        return u'\u00DE';
    case 0xA5:
        return u'\u00C6';
    case 0xA6:
        return u'\u0152';
    case 0xAA:
        return u'\u00AE';
    case 0xAB:
        return u'\u00B1';
    case 0xB2:
        return u'\u00F8';
    case 0xB4:
        return u'\u00FE';
    case 0xB5:
        return u'\u00E6';
    case 0xB6:
        return u'\u0153';
    case 0xB9:
        return u'\u00A3';
    case 0xBA:
        return u'\u00F0';
    case 0xC0:
        return u'\u00B0';
    case 0xC3:
        return u'\u00A9';
    case 0xC5:
        return u'\u00BF';
    case 0xC6:
        return u'\u00A1';
    case 0xC7:
        return u'\u00DF';
    case 0xC8:
        return u'\u20AC';
    default:
        return 0;
    }
}

// The base letters a combining ANSEL diacritic accepts and, in the same order, the results; null
// for a unit that is no combining diacritic.
struct Combinatie {
    const char16_t *letters;
    const char16_t *resultaten;
};
Combinatie anselCombinatie(char16_t c) {
    switch (c) {
    case 0xE1:
        return {u"AEIOUaeiou", u"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"};
    case 0xE2:
        return {u"AEIOUYaeiouy", u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"};
    case 0xE3:
        return {u"AEIOUaeiou", u"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"};
    case 0xE4:
        return {u"ANOano", u"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"};
    case 0xE8:
        return {u"AEIOUYaeiouy", u"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"};
    case 0xEA:
        return {u"Aa", u"\u00C5\u00E5"};
    case 0xF0:
        return {u"Cc", u"\u00C7\u00E7"};
    default:
        return {nullptr, nullptr};
    }
}

// Diacritics that are dropped; the letter after them stays as it is.
bool wegTeLatenDiacritisch(char16_t c) {
    switch (c) {
    case 0xE5:
    case 0xE6:
    case 0xE7:
    case 0xE9:
    case 0xED:
    case 0xEE:
    case 0xF1:
    case 0xF6:
    case 0xF7:
    case 0xFE:
        return true;
    default:
        return false;
    }
}

bool isZevenBits(const char16_t *tekst, quint32 lengte) {
    for (quint32 i = 0; i < lengte; ++i)
        if (tekst[i] >= 0x80)
            return false;
    return true;
}
} // namespace

QString ClsGedcom::coderingAlsTekst(qint32 code) {
    switch (code) {
    case 0:
        return QStringLiteral("ASCII");
    case 1:
        return QStringLiteral("ANSEL");
    case 2:
        return QStringLiteral("ANSI");
    case 3:
        return QStringLiteral("UTF-8");
    case 4:
        return QStringLiteral("UTF-8 (geen BOM)");
    case 5:
        return QStringLiteral("UTF-16 (Big Endian)");
    case 6:
        return QStringLiteral("UTF-16 (Little Endian)");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

void ClsGedcom::verwerkKarakterset() {
    if (codering == -1)
        throw EKwendelFout(QStringLiteral("Karakterset ontbreekt."));
    if (lengte == 0 || !tekst)
        throw EKwendelFout(QStringLiteral("Bestand is leeg."));
    eindeTekst = false;
    regeleinde = false;
    leespositie = 0;
    leesregel = 1;
    const QString opgegeven = controleerHeadChar(codering);
    meld(vertaal("Karakterset volgens GEDCOM: ") + opgegeven, 0);
    meld(vertaal("Karakterset volgens Kwendel: ") + coderingAlsTekst(codering), 0);
    // Doubled at-signs are not folded here: a value read as written keeps "@@home" from looking like
    // a pointer, and a pair cut by CONC is folded once its line is joined (volgendeRegel).
    if (opgegeven.compare(QLatin1String("ANSEL"), Qt::CaseInsensitive) == 0)
        anselNaarAnsi();
}

QString ClsGedcom::controleerHeadChar(qint32 code) const {
    const QStringView alles(tekst, qsizetype(lengte));
    const qsizetype plek = alles.indexOf(u"1 CHAR ");
    if (plek < 0)
        throw EKwendelFout(QStringLiteral("Tag HEAD.CHAR ontbreekt."));
    qsizetype eind = plek + 7;
    while (eind < alles.size() && alles[eind] != u'\r' && alles[eind] != u'\n' && alles[eind] != u' ')
        ++eind;
    const QString opgegeven = alles.sliced(plek + 7, eind - plek - 7).toString();
    const QString sleutel = alleenLettersEnCijfers(opgegeven);
    const auto is = [&](const char *naam) {
        return sleutel.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0;
    };
    const bool utf8OfAnsi = code == 2 || code == 3 || code == 4;
    bool goed = false;
    if (is("ANSEL"))
        // Plain ASCII lies inside ANSEL, and a file of only 7-bit units reads as UTF-8.
        goed = code == 2 || (code == 4 && isZevenBits(tekst, lengte));
    else if (is("UTF8") || is("ANSI"))
        goed = utf8OfAnsi;
    else if (is("UNICODE") || is("UTF16"))
        goed = code == 5 || code == 6;
    else if (is("UTF16LE"))
        goed = code == 6;
    else if (is("UTF16BE"))
        goed = code == 5;
    else if (is("ASCII"))
        goed = code == 0 || utf8OfAnsi;
    else
        throw EKwendelFout(QStringLiteral("Kwendel ondersteunt encoding ") + sleutel +
                           QStringLiteral(" niet. De GEDCOM kan niet ge\u00EFmporteerd worden."));
    if (!goed)
        throw EKwendelFout(QStringLiteral("Encoding van het bestand (") + coderingAlsTekst(code) +
                           QStringLiteral(") komt niet overeen met de encoding in tag HEAD.CHAR (") +
                           sleutel + QStringLiteral(")."));
    return opgegeven;
}

void ClsGedcom::anselNaarAnsi() {
    meld(vertaal("ANSEL karakterset omzetten naar ANSI"), 0);
    quint32 schrijf = 0;
    for (quint32 lees = 0; lees < lengte; ++lees) {
        const char16_t c = tekst[lees];
        if (const char16_t teken = anselTeken(c)) {
            tekst[schrijf++] = teken;
        } else if (const Combinatie combinatie = anselCombinatie(c); combinatie.letters) {
            // The diacritic stands before its letter; an unknown letter goes with it, a line break
            // stays so that no two lines become one.
            if (lees + 1 < lengte && tekst[lees + 1] != u'\r' && tekst[lees + 1] != u'\n') {
                const char16_t letter = tekst[++lees];
                for (int i = 0; combinatie.letters[i]; ++i)
                    if (combinatie.letters[i] == letter) {
                        tekst[schrijf++] = combinatie.resultaten[i];
                        break;
                    }
            }
        } else if (!wegTeLatenDiacritisch(c)) {
            tekst[schrijf++] = c;
        }
    }
    lengte = schrijf;
    meld(vertaal("ANSEL karakterset omzetten naar ANSI gereed"), 0);
}
