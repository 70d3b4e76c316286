// The enabled, visible and checked state of the main window's items, recomputed as a whole from
// the program state after every build, activation and tree change. Items another part of the
// window has not made yet are skipped.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/ClsBladwijzerstrook.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/nsIdle.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace {
using Venster = const ClsPersoonvenster;
// Enables an action, or the menu or widget of that name.
void zetAan(Venster *venster, const char *naam, bool aan) {
    if (QAction *a = venster->object<QAction>(naam))
        a->setEnabled(aan);
    else if (QMenu *m = venster->object<QMenu>(naam))
        m->menuAction()->setEnabled(aan);
    else if (QWidget *w = venster->object<QWidget>(naam))
        w->setEnabled(aan);
}
void zetAan(Venster *venster, std::initializer_list<const char *> namen, bool aan) {
    for (const char *naam : namen)
        zetAan(venster, naam, aan);
}
void zetVinkje(Venster *venster, const char *naam, bool aan) {
    if (QAction *a = venster->object<QAction>(naam))
        a->setChecked(aan);
}
bool isAangevinkt(Venster *venster, const char *naam) {
    const auto *c = venster->object<QCheckBox>(naam);
    return c && c->isChecked();
}
} // namespace

void ClsPersoonvenster::werkMenuStatusBij() {
    ClsDatabase *db = m_venster.stamboom();
    const bool open = db && db->isOpen;
    const bool personen = open && db->personenlijst.aantal() > 0;
    const bool ro = alleenLezenModus;
    if (!nsKwendel::bezigMetVullen)
        indexeer(); // called on its own: the window may hold new items
    Venster *v = this;
    const bool a = personen;
    // The embedded person list of the left panel is not there yet: PnlLinks stays hidden.
    if (auto *leeg = object<QWidget>("PnlInvisible"))
        leeg->setVisible(!a);
    if (auto *links = object<QWidget>("PnlLinks"))
        links->setVisible(false);
    if (auto *rechts = object<QWidget>("PnlAlignRechts"))
        rechts->setVisible(a);
    if (!open)
        nsIdle::wisHandler();
    zetAan(v, {"MenuBestand", "ActBestandOpen", "ActBestandInstellingen", "ActBestandAfsluiten", "MenuTaal",
               "MenuHelp"},
           true);
    zetAan(v, {"ActBestandNieuw", "ActBestandGedcomImport"}, a ? !ro : true);
    zetAan(v, "ActBestandSave", a && !ro && db->isGewijzigd());
    zetAan(v, {"MitOpslaanAls", "ActBestandVeiligheidskopie", "menuBestandSluiten", "Eigenschappen1",
               "MenuExtraNotities", "MenuVenster"},
           a || open);
    zetAan(v, "MenuPersoon", a || open);
    zetAan(v, {"ActPersoonNieuw", "ButNieuwPersoon"}, a ? !ro : open);
    zetAan(v, {"ButVerwijderPersoon", "MenuStamboomControleer", "MenuStamboomIntegriteit", "MenuStamboomReparatie",
               "MenuSTamboomTussenvoegselsConverteren", "ActBestandscontrole", "Onderhoud1"},
           a && !ro);
    zetAan(v, "ActReferentieOpheffen", a && !ro && nsEigenschappen::referentiepersoon != 0);
    zetAan(v, "MenuVensterGanaar", a && huidigPersoonModel);
    zetAan(v, {"ActBestandGedcomExport", "ActBestandSjabloonExport", "MenuBestandExportGedcom", "MenuBewerken",
               "MenuStamboomZoek", "ActStamboomZoeken", "MenuVensterSamenvatting", "ActVensterSamenvatting",
               "ActVensterPersonenlijst", "ActVensterGroep", "ActVensterKalender", "ActVensterStandaardInstelling",
               "ActVensterVenster", "Rapporten1", "MitGroepen", "MitVerwantschap", "Venster1", "SjabloonWizard1",
               "MitToonLeeftijdoverzicht", "MitToonMateriaal", "MitToonNotitie", "ActOvzKSTekst",
               "ActOvzKSGrafisch", "ActOvzGENTekst", "ActOvzGENGrafisch", "ActOvzPRS", "ActVensterVerwantschap",
               "MitPrivacyFilter"},
           a);
    if (!a) {
        zetAan(v, "ActVensterMateriaal", false);
        zetAan(v, {"ActEditUndo", "ActEditCut", "ActEditPaste", "ActEditCopy", "ActEditDelete", "ActEditSelectAll",
                   "ButGotoVader", "ButGotoMoeder", "ButGotoPartner", "ButGotoKind", "ButGotoGezin"},
               false);
    }
    // The diagnostic links tab is there for testers only.
    m_venster.PageMain->setTabVisible(8, open && nsPersoonvenster::toonTestinformatie);
    zetVinkje(v, "mitReadOnly", a && ro);
    zetAan(v, "mitReadOnly", a);
    if (a) {
        zetAan(v, "MenuItem4", true);
        zetAan(v, {"GetuigeGNieuw", "FeitToevoegen"}, !ro);
        werkPersoonMenuBij();
    }
    m_venster.bladwijzerstrook->werkMenuBij(a);
}

