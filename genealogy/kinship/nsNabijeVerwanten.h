// The near relatives the person display adds to a relatives collection outside the thread:
// brothers and sisters by a parent's children, and descendants with their kinship words.
#pragma once

#include "genealogy/ClsVerwantenverzameling.h"

#include <QString>

struct ClsKoppelingRecord;

// Keeps the link record in the collected person's numbering details: its role is the person's
// kinship order and its certainty the icon, for a person without a kin code.
void bewaarKoppeling(ClsPersoon &p, const ClsKoppelingRecord &k);

// The children of the parent not yet collected, by biological links (`biologisch`) or by every
// other kind, each labelled as a brother or sister after the prefix (or its link's label).
void voegKinderenToeAanVerwanten(quint32 ouder, const QString &voorvoegsel, ClsVerwantenverzameling &verwanten,
                                 bool biologisch);
// The descendants of the person over every link kind, r generations deep, each with its link's
// label and the kinship word of generation MaxMainScreen + 1 - r; a child already collected is
// skipped with its descendants.
void verzamelNakomelingen(quint32 persoon, const QString &voorvoegsel, ClsVerwantenverzameling &verwanten,
                          qint32 r);
