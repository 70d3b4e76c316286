// The built-in column layouts of the person list, the media list and the list of unlinked media.
#pragma once

// Each sets the layout in memory only; it reaches the program settings file with the next save.
namespace nsProgrammaSettings {
// Order, widths and the sort by surname, then first name; sort entries after the third stay. The
// match column (18) is hidden while the online matching is switched off, else 50 wide.
void zetStandaardKolommen();
void zetStandaardKolommenMateriaal();
// Column 3 keeps its widths.
void zetStandaardKolommenNietGekoppeld();
} // namespace nsProgrammaSettings
