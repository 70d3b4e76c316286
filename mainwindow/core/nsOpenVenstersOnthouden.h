// Which tool windows were open when a tree closed, remembered in the settings for the next open.
#pragma once

#include <QList>
#include <QtGlobal>

namespace nsOpenVenstersOnthouden {
// The window kinds that are remembered, in the order the next open shows them again: persons list,
// calendar, reports, groups, media, notes, text maintenance, kinship.
const QList<qint32> &soorten();
// The Visible setting of a kind's section; null for another kind.
bool *zichtbaarVlag(qint32 soort);
// Each remembered kind's flag becomes true exactly when the open-window list holds a window of it
// that is visible.
void onthoud();
} // namespace nsOpenVenstersOnthouden
