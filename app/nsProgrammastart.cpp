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
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsFundamentInstallatie.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "foundation/ui/nsQtTeksten.h"
#include "foundation/ui/nsVensterlaag.h"
#include "gedcom/nsGedcomZelftest.h"
#include "gedcom/nsOnderbrokenImport.h"
#include "gedcom/ui/nsGedcomVensters.h"
#include "maintenance/nsOnderhoudZelftest.h"
#include "genealogy/kinship/nsVerwantschapStart.h"
#include "genealogy/nsGenealogieStart.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/nsHoofdvensterStart.h"
#include "foundation/ClsVersie.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsStringTool.h"
#include "foundation/nsVersieWaarschuwing.h"
#include "mainwindow/core/nsHoofdvensterVlaggen.h"
#include "mainwindow/core/nsStartbeslissing.h"
#include "online/nsOnlineStart.h"
#include "plugins/nsPluginStart.h"
#include "plugins/ui/nsPluginVensters.h"
#include "platform/EKwendelFout.h"
#include "platform/nsCollatie.h"
#include "platform/nsCrashrapporteur.h"
#include "platform/ui/nsBureaublad.h"
#include "platform/ui/nsToetsstatus.h"
#include "platform/ui/nsWebmodule.h"
#include "reports/nsRapportenStart.h"
#include "reports/ui/nsRapportvensters.h"
#include "selection/nsSelectieStart.h"
#include "selection/ui/TDlgSelectiePersoonBewaar.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"
#include "settings/ui/nsInstellingenVenster.h"
#include "settings/ui/nsSettingsVensters.h"
#include "windows/ui/nsKoppelVensters.h"
#include "online/ui/TFrmMyHeritageMonitor.h"
#include "windows/ui/nsPersonenlijstFabrieken.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>

nsProgrammastart::ClsOmgeving &nsProgrammastart::omgeving() {
    static ClsOmgeving omgeving{nsCrashrapporteur::isIngeschakeld,
                                [](const QString &tekst) { nsBureaublad::toonMelding(QString(), tekst); }};
    return omgeving;
}

namespace {
// Closing the main window ends the event loop, and Qt posts a quit of its own once the last window
// is closed. Left in the queue, that quit would end the next event loop at once (a modal window's,
// or that of a later start in this process) before its window is ever answered.
void laatGeenEindeAchter() {
    if (QCoreApplication *app = QCoreApplication::instance())
        QCoreApplication::removePostedEvents(app, QEvent::Quit);
}

// The start's rules on the command line, the reporter and the preferences; false when the start is
// refused (its message shown).
bool pasStartregelsToe(const std::optional<QString> &opdrachtregel) {
    const nsStartbeslissing::ClsBeslissing b =
        nsStartbeslissing::bepaal(ClsVersie::vanProgramma(), opdrachtregel, nsProgrammastart::omgeving().rapporteurAan(),
                                  nsStartbeslissing::ClsTestvoorkeuren::uitInstellingen(), isWindows7OfNieuwer());
    nsHoofdvenster::ontwikkelaarsmodus = b.ontwikkelaar;
    if (!b.weigering.isEmpty()) {
        nsProgrammastart::omgeving().toonMelding(b.weigering);
        return false;
    }
    nsKwendel::isRcEditie = b.rcEditie;
    nsKwendel::isBetaEditie = b.testEditie;
    uitgebreidLoggen = b.uitgebreidLoggen;
    nsProgrammaSettings::matchmonitorAan = b.matchmonitor;
    nsStringTool::natuurlijkSorteren = b.windows7;
    return true;
}
} // namespace

