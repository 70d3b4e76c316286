// The commands that change the current person's media: linking files behind the selected one,
// unlinking it, the four moves and publishing. Each writes the join file at once (once per
// command where it changes several joins) and leaves the model's rows reloaded and selected; the
// window then refreshes (publishing excepted).
#pragma once

#include "genealogy/nsMateriaalVolgorde.h"

#include "storage/Joinrecords.h"

#include <QStringList>

class ClsDatabase;
class ClsPersoonHoofdvenster;
struct ClsMateriaalHoofdvenster;

namespace nsMateriaalOpdrachten {
// The join (person, 1, media, 5) with the row's attributes.
ClsMateriaalJoinRecord koppelingVan(const ClsMateriaalHoofdvenster &rij, quint32 persoonId);

// Whether the file is one of the model's rows: the media folder followed by the row's path equals
// the file name, both with '\' read as '/', without regard to case.
bool isGekoppeld(ClsDatabase &db, const ClsPersoonHoofdvenster &model, const QString &bestand);

// Links one file directly behind the selected row (first without rows) and moves the rows behind
// it one place back; `verplaatsen` moves a file from outside the media folder instead of copying
// it. A file already linked gets the information box "Dit bestand is al aan de persoon
// gekoppeld." and nothing else. True when a row was added; the model's rows are then reloaded.
bool koppelBestand(ClsDatabase &db, ClsPersoonHoofdvenster &model, const QString &bestand, bool verplaatsen);
// Every file in the chosen order behind the selected row (linked from the last to the first), the
// person queued for the online matching when it has no visible picture, and the first new row
// selected (the old selection when none was added).
void koppelBestanden(ClsDatabase &db, ClsPersoonHoofdvenster &model, const QStringList &bestanden, bool verplaatsen);

// Asks "Bestand ontkoppelen?" (question 12, can be set to answer yes); on yes unlinks the selected
// row, deletes the media record when nothing links it any more, closes the gap and selects the
// same index or the new last row. True when unlinked.
bool ontkoppel(ClsDatabase &db, ClsPersoonHoofdvenster &model);

// Applies an order rule to the selected row: the changed joins written in one go, the rows
// reloaded, the rule's index selected. False when the rule does nothing.
using Regel = nsMateriaalVolgorde::Uitkomst (*)(const std::vector<qint32> &, qint32);
bool verplaats(ClsDatabase &db, ClsPersoonHoofdvenster &model, Regel regel);

// The publish box: the link's flag of the selected row (every row with `alle`) takes the state,
// in the join file and in memory; the media record's own flag is set when ticked only while every
// link of the file is published (always with fewer than two links), cleared when not ticked.
void zetPubliceren(ClsDatabase &db, ClsPersoonHoofdvenster &model, bool staat, bool alle);
} // namespace nsMateriaalOpdrachten
