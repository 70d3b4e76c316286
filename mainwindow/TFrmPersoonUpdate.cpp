// The main window's automatic update: the start's check, its end, the dialog from the idle
// handler, and the bonus reports moved aside at start.
#include "mainwindow/TFrmPersoon.h"

#include "plugins/ClsAutoUpdate.h"
#include "plugins/ui/TDlgAutoUpdate.h"
#include "plugins/ui/TDlgWachtOpPlugin.h"
#include "plugins/ui/TFrmPluginNieuw.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVraagDialoog.h"
#include "foundation/ui/TFrmVensters.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenRapport.h"

#include <QMenu>

// Runs the main window's update checks and shows what they find. The check at the start works on
// the shared updatelijst and, when it ends, leaves its verdict in updateGevonden;
// toonWachtendeUpdate turns that flag into a dialog on a later call. All runs go through
// m_updatehouder, which is stopped before a new one begins. The windows and dialogs opened here
// get callbacks for saving and for ending the program, and the latter comes down to
// sluitNaHerstart.
void TFrmPersoon::bouwUpdate() {
    // Closing a tree or the program cuts a running check or download short.
    m_sluitprocedure.stopPlugin = [this] { m_updatehouder.stop(false); };
    if (auto *help = findChild<QMenu *>(QStringLiteral("MenuHelp"))) {
        help->addAction(actie("MitPluginBeheer", QStringLiteral("Versiebeheer Kwendel..."),
                              &TFrmPersoon::MitPluginBeheerClick));
        help->addAction(actie("MitPluginNieuw", QStringLiteral("Versiebeheer invoegtoepassingen..."),
                              &TFrmPersoon::MitPluginNieuwClick));
    }
}

// Mode 1 has slot 0 and every other mode slot 1. The result is null while that window does not
// exist.
TFrmPluginNieuw *TFrmPersoon::pluginvenster(qint32 modus) const {
    return m_pluginvenster[modus == 1 ? 0 : 1];
}

void TFrmPersoon::versiebeheer(qint32 modus) {
    m_updatehouder.stop(false);
    // The window of the other mode goes first: mode 1 deletes slot 1, mode 2 deletes slot 0. The
    // QPointer becomes null by itself, so a later call for that mode builds a new window.
    delete m_pluginvenster[modus == 1 ? 1 : 0];
    auto *wacht = new TDlgWachtOpPlugin(this, &m_updatehouder, eInvoegtoepassingTaak(modus), &updatelijst);
    if (wacht->ShowModal() != nsModaal::OK)
        return;
    QPointer<TFrmPluginNieuw> &venster = m_pluginvenster[modus == 1 ? 0 : 1];
    if (!venster) {
        venster = new TFrmPluginNieuw(this, &updatelijst, modus);
        venster->naBonusVerwijderd = [this] {
            MenuTaalClick();
            // Its language went with the package: the views follow the Dutch the table holds now.
            if (nsProgrammaSettings::Main::Language.compare(u"nederlands", Qt::CaseInsensitive) != 0 &&
                ClsVertaaltabel::taalnummer() == 0)
                volgTaal(QStringLiteral("Nederlands"));
        };
        venster->vraagOpslaanEnSluit = [this] { return vraagOpslaanEnSluit(true); };
        venster->beeindig = [this] { sluitNaHerstart(); };
    }
    venster->show();
}

void TFrmPersoon::startUpdatecontrole() {
    if (!nsInstellingen::PreferencesMain::CheckForUpdates)
        return;
    m_updatehouder.stop(true);
    // The list is passed by address and read again in autoUpdateGereed, so it has to be a member
    // and not a local.
    m_updatehouder.start(&updatelijst, eInvoegtoepassingTaak::ControleerAlles, [this] { autoUpdateGereed(); });
}

void TFrmPersoon::autoUpdateGereed() {
    m_updatehouder.stop(true);
    updateGevonden = nsAutoUpdate::isUpdateTeTonen(updatelijst, ClsVersie::vanProgramma());
}

// Returns true if a dialog was shown. While a question is on screen the flag stays up, so the
// update waits for a later call.
bool TFrmPersoon::toonWachtendeUpdate() {
    const IVraagDialoog *vraag = IVraagDialoog::geinstalleerd();
    if (!updateGevonden || (vraag && vraag->wordtGetoond()))
        return false;
    // Down before the modal dialog opens: its event loop can lead back here, and a flag still up
    // would open a second dialog.
    updateGevonden = false;
    toonAutoUpdate(&updatelijst, false);
    return true;
}

void TFrmPersoon::verplaatsBonusrapporten() {
    if (!nsAutoUpdate::verplaatsBonusrapporten(ClsThreadPlugin::programmamap()))
        return;
    // A list of its own, so updatelijst stays as it is. A local will do, because toonAutoUpdate
    // returns after the dialog has closed.
    std::vector<ClsPlugin> lijst = {nsAutoUpdate::bonuspakket()};
    toonAutoUpdate(&lijst, true);
}

void TFrmPersoon::toonAutoUpdate(std::vector<ClsPlugin> *lijst, bool bonus) {
    auto *dialoog = new TDlgAutoUpdate(this, lijst, bonus);
    dlgAutoUpdate = dialoog;
    dialoog->vraagOpslaanEnSluit = [this] { return vraagOpslaanEnSluit(true); };
    dialoog->beeindig = [this] { sluitNaHerstart(); };
    dialoog->ShowModal();
    delete dialoog;
}

void TFrmPersoon::sluitNaHerstart() {
    // After the modal dialog has returned: the program ends as by its close button.
    QMetaObject::invokeMethod(
        this,
        [this] {
            programmaSluit = true;
            close();
        },
        Qt::QueuedConnection);
}
