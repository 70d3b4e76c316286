// What the current-person model needs of a person grid of the main window; the window layer fills it.
#pragma once

#include <QString>

// Columns and rows count from 0. The window decides the grid's layout (columns, widths, images);
// the model writes only rows, cells and the few cell features below.
class IPersoonGrid {
public:
    virtual ~IPersoonGrid() = default;

    // The number of rows; cells of rows that go are dropped.
    virtual void zetAantalRijen(int rijen) = 0;
    // The mini-HTML of a cell.
    virtual void zetCel(int kolom, int rij, const QString &tekst) = 0;
    // The integer value of a cell (the family grids keep the person id there).
    virtual void zetCelGetal(int kolom, int rij, int waarde) = 0;
    // The width of a column in pixels; 0 for a column the user has hidden.
    virtual int kolombreedte(int kolom) const = 0;
    // Makes the row the current row, without a selection event reaching the window.
    virtual void zetHuidigeRij(int rij) = 0;
    // Joins a block of cells into one that shows its top-left cell; splitsCel undoes it.
    virtual void voegCellenSamen(int kolom, int rij, int kolommen, int rijen) = 0;
    virtual void splitsCel(int kolom, int rij) = 0;
    // A scroll bar inside one cell, for a text taller than its row.
    virtual bool heeftCelSchuifbalk(int kolom, int rij) const = 0;
    virtual void voegCelSchuifbalkToe(int kolom, int rij, bool proportioneel) = 0;
    virtual void verwijderCelSchuifbalk(int kolom, int rij) = 0;
    // While off, the user's selections are not passed to the window. Returns the previous state.
    virtual bool zetSelectieMeldingen(bool aan) = 0;
};
