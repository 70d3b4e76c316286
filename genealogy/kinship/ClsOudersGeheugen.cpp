// Reading a person's parent links once.
#include "genealogy/kinship/ClsOudersGeheugen.h"

#include "database/ClsDatabase.h"

// Queries the database at a person's first request and answers from the map afterwards; a person
// without parents keeps an empty vector. References into an unordered_map survive later
// insertions.
const std::vector<ClsOuderVermelding> &ClsOudersGeheugen::ouders(quint32 persoon) {
    const auto [it, nieuw] = m_ouders.try_emplace(persoon);
    if (nieuw)
        for (const ClsPersoonKoppeling &k : m_db.geefGekoppeldePersonen(persoon, 2, 0))
            it->second.push_back({k.persoon.recordId(), k.persoon.record.geslacht, k.koppeling.Koppelingsoort,
                                  quint32(k.koppeling.zekerheid)});
    return it->second;
}
