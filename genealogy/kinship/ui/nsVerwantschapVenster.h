// Opening the relationship window for two persons: the main window's "Verwantschap...".
#pragma once

#include <QtGlobal>

class QWidget;
class TFrmVerwantschap;

namespace nsVerwantschapVenster {
// The window kept in the open-window list under kind 13, made at first use with `eigenaar` (the
// main window) as owner; the proband is selected in the left list and the relative in the right
// one, then the window is shown and brought forward. Null, and nothing shown, while no person-list
// factory is registered.
TFrmVerwantschap *open(QWidget *eigenaar, quint32 proband, quint32 verwant);
// The kept window, or null.
TFrmVerwantschap *venster();
} // namespace nsVerwantschapVenster
