// The main window's report commands: the report buttons with their fixed reports, the report
// pop-up filled from the template folders, the standard overviews and a report on the command line.
#include "mainwindow/TFrmPersoon.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "foundation/eVenstersoort.h"
#include "reports/nsRapportHelper.h"
#include "reports/ui/TDlgWizardRapport.h"
#include "reports/ui/TFrmRapporten.h"
#include "reports/ui/nsRapportmenus.h"
#include "settings/nsVoorkeurenRapport.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
namespace rs = nsInstellingen::PreferencesReportPath;

// naam becomes the object name of the menu item and titel its caption.
struct Vastrapport {
    const char *naam, *titel;
};
// With a null naam no sub-menu is made and the items go straight into the button's popup.
struct Rapportgroep {
    const char *naam, *titel; // the sub-menu, none for graphic reports
    std::initializer_list<Vastrapport> items;
};
// One split button of the report bar: knop and popup are the object names to give, while actie
// names an existing action that a plain click runs.
struct Rapportknop {
    const char *knop, *popup, *actie;
    // Passed on to every item in the popup: 0 for the text reports, 1 for the graphic ones.
    qint32 tag;
    // An initializer_list does not own its elements. The rows therefore belong in a table that
    // lives as long as the program, as below, and not in one built up for a moment.
    std::initializer_list<Rapportgroep> groepen;
};

// Each actie here must match a name in the overzichten table of bouwRapportcommandos, since the
// button looks its action up by that name. Object names differ per row even where captions repeat,
// so that findChild can tell the items apart.
const Rapportknop kKnoppen[] = {
    {"ButPrnKwartier", "PupVoorgeslacht", "ActOvzKSTekst", 0,
     {{"Kwartierstaat1", "Kwendel-rapporten",
       {{"Afstammingsreeks1", "Afstammingsreeks"}, {"Kwartierstaat2", "Kwartierstaat"},
        {"Matrilineairereeks1", "Matrilineaire reeks"}, {"Naamreeks1", "Naamreeks"}, {"Stamreeks1", "Stamreeks"}}},
      {"CBGrapporten1", "ZAV-rapporten",
       {{"Afstammingsreeks2", "Afstammingsreeks (ZAV)"}, {"Kwartierstaat3", "Kwartierstaat (ZAV)"},
        {"KwartierstaatinstamreeksenZAV2", "Kwartierstaat in stamreeksen (ZAV)"},
        {"Matrilineairereeks2", "Matrilineaire reeks (ZAV)"}, {"Naamreeks2", "Naamreeks (ZAV)"},
        {"Stamreeks2", "Stamreeks (ZAV)"}}}}},
    {"ButPreview", "PupNageslacht", "ActOvzGENTekst", 0,
     {{"Kwendelrapporten1", "Kwendel-rapporten",
       {{"Genealogie1", "Genealogie"}, {"Naamgenealogie1", "Naamgenealogie"},
        {"Nageslachtvrouwelijkelijn1", "Nageslacht vrouwelijke lijn"}, {"Parenteel1", "Parenteel"}}},
      {"CBGrapporten2", "ZAV-rapporten",
       {{"GenealogieZAV1", "Genealogie (ZAV)"}, {"NaamgenealogieZAV1", "Naamgenealogie (ZAV)"},
        {"Nageslachtvrouwelijkelijn2", "Nageslacht vrouwelijke lijn (ZAV)"}, {"ParenteelZAV1", "Parenteel (ZAV)"}}}}},
    {"ButPrnPersoon", "PupPersoonskaart", "ActOvzPRS", 0,
     {{"Kwendelrapporten2", "Kwendel-rapporten", {{"Persoonskaart2", "Persoonskaart"}}},
      {"ZAVRapporten3", "ZAV-rapporten", {{"GezinsbladZAV1", "Gezinsblad (ZAV)"}}}}},
    {"ButPrnGKwartier", "PupGrafischVoorgeslacht", "ActOvzKSGrafisch", 1,
     {{nullptr, nullptr,
       {{"AfstammingsreeksGrafisch1", "Afstammingsreeks (Grafisch)"}, {"KwartierstaatGrafisch1", "Kwartierstaat (Grafisch)"},
        {"MatrilineairereeksGrafisch1", "Matrilineaire reeks (Grafisch)"}, {"NaamreeksGrafisch1", "Naamreeks (Grafisch)"},
        {"StamreeksGrafisch1", "Stamreeks (Grafisch)"}}}}},
    {"ButPrnGGenealogie", "PupGrafischNageslacht", "ActOvzGENGrafisch", 1,
     {{nullptr, nullptr,
       {{"GenealogieGrafisch1", "Genealogie (Grafisch)"}, {"NaamgenealogieGrafisch1", "Naamgenealogie (Grafisch)"},
        {"NageslachtvrouwelijkelijnGrafisch1", "Nageslacht vrouwelijke lijn (Grafisch)"},
        {"ParenteelGrafisch1", "Parenteel (Grafisch)"}}}}},
};

