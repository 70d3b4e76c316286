// The cell texts of the main window's life-course grid and group-members grid over the current-person
// model, asked for whenever the grid draws a cell. `tekst` is the cell's text as it stands, which
// the rules extend or leave alone.
#pragma once

#include <QString>

class ClsDatabase;
class ClsPersoonHoofdvenster;

namespace nsPersoonGridTeksten {

// Row 0 the captions, row r the model's life-course entry r - 1 (nothing without a model or entry).
QString levensloopCel(ClsDatabase &db, const ClsPersoonHoofdvenster *model, int kolom, int rij, const QString &tekst);
// Column 0 of row r: member r of the model's member list.
QString groepslidCel(ClsDatabase &db, const ClsPersoonHoofdvenster *model, int kolom, int rij, const QString &tekst);

} // namespace nsPersoonGridTeksten
