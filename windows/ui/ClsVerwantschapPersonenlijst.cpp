// One person list of the relationship window.
#include "windows/ui/ClsVerwantschapPersonenlijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "platform/ui/ClsHtmlStatusbalk.h"

#include <QToolBar>

// Lets the relationship window read, set and follow the person chosen in one embedded list, with
// the frame's selection changes passed on to the window's callback.
ClsVerwantschapPersonenlijst::ClsVerwantschapPersonenlijst(QWidget *ouder) : TCmpIngebedePersonenlijst(ouder, false) {}

quint32 ClsVerwantschapPersonenlijst::gekozenPersoon() const {
    return aantalGeselecteerd() > 0 ? geselecteerdePersoon() : 0;
}

void ClsVerwantschapPersonenlijst::kiesPersoon(quint32 persoon) {
    ClsDatabase *db = actieveDatabase.load();
    // An id of 0 or a missing database gives an empty person, so the list is refilled with none to
    // select.
    const ClsPersoon p = db && persoon != 0 ? db->geefPersoon(persoon) : ClsPersoon();
    m_stil = true;
    vernieuwLijst(p, p.recordId() != 0);
    m_stil = false;
    selectieGewijzigd();
}

void ClsVerwantschapPersonenlijst::verbergBalken() {
    ControlBar1->hide();
    StatusBar->hide();
}

void ClsVerwantschapPersonenlijst::selectieGewijzigd() {
    TCmpPersonenlijst::selectieGewijzigd();
    // The base's own work runs in the silent period too. The qualified name is needed because the
    // callback and this method are called the same.
    if (!m_stil && IVerwantschapPersonenlijst::selectieGewijzigd)
        IVerwantschapPersonenlijst::selectieGewijzigd();
}
