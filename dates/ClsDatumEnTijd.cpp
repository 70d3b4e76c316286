// Date with time of day: arithmetic over midnight, order and text.
#include "dates/ClsDatumEnTijd.h"

#include <QDateTime>

namespace {
constexpr qint64 msPerDag = 86400000;
}

// One reading of the clock, so that date and time belong to the same moment (also around midnight).
ClsDatumEnTijd::ClsDatumEnTijd() {
    const QDateTime nu = QDateTime::currentDateTime();
    const QDate dag = nu.date();
    const QTime t = nu.time();
    datum = ClsDatum::vanDagMaandJaar(dag.day(), dag.month(), dag.year());
    tijd.zetUren(t.hour());
    tijd.zetMinuten(t.minute());
    tijd.zetSeconden(t.second());
    tijd.zetHonderdsten(t.msec() / 10);
}

void ClsDatumEnTijd::telTijdOp(qint16 uren, qint16 minuten, qint16 seconden, qint16 honderdsten) {
    if (datum.jaar() < 1900 || datum.jaar() > 9999 || datum.voorChristus())
        return;
    const QDate dag(datum.jaar(), datum.maand(), datum.dag());
    if (!dag.isValid())
        return; // a day or month unknown or not given, or a day past the month's end
    // Milliseconds on a proleptic Gregorian count, as the platform's date-time value holds them.
    qint64 ms = dag.toJulianDay() * msPerDag + tijd.uren() * 3600000LL + tijd.minuten() * 60000LL +
                tijd.seconden() * 1000LL + tijd.honderdsten() * 10LL;
    ms += uren * 3600000LL + minuten * 60000LL + seconden * 1000LL + honderdsten * 10LL;
    const qint64 dagnummer = ms >= 0 ? ms / msPerDag : (ms - msPerDag + 1) / msPerDag;
    const qint64 inDag = ms - dagnummer * msPerDag;
    const QDate nieuw = QDate::fromJulianDay(dagnummer);
    datum.zetJaar(nieuw.year());
    datum.zetMaand(nieuw.month());
    datum.zetDag(nieuw.day());
    tijd.zetUren(static_cast<int>(inDag / 3600000));
    tijd.zetMinuten(static_cast<int>(inDag / 60000 % 60));
    tijd.zetSeconden(static_cast<int>(inDag / 1000 % 60));
    tijd.zetHonderdsten(static_cast<int>(inDag % 1000 / 10));
}

qint16 ClsDatumEnTijd::vergelijk(const ClsDatumEnTijd &a, const ClsDatumEnTijd &b) {
    const qint16 opDatum = a.datum.vergelijk(b.datum);
    return opDatum != 0 ? opDatum : a.tijd.vergelijk(b.tijd);
}

QString ClsDatumEnTijd::alsTekst() const {
    return datum.alsTekst(eDatumStijl::Numeriek, false, true) + u' ' + tijd.alsTekst(3);
}
