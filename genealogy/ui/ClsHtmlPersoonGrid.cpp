// The person grid over ClsHtmlGrid: each operation passed on to the grid.
#include "genealogy/ui/ClsHtmlPersoonGrid.h"

#include "platform/ui/ClsHtmlGrid.h"

void ClsHtmlPersoonGrid::zetAantalRijen(int rijen) {
    m_grid.zetAfmetingen(m_grid.aantalKolommen(), rijen);
}

void ClsHtmlPersoonGrid::zetCel(int kolom, int rij, const QString &tekst) {
    m_grid.zetCel(kolom, rij, tekst);
}

void ClsHtmlPersoonGrid::zetCelGetal(int kolom, int rij, int waarde) {
    m_grid.zetCelGetal(kolom, rij, waarde);
}

int ClsHtmlPersoonGrid::kolombreedte(int kolom) const {
    // A hidden column has width 0, as the model expects.
    return m_grid.isColumnHidden(kolom) ? 0 : m_grid.columnWidth(kolom);
}

void ClsHtmlPersoonGrid::zetHuidigeRij(int rij) {
    m_grid.maakRijHuidig(rij);
}

void ClsHtmlPersoonGrid::voegCellenSamen(int kolom, int rij, int kolommen, int rijen) {
    m_grid.voegSamen(kolom, rij, kolommen, rijen);
}

void ClsHtmlPersoonGrid::splitsCel(int kolom, int rij) {
    m_grid.splits(kolom, rij);
}

bool ClsHtmlPersoonGrid::heeftCelSchuifbalk(int kolom, int rij) const {
    return m_grid.heeftCelSchuifbalk(kolom, rij);
}

void ClsHtmlPersoonGrid::voegCelSchuifbalkToe(int kolom, int rij, bool) {
    // The grid's scroll bars are always proportional.
    m_grid.voegCelSchuifbalkToe(kolom, rij);
}

void ClsHtmlPersoonGrid::verwijderCelSchuifbalk(int kolom, int rij) {
    m_grid.verwijderCelSchuifbalk(kolom, rij);
}

bool ClsHtmlPersoonGrid::zetSelectieMeldingen(bool aan) {
    return m_grid.zetSelectieMeldingen(aan);
}
