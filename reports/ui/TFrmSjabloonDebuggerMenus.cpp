// The template debugger's drop-down menus: the file history and the report chooser.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "settings/nsVensterindeling.h"
#include "reports/ui/nsRapportmenus.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QFileInfo>
#include <QMenu>

// Fills the two drop-down menus just before they open, carries the window's state between the
// program settings and the controls, and handles the double clicks and the commands that clear or
// check. Both menus end in opening a template, and a choice from the file list also updates
// geschiedenis. FormShow puts the stored state into the controls and bewaarDeScherminstellingen
// writes it back, so a value handled in one belongs in the other as well. Double clicks on a
// message or breakpoint meet in springNaar, which leaves a return position on m_kruimelpad.
void TFrmSjabloonDebugger::bouwMenus() {
    MenuBestandenlijst = new QMenu(this);
    MenuBestandenlijst->setObjectName(QStringLiteral("MenuBestandenlijst"));
    connect(MenuBestandenlijst, &QMenu::aboutToShow, this, &TFrmSjabloonDebugger::MenuBestandenlijstPopup);
    MenuRapportenkiezer = new QMenu(this);
    MenuRapportenkiezer->setObjectName(QStringLiteral("MenuRapportenkiezer"));
    const std::pair<const char *, const char *> menus[] = {{"MenuGebruiker", "Overige rapporten"},
                                                           {"MenuOverzichtenTekst", "Standaard tekstrapporten"},
                                                           {"MenuOverzichtenGrafisch", "Standaard grafische rapporten"},
                                                           {"MenuRecenteRapporten", "Recente rapporten"}};
    // The object names given here are how vulRapportenkiezer finds the submenus again, so they
    // must stay equal to the names it passes to vul.
    for (const auto &[naam, titel] : menus)
        MenuRapportenkiezer->addMenu(QString::fromUtf8(titel))->setObjectName(QString::fromLatin1(naam));
    connect(MenuRapportenkiezer, &QMenu::aboutToShow, this, &TFrmSjabloonDebugger::vulRapportenkiezer);
}

void TFrmSjabloonDebugger::MenuBestandenlijstPopup() {
    MenuBestandenlijst->clear();
    for (const auto &[index, titel] : nsSjabloonDebugger::geschiedenismenu(geschiedenis)) {
        QAction *a = MenuBestandenlijst->addAction(titel);
        // The path is copied into the action, so a click still opens the right file when the
        // history has changed since the menu was filled.
        const QString pad = geschiedenis[index];
        connect(a, &QAction::triggered, this, [this, pad] {
            if (QsciScintilla *m = openBestandInTabblad(pad))
                MultiFileMemo->setCurrentWidget(m);
            // Also reached when the file did not open: only the switch to its page depends on
            // that.
            nsSjabloonDebugger::werkGeschiedenisBij(geschiedenis, pad);
        });
    }
}

void TFrmSjabloonDebugger::vulRapportenkiezer() {
    namespace h = nsRapportHelper;
    const auto handler = [this](QAction *item) { openBestand(nsRapportmenus::sjabloonpad(item)); };
    const auto vul = [&](const char *naam, const std::vector<h::ClsRapportmenuItem> &items) {
        auto *m = MenuRapportenkiezer->findChild<QMenu *>(QString::fromLatin1(naam));
        nsRapportmenus::vul(m, items, handler);
        // A submenu without reports stays visible but cannot be opened.
        m->menuAction()->setEnabled(!m->isEmpty());
    };
    vul("MenuGebruiker", h::vulRapportmenu(nsKwendelFolder::invoegtoepassingenmap(), h::kOverig, h::kOverig));
    vul("MenuOverzichtenTekst", h::vulRapportmenu(nsKwendelFolder::sjablonenmap(), h::kTekst, h::kTekst));
    vul("MenuOverzichtenGrafisch", h::vulRapportmenu(nsKwendelFolder::sjablonenmap(), h::kGrafisch, h::kGrafisch));
    vul("MenuRecenteRapporten", h::vulRecenteRapportenmenu());
}

void TFrmSjabloonDebugger::ActControleerMapExecute() {
    namespace D = nsProgrammaSettings::Debugger;
    // The dialog gets the folder of the previous check and changes this copy; after a cancel the
    // stored folder stays as it was.
    QString map = D::LastChecked;
    if (!nsBestand::kiesMap(this, map))
        return;
    D::LastChecked = map;
    controleerMap(map);
}

