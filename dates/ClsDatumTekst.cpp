// A packed date as text: numeric, in Dutch words or year first, with weekday and holiday.
#include "dates/ClsDatum.h"
#include "dates/nsDatum.h"

#include "foundation/nsStringTool.h"

namespace {
// A short run of UTF-16 code units on the stack: the day, month and year parts.
struct Deel {
    char16_t teken[12];
    int lengte = 0;
    void voegToe(char16_t c) { teken[lengte++] = c; }
    void getal(int waarde, int minimum) {
        char16_t omgekeerd[8];
        int n = 0;
        do {
            omgekeerd[n++] = char16_t(u'0' + waarde % 10);
            waarde /= 10;
        } while (waarde > 0);
        for (; n < minimum; ++n)
            omgekeerd[n] = u'0';
        while (n > 0)
            teken[lengte++] = omgekeerd[--n];
    }
    bool leeg() const { return lengte == 0; }
    QStringView tekst() const { return QStringView(teken, lengte); }
};

bool isJuliaans(int jaar, int maand, int dag) {
    return jaar < 1582 || (jaar == 1582 && (maand < 10 || (maand == 10 && dag < 15)));
}

void voegWoordToe(QString &tekst, const QString &woord, bool vertalen) {
    tekst += nsDatum::vertaalWoord(woord, vertalen);
    tekst += u' ';
}

// Prefix of the words style: the qualifier word, or "op" for a complete exact date, else "in".
void woordVoorvoegsel(QString &tekst, eDatumKwalificatie k, bool volledigEnExact, bool vertalen) {
    switch (k) {
    case eDatumKwalificatie::Voor:
        voegWoordToe(tekst, QStringLiteral("voor"), vertalen);
        break;
    case eDatumKwalificatie::Omstreeks:
        voegWoordToe(tekst, QStringLiteral("omstreeks"), vertalen);
        break;
    case eDatumKwalificatie::Na:
        voegWoordToe(tekst, QStringLiteral("na"), vertalen);
        break;
    default:
        voegWoordToe(tekst, volledigEnExact ? QStringLiteral("op") : QStringLiteral("in"), vertalen);
        break;
    }
}

const char16_t *symboolVan(eDatumKwalificatie k) {
    switch (k) {
    case eDatumKwalificatie::Voor:
        return u"<";
    case eDatumKwalificatie::Omstreeks:
        return u"\u00B1";
    case eDatumKwalificatie::Na:
        return u">";
    default:
        return u"";
    }
}

// The holiday name replaces the prefix; the weekday follows it, except on the holidays that
// fall on a fixed weekday anyway.
void dagnaamDeel(QString &tekst, const ClsDatum &datum, bool vertalen) {
    const int jaar = datum.jaar(), maand = datum.maand(), dag = datum.dag();
    const int weekdag = (jaar >= 326 && !datum.voorChristus())
                            ? ClsDatum::weekdagVan(jaar, maand, dag, isJuliaans(jaar, maand, dag))
                            : 0;
    const int code = nsDatum::feestdag(datum);
    if (code >= 2 && code <= 10) {
        tekst = nsDatum::naamVanFeestdag(code, vertalen);
        tekst += u' ';
    }
    const bool metWeekdag = code <= 4 || code == 8;
    if (metWeekdag && weekdag > 0)
        voegWoordToe(tekst, nsDatum::naamVanDag(weekdag, false), vertalen);
}
} // namespace

QString ClsDatum::alsHtml() const {
    return nsStringTool::alsHtml(alsTekst(eDatumStijl::Numeriek, false, true), 0, false, false);
}

QString ClsDatum::kwalificatieSymbool() const {
    return QString::fromUtf16(symboolVan(kwalificatie()));
}

QString ClsDatum::alsTekst(eDatumStijl stijl, bool metDagnaam, bool vertalen) {
    if ((m_waarde & 0x03FFFFFEu) == 0)
        return QString(); // no year, month or day
    const bool woorden = stijl == eDatumStijl::Woorden;
    const eDatumKwalificatie k = kwalificatie();
    const bool volledigEnExact = jaar() <= 16380 && maand() >= 1 && maand() <= 12 && dag() >= 1 &&
                                 dag() <= 31 && k == eDatumKwalificatie::Exact;
    if (jaar() == 0)
        m_waarde = (m_waarde & ~0xFFFFu) | 3u; // the year 0 is 1 BC, also for the caller

    QString tekst;
    tekst.reserve(40);
    if (woorden) {
        woordVoorvoegsel(tekst, k, volledigEnExact, vertalen);
    } else {
        tekst += QStringView(symboolVan(k));
        if (voorChristus())
            tekst += u'-';
    }
    if (metDagnaam && volledigEnExact)
        dagnaamDeel(tekst, *this, vertalen);

    const int d = dag(), m = maand(), j = jaar();
    const bool dagGetal = d <= 31, maandGetal = m <= 12;
    Deel dagdeel, maanddeel, jaardeel;
    if (dagGetal)
        dagdeel.getal(d, woorden ? 1 : 2);
    else if (woorden ? d == OnbekendeDag : maandGetal)
        dagdeel.voegToe(u'?');

    QString maandnaam;
    if (maandGetal) {
        if (woorden)
            maandnaam = nsDatum::naamVanMaand(m, vertalen);
        else
            maanddeel.getal(m, 2);
    } else if (woorden) {
        if (d == OnbekendeDag)
            dagdeel.voegToe(u'?'); // an unknown day of an unknown month reads "??"
    } else if (dagGetal) {
        maanddeel.voegToe(u'?');
    }

    if (j <= 16380)
        jaardeel.getal(j, 1);
    else if (woorden ? j == OnbekendJaar : (dagGetal || maandGetal))
        jaardeel.voegToe(u'?');

    const QStringView maandtekst = woorden ? QStringView(maandnaam) : maanddeel.tekst();
    if (stijl == eDatumStijl::JaarEerst) {
        tekst += jaardeel.tekst();
        tekst += maandtekst;
        tekst += dagdeel.tekst();
        return tekst;
    }

    QString scheiding;
    if (stijl == eDatumStijl::Numeriek)
        scheiding = nsDatum::datumScheidingsteken();
    else if (woorden)
        scheiding = QStringLiteral(" ");
    // A separator stands only between parts that are written ("in 3 1900", not "in 3  1900").
    bool ietsGeschreven = false;
    for (QStringView deel : {dagdeel.tekst(), maandtekst, jaardeel.tekst()}) {
        if (deel.isEmpty())
            continue;
        if (ietsGeschreven)
            tekst += scheiding;
        tekst += deel;
        ietsGeschreven = true;
    }
    if (woorden && voorChristus()) {
        tekst += u' ';
        tekst += nsDatum::vertaalWoord(QStringLiteral("VC"), vertalen);
    }
    return tekst;
}
