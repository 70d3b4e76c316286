// The text tables the maintenance window offers, by their number in its table choice, and the
// table that belongs to an edit field of the main window.
#pragma once

#include <QString>
#include <QtGlobal>

class ClsDatabase;
class ClsBestandMetTekstrecords;

namespace nsTekstTabellen {
// Numbers 0 to 23 are the choice's items; 24 (the URL prefixes) is valid but has no item.
constexpr qint32 aantalItems = 24;
constexpr qint32 aantalTabellen = 25;
// The item's text ("Code", "Voor- en roepnaam", ...); empty outside 0 to 23.
QString itemTekst(qint32 nummer);
// The table of the number in the open tree; table 0 for a number outside 0 to 24.
ClsBestandMetTekstrecords &tabel(ClsDatabase &db, qint32 nummer);
// Tables 0 to 17 show two columns (text and sort-as) under a header row; the others one column.
inline bool metSorteerkolom(qint32 nummer) { return nummer >= 0 && nummer <= 17; }
// Tables 0, 2 and 3 offer the case switch.
inline bool metHoofdletterkeuze(qint32 nummer) { return nummer == 0 || nummer == 2 || nummer == 3; }
// The table of a field tag of the main window, or -1 when the tag has none.
qint32 tabelVanVeld(const QString &veldnaam);
} // namespace nsTekstTabellen
