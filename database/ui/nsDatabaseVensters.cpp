/*
 * Hooks the windows and the version-7 conversion into the database logic, which reaches them only
 * through static factories and pointers. start fills these hooks and stop empties them again.
 */
#include "database/ui/nsDatabaseVensters.h"

#include "database/ClsConversieNaar8.h"
#include "database/ClsDatabase.h"
#include "database/ClsOpslaan.h"
#include "database/ui/TDlgConversieNaar8.h"
#include "database/ui/nsAliasvertaling.h"
#include "database/ui/TDlgOpslaan.h"

void nsDatabaseVensters::start() {
    ClsOpslaan::zetVensterfabriek([] { return std::make_unique<TDlgOpslaan>(); });
    ClsConversieNaar8::zetVensterfabriek([] { return std::make_unique<TDlgConversieNaar8>(); });
    ClsDatabase::converteerNaar8 = &ClsConversieNaar8::voerUit;
    nsAliasvertaling::installeer();
}

void nsDatabaseVensters::stop() {
    // Cleared before the conversion's window factory, as start sets it after that factory: the
    // conversion cannot be reached through this pointer while its factory is empty.
    ClsDatabase::converteerNaar8 = nullptr;
    ClsConversieNaar8::zetVensterfabriek({});
    ClsOpslaan::zetVensterfabriek({});
    nsAliasvertaling::verwijder();
}
