// The reference person of the main window: set, cleared, derived again and followed, and the status
// bar's popup of the reference person and the recently visited persons.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/core/nsReferentiePopup.h"

#include "database/ClsDatabase.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/kinship/nsKwartiernummers.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "settings/nsEigenschappen.h"

#include <QAction>
#include <QMenu>

namespace {
// Does nothing when the window has no such action.
void zetOpheffenIngeschakeld(TFrmPersoon &venster, bool aan) {
    if (auto *opheffen = venster.findChild<QAction *>(QStringLiteral("ActReferentieOpheffen")))
        opheffen->setEnabled(aan);
}
} // namespace

void TFrmPersoon::zetReferentiepersoon(const ClsPersoon &persoon, qint32 vlag) {
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen)
        return;
    // Marks the tree as changed only for a different person. Numbering again for the same one, as
    // herberekenReferentiepersoon does, leaves it unmarked.
    if (persoon.recordId() != quint32(nsEigenschappen::referentiepersoon))
        db->gewijzigd = true;
    // A copy is needed because the parameter is const and its numbering has to be wiped before it
    // serves as the starting point.
    ClsPersoon kopie = persoon;
    kopie.wisNummering();
    // All old numbers go first; otherwise persons unrelated to the new reference person would keep
    // numbers from the previous one.
    for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
        db->personenlijst[i]->wisNummering();
    nsEigenschappen::referentiepersoon = qint32(kopie.recordId());
    kenKwartiernummersToe(*db, kopie, -1);
    kenNageslachtnummersToe(*db, kopie, -1);
    // Follows the numbering, so that a list ordered by those numbers is sorted on the new ones.
    db->sorteerPersonenlijstIndienNodig();
    if (m_weergave) {
        m_weergave->werkMateriaalknoppenBij();
        m_weergave->startVerwantenBerekening();
    }
    (void)vlag; // every caller numbers with 0; the numbering routines take no flag here
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Personenlijst));
    zetOpheffenIngeschakeld(*this, true);
}

void TFrmPersoon::MenuPersoonMaakReferentiepersoonClick() {
    if (!m_stamboom || !m_stamboom->isOpen || !huidigPersoonModel)
        return;
    zetReferentiepersoon(m_stamboom->geefPersoon(huidigPersoonModel->persoonId), 0);
    // zetReferentiepersoon does not reload the current person, so that is done here.
    ververs(false, 1, true);
}

void TFrmPersoon::MenuStamboomReferentieOpheffenClick() {
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen)
        return;
    // Clearing when there was no reference person is no change, so the tree is not marked then.
    if (nsEigenschappen::referentiepersoon != 0)
        db->gewijzigd = true;
    nsEigenschappen::referentiepersoon = 0;
    const quint32 aantal = db->personenlijst.aantal();
    // The bar is set to the number of persons and moves one step for each, so the count and the
    // loop must stay equal.
    if (m_weergave)
        m_weergave->startVoortgangInStatusbalk(qint32(aantal));
    for (quint32 i = 0; i < aantal; ++i) {
        db->personenlijst[i]->zetNummer(0);
        if (m_weergave)
            m_weergave->stapVoortgangInStatusbalk();
    }
    db->sorteerPersonenlijstIndienNodig();
    zetOpheffenIngeschakeld(*this, false);
    if (m_weergave)
        m_weergave->stopVoortgangInStatusbalk();
    ververs(false, 1, true);
}

void TFrmPersoon::herberekenReferentiepersoon() {
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen)
        return;
    const ClsPersoon referentie = db->geefPersoon(quint32(nsEigenschappen::referentiepersoon));
    // Two cases lead to the other branch: no reference person was set, or the stored id no longer
    // yields a person. If 12 is stored and that person is gone, the record id found is 0.
    if (nsEigenschappen::referentiepersoon != 0 && referentie.recordId() != 0) {
        zetReferentiepersoon(referentie, 0);
    } else {
        // A reference person that is gone is no change the user made: the tree stays unmarked.
        nsEigenschappen::referentiepersoon = 0;
        for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
            db->personenlijst[i]->wisNummering();
        db->sorteerPersonenlijstIndienNodig();
        zetOpheffenIngeschakeld(*this, false);
    }
    // Unlike the other refreshes here, this one passes true to have the relatives worked out
    // again.
    ververs(true, 1, true);
}

void TFrmPersoon::ButHomeOldClick() {
    if (nsEigenschappen::referentiepersoon != 0 && m_stamboom && m_stamboom->isOpen)
        gaNaarPersoon(quint32(nsEigenschappen::referentiepersoon), 1, true);
}

void TFrmPersoon::pupReferentiePopup() {
    auto *popup = findChild<QMenu *>(QStringLiteral("pupReferentie"));
    if (!popup)
        return;
    // Emptied before the tree is tested, so that no persons of a closed tree stay in the popup.
    popup->clear();
    ClsDatabase *db = m_stamboom.get();
    if (!db || !db->isOpen)
        return;
    // Besides testing, this fills uit with the person looked up, which the loop below relies on.
    auto publiceerbaar = [db](quint32 id, ClsPersoon &uit) {
        uit = db->geefPersoon(id);
        return uit.recordId() != 0 && db->magPubliceren(uit, true);
    };
    const quint32 referentie = quint32(nsEigenschappen::referentiepersoon);
    const quint32 huidige = huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
    ClsPersoon p;
    const auto personen = nsReferentiePopup::personen(referentie, geschiedenis,
                                                      [&](quint32 id) { return publiceerbaar(id, p); });
    for (const quint32 id : personen) {
        // Called again for its side effect: after the selection p holds the person tested last,
        // not the one of this id.
        publiceerbaar(id, p);
        QAction *item = popup->addAction(maakPersoonOmschrijving(*db, p, false, false));
        item->setProperty("Tag", id);
        item->setCheckable(true);
        item->setChecked(id == huidige);
        connect(item, &QAction::triggered, this, [this, id] { gaNaarPersoon(id, 1, true); });
        // Sets the reference person apart from the visited persons that follow.
        if (id == referentie)
            popup->addSeparator();
    }
}