void ClsPersoonvenster::werkPersoonMenuBij() {
    if (!huidigPersoonModel)
        return;
    const ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    const bool ro = alleenLezenModus;
    Venster *v = this;
    const bool feiten = !m.feiten.empty();
    const bool partners = !m.partners.empty();
    const bool kinderen = !m.kinderen.empty();
    const bool kinderloos = m.persoon.record.heeftVlag(ePersoonVlag::Kinderloos);
    const bool ongehuwd = m.persoon.record.heeftVlag(ePersoonVlag::Ongehuwd);
    const QWidget *actief = m_venster.PageMain->currentWidget();
    const auto pagina = [actief](const char *naam) { return actief && actief->objectName() == QLatin1String(naam); };
    zetAan(v, {"imgGeslacht", "imgBegrafenis", "ActPersoonVerwijder", "ActPersoonFeitNieuw", "ActPersoonReferentieSet",
               "ActPersoonMateriaalToevoegen", "MenuPersoonVerwijder", "MitSelectieAanNieuweGroep", "FeitToevoegen",
               "GezinToevoegenOuder", "Vader1", "Moeder1", "Ouderverwijderen1"},
           !ro);
    zetAan(v, "ActGotoReferentie", nsEigenschappen::referentiepersoon != 0);
    zetAan(v, "MenuPersoonControleer", !ro && !isAangevinkt(v, "_EXCLVERI"));
    zetAan(v, "FeitWijzigen", !ro && feiten);
    zetAan(v, "ActPersoonFeitWijzig", pagina("TabFeit") && feiten);
    zetAan(v, "ActPersoonFeitVerwijder", !ro && pagina("TabFeit") && feiten);
    zetAan(v, "ActPersoonMateriaalVerwijderen", !ro && pagina("TabPersoon") && !m.materiaal.empty());
    const qsizetype media = qsizetype(m.materiaal.size());
    zetAan(v, "ToonVorigGekoppeldBestand", media >= 2 && m.geselecteerdMateriaalIndex > 0);
    zetAan(v, "ToonVolgendGekoppeldBestand", media >= 2 && m.geselecteerdMateriaalIndex < media - 1);
    zetAan(v, "MenuGezinVerwijderenOuder", !ro && !m.ouders.empty());
    zetAan(v, {"MenuGezinVerwijderenPartner", "RelatieVerwijderen", "_MARR", "_REGI", "_TOGE", "_OTHE", "_UNRE",
               "_NORE", "_MARR2", "_REGI2", "_TOGE2", "_OTHE2", "_UNRE2", "_NORE2"},
           !ro && partners);
    zetAan(v, "MenuGezinVerwijderenKind", !ro && kinderen);
    zetAan(v, {"KindNieuw", "Zoontoevoegen1", "Dochter1", "KindVerwijderen", "MenuGezinToevoegenKind", "Zoon1", "Dochter2"},
           !ro && !kinderloos);
    zetAan(v, "_CHILLESS", !ro && !kinderen);
    zetVinkje(v, "_CHILLESS", !ro && kinderloos);
    zetAan(v, {"RelatieNieuw", "MenuGezinToevoegenPartner"}, !ro && !ongehuwd);
    zetAan(v, "_RELALESS", !ro && !partners);
    zetVinkje(v, "_RELALESS", !ro && ongehuwd);
    zetAan(v, "_RELACHILLESS", !ro && partners && m.geselecteerdePartnerIndex >= 0);
    // The father and mother items follow their buttons; the family button needs another sibling.
    const auto items = [](const char *menu) { return TFrmPersoon::aantalGaNaarItems(QLatin1String(menu)); };
    zetAan(v, {"ButGotoVader", "ActGotoVader"}, items("PupGotoVader") > 0);
    zetAan(v, {"ButGotoMoeder", "ActGotoMoeder"}, items("PupGotoMoeder") > 0);
    zetAan(v, "ButGotoGezin", items("PupGotoGezin") > 1);
    zetAan(v, "PupGotoGezin2", items("PupGotoGezin2") > 1);
    zetAan(v, {"ButGotoKind", "PupGotoKind2"}, kinderen);
    zetAan(v, {"ButGotoPartner", "PupGotoPartner2"}, partners);
    zetAan(v, "ActGotoVorige", !m_venster.geschiedenis.terugGeschiedenis.empty());
    zetAan(v, "ActGotoVolgende", !m_venster.geschiedenis.vooruitGeschiedenis.empty());
    zetAan(v, "_INQUVAR1CAT", isAangevinkt(v, "_INQUVAR1"));
    zetAan(v, "_INQUVAR2CAT", isAangevinkt(v, "_INQUVAR2"));
    zetAan(v, "_INQUVAR3CAT", isAangevinkt(v, "_INQUVAR3"));
    zetAan(v, "ButKleur", isAangevinkt(v, "_PERSCOLO"));
}
