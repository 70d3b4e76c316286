// Holiday cells: weekdays of fixed days and the dates that follow from Easter.
#include "windows/nsFeestdagen.h"

#include "dates/ClsDatum.h"
#include "dates/nsDatum.h"
#include "foundation/ClsVertaaltabel.h"

namespace nsFeestdagen {
namespace {

// Computes the holiday cells from the year alone, without a table or cache. Fixed days yield a
// weekday name; the movable ones are Easter Sunday shifted by a number of days.
QString weekdag(qint32 jaar, int maand, int dag) {
    return nsDatum::naamVanDag(ClsDatum::vanDagMaandJaar(dag, maand, jaar).dagVanDeWeek());
}

// Easter Sunday moved by the days, as "day monthname".
QString naPasen(qint32 jaar, qint32 dagen) {
    int maand = 0;
    int dag = 0;
    // paasdatum fills the month first and then the day, while vanDagMaandJaar takes the day first.
    nsDatum::paasdatum(jaar, maand, dag);
    ClsDatum datum = ClsDatum::vanDagMaandJaar(dag, maand, jaar);
    // Shifting a whole date carries it across month ends: Easter on 31 March plus 49 days gives 19
    // May.
    datum.telDagenOp(dagen);
    return QString::number(datum.dag()) + QLatin1Char(' ') + nsDatum::naamVanMaand(datum.maand());
}

} // namespace

QStringList kolomnamen() {
    QStringList namen;
    for (const char *naam :
         {"Jaar", "Nieuwjaar", "Goede vrijdag", "Pasen", "Hemelvaart", "Pinksteren", "Kerst", "Oudjaar"})
        namen << ClsVertaaltabel::vertaal(QString::fromLatin1(naam), true);
    return namen;
}

QString celTekst(qint32 jaar, qint32 kolom) {
    // The column numbers must follow the order of kolomnamen.
    switch (kolom) {
    case 0: return QString::number(jaar);
    case 1: return weekdag(jaar, 1, 1);
    case 2: return naPasen(jaar, -2);
    case 3: return naPasen(jaar, 0);
    case 4: return naPasen(jaar, 39);
    case 5: return naPasen(jaar, 49);
    case 6: return weekdag(jaar, 12, 25);
    case 7: return weekdag(jaar, 12, 31);
    default: return {};
    }
}

} // namespace nsFeestdagen
