// The person grid of the current-person model over the program's HTML grid.
#pragma once

#include "genealogy/IPersoonGrid.h"

class ClsHtmlGrid;

// Writes into a grid the window owns and lays out; the column count stays the window's. The
// window's selection handler hangs on ClsHtmlGrid::celGekozen, which is held back while the model
// fills the grid and never fires for a row the model makes current.
class ClsHtmlPersoonGrid : public IPersoonGrid {
public:
    explicit ClsHtmlPersoonGrid(ClsHtmlGrid &grid) : m_grid(grid) {}

    void zetAantalRijen(int rijen) override;
    void zetCel(int kolom, int rij, const QString &tekst) override;
    void zetCelGetal(int kolom, int rij, int waarde) override;
    int kolombreedte(int kolom) const override;
    void zetHuidigeRij(int rij) override;
    void voegCellenSamen(int kolom, int rij, int kolommen, int rijen) override;
    void splitsCel(int kolom, int rij) override;
    bool heeftCelSchuifbalk(int kolom, int rij) const override;
    void voegCelSchuifbalkToe(int kolom, int rij, bool proportioneel) override;
    void verwijderCelSchuifbalk(int kolom, int rij) override;
    bool zetSelectieMeldingen(bool aan) override;

private:
    ClsHtmlGrid &m_grid;
};
