// The GEDCOM writer's dates: a standard DATE line where one can be written, a reduced one when
// parts are missing, and with private tags a _DATE line that keeps the stored date whole.
#include "ClsGedcomExport.h"

namespace {
constexpr int jaarOnbekend = 16381, jaarNietOpgegeven = 16382;
constexpr int maandOnbekend = 13, maandNietOpgegeven = 14;
constexpr int dagOnbekend = 32, dagNietOpgegeven = 33;

bool isJaarBekend(ClsDatum d) {
    return d.jaar() != jaarOnbekend && d.jaar() != jaarNietOpgegeven;
}

// Month and day that are not known become "not given", so that a reduced date stays standard.
ClsDatum genormaliseerd(ClsDatum d) {
    if (d.maand() < 1 || d.maand() > 12) {
        d.zetMaand(maandNietOpgegeven);
        d.zetDag(dagNietOpgegeven);
    }
    if (d.dag() < 1 || d.dag() > 31)
        d.zetDag(dagNietOpgegeven);
    return d;
}

QString lenient(ClsDatum d) {
    QString tekst;
    ClsGedcomExport::datumAlsTekst(d, false, tekst);
    return tekst;
}

// The month word as a view of a fixed text, so that writing a date copies no word.
QStringView maandwoord(int maand, int dag) {
    static constexpr QStringView woorden[] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                              u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
    if (maand >= 1 && maand <= 12)
        return woorden[maand - 1];
    if (maand == maandNietOpgegeven)
        return dag >= 1 && dag <= 31 ? QStringView(u"EMPTY") : QStringView();
    return u"UNKNOWN";
}

// A whole day up to 4 October 1582, which the program counts by the Julian calendar: a file
// without the calendar's escape says the Gregorian day of that name, ten days earlier.
bool isJuliaanseDag(ClsDatum d) {
    const int dag = d.dag(), maand = d.maand(), jaar = d.jaar();
    if (dag < 1 || dag > 31 || maand < 1 || maand > 12 || jaar < 1 || jaar >= 16380)
        return false;
    return d.voorChristus() || jaar < 1582 || (jaar == 1582 && (maand < 10 || (maand == 10 && dag <= 4)));
}

// The decimal digits of a non-negative number, appended in place.
void voegGetalToe(QString &tekst, int getal) {
    char16_t cijfers[12];
    int n = 0;
    do {
        cijfers[n++] = char16_t(u'0' + getal % 10);
        getal /= 10;
    } while (getal > 0);
    while (n > 0)
        tekst += QChar(cijfers[--n]);
}
} // namespace

QString ClsGedcomExport::maandAlsTekst(int maand, int dag) {
    return maandwoord(maand, dag).toString();
}

bool ClsGedcomExport::datumAlsTekst(ClsDatum d, bool strikt, QString &tekst) {
    tekst.clear();
    tekst.reserve(24);
    const auto blanco = [&tekst] {
        if (!tekst.isEmpty())
            tekst += u' ';
    };
    const auto voegToe = [&](QStringView deel) {
        if (deel.isEmpty())
            return;
        blanco();
        tekst += deel;
    };
    const auto getal = [&](int n) {
        blanco();
        voegGetalToe(tekst, n);
    };
    static constexpr QStringView kwalificaties[] = {u"", u"BEF", u"ABT", u"AFT"};
    voegToe(kwalificaties[static_cast<int>(d.kwalificatie())]);
    const int dag = d.dag(), maand = d.maand();
    if (strikt && (maand == 0 || (maand == maandOnbekend && dag != dagOnbekend) || d.jaar() >= 16380)) {
        tekst.clear();
        return false;
    }
    if (strikt && isJuliaanseDag(d))
        voegToe(u"@#DJULIAN@");
    if (strikt ? (dag >= 1 && dag <= 31) : dag < dagOnbekend)
        getal(dag);
    if (strikt) {
        if (maand >= 1 && maand <= 12)
            voegToe(maandwoord(maand, dag));
    } else {
        voegToe(maandwoord(maand, dag));
    }
    getal(d.jaar());
    if (d.voorChristus())
        tekst += u" BC";
    return true;
}

void ClsGedcomExport::schrijfDatum(qint32 niveau, ClsDatum datum) {
    if (datum.isLeeg())
        return;
    const QString kop = QString::number(niveau);
    QString tekst;
    if (datumAlsTekst(datum, true, tekst)) {
        schrijfRegel(niveau, kop + u" DATE "_qs + tekst);
        return;
    }
    if (isJaarBekend(datum))
        schrijfRegel(niveau, kop + u" DATE "_qs + lenient(genormaliseerd(datum)));
    if (m_priveTags)
        schrijfRegel(niveau, kop + u" _DATE "_qs + lenient(datum));
}

void ClsGedcomExport::schrijfPeriode(qint32 niveau, ClsDatum begin, ClsDatum eind) {
    const QString kop = QString::number(niveau);
    if (begin.isLeeg() && eind.isLeeg())
        return;
    if (begin.isLeeg() || eind.isLeeg()) {
        // One side: as a single date, with FROM or TO after the tag.
        const ClsDatum d = begin.isLeeg() ? eind : begin;
        const QString vorm = begin.isLeeg() ? u"TO "_qs : u"FROM "_qs;
        QString tekst;
        if (datumAlsTekst(d, true, tekst)) {
            schrijfRegel(niveau, kop + u" DATE "_qs + vorm + tekst);
            return;
        }
        if (isJaarBekend(d))
            schrijfRegel(niveau, kop + u" DATE "_qs + vorm + lenient(genormaliseerd(d)));
        if (m_priveTags)
            schrijfRegel(niveau, kop + u" _DATE "_qs + vorm + lenient(d));
        return;
    }
    QString van, tot, tag = u" DATE "_qs;
    if (datumAlsTekst(begin, true, van) && datumAlsTekst(eind, true, tot)) {
    } else if (isJaarBekend(begin) && isJaarBekend(eind)) {
        van = lenient(genormaliseerd(begin));
        tot = lenient(genormaliseerd(eind));
    } else if (m_priveTags) {
        van = lenient(begin);
        tot = lenient(eind);
        tag = u" _DATE "_qs;
    } else {
        return;
    }
    if (begin == eind)
        schrijfRegel(niveau, kop + tag + van);
    else
        schrijfRegel(niveau, kop + tag + u"FROM "_qs + van + u" TO "_qs + tot);
}
