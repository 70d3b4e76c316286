// Deleting the current person, what the window forgets of a deleted person, and the back and
// forward commands over the navigation histories.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/ClsBladwijzerstrook.h"

#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QVariant>

void TFrmPersoon::MenuPersoonVerwijderClick() {
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen || !huidigPersoonModel)
        return;
    if (!vraagStandaardNee(
            QStringLiteral("Bent u zeker dat u de persoon in het hoofdvenster uit uw bestand wilt "
                           "verwijderen? Dit kan niet ongedaan gemaakt worden.")))
        return;
    // The relatives and group-member threads stop here once their layers run them.
    const ClsPersoon persoon = db->geefPersoon(huidigPersoonModel->persoonId);
    delete huidigPersoonModel;
    huidigPersoonModel = nullptr;
    const qint32 positie = db->positieInPersonenlijst(persoon);
    if (!db->verwijderPersoon(persoon)) {
        // Refused: the same person again, in a fresh model.
        gaNaarPersoon(persoon.recordId(), 0, true);
        return;
    }
    verwijderUitGeschiedenis(persoon.recordId());
    // The person that followed the deleted one, else the one before it, else none.
    const qint32 aantal = qint32(db->personenlijst.aantal());
    quint32 volgende = 0;
    if (aantal > 0)
        volgende = db->personenlijst[quint32(std::clamp(positie, 0, aantal - 1))]->recordId();
    huidigPersoonModel = new ClsPersoonHoofdvenster(volgende, true);
    herberekenReferentiepersoon();
    gaNaarPersoon(volgende, 0, true);
}

void TFrmPersoon::verwijderUitGeschiedenis(quint32 persoonId) {
    if (persoonId != 0 && persoonId == quint32(nsEigenschappen::referentiepersoon))
        MenuStamboomReferentieOpheffenClick();
    geschiedenis.verwijder(persoonId);
    // The person's bookmark and tab; an empty strip hides.
    bladwijzerstrook->verwijderTabVan(persoonId);
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
    if (auto *popup = findChild<QMenu *>(QStringLiteral("pupReferentie")))
        for (QAction *item : popup->actions())
            if (!item->isSeparator() && item->property("Tag").toUInt() == persoonId) {
                popup->removeAction(item);
                delete item;
                break;
            }
}

namespace {
// Takes the newest entry of one history, puts the current person on the other, goes there.
void stapInGeschiedenis(TFrmPersoon &venster, std::deque<quint32> &van, std::deque<quint32> &naar) {
    if (van.empty() || !huidigPersoonModel)
        return;
    const quint32 doel = van.back();
    van.pop_back();
    naar.push_back(huidigPersoonModel->persoonId);
    venster.gaNaarPersoon(doel, 0, true);
}
} // namespace

void TFrmPersoon::ButPrevOudClick() {
    stapInGeschiedenis(*this, geschiedenis.terugGeschiedenis, geschiedenis.vooruitGeschiedenis);
}

void TFrmPersoon::ButNextOudClick() {
    stapInGeschiedenis(*this, geschiedenis.vooruitGeschiedenis, geschiedenis.terugGeschiedenis);
}