bool nsProgrammastart::start(const std::optional<QString> &opdrachtregel) {
    // A system without a locale (C) would write English month names into the Dutch texts: the
    // dates then follow Dutch, as the text order does.
    QLocale::setDefault(nsCollatie::locale());
    QApplication::setApplicationName(QStringLiteral("Kwendel"));
    QApplication::setApplicationDisplayName(nsKwendel::programmatitel);
    nsKwendel::programmaStartOp = true; // closing the main window asks nothing until the end
    // The end of an earlier run in this process (a test's) left the shutdown flag set; with it the
    // window build would do nothing and the menu state would never follow the tree.
    programmaSluit = false;
    laatGeenEindeAchter();
    nsCrashrapporteur::benoemThread(QStringLiteral("Kwendel - main"));

    // 1. What the settings need, lowest layer first; nothing here reads a setting.
    nsWebmodule::installeer();                    // platform/ui: the browser's views, from its module
    nsFundamentStart::installeer();               // foundation: editions, text order, instance, version text
    nsKwendel::privacyModusPerThread.zetModus(2); // the main thread's output is not filtered unless asked
    nsDatumStart::installeer();                   // dates: the log's timestamp, the user's date separator
    nsGenealogieStart::installeer();  // genealogy: the person cells' source, the person for the tool
                                      // windows and its one-line description
    nsOnlineStart::installeer();      // online: the result hint and matches page of a person, the
                                      // queue's fill and the switched-off state for the list columns
    nsPluginStart::installeer();      // plugins: the version of a package file and of the download page
    nsVerwantschapStart::installeer(); // kinship: the relationship names of a person's kinship text
    nsSelectieStart::installeer();     // selection: the text test of the group upkeep
    nsSelectieVensters::installeer();  // selection/ui: the composition's window
    nsRapportenStart::installeer();   // reports: the internal report behind the overviews
    nsRapportvensters::installeer();  // reports/ui: the preview of the overviews and of the main window, picture sizes
    nsSettingsVensters::installeer(); // settings/ui: the screen size
    nsGedcomVensters::installeer();   // gedcom/ui: the GEDCOM commands and the export dialog
    nsGedcomZelftest::installeer();   // gedcom: the GEDCOM export and import of the template self-test
    nsOnderhoudZelftest::installeer(); // maintenance: the file restore of the template self-test
    nsPluginVensters::installeer();   // plugins/ui: the help windows closed before a help update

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

    // 3. What reads the settings, lowest layer first; the start's rules before any window.
    nsFundamentInstallatie::installeer(); // foundation/ui: settings and dates for the foundations
    nsQtTeksten::laad(nsProgrammaSettings::Main::Language); // foundation/ui: Qt's own texts in the language
    if (!pasStartregelsToe(opdrachtregel)) {
        meldingen.stopMetOpvangen();
        return false;
    }
    meldingen.stopMetOpvangen();
    nsInstellingenVenster::installeer(); // settings/ui: the settings dialog for the windows below it
    // 4. The permanent windows in the program's one order, the main window first. A layer that
    // brings a permanent window adds its maker at its place in this list.
    void (*const permanenteVensters[])() = {
        // mainwindow: FrmPersoon with its hooks below, DlgPrivacyFilter and FrmSamenvatting
        [] { nsHoofdvensterStart::installeer(); },
        // Not a window: the site's warning for this version, which the main window's start shows.
        // Its fetch (the transfer library's load, then the network) runs while the windows below
        // are made; not sooner, because a library load on another thread holds up the plug-ins that
        // the main window's making loads.
        nsBestand::haalVersieWaarschuwingVooruit,
        // foundation/ui: FrmVoortgangsbalk, FrmLog, FrmVensters, the question dialog and FrmHint
        nsVensterlaag::start,
        // database/ui: DlgConversieNaar8 and the saving window (each made when needed), the version-7
        // conversion, the member-file aliases
        nsDatabaseVensters::start,
        // windows/ui: the person lists of the relation dialog and the relationship window, then
        // FrmKoppelen, the relation dialog, and the choose-a-person dialog
        nsPersonenlijstFabrieken::installeer,
        nsKoppelVensters::installeer,
        // online/ui: FrmMyHeritageMonitor, which takes the matching's monitor lines
        TFrmMyHeritageMonitor::installeer,
    };
    for (void (*maak)() : permanenteVensters)
        maak();
    meldingen.toonOpgevangen();
    // Before any tree is opened: what a killed GEDCOM import left at the tree it was to replace.
    for (const QString &regel : nsOnderbrokenImport::herstelGenoteerde(nsKwendelFolder::programmamap()))
        TFrmLog::Log(regel);
    return true;
}

int nsProgrammastart::hoofdroutine(const std::optional<QString> &opdrachtregel,
                                   const std::function<void()> &berichtenlus) {
    const nsToetsstatus::Toetsen toetsen = nsToetsstatus::nu();
    int resultaat = 0;
    try {
        if (!start(opdrachtregel) ||
            !FrmPersoon->startProgramma(opdrachtregel.value_or(QString()), toetsen.shift, toetsen.ctrl))
            resultaat = -1;
        else
            berichtenlus();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    } catch (const std::exception &fout) {
        toonFout(QString::fromUtf8(fout.what()));
    } catch (...) {
        toonFout(QString());
    }
    stop();
    return resultaat;
}

void nsProgrammastart::stop() {
    laatGeenEindeAchter();
    nsBestand::vergeetVersieWaarschuwing();
    nsHoofdvensterStart::verwijder();
    nsKoppelVensters::verwijder();
    TFrmMyHeritageMonitor::verwijder();
    nsPersonenlijstFabrieken::verwijder();
    nsRapportvensters::verwijder();
    nsRapportenStart::verwijder();
    nsGedcomVensters::verwijder();
    nsSelectieStart::verwijder();
    nsVerwantschapStart::verwijder();
    nsPluginStart::verwijder();
    nsPluginVensters::verwijder();
    nsOnlineStart::verwijder();
    nsGenealogieStart::verwijder();
    nsDatabaseVensters::stop();
    nsInstellingenHaak::toonInstellingen = nullptr;
    nsVensterlaag::stop();
    nsQtTeksten::verwijder();
}
