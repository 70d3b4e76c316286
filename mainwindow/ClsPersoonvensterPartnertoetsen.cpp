// Shift+arrow in the partners grid: the selected partner one place up or down in the user's order.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/TFrmPersoon.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/IKoppelVenster.h"
#include "genealogy/nsKoppelOpdrachten.h"
#include "storage/AlleenLezenModus.h"

#include <QKeyEvent>

bool ClsPersoonvenster::GrdPartnerKeyDown(QKeyEvent *toets) {
    if (alleenLezenModus || !(toets->modifiers() & Qt::ShiftModifier) || !huidigPersoonModel)
        return false;
    const bool op = toets->key() == Qt::Key_Up;
    if (!op && toets->key() != Qt::Key_Down)
        return false;
    // The family commands reach the window through its IKoppelVenster, whichever part of it has one.
    auto *venster = dynamic_cast<IKoppelVenster *>(this);
    if (!venster)
        venster = dynamic_cast<IKoppelVenster *>(&m_venster);
    if (!venster)
        return false;
    if (!huidigPersoonModel->persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig))
        nsKoppelOpdrachten::MitPartnerHandmatigClick(*venster);
    if (op)
        nsKoppelOpdrachten::MitPartnerNaarbovenClick(*venster);
    else
        nsKoppelOpdrachten::MitPartnerNaaronderenClick(*venster);
    return false;
}
