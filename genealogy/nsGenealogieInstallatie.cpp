// The person operations behind the tool windows' hooks.
#include "genealogy/nsGenealogieInstallatie.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "genealogy/nsGenealogieHaken.h"

#include <mutex>

namespace {
// A copy of the open tree's person, passed through the publication test of the calling thread's
// mode in its masked form; empty when unknown or when the mask left no record id.
std::optional<ClsPersoon> publiceerbarePersoon(quint32 id) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return std::nullopt;
    std::optional<ClsPersoon> persoon;
    {
        std::lock_guard slot(db->personenlijst.vergrendeling());
        const ClsPersoon *gevonden = db->personenlijst.zoekOpId(id);
        if (!gevonden)
            return std::nullopt;
        persoon = *gevonden;
    }
    db->magPubliceren(*persoon, true);
    if (persoon->recordId() == 0)
        return std::nullopt;
    return persoon;
}
} // namespace

void nsGenealogieInstallatie::installeer() {
    nsGenealogieHaken::geefPubliceerbarePersoon = &publiceerbarePersoon;
}

void nsGenealogieInstallatie::verwijder() {
    nsGenealogieHaken::geefPubliceerbarePersoon = nullptr;
}
