// The summary under the mouse: what one idle run of a window with persons in a grid does, decided
// from the keys, the cursor, the popup's state and the window's hover state, without any widget.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

namespace nsSamenvattingBijMuis {

// The hover state a window keeps between its idle runs; all 0 at the start.
struct ClsMuisstand {
    quint8 getoond = 0;  // during this Ctrl hover a separate summary window was opened (Shift held)
    quint8 toets = 0;    // Ctrl was held at the previous run
    qint32 x = 0, y = 0; // the cursor's screen position at the last summary request

    bool operator==(const ClsMuisstand &) const = default;
};

struct ClsMuisInvoer {
    bool actief = true; // false: no tree open, or the grid is out of step with it; the run does nothing
    // Whether the run starts the next match request (the main window does that in its own step).
    bool metMatchaanvraag = true;
    bool ctrl = false;
    bool shift = false;
    QPoint plek;        // the cursor's screen position
    bool popupZichtbaar = false;
    bool popupVervangbaar = true;
    // Without Ctrl: whether the cursor is over the grid, and over the header of a column that cannot
    // be searched (the hint).
    bool overRaster = false;
    bool kopNietDoorzoekbaar = false;
    // The person to summarise under the cursor, 0 for none (off the grid, the header, past the last
    // row). Asked only when a summary is due, so that a resting cursor reads nothing.
    std::function<quint32()> persoon;
};

enum class eMuisActie {
    Niets,       // leave everything as it is
    ToonPopup,   // fill the shared popup for `persoon` at `plek`
    OpenVenster, // open a separate summary window for `persoon` at `plek`, then hide the popup
    Verberg,     // hide the popup when it is visible
};

struct ClsMuisUitkomst {
    eMuisActie actie = eMuisActie::Niets;
    quint32 persoon = 0;
    QPoint plek;               // the cursor + 10 pixels right and down
    bool startMatch = false;   // start the tree's next queued online-match request first
    bool zetHint = false;      // give the grid the hint `hint` (empty clears it)
    QString hint;
    ClsMuisstand stand;        // the state for the next run
};

// One idle run. Ctrl held over a person fills the popup once per cursor position; with Shift one
// window is opened and no second one until Ctrl is released; a visible popup that may not be
// replaced is left alone; releasing Ctrl, or a cursor over no person, hides the popup and resets the
// state.
ClsMuisUitkomst volgendeStap(const ClsMuisInvoer &invoer, const ClsMuisstand &stand);

// Which of n >= 1 linked persons (partners, parents) a multi-line cell shows on the line under the
// cursor: the index of that line's entry, the last for any line past them. `cy` is measured from the
// grid's top (header included), the row tops are summed from the top data row `bovenRij` over the
// visible rows, each `rijHoogte(k)` high.
int regelOnderMuis(int cy, int bovenRij, int zichtbareRijen, int aantalRijen,
                   const std::function<int(int rij)> &rijHoogte, int standaardHoogte, int n);

} // namespace nsSamenvattingBijMuis
