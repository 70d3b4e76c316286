// The HTML overview of the selected rows of a media list, in the grid's shown columns.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace nsMateriaalOverzicht {

struct Opdracht {
    QString titel;        // translated; also the progress caption
    QString stamboomnaam; // the open tree's name
    QStringList koppen;   // the shown columns' captions, in grid order
    qint32 aantal = 0;    // rows 0 .. aantal - 1
    std::function<bool(qint32 rij)> geselecteerd;
    std::function<QStringList(qint32 rij)> waarden; // the shown cells of a row, in the same order
    // Asked after the pending messages ran for a row: false stops (the tree was closed meanwhile).
    std::function<bool()> doorgaan;
};

// The page body: the title line, then a table with the header row and one row per selected row;
// every value HTML-encoded. Runs pending messages once per row with the shared progress window
// moving. Null when `doorgaan` stopped it.
QString schrijf(const Opdracht &opdracht);
// Writes the body into an internal report of kind 22 and shows it; false (nothing shown) when
// stopped.
bool toon(const Opdracht &opdracht);

} // namespace nsMateriaalOverzicht
