// Starting a report for a person.
#include "reports/nsRapportHelper.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPrivacyteksten.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/nsPluginLibmap.h"

#include <QFileInfo>

namespace {
// Shift: the report pages of the settings; the new values are saved and applied before the run.
bool instellingenEerst(nsRapportHelper::IRapportStart &vensters, const QString &pad) {
    // Both values are remembered before the dialog opens, because OK overwrites them. The hook
    // below needs the old profile and whether the compatibility mode changed.
    const QString profielVoor = nsProgrammaSettings::Profile::Ini;
    const qint32 ieVoor = nsInstellingen::PreferencesReport::IECompatibilityMode;
    // The page is chosen from the path alone: the word may stand anywhere in it, in a folder name
    // too, and in any case.
    if (!vensters.toonInstellingen(pad.toUpper().contains(u"GRAFISCH")))
        return false;
    nsProgrammaSettings::bewaarAlles();
    if (nsGenealogieHaken::pasInstellingenToe)
        nsGenealogieHaken::pasInstellingenToe(profielVoor, ieVoor != nsInstellingen::PreferencesReport::IECompatibilityMode);
    return true;
}

// True when the user cancelled; otherwise the calling thread's mode is set.
bool privacyGeannuleerd() {
    if (!nsGenealogieHaken::vraagPrivacyfilter) {
        // Without a hook no question is asked: the mode becomes 1 and the start goes on.
        nsKwendel::privacyModusPerThread.zetModus(1);
        return false;
    }
    return nsGenealogieHaken::vraagPrivacyfilter(nsPrivacyteksten::rapport, 1);
}
} // namespace

bool nsRapportHelper::startRapport(IRapportStart &vensters, const ClsPersoon &persoon, const QString &pad,
                                   IRapportDebugger *debugger, bool ctrl, bool shift, bool alt, bool wachten) {
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) {
        toonFout(ClsVertaaltabel::vertaal(QStringLiteral("Rapport niet gevonden"), true) + QStringLiteral(": ") + pad);
        return false;
    }
    // Tested before Shift alone, otherwise this combination would open the settings dialog first.
    // It returns false, as no run window was set up, and leaves the recent list as it was.
    if (ctrl && shift) {
        openMetStandaardprogramma(pad);
        return false;
    }
    if (shift && !instellingenEerst(vensters, pad))
        return false;
    if (privacyGeannuleerd())
        return false;
    IRapportStart::ClsStart start;
    start.persoon = persoon;
    start.sjabloon = pad;
    start.bibliotheekmap = pluginLibmap(pad);
    // Read after the privacy question, so that it holds the answer just given. It travels in start
    // because the mode itself belongs to the calling thread.
    start.privacymodus = nsKwendel::privacyModusPerThread.modus();
    start.debugger = debugger;
    start.ctrl = ctrl;
    start.alt = alt;
    start.wachten = wachten;
    // The idle handler must be fetched before it is cleared on the next line; in the other order
    // the window would have nothing to put back.
    start.idle = nsIdle::huidige();
    nsIdle::wisHandler();
    vensters.genereer(start);
    // The mode of this thread was set for this run only, so it goes to 2 once genereer returns,
    // whatever was chosen.
    nsKwendel::privacyModusPerThread.zetModus(2);
    voegRecenteToe(pad);
    return true;
}
