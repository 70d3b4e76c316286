// The main window's hooks in the layers below it.
#include "mainwindow/nsHoofdvensterStart.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/nsGroepcommandos.h"
#include "mainwindow/ClsPersoonvensterMatching.h"
#include "mainwindow/nsHoofdvensterZelftest.h"
#include "mainwindow/core/nsHoofdvensterVlaggen.h"
#include "genealogy/kinship/ui/nsVerwantschapVenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsNieuwBestandVraag.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "windows/nsPrivacyvraag.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsInstellingen.h"
#include "windows/nsTekstonderhoudHaken.h"
#include "windows/ui/TDlgPrivacyFilter.h"
#include "windows/ui/nsToolvensters.h"

#include <QMenu>

namespace {
// The person display and the store of its edits into the current person, with the grid hooks of
// the current-person model.
void installeerPersoonweergave(TFrmPersoon &venster) {
    static ClsHuidigePersoonVeldModel veldModel;
    venster.zetVeldModel(&veldModel);
    if (!venster.weergave())
        venster.zetWeergave(new ClsPersoonvenster(venster));
    nsGenealogieHaken::selecteerKinderenRij = [](qint32 rij) {
        auto *kinderen = FrmPersoon ? FrmPersoon->findChild<ClsHtmlGrid *>(QStringLiteral("GrdKind")) : nullptr;
        if (kinderen && rij >= 0 && rij < kinderen->aantalRijen())
            kinderen->maakRijHuidig(rij);
    };
}
} // namespace

TFrmPersoon *nsHoofdvensterStart::installeer() {
    // Read by the window's construction.
    nsInstellingen::isOntwikkelaarsmodus = [] { return nsHoofdvenster::ontwikkelaarsmodus; };
    nsGenealogieHaken::shiftIngedrukt = nsToetsstatus::isShift;
    if (!FrmPersoon)
        FrmPersoon = new TFrmPersoon;
    TFrmPersoon *venster = FrmPersoon;
    installeerPersoonweergave(*venster);
    TFrmPersoon::installeerMateriaalvenster(*venster);
    nsHoofdvensterZelftest::installeer(*venster); // the template self-test's window snapshots
    nsGenealogieHaken::gaNaarPersoon = [](quint32 id, bool naarVoren) {
        if (!FrmPersoon)
            return;
        FrmPersoon->gaNaarPersoon(id, 1, true);
        if (!naarVoren)
            return;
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
    nsGenealogieHaken::bezigMetOpenen = [] { return nsHoofdvenster::bezigMetOpenen; };
    // Other windows' idle moments send the next match request too, but not the persons list's.
    nsGenealogieHaken::startVolgendeMatchAanvraag = [] {
        ClsDatabase *db = FrmPersoon ? FrmPersoon->stamboom() : nullptr;
        if (db && db->isOpen && db->personenlijstvensterActief == 0)
            FrmPersoon->matching().planning().startVolgendeMatchAanvraag();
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
    // Asked when a window is shown: a window of a second instance names the tree at once, not
    // only after the next round of the instance timer.
    nsGenealogieHaken::titelAchtervoegsel = [] { return FrmPersoon ? FrmPersoon->titelToevoeging() : QString(); };
    // Settings changed in a dialog of another layer (the GEDCOM export's, a report's): that layer does
    // not know the font size before, so a changed size takes effect at the next start, not by a
    // restart in the middle of its work.
    nsGenealogieHaken::pasInstellingenToe = [](const QString &, bool ieGewijzigd) {
        if (FrmPersoon)
            FrmPersoon->pasInstellingenToe(nsInstellingen::PreferencesMain::FontSize, ieGewijzigd, false, true);
    };
    nsGenealogieHaken::bewaarAls = [](const QString &pad, const QString &materiaalmap,
                                      const std::vector<ClsPersoon> &selectie, bool alleenSelectie) {
        if (FrmPersoon)
            FrmPersoon->bewaarAls(pad, materiaalmap, selectie, alleenSelectie);
    };
    nsTekstonderhoudHaken::gaNaarPersoon = [](quint32 id, const QString &tab, bool tonen) {
        if (FrmPersoon)
            FrmPersoon->gaNaarTekstgebruik(id, tab, tonen);
    };
    nsTekstonderhoudHaken::bouwHoofdvensterOp = [] {
        if (FrmPersoon && FrmPersoon->weergave())
            FrmPersoon->weergave()->bouwVensterOp(true, 1, true);
    };
    nsToolvensters::installeer(venster);
    nsGroepcommandos::installeer(*venster);
    nsNieuwBestandVraag::vraag = [](QObject *eigenaar, const QString &bestand, const QString &materiaalmap)
        -> std::optional<nsNieuwBestandVraag::Keuze> {
        TDlgNieuwBestand dialoog(qobject_cast<QWidget *>(eigenaar));
        dialoog.stamboombestand = bestand;
        dialoog.materiaalmap = materiaalmap;
        dialoog.richtIn();
        dialoog.kiezerBestandsnaam = bestand;
        if (dialoog.ShowModal() != 1)
            return std::nullopt;
        return nsNieuwBestandVraag::Keuze{dialoog.stamboombestand, dialoog.materiaalmap, dialoog.materiaalGekozen};
    };
    venster->zetVerwantschapsvenster([](const ClsPersoon &links, const ClsPersoon &rechts) {
        nsVerwantschapVenster::open(FrmPersoon, links.recordId(), rechts.recordId());
    });
    TDlgPrivacyFilter::toonProfielmenu = [](const QPoint &plek) {
        if (FrmPersoon)
            FrmPersoon->findChild<QMenu *>(QStringLiteral("PupIniFile"))->popup(plek);
    };
    return venster;
}

void nsHoofdvensterStart::verwijder() {
    nsGenealogieHaken::gaNaarPersoon = nullptr;
    nsGenealogieHaken::startVolgendeMatchAanvraag = nullptr;
    TFrmPersoon::verwijderMateriaalvenster();
    nsGenealogieHaken::vernieuwHoofdvenster = nullptr;
    nsGenealogieHaken::verversHoofdvenster = nullptr;
    nsGenealogieHaken::huidigePersoon = nullptr;
    nsGenealogieHaken::pasFeitenRijhoogtesAan = nullptr;
    nsGenealogieHaken::selecteerKinderenRij = nullptr;
    nsGenealogieHaken::herberekenReferentiepersoon = nullptr;
    nsGenealogieHaken::titelAchtervoegsel = nullptr;
    nsGenealogieHaken::pasInstellingenToe = nullptr;
    nsGenealogieHaken::bewaarAls = nullptr;
    nsHoofdvensterZelftest::verwijder();
    nsNieuwBestandVraag::vraag = nullptr;
    nsTekstonderhoudHaken::gaNaarPersoon = nullptr;
    nsTekstonderhoudHaken::bouwHoofdvensterOp = nullptr;
    nsDatabaseHaken::zetVerwijderUitGeschiedenis(nullptr);
    nsInstellingen::isOntwikkelaarsmodus = nullptr;
    nsGenealogieHaken::shiftIngedrukt = nullptr;
    TDlgPrivacyFilter::toonProfielmenu = nullptr;
    // The privacy dialog is the main window's child and goes with it.
    IPrivacyDialoog::installeer(nullptr);
    delete FrmPersoon;
}
