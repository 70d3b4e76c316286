// Composing a relationship-scope group from its selection.
#include "selection/ClsSamenstelling.h"
#include "selection/ClsSelectie.h"

#include "database/ClsDatabase.h"

void ClsSelectie::stelGroepSamen(quint32 startpersoon) {
    if (m_condities.empty() || m_condities.front().soort != ClsConditieRecord::bereikSoort)
        return;
    ClsGroepRecord groep = m_db.leesGroep(m_condities.front().groepId);
    std::unique_ptr<ISamenstellingVenster> venster;
    if (nsSamenstelling::maakVenster)
        venster = nsSamenstelling::maakVenster();
    ClsSamenstelling samenstelling(m_db, *this, startpersoon, venster.get());
    const bool klaar = samenstelling.stelSamen();
    // The record may be the one the composition added anew for a missing group.
    if (groep.id == 0)
        return;
    groep.vlaggen = klaar ? (groep.vlaggen & ~ClsGroepRecord::verouderd) : (groep.vlaggen | ClsGroepRecord::verouderd);
    m_db.wijzigGroep(groep);
}