// The standard overviews: action, caption, tag (graphic 1) and handler.
struct Overzicht {
    const char *naam, *titel;
    qint32 tag;
    void (TFrmPersoon::*handler)();
    // Stays null for the graphic overviews, which leaves their menu items unlinked.
    const char *menuitem = nullptr; // the item of the Overzichten menu that runs the same report
};
} // namespace

// Makes the actions first, then the buttons that refer to them. The items of the Overzichten menu
// are linked only if they exist by now, so bouwProgrammacommandos must run earlier for those it
// makes itself.
void TFrmPersoon::bouwRapportcommandos() {
    const Overzicht overzichten[] = {
        {"ActOvzKSTekst", "Voorgeslacht", 0, &TFrmPersoon::Kwartierstaat1Click, "Voorgeslacht1"},
        {"ActOvzKSGrafisch", "Voorgeslacht (grafisch)", 1, &TFrmPersoon::Kwartierstaat1Click},
        {"ActOvzPRS", "Persoonskaart", 0, &TFrmPersoon::MenuOverzichtenTekstPersoonskaartClick, "Persoonskaart1"},
        {"ActOvzGENTekst", "Nageslacht", 0, &TFrmPersoon::MenuOverzichtenTekstGenealogieClick, "Nageslacht1"},
        {"ActOvzGENGrafisch", "Nageslacht (grafisch)", 1, &TFrmPersoon::MenuOverzichtenTekstGenealogieClick},
    };
    for (const Overzicht &o : overzichten) {
        QAction *a = actie(o.naam, QString::fromUtf8(o.titel), o.handler);
        // Needed because the text and graphic action of a pair have the same handler; without the
        // tag that handler would pick the text report for both.
        nsRapportmenus::zetTag(a, o.tag);
        addAction(a);
        // The Overzichten menu's item of the same report runs the same command and shows its key.
        if (o.menuitem)
            if (auto *item = findChild<QAction *>(QString::fromLatin1(o.menuitem)))
                staatVoor(item, a);
    }
    QToolBar *balk = findChild<QToolBar *>(QStringLiteral("TBOverzicht"));
    // Captured by value in each connection below, so it remains usable after this function has
    // returned.
    const auto handler = [this](QAction *item) { MenuRapportClick(item); };
    for (const Rapportknop &k : kKnoppen) {
        auto *popup = new QMenu(this);
        popup->setObjectName(QString::fromLatin1(k.popup));
        for (const Rapportgroep &g : k.groepen) {
            // Items go into the popup itself unless the group has a name; then houder moves to a
            // new sub-menu. The ZAV group of ButPrnPersoon, for example, becomes the sub-menu
            // ZAVRapporten3 with one item.
            QMenu *houder = popup;
            if (g.naam) {
                houder = popup->addMenu(QString::fromUtf8(g.titel));
                houder->setObjectName(QString::fromLatin1(g.naam));
            }
            for (const Vastrapport &r : g.items) {
                QAction *item = houder->addAction(QString::fromUtf8(r.titel));
                item->setObjectName(QString::fromLatin1(r.naam));
                nsRapportmenus::zetTag(item, k.tag);
                connect(item, &QAction::triggered, this, [handler, item] { handler(item); });
            }
        }
        auto *knop = new QToolButton(balk);
        knop->setObjectName(QString::fromLatin1(k.knop));
        // Finds the action made in the first loop, so that loop has to come before this one.
        // Clicking the button runs this standard report; the arrow opens the popup with the fixed
        // reports.
        knop->setDefaultAction(findChild<QAction *>(QString::fromLatin1(k.actie)));
        knop->setMenu(popup);
        knop->setPopupMode(QToolButton::MenuButtonPopup);
        balk->addWidget(knop);
    }
    // Only the four empty sub-menus are made here. PupRapportPopup finds them by object name and
    // fills them just before the menu appears, so the names must be the same in both places.
    PupRapport = new QMenu(this);
    PupRapport->setObjectName(QStringLiteral("PupRapport"));
    const std::pair<const char *, const char *> menus[] = {{"MenuOverzichtenTekst", "Standaard tekstrapporten"},
                                                           {"MenuOverzichtenGrafisch", "Standaard grafische rapporten"},
                                                           {"MenuGebruiker", "Overige rapporten"},
                                                           {"MenuRecenteRapporten", "Recente rapporten"}};
    for (const auto &[naam, titel] : menus)
        PupRapport->addMenu(QString::fromUtf8(titel))->setObjectName(QString::fromLatin1(naam));
    connect(PupRapport, &QMenu::aboutToShow, this, &TFrmPersoon::PupRapportPopup);
    ButRapporten = new QToolButton(balk);
    ButRapporten->setObjectName(QStringLiteral("ButRapporten"));
    ButRapporten->setText(QStringLiteral("Rapporten"));
    ButRapporten->setMenu(PupRapport);
    // The button opens the catalogue, its arrow the report menus.
    ButRapporten->setPopupMode(QToolButton::MenuButtonPopup);
    balk->addWidget(ButRapporten);
    QAction *rapporten = actie("ActVensterRapporten", QStringLiteral("Rapporten..."), &TFrmPersoon::Rapporten1Click);
    // This button has no default action, unlike the ones above, so its click is connected
    // separately to the same handler as the action.
    connect(ButRapporten, &QToolButton::clicked, this, &TFrmPersoon::Rapporten1Click);
    QAction *wizard =
        actie("ActVenserWizard", QStringLiteral("Rapportage Wizard..."), &TFrmPersoon::SjabloonWizard1Click);
    // Their keys work in the whole window only when the window holds the actions themselves.
    addAction(rapporten);
    addAction(wizard);
    if (auto *venster = findChild<QMenu *>(QStringLiteral("MenuVenster"))) {
        venster->addAction(menuitem(rapporten, "Rapporten1", rapporten->text()));
        venster->addAction(menuitem(wizard, "SjabloonWizard1", wizard->text()));
    }
}

