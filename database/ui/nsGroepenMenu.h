// Fills a menu with the manual groups of the open tree.
#pragma once

#include <QtGlobal>
#include <functional>

class ClsDatabase;
class QMenu;

namespace nsGroepenMenu {
// Replaces the menu's items by one per manual group (with a person id: only the groups whose
// membership of the person equals `lid`), each carrying its group id as data and calling the handler
// with it when triggered. The menu is enabled exactly when it has items.
void vulGroepenMenu(ClsDatabase &db, QMenu &menu, const std::function<void(quint32 groepId)> &handler,
                    quint32 persoonId = 0, bool lid = true);
} // namespace nsGroepenMenu
