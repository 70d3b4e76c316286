// The settings command, changed settings applied to the running program, and the colour settings
// applied to the main window.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/core/nsBrowseremulatie.h"
#include "mainwindow/core/nsOpenVenstersOnthouden.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/Shellfuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"
#include "foundation/ui/Kleurfuncties.h"
#include "settings/nsInstellingen.h"
#include "settings/nsSettingsStart.h"
#include "settings/ui/nsInstellingenVenster.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTabWidget>

// Opens the settings dialog and applies what changed to the running program. The old font size and
// report mode are read before the dialog, since afterwards the settings hold only the new values;
// on cancel nothing is applied. pasInstellingenToe then does the work: a new font size restarts
// the program, the rest takes effect at once, and pasKleurenToe recolours the grids, edit fields
// and panels.
void TFrmPersoon::MitVoorkeurenClick() {
    const qint32 lettergrootte = nsInstellingen::PreferencesMain::FontSize;
    const qint32 ieModus = nsInstellingen::PreferencesReport::IECompatibilityMode;
    // No window opens or closes while the dialog is modal: remembered now, they are saved with the
    // settings after OK.
    nsOpenVenstersOnthouden::onthoud();
    if (!nsInstellingenVenster::toonVanHoofdvenster(this))
        return;
    pasInstellingenToe(lettergrootte, ieModus != nsInstellingen::PreferencesReport::IECompatibilityMode, false, true);
}

// oudeLettergrootte must be the value from before the change, as it is compared with the stored
// setting. The unnamed third parameter has no effect.
void TFrmPersoon::pasInstellingenToe(qint32 oudeLettergrootte, bool ieModusGewijzigd, bool, bool verversen) {
    namespace test = nsInstellingen::PreferencesTest;
    if (nsInstellingen::PreferencesMain::FontSize != oudeLettergrootte) {
        bool herstarten = true;
        if (m_stamboom && m_stamboom->isOpen) {
            // The answer 0 calls off the restart and keeps the tree open; the other settings are
            // still applied below.
            herstarten = vraagOpslaanBijSluiten(true) != 0;
            if (herstarten)
                sluitStamboom(false);
        }
        if (herstarten) {
            // The new instance must not count this one among its instances.
            QApplication::setApplicationDisplayName(QStringLiteral("Kwendel"));
            if (nsShell::diensten().start)
                nsShell::diensten().start(ClsVersie::programmapad(), {});
            // Queued, so the program quits only once control is back in the event loop and the
            // rest of this method has run.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }
    qApp->setProperty("ShowHint", nsInstellingen::PreferencesScreenMain::ShowHint);
    pasKleurenToe();
    stelOnlineDienstenIn();
    zetRapportmenutitels();
    const bool ontwikkelaar = nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus();
    // Tab 9 is TabOnlineInformatie, the tenth page made in bouwPaginas. It needs both the setting
    // and developer mode; an empty hook counts as no developer mode.
    PageMain->setTabVisible(9, nsInstellingen::PreferencesOnlineServices::UseOnlineServices && ontwikkelaar);
    MenuTaalClick();
    if (ClsVersie::vanProgramma().isTestversie()) {
        // Only in a test version do the simulation settings count. SimulatieProduction turns off
        // the beta edition, the extended log and the match monitor together, whatever
        // MyHeritageMonitor says.
        const bool testen = !nsKwendel::isRcEditie && !test::SimulatieProduction;
        nsKwendel::isBetaEditie = testen;
        uitgebreidLoggen = testen;
        nsStringTool::natuurlijkSorteren = !test::SimulateXP && isWindows7OfNieuwer();
        nsProgrammaSettings::matchmonitorAan = testen && test::MyHeritageMonitor;
        if (m_weergave)
            m_weergave->werkMenuStatusBij();
    }
    if (m_stamboom && m_stamboom->isOpen)
        m_stamboom->markeerPrivacyfilterGroepen();
    zetInstellingenknop();
    if (ieModusGewijzigd)
        nsBrowseremulatie::zet(nsInstellingen::PreferencesReport::IECompatibilityMode);
    if (verversen) {
        ververs(true, 1, false);
        SplitLeftRightMoved();
    }
}

void TFrmPersoon::pasKleurenToe() {
    namespace scherm = nsInstellingen::PreferencesScreen;
    weergavekleur = alsKleur(scherm::ColorSelection);
    QList<QAbstractItemView *> rasters;
    // findChildren also returns grids in dialogs that have this window as parent; those are left
    // out.
    for (QAbstractItemView *raster : findChildren<QAbstractItemView *>())
        if (raster->window() == this)
            rasters << raster;
    zetRasterkleuren(rasters);
    const auto kleur = [](QWidget *w, QPalette::ColorRole rol, const QColor &c) {
        QPalette p = w->palette();
        p.setColor(rol, c);
        w->setPalette(p);
        // Without this a plain panel wouldn't paint its own Window colour.
        w->setAutoFillBackground(true);
    };
    // Only the plain edit and memo classes: derived controls keep the colours they set themselves.
    for (QWidget *w : findChildren<QWidget *>()) {
        // className gives the exact class, where a cast would also accept derived ones. A subclass
        // without Q_OBJECT reports the name of its base, though, and is coloured along with it.
        const QByteArray klasse = w->metaObject()->className();
        if (klasse == "QLineEdit" || klasse == "QPlainTextEdit" || klasse == "QTextEdit")
            kleur(w, QPalette::Base, alsKleur(scherm::ColorPrimary));
    }
    // DebugMemo and the note fields come after the general loop, because that loop may have given
    // them the primary colour already; the last one set counts.
    if (auto *memo = findChild<QWidget *>(QStringLiteral("DebugMemo")))
        kleur(memo, QPalette::Base, QApplication::palette().color(QPalette::Button));
    for (const char *naam : {"_CODE", "_NOTE", "_BIRTNOTE", "_RELANOTE", "_DEATNOTE", "_PERMNOTE"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(naam)))
            kleur(w, QPalette::Base, alsKleur(scherm::ColorSecondary));
    for (const char *naam :
         {"SplitterChronologieEnMateriaal", "pnlFeitFeit", "pnlFeitGetuige", "pnlGroep", "pnlGroepPersonen"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(naam)))
            kleur(w, QPalette::Window, alsKleur(scherm::ColorFrame));
}
