// The family and witness commands of the person window: linking witnesses, children, parents and
// partners through the relation dialog, unlinking them, the manual orders with their moves, the
// popup states and the witness double-clicks. Each works on the open tree, the current-person
// model and the installed relation dialog, and does nothing while any of them is missing. Rows
// are rows of the grid named, which are entries of the model's lists.
#pragma once

#include "genealogy/ClsPopupStaat.h"

#include <QtGlobal>

class IKoppelVenster;

namespace nsKoppelOpdrachten {

// --- Witnesses (nsKoppelOpdrachtenGetuigen.cpp).
// The link kinds last chosen for a witness of a birth, a marriage and a death, offered next time;
// kept for the program's run only.
inline qint32 laatsteGeboortegetuigesoort = 0;
inline qint32 laatsteHuwelijksgetuigesoort = 0;
inline qint32 laatsteOverlijdensgetuigesoort = 0;

// "Getuige koppelen" of the birth, of the selected relation (of the relation without partner
// when none is selected) and of the death: the dialog loop while "Volgende koppelen" is chosen.
void GetuigeGNieuwClick(IKoppelVenster &venster);
void GetuigeHNieuwClick(IKoppelVenster &venster);
void GetuigeOvlNieuwClick(IKoppelVenster &venster);
// The adding loop itself; `onthouden` null for a partnership witness, whose kind starts at 0.
void koppelGetuige(IKoppelVenster &venster, quint32 relatieId, quint32 eigenaar, qint32 *onthouden, qint16 rol);
// "Getuige ontkoppelen" of the witness at the row, after the question.
void GetuigeGVerwijderenClick(IKoppelVenster &venster, qint32 rij);
void GetuigeHVerwijderenClick(IKoppelVenster &venster, qint32 rij);
void GetuigeOvlVerwijderenClick(IKoppelVenster &venster, qint32 rij);
// The witness popups for the witness at the row.
ClsPopupStaat PupGebGetuigenPopup(qint32 rij);
ClsPopupStaat PupHuwGetuigenPopup(qint32 rij);
ClsPopupStaat PupOvlGetuigenPopup(qint32 rij);
// Double clicks: the witness at the row becomes the current person with "Feiten" showing and the
// witnessed event selected; in GrdWasGetuige the owner of the event becomes current.
void GrdGetuigenDblClick(IKoppelVenster &venster, qint32 rij);
void GrdHuwGetuigenDblClick(IKoppelVenster &venster, qint32 rij);
void GrdOvlGetuigenDblClick(IKoppelVenster &venster, qint32 rij);
void GrdWasGetuigeDblClick(IKoppelVenster &venster, qint32 rij);

// --- Children (nsKoppelOpdrachtenKinderen.cpp). `geslacht` is the Tag of the menu item.
void KindNieuwClick(IKoppelVenster &venster, qint32 geslacht);
void KindVerwijderenClick(IKoppelVenster &venster, qint32 rij);
void MitKindAutomatischClick(IKoppelVenster &venster);
void MitKindHandmatigClick(IKoppelVenster &venster);
// The moves of the child at the row; each selects its row afterwards (GrdKind, silently).
void MitKindBovenaanClick(IKoppelVenster &venster, qint32 rij);
void MitKindNaarbovenClick(IKoppelVenster &venster, qint32 rij);
void MitKindNaaronderenClick(IKoppelVenster &venster, qint32 rij);
void MitKindOnderaanClick(IKoppelVenster &venster, qint32 rij);
ClsPopupStaat PupKindPopup(qint32 rij);

// --- Parents (nsKoppelOpdrachtenOuders.cpp). The low byte of the Tag is the preset sex.
void Oudertoevoegen1Click(IKoppelVenster &venster, qint32 tag);
void Ouderverwijderen1Click(IKoppelVenster &venster, qint32 rij);
ClsPopupStaat pupOuderPopup(qint32 rij);

// --- Partners (nsKoppelOpdrachtenPartners.cpp). The selected partner is the model's.
void RelatieNieuwClick(IKoppelVenster &venster);
void RelatieVerwijderenClick(IKoppelVenster &venster);
void MitPartnerAutomatischClick(IKoppelVenster &venster);
void MitPartnerHandmatigClick(IKoppelVenster &venster);
void MitPartnerBovenaanClick(IKoppelVenster &venster);
void MitPartnerNaarbovenClick(IKoppelVenster &venster);
void MitPartnerNaaronderenClick(IKoppelVenster &venster);
void MitPartnerOnderaanClick(IKoppelVenster &venster);
ClsPopupStaat PupPartnerPopup();
// Whether the selected relation holds data: witnesses, or any date, place, source or note.
bool huidigeRelatieHeeftGegevens();

} // namespace nsKoppelOpdrachten
