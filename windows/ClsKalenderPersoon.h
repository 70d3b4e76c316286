// The dates of a person that the calendar lists, read from the person record.
#pragma once

#include "database/ClsPersoon.h"
#include "foundation/nsLijstHelper.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class ClsDatabase;

// Packed date words (0 = none) as the person record holds them.
struct ClsKalenderPersoon {
    quint32 id = 0;
    quint32 geboorte = 0;
    quint32 doop = 0;
    quint32 aangifteGeboorte = 0;
    quint32 overlijden = 0;
    quint32 begrafenis = 0;
    quint32 aangifteOverlijden = 0;
    quint8 lijkbezorging = 1; // 0 cremated, 1 buried, 2 science, 3 missing, 4 unknown, 5 resomated
    bool levenloos = false;   // stillborn

    // Birth, else baptism, else birth registration, else (stillborn only) death, else burial.
    quint32 geboortedatumOfVervanger() const;
    // Death, else burial, else death registration.
    quint32 overlijdensdatumOfVervanger() const;
};

namespace nsKalenderPersoon {
constexpr quint32 vlagLevenloos = 1u << quint32(ePersoonVlag::LevenloosGeboren);

ClsKalenderPersoon lees(const ClsPersoon &persoon);
// Every person of the tree's person list, in list order, read under the list's lock so that a file
// restore cannot change the list meanwhile. Empty for no tree.
std::vector<ClsKalenderPersoon> leesPersonen(const ClsDatabase *database);
// A copy of the open tree's person with that record id, unfiltered; empty when unknown.
std::optional<ClsPersoon> geefPersoon(quint32 id);
// The person of the open tree through the publication test in its blanking form
// (nsGenealogieHaken); without that hook the person list's copy. Empty when unknown or blanked.
std::optional<ClsPersoon> geefPubliceerbarePersoon(quint32 id);
// Its one-line description as plain text; "" until the person operations install it.
QString omschrijving(const ClsPersoon &persoon);
// The fields the grid cells' colour tag and icons read.
nsLijstHelper::Persoon alsLijstPersoon(const ClsPersoon &persoon);
} // namespace nsKalenderPersoon
