// The main window's hooks in the layers below it.
#include "mainwindow/nsHoofdvensterStart.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/nsDatabaseHaken.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "windows/nsPrivacyvraag.h"
#include "windows/ui/nsToolvensters.h"

TFrmPersoon *nsHoofdvensterStart::installeer() {
    if (!FrmPersoon)
        FrmPersoon = new TFrmPersoon;
    TFrmPersoon *venster = FrmPersoon;
    nsGenealogieHaken::gaNaarPersoon = [](quint32 id) {
        if (!FrmPersoon)
            return;
        FrmPersoon->gaNaarPersoon(id, 1, true);
        FrmPersoon->raise();
        FrmPersoon->activateWindow();
    };
    nsGenealogieHaken::vernieuwHoofdvenster = [] {
        if (FrmPersoon)
            FrmPersoon->ververs(false, 1, true);
    };
    nsGenealogieHaken::verversHoofdvenster = [](bool herberekenen, qint32 wachtrijcode, bool selecteer) {
        if (FrmPersoon)
            FrmPersoon->ververs(herberekenen, wachtrijcode, selecteer);
    };
    nsGenealogieHaken::huidigePersoon = []() -> quint32 {
        return huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
    };
    nsDatabaseHaken::zetVerwijderUitGeschiedenis([](const ClsPersoon &persoon) {
        if (FrmPersoon)
            FrmPersoon->verwijderUitGeschiedenis(persoon.recordId());
    });
    nsGenealogieHaken::pasFeitenRijhoogtesAan = [] {
        if (FrmPersoon)
            FrmPersoon->pasFeitenRijhoogtesAan();
    };
    nsGenealogieHaken::herberekenReferentiepersoon = [] {
        if (FrmPersoon)
            FrmPersoon->herberekenReferentiepersoon();
    };
    nsToolvensters::installeer(venster);
    return venster;
}

void nsHoofdvensterStart::verwijder() {
    nsGenealogieHaken::gaNaarPersoon = nullptr;
    nsGenealogieHaken::vernieuwHoofdvenster = nullptr;
    nsGenealogieHaken::verversHoofdvenster = nullptr;
    nsGenealogieHaken::huidigePersoon = nullptr;
    nsGenealogieHaken::pasFeitenRijhoogtesAan = nullptr;
    nsGenealogieHaken::herberekenReferentiepersoon = nullptr;
    nsDatabaseHaken::zetVerwijderUitGeschiedenis(nullptr);
    // The privacy dialog is the main window's child and goes with it.
    IPrivacyDialoog::installeer(nullptr);
    delete FrmPersoon;
}