void TFrmSjabloonDebugger::FormShow() {
    namespace D = nsProgrammaSettings::Debugger;
    // Place and size come before leesIndeling, which works out the second pane from the splitter's
    // present size: at 1000 wide with a handle of 5, a stored 300 gives panes of 300 and 695.
    move(D::Left, D::Top);
    resize(D::Width, D::Height);
    leesIndeling();
    pagina->setCurrentIndex(D::ActualTab);
    chkMeldingFouten->setChecked(D::FailureMessage);
    chkMeldingWaarschuwingen->setChecked(D::WarningMessage);
    chkMeldingInformatie->setChecked(D::InformationMessage);
    chkGedetailleerdeStappen->setChecked(D::DetailedSteps);
    chkBreekpuntActief->setChecked(D::BreakpointActive);
    chkUitvoer->setChecked(D::ShowOutput);
    chkStopDebuggerAutomatisch->setChecked(D::StopAutomatic);
    leesWerkbalkinstellingen();
    // The stored history must be in place before the last open file is entered, or this assignment
    // would wipe out that entry.
    geschiedenis = D::FileHistory;
    // A last file that no longer opens is only left out: the window is still made ready.
    if (!D::LastOpen.isEmpty() && QFileInfo(D::LastOpen).isFile() && openBestandInTabblad(D::LastOpen))
        nsSjabloonDebugger::werkGeschiedenisBij(geschiedenis, D::LastOpen);
    zetActies();
    vernieuwTabbladen();
}

// Runs after each splitter move and each column the user sizes, not just once per session, so it
// has to stay cheap.
void TFrmSjabloonDebugger::bewaarDeScherminstellingen() {
    bewaarIndeling();
    namespace D = nsProgrammaSettings::Debugger;
    D::Left = x();
    D::Top = y();
    D::Width = width();
    D::Height = height();
    D::ActualTab = pagina->currentIndex();
    D::FailureMessage = chkMeldingFouten->isChecked();
    D::WarningMessage = chkMeldingWaarschuwingen->isChecked();
    D::InformationMessage = chkMeldingInformatie->isChecked();
    D::DetailedSteps = chkGedetailleerdeStappen->isChecked();
    D::BreakpointActive = chkBreekpuntActief->isChecked();
    D::ShowOutput = chkUitvoer->isChecked();
    D::StopAutomatic = chkStopDebuggerAutomatisch->isChecked();
    bewaarWerkbalkinstellingen();
}

void TFrmSjabloonDebugger::springNaar(const QString &bestand, int regel) {
    QsciScintilla *huidig = actieveMemo();
    int r = 0, k = 0;
    if (huidig)
        huidig->getCursorPosition(&r, &k);
    const ClsSjabloonPositie terugNaar{huidigBestand, r + 1};
    QsciScintilla *doel = paginaVan(bestand);
    if (!doel)
        doel = openBestandInTabblad(bestand);
    // A target that cannot be opened leaves no return position behind.
    if (!doel)
        return;
    m_kruimelpad.push_back(terugNaar);
    zetActies();
    gaNaarRegel(doel, regel);
}

void TFrmSjabloonDebugger::gridMeldingenDblClickCell(int rij) {
    // Row 0 holds the headings, so row 3 belongs to m_meldingen[2]; a double click on the headings
    // or below the last message does nothing.
    if (rij >= 1 && rij <= int(m_meldingen.size()))
        springNaar(m_meldingen[size_t(rij - 1)].bestand, m_meldingen[size_t(rij - 1)].regel);
}

void TFrmSjabloonDebugger::gridBreekpuntenDblClickCell(int rij) {
    if (rij >= 1 && rij <= m_breekpunten.aantal())
        springNaar(m_breekpunten[rij - 1].bestand, m_breekpunten[rij - 1].regel);
}

void TFrmSjabloonDebugger::ActVerwijderAlleBreekpuntenExecute() {
    m_breekpunten.wis();
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i)))
            m->markerDeleteAll(kBreekpuntMarker);
    vernieuwBreekpunten();
    // The report thread tests its positions against the plan and not against m_breekpunten, so
    // without this it would go on passing the removed lines to the window.
    werkPauzeplanBij();
    zetActies();
}

void TFrmSjabloonDebugger::ActVerwijderAlleIdentifiersExecute() {
    m_identifiers.clear();
    zetActies();
}
