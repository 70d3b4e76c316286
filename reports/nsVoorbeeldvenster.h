// The preview window for the layers that do not link it: the report windows install it at the
// program start.
#pragma once

#include <QString>
#include <functional>

namespace nsVoorbeeldvenster {
// A new preview window owned by the main window shows a file the user chose, with the format that
// picks its save filter; its folder stays when it closes and a save copies nothing along. Not
// installed: nothing is shown.
inline std::function<void(const QString &pad, const QString &formaat)> toonBestand;
} // namespace nsVoorbeeldvenster
