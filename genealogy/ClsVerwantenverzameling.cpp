// A relatives collection: adding, finding and emptying.
#include "genealogy/ClsVerwantenverzameling.h"

const ClsPersoon &ClsVerwantenverzameling::geef(quint32 id) const {
    const auto it = personen.find(id);
    return it == personen.end() ? legePersoon : it->second;
}

void initVerwantenverzameling(ClsVerwantenverzameling &verzameling) {
    verzameling.ids.clear();
    verzameling.personen.clear();
    verzameling.legePersoon = ClsPersoon();
}

ClsPersoon &voegVerwantToe(ClsVerwantenverzameling &verzameling, const ClsPersoon &persoon) {
    // A second add under the same id stores nothing and returns the first copy, even when the new
    // data differ; the id joins the list only on a real insert, which keeps list and map in step.
    const auto [it, nieuw] = verzameling.personen.try_emplace(persoon.recordId(), persoon);
    if (nieuw)
        verzameling.ids.push_back(persoon.recordId());
    return it->second;
}

void ruimVerwantenverzamelingOp(ClsVerwantenverzameling &verzameling) {
    initVerwantenverzameling(verzameling);
}
