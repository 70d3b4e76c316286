// The main window's own program-wide flag of opening a file.
#pragma once

namespace nsHoofdvenster {
// Up while the main window handles a file it was asked to open; the kinship window ignores its
// resize events meanwhile. Main thread only.
inline bool bezigMetOpenen = false;
} // namespace nsHoofdvenster

namespace nsHoofdvenster {
// On while the donate reminder of this run is due: the donate menu item is drawn to catch the eye.
inline bool doneerHerinnering = false;
} // namespace nsHoofdvenster

namespace nsHoofdvenster {
// On for the whole run when the program was started with the developer switch. Set by the start.
inline bool ontwikkelaarsmodus = false;
} // namespace nsHoofdvenster