// Keeps to one catalogue window: an open one is looked up by its kind and only if none is found is
// a new one made.
void TFrmPersoon::Rapporten1Click() {
    constexpr qint32 soort = qint32(eVenstersoort::Rapporten);
    auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        venster = new TFrmRapporten(this);
        // Without this registration the lookup above would not find the window next time and a
        // second one would be made.
        nsKwendel::openVensters.registreer(soort, venster);
    }
    venster->show();
    // Brings a window that was already open, perhaps behind others, to the front.
    venster->raise();
}

void TFrmPersoon::SjabloonWizard1Click() {
    TDlgWizardRapport wizard(this);
    // Blocks until the wizard is closed, so the dialog can live on the stack.
    wizard.ShowModal();
}

// Runs on each opening, so the menus follow the templates present at that moment. The user's
// reports come from the plug-in folder, the standard text and graphic reports from the template
// folder.
void TFrmPersoon::PupRapportPopup() {
    const auto handler = [this](QAction *item) { MenuRapportClick(item); };
    auto *gebruiker = PupRapport->findChild<QMenu *>(QStringLiteral("MenuGebruiker"));
    auto *tekst = PupRapport->findChild<QMenu *>(QStringLiteral("MenuOverzichtenTekst"));
    auto *grafisch = PupRapport->findChild<QMenu *>(QStringLiteral("MenuOverzichtenGrafisch"));
    auto *recent = PupRapport->findChild<QMenu *>(QStringLiteral("MenuRecenteRapporten"));
    namespace h = nsRapportHelper;
    nsRapportmenus::vul(gebruiker, h::vulRapportmenu(nsKwendelFolder::invoegtoepassingenmap(), h::kOverig, h::kOverig),
                        handler);
    nsRapportmenus::vul(tekst, h::vulRapportmenu(nsKwendelFolder::sjablonenmap(), h::kTekst, h::kTekst), handler);
    nsRapportmenus::vul(grafisch, h::vulRapportmenu(nsKwendelFolder::sjablonenmap(), h::kGrafisch, h::kGrafisch),
                        handler);
    nsRapportmenus::vul(recent, h::vulRecenteRapportenmenu(), handler);
    // Worked out on each opening, so a sub-menu greyed while empty comes back as soon as it has
    // items.
    gebruiker->menuAction()->setEnabled(!gebruiker->isEmpty());
    tekst->menuAction()->setEnabled(!tekst->isEmpty());
}

