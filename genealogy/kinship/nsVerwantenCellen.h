// The cell texts of the main window's relatives grid and of its two relationship-line grids, asked
// for by the grids whenever they draw a cell. `tekst` is the cell's text as it stands; a cell the
// rules leave alone comes back unchanged.
#pragma once

#include <QString>
#include <vector>

class ClsDatabase;
struct ClsAfstammingsLijst;
struct ClsVerwantenverzameling;

namespace nsVerwantenCellen {

// Row 0 the captions; data row r the relative rijen[r - 1] (the empty relative for a row beyond the
// list or an id not collected), only while the row list is not empty.
QString verwantenCel(ClsDatabase &db, int kolom, int rij, const QString &tekst, const std::vector<quint32> &rijen,
                     const ClsVerwantenverzameling &verwanten);
// Row 1 the common ancestor (bold), the last row the line's start person (image 13).
QString lijnCel(ClsDatabase &db, int kolom, int rij, const QString &tekst, const ClsAfstammingsLijst &lijn);
// The person of a data row, 0 for none.
quint32 verwantVanRij(int rij, const std::vector<quint32> &rijen, const ClsVerwantenverzameling &verwanten);
quint32 lijnpersoonVanRij(int rij, const ClsAfstammingsLijst &lijn);

} // namespace nsVerwantenCellen
