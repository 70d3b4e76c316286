// The one-line description of a person and the kinship word of a linked child, parent or sibling.
#pragma once

#include "database/ClsPersoon.h"
#include "storage/ClsKoppelingRecord.h"
#include "foundation/nsLijstHelper.h"

#include <QString>

class ClsDatabase;

// Name, age, years of birth and death and a bracketed digest of partners and children, for example
// "Jan de Vries, 70, 1850-1920 (x1875-1900, r1905, 3k) ". Empty for id 0. Reads the tree, never
// changes it; partners and children follow the calling thread's privacy mode.
QString maakPersoonOmschrijving(ClsDatabase &db, const ClsPersoon &persoon, bool achternaamEerst,
                                bool leeftijdInJaren);

// How `gekoppeldePersoon` stands to `persoon`: a bracketed kind ("[stief] ") and, with `metWoord`,
// the word ("vader"). In markup form wrapped in the linked person's colour with `naamTekst` inside,
// the last colour tag left open. Role 2 restricts every look-up to the pair, role 3 only the
// non-biological ones.
QString maakVerwantschapsterm(ClsDatabase &db, const ClsPersoon &gekoppeldePersoon, const ClsPersoon &persoon,
                              qint32 rol, const QString &naamTekst, bool htmlOpmaak, bool metWoord);

// Whether a biological parent of `a` is also one of `b` (by id, any sex).
bool delenBiologischeOuder(ClsDatabase &db, quint32 a, quint32 b);

// The fields of the person that the list cells read.
nsLijstHelper::Persoon alsLijstPersoon(const ClsPersoon &persoon);
// The fields of the link that the list cells read.
nsLijstHelper::Koppeling alsLijstKoppeling(const ClsKoppelingRecord &koppeling);
