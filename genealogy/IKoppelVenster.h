// What the family and witness commands need of the person window: its refreshes, the reference
// person, its idle routine and the pages and grid rows it shows. The person window implements it;
// tests record the calls.
#pragma once

#include <QString>
#include <QtGlobal>

class IKoppelVenster {
public:
    virtual ~IKoppelVenster() = default;
    // Stores the focused field, reloads the current-person model and rebuilds the window (0, 1, 1).
    virtual void ververs() = 0;
    // After persons or links were added or removed: the reference person looked up again, then
    // the window rebuilt.
    virtual void herberekenReferentiepersoon() = 0;
    // Installs the window's own idle routine again (the commands remove it while the dialog shows).
    virtual void herstelIdle() = 0;
    // Makes the person current, with history, and rebuilds the window (1, 1).
    virtual void gaNaarPersoon(quint32 id) = 0;
    // The page of the editor shown (0 "Persoon" .. 9), and showing one.
    virtual qint32 actievePagina() const = 0;
    virtual void activeerPagina(qint32 pagina) = 0;
    // Makes the row the current row of the named grid ("GrdKind", "GrdPartner", "GrdGetuigen",
    // "GrdHuwGetuigen", "GrdOvlGetuigen", "GrdWasGetuige") without running its row-select handler,
    // and repaints it.
    virtual void selecteerRij(const QString &grid, qint32 rij) = 0;
    // The current row of the named grid after the last rebuild (0 when the grid is empty).
    virtual qint32 huidigeRij(const QString &grid) const = 0;
    // Fills every tab (1, 1, 0), and only the relation tab.
    virtual void vulTabbladen() = 0;
    virtual void vulRelatietab() = 0;
};
