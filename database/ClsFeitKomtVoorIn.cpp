// Whether an equal fact is already held by one of a list of linked persons.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

bool ClsFeitRecord::komtVoorIn(std::span<const ClsPersoonKoppeling> personen) const {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return false;
    std::vector<ClsFeitRecord> feiten;
    for (const ClsPersoonKoppeling &k : personen) {
        db->leesFeiten(k.koppeling.anderePersoon, 1, feiten);
        for (const ClsFeitRecord &feit : feiten)
            if (feit.id != id && feit.isGelijk(*this))
                return true;
    }
    return false;
}
