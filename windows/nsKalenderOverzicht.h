// The calendar's overview: the rows of the active tab as an HTML table in the internal report.
#pragma once

#include "windows/nsKalender.h"

#include <QString>

namespace nsKalenderOverzicht {

// Inclusive grid rows. One selected row (boven == onder) means every data row, 1..aantal.
struct Bereik {
    qint32 van = 1;
    qint32 tot = 0;
};
Bereik bereik(qint32 boven, qint32 onder, qint32 aantal);

// The persons tab: nothing for an empty list; asks the privacy question (Nee = 1; Annuleer writes
// nothing and leaves the mode); writes the rows whose person the privacy filter keeps, then shows
// the report. Afterwards the calling thread's privacy mode is 2, also when writing failed. True
// when a report was shown.
bool schrijfPersonen(const std::vector<ClsKalenderRegel> &regels, qint32 boven, qint32 onder,
                     const QString &stamboomnaam);
// The holiday tab: the years of the rows, without a question; the mode becomes 2 as well.
bool schrijfFeestdagen(qint32 boven, qint32 onder);

// The table rows alone, for the report body.
QString persoonRij(const ClsKalenderRegel &regel, const QString &omschrijving);
QString feestdagRij(qint32 jaar);

} // namespace nsKalenderOverzicht
