// The main window's calls that the text-table maintenance needs, installed by the main window at start.
#pragma once

#include <QString>
#include <functional>

namespace nsTekstonderhoudHaken {
// Makes the person current (onto the back history, with a rebuild), opens the tab named as
// nsTekstvelden::tab gives it (empty: none) and, when asked, brings the main window forward.
// Not installed: nothing.
inline std::function<void(quint32 persoonId, const QString &tab, bool tonen)> gaNaarPersoon;
// Rebuilds the main window after the sort order of texts changed. Not installed: nothing.
inline std::function<void()> bouwHoofdvensterOp;
} // namespace nsTekstonderhoudHaken
