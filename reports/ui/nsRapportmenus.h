// The report menus as Qt menus, the report start from a menu item, and the windows a report
// start uses (the settings pages, the run window).
#pragma once

#include "reports/nsRapportHelper.h"

#include <functional>

class QAction;
class QMenu;

namespace nsRapportmenus {
// Empties the menu and fills it from the entries; report items call the handler with themselves.
// Each item carries its tag and recent slot as the properties "Tag" and "HelpContext".
void vul(QMenu *menu, const std::vector<nsRapportHelper::ClsRapportmenuItem> &items,
         const std::function<void(QAction *)> &handler);
// Gives an item its tag (and recent slot).
void zetTag(QAction *item, qint32 tag, qint32 helpContext = 0);
// The relative path of an item, from its caption and the menus above it.
QString menupad(const QAction *item);
// The template the item names.
QString sjabloonpad(const QAction *item);

// The settings dialog through its hook and the run window.
class ClsRapportvensters : public nsRapportHelper::IRapportStart {
public:
    bool toonInstellingen(bool grafisch) override;
    void genereer(const ClsStart &start) override;
};

// Starts the item's report for the person, with the keys held now.
void startVanMenu(const QAction *item, const ClsPersoon &persoon);
// Starts the template for the person, with the keys held now (the main window's overviews).
void start(const QString &sjabloon, const ClsPersoon &persoon);
} // namespace nsRapportmenus
