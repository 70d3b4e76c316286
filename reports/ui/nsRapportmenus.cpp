// The report menus and the windows of a report start.
#include "reports/ui/nsRapportmenus.h"

#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "platform/ui/nsToetsstatus.h"
#include "reports/ui/TFrmRapport.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace nsRapportmenus {
namespace {
// The settings dialog's report pages.
constexpr qint32 kPaginaGrafisch = 3, kPaginaTekst = 4;
} // namespace

// Turns report entries into nested Qt menus and a chosen item back into a template to start. The
// tag and help context travel as properties on the action; together with the path rebuilt from the
// captions they name the template. A start reads the keys held, then hands the helper an object
// through which it can open the settings pages or the run window. The captions and the parent
// chain are therefore data as well as display.
void zetTag(QAction *item, qint32 tag, qint32 helpContext) {
    item->setProperty("Tag", tag);
    item->setProperty("HelpContext", helpContext);
}

// Calls itself for a folder entry, so the same handler serves items at any depth. An empty handler
// leaves the items without a connection.
void vul(QMenu *menu, const std::vector<nsRapportHelper::ClsRapportmenuItem> &items,
         const std::function<void(QAction *)> &handler) {
    menu->clear();
    // clear() does not delete submenus, which are children of the menu in their own right; without
    // this loop they would pile up with each refill. Direct children suffice, as deeper ones go
    // with their parent.
    for (QMenu *oud : menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        delete oud;
    for (const auto &item : items) {
        if (item.isMap) {
            QMenu *sub = menu->addMenu(item.titel);
            sub->setProperty("Tag", item.tag);
            vul(sub, item.kinderen, handler);
            continue;
        }
        // A recent entry's second line is shown in the shortcut column.
        QString titel = item.titel;
        // Replaces the two characters backslash and n, not a line break. The tab stays in the
        // action's text, so the path lookup gets it too.
        QAction *a = menu->addAction(titel.replace(QStringLiteral("\\n"), QStringLiteral("\t")));
        a->setStatusTip(item.hint);
        zetTag(a, item.tag, item.helpContext);
        // The handler is copied into the connection, so the caller's function object need not
        // outlive this call.
        if (handler)
            QObject::connect(a, &QAction::triggered, menu, [handler, a] { handler(a); });
    }
}

QString menupad(const QAction *item) {
    std::vector<nsRapportHelper::ClsMenuniveau> ouders;
    // Climbs from the nearest menu outwards and stops at the first parent that is not a menu: an
    // item in B inside A gives B, then A.
    for (auto *m = qobject_cast<QMenu *>(item->parent()); m; m = qobject_cast<QMenu *>(m->parent()))
        ouders.push_back({m->title(), m->objectName()});
    return nsRapportHelper::menupad(item->text(), ouders);
}

QString sjabloonpad(const QAction *item) {
    // An item without these properties counts as 0 for both.
    return nsRapportHelper::sjabloonpadVanMenu(menupad(item), item->property("Tag").toInt(),
                                               item->property("HelpContext").toInt());
}

bool ClsRapportvensters::toonInstellingen(bool grafisch) {
    // Gives false when no hook is installed.
    return nsInstellingenHaak::toonInstellingen &&
           nsInstellingenHaak::toonInstellingen(TFrmVensters::hoofdvenster(), grafisch ? kPaginaGrafisch : kPaginaTekst);
}

void ClsRapportvensters::genereer(const ClsStart &start) {
    // The window may be destroyed while the report runs; the guarded pointer then turns null and
    // the wait below is skipped.
    QPointer<TFrmRapport> venster = new TFrmRapport(nullptr, start.bibliotheekmap, start.privacymodus, start.debugger);
    venster->genereer({start.persoon}, start.sjabloon, start.ctrl, start.alt, start.idle);
    if (start.wachten && venster)
        venster->hervatEnWacht();
}

void startVanMenu(const QAction *item, const ClsPersoon &persoon) {
    start(sjabloonpad(item), persoon);
}

void start(const QString &sjabloon, const ClsPersoon &persoon) {
    // Ctrl, Shift and Alt are read once, before the start does anything that could take time.
    const nsToetsstatus::Toetsen t = nsToetsstatus::nu();
    ClsRapportvensters vensters;
    nsRapportHelper::startRapport(vensters, persoon, sjabloon, nullptr, t.ctrl, t.shift, t.alt, false);
}
} // namespace nsRapportmenus
