// The main window's menus that change how persons are linked: the certainty and kind of a partner,
// child, parent or witness link, and the witness steps of a change of relation form. Each works on
// the open tree and the current-person model and does nothing while either is missing; rows are rows
// of the grid the menu belongs to, which are entries of the model's lists. The caller refreshes.
#pragma once

#include <QtGlobal>

namespace nsRelatieMenus {

// Tag 0 .. 3: the link's certainty, stored in both directions.
void PartnerZekerClick(qint32 tag);
// Tag 0 .. 3 the certainty; Tag 4 .. 8 the parent-child link kind Tag - 4 (0 biological .. 4 legal).
void KindZekerClick(qint32 rij, qint32 tag);
void OuderZekerClick(qint32 rij, qint32 tag);
// Witnesses of the selected relation, of the birth and of the death: Tag 0 .. 3 the certainty;
// Tag 4 .. 6 (relation) or 4 .. 5 (birth, death) the witness kind Tag - 4.
void Primairebron5Click(qint32 rij, qint32 tag);
void Primairebron7Click(qint32 rij, qint32 tag);
void Primairebron8Click(qint32 rij, qint32 tag);

// The selected relation's form, -1 without a selected relation.
qint32 huidigeRelatievorm();
// Whether the selected relation has witness links.
bool relatieHeeftGetuigen();
// Removes every witness link of the selected relation.
void verwijderRelatiegetuigen();
// Gives every witness link of the selected relation the role (7 marriage, 8 registered partnership).
void zetRolRelatiegetuigen(qint16 rol);

} // namespace nsRelatieMenus
