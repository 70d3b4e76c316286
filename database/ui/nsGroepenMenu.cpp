// The menu of manual groups.
#include "database/ui/nsGroepenMenu.h"

#include "database/ClsDatabase.h"

#include <QAction>
#include <QMenu>

void nsGroepenMenu::vulGroepenMenu(ClsDatabase &db, QMenu &menu, const std::function<void(quint32)> &handler,
                                   quint32 persoonId, bool lid) {
    // actions() returns a copy of the list, so removing items does not disturb the loop. Only
    // actions the menu owns are deleted; one with another parent is merely taken out.
    for (QAction *actie : menu.actions()) {
        menu.removeAction(actie);
        if (actie->parent() == &menu)
            delete actie;
    }
    for (const ClsDatabase::ClsGroepMenuItem &item : db.groepenMenuItems(persoonId, lid)) {
        QAction *actie = menu.addAction(item.tekst);
        actie->setData(item.groepId);
        const quint32 groepId = item.groepId;
        // The lambda copies the handler and the id, because it runs long after this call has
        // returned.
        QObject::connect(actie, &QAction::triggered, &menu, [handler, groepId] { handler(groepId); });
    }
    menu.setEnabled(!menu.actions().isEmpty());
}
