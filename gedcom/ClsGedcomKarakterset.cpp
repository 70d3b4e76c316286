// The first pass: the declared character set checked against the file's encoding, ANSEL converted.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomTekst.h"

#include "foundation/KleineFuncties.h"
#include "platform/EKwendelFout.h"

using nsGedcomTekst::vertaal;

namespace {
// ANSEL characters that stand alone, with what they become; 0 for any other unit.
char16_t anselTeken(char16_t c) {
    static const char16_t tabel[0x30] = {
        // 0xA0 to 0xAF
        0, u'\u0141', u'\u00D8', u'\u00D0', u'\u00DE', u'\u00C6', u'\u0152', u'\u02B9', u'\u00B7', u'\u266D',
        u'\u00AE', u'\u00B1', u'\u01A0', u'\u01AF', u'\u02BC', 0,
        // 0xB0 to 0xBF
        u'\u02BB', u'\u0142', u'\u00F8', u'\u0111', u'\u00FE', u'\u00E6', u'\u0153', u'\u02BA', u'\u0131',
        u'\u00A3', u'\u00F0', 0, u'\u01A1', u'\u01B0', u'\u25A1', u'\u25A0',
        // 0xC0 to 0xCF
        u'\u00B0', u'\u2113', u'\u2117', u'\u00A9', u'\u266F', u'\u00BF', u'\u00A1', u'\u00DF', u'\u20AC', 0,
        0, 0, 0, 0, 0, u'\u00DF'};
    return c >= 0xA0 && c < 0xD0 ? tabel[c - 0xA0] : 0;
}

// The Unicode combining mark of an ANSEL diacritic (0xE0 to 0xFE), or 0. ANSEL puts the marks
// before their base letter, Unicode after it.
char16_t combinerendTeken(char16_t c) {
    static const char16_t tabel[0x1F] = {
        // 0xE0 to 0xEF
        u'\u0309', u'\u0300', u'\u0301', u'\u0302', u'\u0303', u'\u0304', u'\u0306', u'\u0307', u'\u0308',
        u'\u030C', u'\u030A', u'\uFE20', u'\uFE21', u'\u0315', u'\u030B', u'\u0310',
        // 0xF0 to 0xFE
        u'\u0327', u'\u0328', u'\u0323', u'\u0324', u'\u0325', u'\u0333', u'\u0332', u'\u0326', u'\u031C',
        u'\u032E', u'\uFE22', u'\uFE23', 0, 0, u'\u0313'};
    return c >= 0xE0 && c <= 0xFE ? tabel[c - 0xE0] : 0;
}

char16_t anselNaarUnicode(char16_t c) {
    const char16_t teken = anselTeken(c);
    return teken ? teken : c;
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
    trlrGelezen = voortijdigGeeindigd = false;
    const QString opgegeven = controleerHeadChar(codering);
    meld(vertaal("Karakterset volgens GEDCOM: ") + opgegeven, 0);
    meld(vertaal("Karakterset volgens Kwendel: ") + coderingAlsTekst(codering), 0);
    for (const quint32 regel : vervangenRegels)
        meld(vertaal("Ongeldig UTF-8-teken vervangen op regel ") + QString::number(regel), 1);
    // Doubled at-signs are not folded here: a value read as written keeps "@@home" from looking like
    // a pointer, and a pair cut by CONC is folded once its line is joined (volgendeRegel).
    if (opgegeven.compare(QLatin1String("ANSEL"), Qt::CaseInsensitive) == 0)
        anselNaarAnsi();
}

std::optional<QString> ClsGedcom::verklaardeKarakterset(QStringView alles) {
    const qsizetype plek = alles.indexOf(u"1 CHAR ");
    if (plek < 0)
        return std::nullopt;
    qsizetype eind = plek + 7;
    while (eind < alles.size() && alles[eind] != u'\r' && alles[eind] != u'\n' && alles[eind] != u' ')
        ++eind;
    return alles.sliced(plek + 7, eind - plek - 7).toString();
}

QString ClsGedcom::controleerHeadChar(qint32 code) const {
    const std::optional<QString> verklaard = verklaardeKarakterset(QStringView(tekst, qsizetype(lengte)));
    if (!verklaard)
        throw EKwendelFout(QStringLiteral("Tag HEAD.CHAR ontbreekt."));
    const QString &opgegeven = *verklaard;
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
        if (!combinerendTeken(tekst[lees])) {
            tekst[schrijf++] = anselNaarUnicode(tekst[lees]);
            continue;
        }
        // The marks, then their base letter (none at a line break or the end: the marks stay alone),
        // composed into one letter where Unicode has it.
        QString groep;
        quint32 eind = lees;
        while (eind < lengte && combinerendTeken(tekst[eind]))
            ++eind;
        const bool basis = eind < lengte && tekst[eind] != u'\r' && tekst[eind] != u'\n';
        if (basis)
            groep += QChar(anselNaarUnicode(tekst[eind]));
        for (quint32 i = lees; i < eind; ++i)
            groep += QChar(combinerendTeken(tekst[i]));
        const QString samengesteld = groep.normalized(QString::NormalizationForm_C);
        const QString &uit = samengesteld.size() <= groep.size() ? samengesteld : groep;
        for (const QChar c : uit)
            tekst[schrijf++] = c.unicode();
        lees = basis ? eind : eind - 1;
    }
    lengte = schrijf;
    meld(vertaal("ANSEL karakterset omzetten naar ANSI gereed"), 0);
}
