#include "database/ui/nsDatabaseVensters.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsOpslaan.h"
#include "database/ui/TDlgOpslaan.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/TFrmVensters.h"

#include <QCoreApplication>

void nsDatabaseVensters::start() {
    ClsOpslaan::zetVensterfabriek([] { return std::make_unique<TDlgOpslaan>(); });
    TFrmVensters::vertaalAliassen = vertaalAliassen;
}

void nsDatabaseVensters::stop() {
    ClsOpslaan::zetVensterfabriek({});
    TFrmVensters::vertaalAliassen = nullptr;
}

void nsDatabaseVensters::vertaalAliassen(bool naarNederlands) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !db->isOpen)
        return;
    for (const auto &[nummer, lid] : db->bestanden()) {
        lid->alias = naarNederlands ? ClsVertaaltabel::vertaalTerug(lid->alias)
                                    : ClsVertaaltabel::vertaal(lid->alias, true);
        QCoreApplication::processEvents();
    }
}
