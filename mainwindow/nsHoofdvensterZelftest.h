// The main window's side of the template self-test's window snapshots.
#pragma once

class TFrmPersoon;

namespace nsHoofdvensterZelftest {
// Fills the self-test's two main-window calls (its relatives computation stopped, the current
// person, and the relatives shown with both lists handed back); verwijder empties them.
void installeer(TFrmPersoon &venster);
void verwijder();
} // namespace nsHoofdvensterZelftest
