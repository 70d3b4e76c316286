// The program's start. Every hook or program-wide value that a layer leaves for a higher one is
// filled by that higher layer's install function, and every install function is called here, so
// that a missing one is found by reading this file.
#include "app/nsProgrammastart.h"

#include "app/ClsUitgesteldeMeldingen.h"
#include "database/ui/nsDatabaseVensters.h"
#include "dates/nsDatumStart.h"
#include "foundation/Vragen.h"
#include "foundation/nsFundamentStart.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsFundamentInstallatie.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "foundation/ui/nsVensterlaag.h"
#include "genealogy/kinship/nsVerwantschapStart.h"
#include "genealogy/nsGenealogieStart.h"
#include "mainwindow/nsHoofdvensterStart.h"
#include "platform/EKwendelFout.h"
#include "reports/nsRapportenStart.h"
#include "settings/nsSettingsStart.h"
#include "settings/ui/nsInstellingenVenster.h"
#include "settings/ui/nsSettingsVensters.h"
#include "windows/ui/nsKoppelVensters.h"
#include "windows/ui/nsPersonenlijstFabrieken.h"

#include <QApplication>

bool nsProgrammastart::start() {
    QApplication::setApplicationName(QStringLiteral("Kwendel"));
    QApplication::setApplicationDisplayName(nsKwendel::programmatitel);
    nsKwendel::programmaStartOp = true; // closing the main window asks nothing until the end

    // 1. What the settings need, lowest layer first; nothing here reads a setting.
    nsFundamentStart::installeer();               // foundation: editions, text order, instance, version text
    nsKwendel::privacyModusPerThread.zetModus(2); // the main thread's output is not filtered unless asked
    nsDatumStart::installeer();                   // dates: the log's timestamp, the user's date separator
    nsGenealogieStart::installeer();  // genealogy: the person cells' source, the person for the tool
                                      // windows and its one-line description
    nsVerwantschapStart::installeer(); // kinship: the relationship names of a person's kinship text
    nsRapportenStart::installeer();   // reports: the internal report behind the overviews
    nsSettingsVensters::installeer(); // settings/ui: the screen size

    // 2. The settings. Windows take their fonts and places from them, so the question dialog comes
    // after them: what the settings report meanwhile is held and shown once it exists.
    ClsUitgesteldeMeldingen meldingen;
    try {
        nsProgrammaSettings::laadBijStart();
    } catch (const EKwendelFout &fout) {
        // Without its settings files the program cannot keep anything the user sets.
        meldingen.stopMetOpvangen();
        nsVensterlaag::start();
        meldingen.toonOpgevangen();
        toonFout(fout.bericht());
        nsVensterlaag::stop();
        return false;
    }
    nsProgrammaSettings::pasTestmodusToe(); // settings: the test preferences

    // 3. What reads the settings, lowest layer first.
    nsFundamentInstallatie::installeer(); // foundation/ui: settings and dates for the foundations
    meldingen.stopMetOpvangen();
    nsVensterlaag::start();              // foundation/ui: the shared windows and the question dialog
    nsInstellingenVenster::installeer(); // settings/ui: the settings dialog for the windows below it
    nsDatabaseVensters::start();         // database/ui: the saving and conversion windows, the version-7
                                         // conversion, the member-file aliases
    nsPersonenlijstFabrieken::installeer(); // windows/ui: the person lists of the relation dialog and
                                            // the relationship window
    nsKoppelVensters::installeer();      // windows/ui: the relation dialog and the choose-a-person dialog
    nsHoofdvensterStart::installeer();   // mainwindow: the main window, its hooks below, the tool
                                         // windows it owns
    meldingen.toonOpgevangen();
    nsKwendel::programmaStartOp = false;
    return true;
}

void nsProgrammastart::stop() {
    nsHoofdvensterStart::verwijder();
    nsKoppelVensters::verwijder();
    nsPersonenlijstFabrieken::verwijder();
    nsRapportenStart::verwijder();
    nsVerwantschapStart::verwijder();
    nsGenealogieStart::verwijder();
    nsDatabaseVensters::stop();
    nsInstellingenHaak::toonInstellingen = nullptr;
    nsVensterlaag::stop();
}
