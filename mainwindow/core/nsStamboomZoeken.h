// The search of the whole tree with one selection rule: the rule every open starts from, the run
// over the person list and the text shown when nobody satisfies the rule.
#pragma once

#include "database/ClsPersoon.h"
#include "storage/ClsConditieRecord.h"

#include <QString>
#include <vector>

class ClsDatabase;

namespace nsStamboomZoeken {

// "Alle gegevens", "Minimaal één van de tekstvelden", "bevat", an empty text and no options.
ClsConditieRegel beginCriterium();

// Copies of the persons of the tree's list that satisfy the rule, in the group-member order
// (surname, particle, first names, birth, death, record id). The installed progress window shows
// "Zoeken" with one step per person while the rule is judged. Main thread only: no event is
// handled meanwhile, so the list cannot change under the run.
std::vector<ClsPersoon> zoek(ClsDatabase &db, const ClsConditieRegel &regel);

// The information text without hits: the rule's description, two line breaks and the translated
// "Geen personen gevonden".
QString geenTreffersTekst(const ClsConditieRegel &regel);

} // namespace nsStamboomZoeken
