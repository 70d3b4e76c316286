// What the group properties dialog shows and stores: the row texts of a group's conditions, their
// order, the name proposed for a new group, and storing the group with its conditions so that a
// failed store leaves the tree as it was.
#pragma once

#include "storage/ClsConditieRecord.h"
#include "storage/ClsGroepRecord.h"

#include <QString>
#include <functional>
#include <vector>

class ClsDatabase;
class ClsPersoon;

namespace nsGroepEigenschappen {
// The start person of a scope after the publication test (a cleared person for id 0 or none).
ClsPersoon startpersoon(ClsDatabase &db, const ClsConditieRecord &conditie);
// The row of a condition as cell markup: for a scope the start person's description (surname
// first) and ": ", then the condition's description; both HTML-encoded.
QString regelTekst(ClsDatabase &db, const ClsConditieRecord &conditie);
// Sorts by row text, case-insensitively in the program's natural order; equal rows keep their order.
void sorteer(ClsDatabase &db, std::vector<ClsConditieRecord> &condities);
// "Groep" (translated), a blank and the number of groups in the tree plus one.
QString voorgesteldeNaam(ClsDatabase &db);

enum class eBewaard { Gewijzigd, AlleenNaam, Mislukt };

struct ClsGroepBewaring {
    ClsDatabase &db;
    // Stores one new condition record; tests put a failing one in its place.
    std::function<bool(ClsConditieRecord &)> voegConditieToe;
    explicit ClsGroepBewaring(ClsDatabase &db);

    // A new group (nieuw) gets kind 1 and the next id in `groep`; an edited one keeps its id and,
    // when `gewijzigd`, gets the list as its conditions: the new ones are stored before the old
    // ones go, by their record numbers. When a store fails, what was added is taken out again
    // (a new group with it) and the old conditions stay.
    eBewaard bewaar(ClsGroepRecord &groep, bool nieuw, const QString &naam,
                    const std::vector<ClsConditieRecord> &condities, bool gewijzigd);

private:
    bool voegAllesToe(quint32 groepId, const std::vector<ClsConditieRecord> &condities,
                      std::vector<quint32> &toegevoegd);
    void neemTerug(quint32 groepId, const std::vector<quint32> &toegevoegd);
};
} // namespace nsGroepEigenschappen
