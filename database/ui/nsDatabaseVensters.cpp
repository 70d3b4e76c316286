#include "database/ui/nsDatabaseVensters.h"

#include "database/ClsOpslaan.h"
#include "database/ui/nsAliasvertaling.h"
#include "database/ui/TDlgOpslaan.h"

void nsDatabaseVensters::start() {
    ClsOpslaan::zetVensterfabriek([] { return std::make_unique<TDlgOpslaan>(); });
    nsAliasvertaling::installeer();
}

void nsDatabaseVensters::stop() {
    ClsOpslaan::zetVensterfabriek({});
    nsAliasvertaling::verwijder();
}
