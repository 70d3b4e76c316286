// What the search-result window shows and does without its widgets: the text of a hit's cell, the
// overview of the result and the result saved as a new selection group with its rule.
#pragma once

#include "database/ClsPersoon.h"
#include "storage/ClsConditieRecord.h"
#include "storage/Joinrecords.h"

#include <QString>
#include <functional>
#include <vector>

class ClsDatabase;

namespace nsZoekresultaat {

// The cell of one hit, from the copy the search made: the person's list colour, the one-line
// description (surname first, HTML-encoded), the status icons with the match box, "</FONT>".
QString celTekst(ClsDatabase &db, const ClsPersoon &persoon);

// The overview's table: the heading rows with the size of the whole result and the rule, then one
// row per hit still in the tree, as the calling thread's privacy mode lets it be published (an
// emptied person gives no row). `stap` (may be empty) is told each hit.
QString overzicht(ClsDatabase &db, const ClsConditieRegel &regel, const std::vector<ClsPersoon> &personen,
                  const std::function<void()> &stap = {});
// The whole overview command: the privacy question (Annuleer: nothing), the progress window, the
// internal report shown. The calling thread's privacy mode is 2 afterwards on every way out once the
// question was answered. True when a report was shown.
bool toonOverzicht(ClsDatabase &db, const ClsConditieRegel &regel, const std::vector<ClsPersoon> &personen);

// Saving the result as a new selection group whose one condition is the rule.
struct ClsGroepOpslag {
    explicit ClsGroepOpslag(ClsDatabase &db);
    ClsDatabase &db;
    // The stores, swappable so that tests can make one fail.
    std::function<bool(ClsConditieRecord &)> voegConditieToe;
    std::function<bool(std::vector<ClsGroepJoinRecord>)> voegLedenToe;

    // The group (named by the rule's description, kind 1), its rule condition and the memberships of
    // the hits that the tree still holds. The new group's id; 0 when a store failed or the program
    // is in read-only mode, and then nothing of it stays in the tree.
    quint32 bewaar(const ClsConditieRegel &regel, const std::vector<ClsPersoon> &personen);
};

} // namespace nsZoekresultaat
