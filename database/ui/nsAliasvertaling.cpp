/*
 * Translates the aliases of the open tree's member files in place when the language changes.
 * installeer puts vertaal in a hook of TFrmVensters and verwijder empties it; vertaal finds the
 * tree through actieveDatabase at each call, so the hook can stay installed while trees open and
 * close.
 */
#include "database/ui/nsAliasvertaling.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/TFrmVensters.h"

#include <QCoreApplication>

void nsAliasvertaling::installeer() {
    TFrmVensters::vertaalAliassen = vertaal;
}

void nsAliasvertaling::verwijder() {
    TFrmVensters::vertaalAliassen = nullptr;
}

void nsAliasvertaling::vertaal(bool naarNederlands) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !db->isOpen)
        return;
    for (const auto &[nummer, lid] : db->bestanden()) {
        lid->alias = naarNederlands ? ClsVertaaltabel::vertaalTerug(lid->alias)
                                    : ClsVertaaltabel::vertaal(lid->alias, true);
        QCoreApplication::processEvents();
    }
}
