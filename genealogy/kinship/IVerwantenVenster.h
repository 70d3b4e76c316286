// What the relatives computation needs of the main window: its grids, caption, status-bar progress
// and relatives display. The person window implements it; tests record it.
#pragma once

#include <QString>
#include <QtGlobal>

class IVerwantenVenster {
public:
    virtual ~IVerwantenVenster() = default;
    // The life-course grid back to 2 rows with hints off (the model's list is emptied already).
    virtual void wisLevensloopRooster() = 0;
    // The caption of the panel PnlVerwantschap.
    virtual void zetVerwantschapTitel(const QString &titel) = 0;
    // The relatives grid of the Verwanten tab back to 2 rows with hints off.
    virtual void wisVerwantenRooster() = 0;
    // The left and right relationship-line grids back to 2 rows with hints off, repainted.
    virtual void wisLijnRoosters() = 0;
    // Panel 4 of the status bar becomes a progress bar.
    virtual void startVoortgangInStatusbalk() = 0;
    // The progress bar's maximum and position.
    virtual void zetVoortgang(qint32 maximum, qint32 positie) = 0;
    // Shows the finished collection in the relatives grid and rebuilds the life course.
    virtual void toonVerwanten() = 0;
};
