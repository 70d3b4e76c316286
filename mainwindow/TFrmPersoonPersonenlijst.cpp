// The main window's person lists: the list of the left panel and the person-list window.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "windows/ui/TFrmPersonenlijst.h"

#include <QLayout>

namespace {
// The current person of the open tree; an empty person without one.
ClsPersoon huidigePersoon(ClsDatabase *db) {
    return db && db->isOpen && huidigPersoonModel ? db->geefPersoon(huidigPersoonModel->persoonId) : ClsPersoon();
}
} // namespace

void TFrmPersoon::maakPersonenlijst(QWidget *paneel) {
    lijst = new TCmpPersonenlijst(paneel, false);
    lijst->zetMetSelectieMenu(true);
    paneel->layout()->addWidget(lijst);
    paneel->setMinimumWidth(250);
}

void TFrmPersoon::MenuVensterPersonenlijstClick() {
    bewaarVeld(focusWidget());
    TFrmPersonenlijst::toonPersonenlijst(this, ::huidigePersoon(m_stamboom.get()));
}

void TFrmPersoon::vernieuwPersonenlijsten(bool zoekPersoon) {
    const ClsPersoon persoon = ::huidigePersoon(m_stamboom.get());
    if (lijst)
        lijst->vernieuwLijst(persoon, zoekPersoon);
    // Moving about in the person-list window must leave its rows where the user has them.
    if (m_stamboom && m_stamboom->personenlijstvensterActief)
        return;
    const auto soort = qint32(eVenstersoort::Personenlijst);
    if (auto *venster = qobject_cast<TFrmPersonenlijst *>(nsKwendel::openVensters.zoek(soort)))
        venster->vernieuw(persoon, zoekPersoon);
}
