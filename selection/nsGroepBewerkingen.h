// The groups window's work on whole groups: recomputing one group's members, running a selection
// over the tree with progress, copying groups with their conditions, and the two HTML overviews.
#pragma once

#include "storage/ClsGroepRecord.h"

#include <QString>
#include <vector>

class ClsDatabase;
class ClsSelectie;
struct ClsPersoon;

namespace nsGroepBewerkingen {
// Empties the group and fills it again: a manual group composed from its relationship scope (the
// window "Selectie samenstellen"; it stays empty without a scope), any other by its rules. The
// outdated bit is cleared, except for a composition that was stopped (it keeps the bit it set).
void herberekenGroep(ClsDatabase &db, quint32 groepId);
// Adds, in one batch, every person of the list who satisfies the selection, with the progress
// window "Selectie uitvoeren" counting the persons.
void voerSelectieUit(ClsDatabase &db, ClsSelectie &selectie, quint32 groepId);
// Copies each group ("Kopie van " + name, same flags and kind) with its conditions and computes the
// copy's members; a group that cannot be added is skipped. The first copy's id, 0 when none.
quint32 kopieerGroepen(ClsDatabase &db, const std::vector<ClsGroepRecord> &groepen);

// The overview bodies (kind 22 reports). Group names as stored are HTML-encoded, as are condition
// descriptions: an imported name may carry markup.
QString overzichtGroepen(ClsDatabase &db, const std::vector<ClsGroepRecord> &groepen);
enum class eBijschrift { Geen, Vereniging, Doorsnede, SymmetrischVerschil, Complement };
// `personen` in display order; those the calling thread's privacy mode hides are left out.
// `eenGroep`: at most one group row selected and at most one box checked; `kopEenGroep`: exactly one
// row selected and at most one box checked.
QString overzichtPersonen(ClsDatabase &db, const std::vector<ClsGroepRecord> &groepen, bool kopEenGroep,
                          bool eenGroep, eBijschrift bijschrift, const std::vector<ClsPersoon> &personen);
} // namespace nsGroepBewerkingen
