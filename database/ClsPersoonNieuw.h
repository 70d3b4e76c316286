// The new-person bundle with which a dialog hands a person to be created or linked to the database.
#pragma once

#include "database/ClsPersoon.h"

// The relation dialog fills the request and the result: the role of the link to be made and its
// kind, the initial ticks of "Ovl" and "Levenloos", add mode, and the person.
struct ClsPersoonNieuw {
    qint32 rol = 0;   // the link's role: 1 partner, 2 parent, 3 child, 7..18 witness; -1 a plain new person
    qint32 soort = 0; // the kind of the new person's link; for a new partner the relation form
    quint8 overleden = 0;
    quint8 levenloos = 0;
    quint8 alleenToevoegen = 0; // 1: the person can only be typed, not chosen from the list
    ClsPersoon persoon; // while a dialog runs, its sex may hold 100 for no choice made yet
};
