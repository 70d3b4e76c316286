// One idle run of the summary under the mouse for a window: the keys, the cursor and the popup read,
// the decision taken (nsSamenvattingBijMuis) and carried out on the installed popup.
#pragma once

#include "genealogy/nsSamenvattingBijMuis.h"

#include <QPoint>
#include <functional>

class ClsVensterbasis;
class QWidget;

namespace nsSamenvattingOnderMuis {

// The cursor's screen position: the installed source (tests), else the real cursor.
inline std::function<QPoint()> cursorBron;
QPoint cursor();

// Fills the keys (nsToetsstatus), the cursor and the popup's state into `invoer`, decides, starts the
// next match request when due, carries the action out (a separate window owned by `eigenaar`) and
// keeps the new state. The caller sets `actief`, the grid fields and the person of `invoer`.
// Without an installed popup nothing happens but the match request.
nsSamenvattingBijMuis::ClsMuisUitkomst verwerk(nsSamenvattingBijMuis::ClsMuisstand &stand,
                                              nsSamenvattingBijMuis::ClsMuisInvoer invoer, QWidget *eigenaar);
// The same with the hover fields of a window, which also owns the separate windows.
nsSamenvattingBijMuis::ClsMuisUitkomst verwerk(ClsVensterbasis &venster, nsSamenvattingBijMuis::ClsMuisInvoer invoer);

// Carries an action out on the installed popup.
void voerUit(const nsSamenvattingBijMuis::ClsMuisUitkomst &uitkomst, QWidget *eigenaar);

} // namespace nsSamenvattingOnderMuis
