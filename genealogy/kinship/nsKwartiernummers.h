// The pedigree numbering around the reference person: minus the ancestor number for the person
// and its ancestors, the generation below it for its descendants.
#pragma once

#include <QtGlobal>

class ClsDatabase;
class ClsPersoon;

// Numbers the person a and its biological ancestors 2a (fathers) and 2a - 1 (mothers and parents
// of undetermined sex), held at -1073741823 / -1073741824 once doubling would pass them. A person
// already numbered a or closer to 0 is skipped with its ancestors (false); a farther number is
// replaced and its ancestors walked again. Called with -1 for the reference person.
bool kenKwartiernummersToe(ClsDatabase &db, const ClsPersoon &persoon, qint32 a);
// Numbers the biological descendants of the reference person (a = -1, itself left as it is) by
// their generation below it (1 children, 2 grandchildren …), each child list in the person's own
// order; a person already numbered is skipped with its descendants on that line.
bool kenNageslachtnummersToe(ClsDatabase &db, const ClsPersoon &persoon, qint32 a);
