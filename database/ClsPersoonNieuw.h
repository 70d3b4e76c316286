// The new-person bundle with which a dialog hands a person to be created to the database.
#pragma once

#include "database/ClsPersoon.h"

// The three header fields besides `soort` belong to the dialogs that set and read them.
struct ClsPersoonNieuw {
    qint32 kop = 0;
    qint32 soort = 0; // the kind of the new person's link; for a new partner the relation form
    qint16 kopHalfwoord = 0;
    quint8 kopByte = 0;
    ClsPersoon persoon; // while a dialog runs, its sex may hold 100 for no choice made yet
};
