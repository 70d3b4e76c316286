// The person-list window: geometry, registration, the tree's active flag and the default layout.
#include "windows/ui/TFrmPersonenlijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"
#include "windows/ui/TCmpPersonenlijst.h"

#include <QVBoxLayout>

namespace PL = nsProgrammaSettings::PersonsList;

// Shows the person list in a window of its own and keeps its geometry, column widths and the
// database's active flag in step with the window's life. toonPersonenlijst finds or creates the
// window, fills it and brings it to the front. Activation sets the flag to 1; deactivation, hiding
// and destruction set it back to 0 and store the position. Hiding and destruction share sluitStap,
// so its steps must tolerate running twice.
TFrmPersonenlijst::TFrmPersonenlijst(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmPersonenlijst"));
    setWindowTitle(QStringLiteral("Personenlijst"));
    setClientGrootte(656, 494);
    setMinimumSize(100, 100);
    zetVenstersoort(eVenstersoort::Personenlijst);
    ClsKwendelHelp::zetHelpContext(this, 20000000);
    lijst = new TCmpPersonenlijst(this, false);
    lijst->zetMetSelectieMenu(true);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(lijst);
    if (IGroepSelectie *groepen = IGroepSelectie::geinstalleerd())
        groepen->verversGroepenvenster();
    opbouwGereed();
}

TFrmPersonenlijst::~TFrmPersonenlijst() {
    // The list can still be used here, because Qt deletes child widgets in the base destructor,
    // after this body.
    sluitStap();
}

TFrmPersonenlijst *TFrmPersonenlijst::toonPersonenlijst(QWidget *hoofdvenster, const ClsPersoon &huidig) {
    const auto soort = qint32(eVenstersoort::Personenlijst);
    // The cast gives null for a missing window as well as for one of another class, and both lead
    // to a new window.
    auto *venster = qobject_cast<TFrmPersonenlijst *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        venster = new TFrmPersonenlijst(hoofdvenster);
        // A rebuild of the main window or a stored field refills the list for its current person.
        nsKwendel::openVensters.registreer(soort, venster, [venster] {
            // Without the hook the id is 0, which below selects an empty ClsPersoon, just as a
            // missing database does.
            const quint32 id = nsGenealogieHaken::huidigePersoon ? nsGenealogieHaken::huidigePersoon() : 0;
            ClsDatabase *db = actieveDatabase.load();
            venster->vernieuw(db && id != 0 ? db->geefPersoon(id) : ClsPersoon(), true);
        });
    }
    // Runs for a new and for an existing window, so the list is filled before it is shown.
    venster->vernieuw(huidig, true);
    venster->show();
    venster->raise();
    venster->activateWindow();
    return venster;
}

bool TFrmPersonenlijst::volgHuidigePersoon(bool zoekInLijst) {
    // The main window refills this list with its own lists right after every build (leaving it
    // alone while this window is the active one); a refill here would fill it twice.
    (void)zoekInLijst;
    return true;
}

void TFrmPersonenlijst::vernieuw(const ClsPersoon &persoon, bool zoekPersoon) {
    lijst->vernieuwLijst(persoon, zoekPersoon);
}

void TFrmPersonenlijst::zetStandaardformaat() {
    // Leaves the maximized or minimized state first, so that the position and size below apply to
    // the normal window.
    setWindowState(Qt::WindowNoState);
    move(20, 20);
    setClientGrootte(600, 600);
    lijst->herstelStandaardKolommen();
    lijst->pasKolombreedtesToe();
}

void TFrmPersonenlijst::vernieuwLijstvensters() {
    if (IGroepSelectie *groepen = IGroepSelectie::geinstalleerd())
        groepen->verversStatusbalk();
}

void TFrmPersonenlijst::vernieuwStatusbalk() {
    lijst->vernieuwStatusbalk();
}

void TFrmPersonenlijst::FormShow() {
    // Takes the same four settings, in the same order, that bewaarPositie fills.
    zetVensterplaats(this, QRect(PL::ScreenLeft, PL::ScreenTop, PL::ScreenWidth, PL::ScreenHeight));
    zetMinimaleGrootte(this);
    const QString achtervoegsel =
        nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    // Replaces the untranslated title of the constructor; without the hook the suffix is empty.
    setWindowTitle(ClsVertaaltabel::vertaal(QStringLiteral("Personenlijst"), true) + achtervoegsel);
}

void TFrmPersonenlijst::FormActivate() {
    // While the program closes, activation must not touch the list or raise the flag again.
    if (programmaSluit)
        return;
    maakZichtbaar();
    lijst->activeer();
    zetVlag(1);
}

void TFrmPersonenlijst::FormDeactivate() {
    bewaarPositie();
    zetVlag(0);
}

void TFrmPersonenlijst::FormHide() {
    sluitStap();
}

void TFrmPersonenlijst::bewaarPositie() {
    leesVensterplaats(this, PL::ScreenLeft, PL::ScreenTop, PL::ScreenWidth, PL::ScreenHeight);
}

void TFrmPersonenlijst::sluitStap() {
    if (lijst)
        lijst->bewaarKolombreedtes();
    bewaarPositie();
    // FrmVensters can be null, so signing off is skipped then, while the flag is still cleared.
    if (FrmVensters)
        FrmVensters->meldVensterAf(this);
    zetVlag(0);
}

// Acts on the database that is active at the moment of the call; without one nothing is recorded.
void TFrmPersonenlijst::zetVlag(quint8 waarde) {
    if (ClsDatabase *db = actieveDatabase.load())
        db->personenlijstvensterActief = waarde;
}
