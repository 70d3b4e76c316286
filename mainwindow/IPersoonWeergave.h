// The display of the current person in the main window: its build, its menu state and the
// remembering of an entered field. The person window implements it; without one the main window
// makes none of these calls.
#pragma once

#include <QtGlobal>

class QObject;

class IPersoonWeergave {
public:
    virtual ~IPersoonWeergave() = default;
    // Builds the whole display for the current-person model; the build flag is up while it runs.
    virtual void bouwVensterOp(bool herberekenVerwanten, qint32 wachtrijCode, bool zoekInLijst) = 0;
    // Enables, disables, shows or hides the menu items, actions, panels and tabs by the state.
    virtual void werkMenuStatusBij() = 0;
    // Fits the grid columns and records the layout in the settings.
    virtual void werkIndelingBij() = 0;
    // OnEnter of every field control: remembers the control's name and value in the main window
    // (TFrmPersoon::onthoudenVeld) and clears its nothing-to-store flag. The control may be null.
    virtual void VeldEnter(QObject *besturing) = 0;
    // Makes the row the current row of the facts grid.
    virtual void kiesFeitenrij(qint32 rij) = 0;

    // --- For the person and reference-person commands; without a person window they do nothing.
    // Panel 4 of the status bar as a progress bar with that maximum at position 0, its steps, and
    // back to text.
    virtual void startVoortgangInStatusbalk(qint32 maximum) { (void)maximum; }
    virtual void stapVoortgangInStatusbalk() {}
    virtual void stopVoortgangInStatusbalk() {}
    // The media strip's buttons and menu items brought up to date.
    virtual void werkMateriaalknoppenBij() {}
    // The relatives computation restarted for the current person.
    virtual void startVerwantenBerekening() {}
    // On the relatives page: the person id of the selected relative, 0 when no row maps to one.
    virtual quint32 geselecteerdeVerwant() const { return 0; }
    // The editor pages filled (the tab change and the default layout).
    virtual void vulTabbladen() {}

    // --- The idle run's hover (ClsPersoonvensterMuis.cpp).
    // The person summary for the person grid row under the cursor while Ctrl is held; hidden again
    // when Ctrl is released or the cursor leaves the person rows.
    virtual void toonMuisSamenvatting() {}
};
