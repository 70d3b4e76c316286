// The cursors of the main window's controls that carry a popup menu or a click, and its fixed hints.
#include "mainwindow/TFrmPersoon.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/nsKinderenOpNaam.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QWidget>

namespace {
// The controls that tell by their cursor that a click or the right mouse button does something.
constexpr const char *cursorbesturingen[] = {
    "_DIVSPOK", "_DIVREG", "ButKleur", "pnlGroep", "ControlBar1", "GrdFeit", "GrdGetuigen",
    "pnlGeboorteGetuigen", "pnlHuwelijkGetuigen", "lblHuwelijk", "GrdHuwGetuigen", "pnlOverlijdenGetuigen",
    "GrdOvlGetuigen", "ButInstellingen", "ButNieuwPersoon", "ButVerwijderPersoon", "ButHelp", "ButGotoVader",
    "ButRapporten", "ButGotoMoeder", "ButGotoPartner", "ButGotoKind", "ButGotoGezin", "ButNew", "ButOpen",
    "ButPrev", "ButHome", "ButNext", "ButIndex", "ButGroep", "ButZoek", "ButVerwantschap", "Butkalender",
    "pagTabPersoon", "_SEX", "LblNaam", "LblGeboorte", "LblOverlijden", "LblGedoopt", "LblBegraven", "Foto",
    "ButVeiligheidskopie", "ButPrnGKwartier", "ButPrnGGenealogie", "ButPrnKwartier", "ButPrnPersoon",
    "ButPreview", "GrdLevensloop", "GrdVerwanten", "GrdVerwantenLeft", "GrdVerwantenRight", "GrdGroepPersonen",
    "GrdOuder", "GrdPartner", "GrdKind", "GrdGroep", "PanelPersonenOuders", "PanelPersonenPartners",
    "PanelPersonenKinderen"};
} // namespace

// Can run again after a change of settings: cursors are set or taken back, and the hints are
// written anew.
void TFrmPersoon::zetCursorsEnHints() {
    namespace rs = nsInstellingen::PreferencesReportPath;
    // Holds addresses of the settings, so the paths are read when the hints are made.
    const std::pair<const char *, const QString *> sjabloonknoppen[] = {
        {"ButPrnKwartier", &rs::TextAncestor},     {"ButPrnPersoon", &rs::TextTreeRoot},
        {"ButPreview", &rs::TextDecendant},        {"ButPrnGKwartier", &rs::GraphicAncestor},
        {"ButPrnGGenealogie", &rs::GraphicDecendant}};
    QStringList namen;
    for (const char *naam : cursorbesturingen)
        namen << QString::fromLatin1(naam);
    // These five names are also in the cursor list. Adding them here keeps their hints working if
    // one is taken out of that list.
    for (const auto &knop : sjabloonknoppen)
        namen << QString::fromLatin1(knop.first);
    // All names go into one search of the window; the loops below only look up its result.
    const auto besturingen = nsKinderenOpNaam::eerste<QWidget>(*this, namen);
    const auto besturing = [&besturingen](const char *naam) { return besturingen.value(QString::fromLatin1(naam)); };

    // Governs the cursors only. The tool tips below are set whatever its value.
    const bool aan = nsInstellingen::PreferencesScreenMain::ShowHint;
    for (const char *naam : cursorbesturingen) {
        auto *w = besturing(naam);
        // A name without a control is skipped, so the list may hold names that this window lacks.
        if (!w)
            continue;
        if (aan)
            w->setCursor(Qt::PointingHandCursor);
        else
            w->unsetCursor();
    }
    // The hint is the template's file name without folder and last extension:
    // "map/kwartier.v2.txt" gives "kwartier.v2". It is a snapshot, so another template shows up
    // only after a new call.
    for (const auto &[naam, sjabloon] : sjabloonknoppen)
        if (auto *knop = besturing(naam))
            knop->setToolTip(vertaalAlsString(QFileInfo(*sjabloon).completeBaseName()));
    if (auto *bladwijzers = besturing("pagTabPersoon"))
        bladwijzers->setToolTip(vertaalAlsString(QStringLiteral("Gebruik rechtermuisknop voor bladwijzermenu")));
    StatusBar->setToolTip(
        vertaalAlsString(QStringLiteral("Gebruik rechtermuisknop om naar eerder geselecteerde persoon te gaan")));
}