// Stores the focused field first, so a report started while typing has the latest text. Without a
// current person the result is an empty person.
ClsPersoon TFrmPersoon::rapportpersoon() {
    bewaarVeld(focusWidget());
    return huidigPersoonModel ? huidigPersoonModel->persoon : ClsPersoon();
}

// Serves the fixed items of the buttons as well as the filled report menus; the item itself tells
// which report to start.
void TFrmPersoon::MenuRapportClick(QAction *item) {
    nsRapportmenus::startVanMenu(item, rapportpersoon());
}

void TFrmPersoon::startOverzicht(const QString &sjabloon) {
    nsRapportmenus::start(sjabloon, rapportpersoon());
}

void TFrmPersoon::Kwartierstaat1Click() {
    // sender() is only set while a signal is being handled; a direct call gives null and so the
    // text report. ActOvzKSGrafisch carries tag 1 and gets GraphicAncestor, ActOvzKSTekst carries
    // 0 and gets TextAncestor.
    auto *a = qobject_cast<QAction *>(sender());
    startOverzicht(a && a->property("Tag").toInt() == 1 ? rs::GraphicAncestor : rs::TextAncestor);
}

// Needs no tag, as this overview has no graphic counterpart.
void TFrmPersoon::MenuOverzichtenTekstPersoonskaartClick() {
    startOverzicht(rs::TextTreeRoot);
}

void TFrmPersoon::MenuOverzichtenTekstGenealogieClick() {
    auto *a = qobject_cast<QAction *>(sender());
    // An action without the property reads as 0 and gets the text report. Nageslachtgrafisch1 has
    // tag 1 and so starts GraphicDecendant.
    startOverzicht(a && a->property("Tag").toInt() == 1 ? rs::GraphicDecendant : rs::TextDecendant);
}

void TFrmPersoon::startRapportUitOpdrachtregel(const QString &rapport) {
    // Unattended: no boxes, the run waits for its end, then the program ends.
    nsKwendel::stilleModus = true;
    // Takes the person from the model directly, not through rapportpersoon, so no field is stored
    // in an unattended run.
    const ClsPersoon persoon = huidigPersoonModel ? huidigPersoonModel->persoon : ClsPersoon();
    nsRapportmenus::ClsRapportvensters vensters;
    nsRapportHelper::startRapport(vensters, persoon, rapport, nullptr, false, false, false, true);
    // Queued, so that quit is handled by the event loop. Called directly before the loop runs,
    // quit would have no effect and the program would stay open.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
