// The main window's relatives of the current person: the thread's holder, the collection it fills
// and the two lines of descent of the kinship-line display, with the window's start, progress and
// end steps.
#pragma once

#include "genealogy/kinship/ClsAfstammingsLijst.h"
#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"
#include "genealogy/kinship/IVerwantenVenster.h"

#include "genealogy/ClsVerwantenverzameling.h"

class ClsVerwantenBerekening {
public:
    explicit ClsVerwantenBerekening(IVerwantenVenster &venster) : m_venster(venster) {}
    // A running thread is stopped before the collection it writes goes.
    ~ClsVerwantenBerekening() { houder.stop(false); }
    ClsVerwantenBerekening(const ClsVerwantenBerekening &) = delete;
    ClsVerwantenBerekening &operator=(const ClsVerwantenBerekening &) = delete;

    // Stops a running computation, resets everything that shows relatives and, when the person has a
    // record id, starts the thread for the current-person model's working person with
    // MaxMainScreen generations.
    void startVerwantenBerekening(const ClsPersoon &persoon);
    // The progress closure.
    void toonVerwantenVoortgang(qint32 maximum, qint32 positie);
    // The end closure: the holder reset, then the window's relatives display.
    void verwantenBerekend();

    ClsThreadOndersteuningVerwanten houder;
    ClsVerwantenverzameling verwanten;
    ClsAfstammingsLijst lijn1, lijn2;

private:
    IVerwantenVenster &m_venster;
};
