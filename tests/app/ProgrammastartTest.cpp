// The program's real start routine, run as the program runs it on a fresh program folder.
#include "ClsTestStart.h"

#include "database/ClsConversieNaar8.h"
#include "database/ClsDatabase.h"
#include "database/ClsOpslaan.h"
#include "dates/nsDatum.h"
#include "dates/nsDatumLog.h"
#include "dates/nsDatumStart.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVertaalWandeling.h"
#include "foundation/IOnthoudenAntwoorden.h"
#include "foundation/IVoortgang.h"
#include "foundation/Shellfuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsFundamentStart.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "foundation/ui/TFrmHint.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "database/nsDatabaseHaken.h"
#include "database/ui/IGroepSelectie.h"
#include "genealogy/nsNieuwBestandVraag.h"
#include "mainwindow/core/ClsSluitprocedure.h"
#include "foundation/IKeuzeDialoog.h"
#include "genealogy/IRelatieDialoog.h"
#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsOnlineStatus.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsKwendelUpdate.h"
#include "plugins/ClsThreadPlugin.h"
#include "templates/ClsSjabloonMemo.h"
#include "windows/nsTekstonderhoudHaken.h"
#include "templates/ClsSjabloonParser.h"
#include "templates/nsSjabloonZelftest.h"
#include "mainwindow/TFrmPersoon.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ui/IWebweergave.h"
#include "settings/nsCfgImport.h"
#include "reports/ClsRapportIntern.h"
#include "reports/nsVoorbeeldvenster.h"
#include "selection/ClsSamenstelling.h"
#include "windows/ui/IMateriaalvenster.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"
#include "windows/nsPrivacyvraag.h"
#include "windows/ui/TDlgPrivacyFilter.h"
#include "windows/ui/IKoppelPersonenlijst.h"
#include "support/TijdelijkeMap.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include "online/nsMatchMonitor.h"
#include "online/ui/TFrmMyHeritageMonitor.h"

#include <QLocale>
#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs the real start routine in the test process and checks what it leaves behind: the settings
// written to the ini file, the hooks filled between the layers, the log's line format and the
// question shown for an unreadable old settings file. The fixture supplies a new test start and a
// scripted question dialog for each test and stops the program afterwards. The first test walks
// the table of hooks, whose entries look at live program state and so mean something only after a
// successful start. The ini file is read here as plain text, independent of the program's own
// settings code.
QString sleutel(const QString &pad, const char *sectie, const char *naam) {
    QFile f(pad);
    // The two failure texts differ from each other and from any number, so a failed comparison
    // shows whether the file or the key was absent.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<geen bestand>");
    // Empty until the first section header, so a key above all headers does not match a named
    // section.
    QString huidige;
    for (const QByteArray &regel : f.readAll().split('\n')) {
        // Trimming also removes the carriage return of a Windows line end. A header then loses its
        // first and last character: "[ComposedDialog]" has 16 characters and mid(1, 14) leaves the
        // name. For a key the equals sign is part of the match, so a longer name with the same
        // beginning is passed over; "ScreenHorizontalCentre=960" gives mid(23), which is "960".
        const QString r = QString::fromUtf8(regel).trimmed();
        if (r.startsWith(u'['))
            huidige = r.mid(1, r.size() - 2);
        else if (huidige == QLatin1String(sectie) && r.startsWith(QLatin1String(naam) + u'='))
            return r.mid(qsizetype(qstrlen(naam)) + 1);
    }
    return QStringLiteral("<geen sleutel>");
}

// Every hook and program-wide value that a layer leaves for a higher one, with its test of being
// filled. A hook that a new layer declares joins this list with its installer in the start routine.
struct Haak {
    // Printed when the test of this entry fails, so it has to tell which layer and which hook are
    // meant.
    const char *naam;
    // A function and not a stored result: the table is built once, but each call must see the
    // state at that moment.
    std::function<bool()> isGevuld;
};
// The entries capture nothing and read global state when called. Most only ask whether a hook is
// filled and do not run it, so a pass says that something was installed, not that it works.
const std::vector<Haak> &haken() {
    static const std::vector<Haak> lijst = {
        {"platform/ui: the browser's views, from its module", [] { return IWebweergave::heeftMaker(); }},
        {"log: timestamp of the dates layer",
         [] { return TFrmLog::geinstalleerdeTijdstempel() == &nsDatumLog::tijdstempel; }},
        {"log: version text",
         [] { return nsKwendel::versieTekst() == nsFundamentStart::versieTekstVanProgramma(); }},
        {"dates: separator of the user's locale",
         [] {
             // Compared with a fresh reading of the system's locale and not with a fixed
             // character, so the test holds on machines with other regional settings.
             return nsDatum::datumScheidingsteken() == nsDatumStart::scheidingstekenVan(QLocale::system());
         }},
        {"settings: screen size", [] { return bool(nsProgrammaSettings::schermgrootte); }},
        {"foundation: settings readers",
         [] {
             // Writes the setting first and then reads it through the hook, which shows that the
             // hook is connected to this very value. It also shows the conversion: backslashes go
             // in and "D:/Foto/" comes out. The folder stays set for the entries that follow.
             nsEigenschappen::materiaalmap = QStringLiteral("D:\\Foto\\");
             return nsFundamentHaken::tekst(nsFundamentHaken::eTekstInstelling::Materiaalmap) == "D:/Foto/";
         }},
        {"foundation: dates", [] { return nsFundamentHaken::datums().isCompleet(); }},
        {"foundation: the main thread's output unfiltered (privacy mode 2)",
         [] { return nsKwendel::privacyModusPerThread.modus() == 2; }},
        {"foundation: desktop services", [] { return bool(nsShell::diensten().open); }},
        {"foundation: remembered answers", [] { return IOnthoudenAntwoorden::geinstalleerd() != nullptr; }},
        {"foundation: progress window", [] { return IVoortgang::geinstalleerd() != nullptr; }},
        {"foundation: window translation", [] { return ClsVertaalWandeling::geinstalleerd() != nullptr; }},
        {"foundation/ui: help", [] { return bool(ClsVensterbasis::toonHelp); }},
        {"foundation/ui: member-file aliases", [] { return bool(TFrmVensters::vertaalAliassen); }},
        {"database: saving window", [] { return ClsOpslaan::maakVenster() != nullptr; }},
        {"genealogy: publishable person for the tool windows",
         [] { return bool(nsGenealogieHaken::geefPubliceerbarePersoon); }},
        {"genealogy: one-line description for the tool windows",
         [] { return bool(nsGenealogieHaken::persoonOmschrijving); }},
        {"online: the online result hint over a person", [] { return bool(nsGenealogieHaken::onlineZoekresultaatTekst); }},
        {"online: a person's matches page", [] { return bool(nsGenealogieHaken::toonMatchesInBrowser); }},
        {"online: whether the match queue holds requests", [] { return bool(nsOnlineStatus::wachtrijGevuld); }},
        {"online: a person's matches page in templates", [] { return bool(ClsSjabloonParser::matchesAdres); }},
        {"online: matching switched off (state 3) for the list columns",
         [] { return nsProgrammaSettings::isMatchingUitgeschakeld && nsProgrammaSettings::isMatchingUitgeschakeld(); }},
        {"online: the match request queue that the edits fill",
         [] {
             // The accessors hand out the hooks and only their being filled is tested. Nothing is
             // put in the queue, and one empty hook fails the entry.
             return nsDatabaseHaken::plaatsInMatchWachtrijMetFamilie() && nsDatabaseHaken::plaatsInMatchWachtrij() &&
                    nsDatabaseHaken::positieInMatchWachtrij();
         }},
        {"plugins: the version of a package file", [] { return ClsVersie::heeftPluginlezer(); }},
        {"plugins: the current version on the download page", [] { return nsKwendel::heeftBeschrijvinglezer(); }},
        {"plugins/ui: the help windows closed before a help update", [] { return bool(ClsThreadPlugin::sluitHelp); }},
        {"reports: internal report of the overviews",
         [] { return bool(nsGenealogieHaken::toonInternRapport); }},
        {"reports/ui: the preview of the internal overviews", [] { return bool(ClsRapportIntern::toonVoorbeeld); }},
        {"reports/ui: the preview of the main window's overviews",
         [] { return bool(nsVoorbeeldvenster::toonBestand); }},
        {"reports/ui: picture sizes for the media keywords", [] { return bool(ClsSjabloonMemo::leesAfmetingen); }},
        {"database: version-7 conversion", [] { return bool(ClsDatabase::converteerNaar8); }},
        {"selection: the text test of the group upkeep", [] { return bool(nsDatabaseHaken::vergelijkTekst()); }},
        {"selection: the group selection of the group upkeep", [] { return bool(nsDatabaseHaken::groepselectie()); }},
        {"selection/ui: the composition's window", [] { return bool(nsSamenstelling::maakVenster); }},
        {"selection/ui: the groups window for the person lists and the main window",
         [] { return IGroepSelectie::geinstalleerd() != nullptr; }},
        {"mainwindow: the new-file dialog for a group split off", [] { return bool(nsNieuwBestandVraag::vraag); }},
        {"selection: the forced stop of the group-member listings", [] { return bool(nsDatabaseHaken::stopGroepsleden()); }},
        {"foundation/ui: the hint popup", [] { return FrmHint != nullptr; }},
        {"database: conversion window", [] { return ClsConversieNaar8::maakVenster() != nullptr; }},
        {"gedcom/ui: the GEDCOM import command", [] { return bool(nsGenealogieHaken::importeerGedcom); }},
        {"gedcom/ui: the GEDCOM export command", [] { return bool(nsGenealogieHaken::exporteerGedcom); }},
        {"gedcom/ui: the GEDCOM export dialog", [] { return bool(nsGenealogieHaken::toonGedcomExport); }},
        {"gedcom: the template self-test's GEDCOM export and import",
         [] { return bool(nsSjabloonZelftest::exporteerGedcom) && bool(nsSjabloonZelftest::importeerGedcom); }},
        {"maintenance: the template self-test's file restore", [] { return bool(nsSjabloonZelftest::herstelBestand); }},
        {"maintenance: the template self-test's file repair", [] { return bool(nsSjabloonZelftest::repareerBestand); }},
        {"mainwindow: the template self-test's relatives and life course",
         [] { return bool(nsSjabloonZelftest::bereidVerwantenVoor) && bool(nsSjabloonZelftest::toonVerwanten); }},
        {"windows/ui: the relation dialog's person list", [] { return bool(IKoppelPersonenlijst::maak); }},
        {"windows/ui: the relationship window's person lists", [] { return bool(IVerwantschapPersonenlijst::fabriek()); }},
        {"windows/ui: relation dialog and choose-a-person dialog",
         [] { return IRelatieDialoog::geinstalleerd() != nullptr && IKeuzeDialoog::geinstalleerd() != nullptr; }},
        {"settings/ui: settings dialog for lower windows",
         [] { return bool(nsInstellingenHaak::toonInstellingen); }},
        {"mainwindow: the main window", [] { return FrmPersoon != nullptr; }},
        {"mainwindow: the relationship window behind \"Verwantschap...\"",
         [] { return FrmPersoon && FrmPersoon->findChild<QAction *>(QStringLiteral("ActVensterVerwantschap"))
                                     ->isVisible(); }},
        {"mainwindow: the close stops the relatives and group-member listings and empties the match queue",
         [] {
             // The loop over the table goes on after a failure, so this entry is also reached when
             // there is no main window. It then fails under its own name instead of going through
             // a null pointer.
             if (!FrmPersoon)
                 return false;
             const ClsSluitprocedure &p = FrmPersoon->sluitprocedure();
             // All four callbacks must be filled, stopBestandherstel included. None of them is
             // called, so the check stops nothing.
             return p.stopVerwanten && p.stopGroepsleden && p.leegMatchWachtrij && p.stopBestandherstel;
         }},
        {"mainwindow: go to a person", [] { return bool(nsGenealogieHaken::gaNaarPersoon); }},
        {"mainwindow: refresh the current person", [] { return bool(nsGenealogieHaken::vernieuwHoofdvenster); }},
        {"mainwindow: refresh after a person dialog", [] { return bool(nsGenealogieHaken::verversHoofdvenster); }},
        {"mainwindow: save under another name", [] { return bool(nsGenealogieHaken::bewaarAls); }},
        {"mainwindow: the text maintenance goes to a person on a tab",
         [] { return bool(nsTekstonderhoudHaken::gaNaarPersoon); }},
        {"mainwindow: rebuild after a sort-as change", [] { return bool(nsTekstonderhoudHaken::bouwHoofdvensterOp); }},
        {"mainwindow: the media window goes to a person's file",
         [] { return nsGenealogieHaken::toonMateriaalVanPersoon && nsGenealogieHaken::toonMateriaalrijVanPersoon; }},
        {"mainwindow: the current person's media for the media window",
         [] { return nsMateriaalHaken::aantalMateriaal && nsMateriaalHaken::huidigMateriaal; }},
        {"mainwindow: the current person's id", [] { return bool(nsGenealogieHaken::huidigePersoon); }},
        {"mainwindow: a tree is opening", [] { return bool(nsGenealogieHaken::bezigMetOpenen); }},
        {"mainwindow: a deleted person leaves the histories",
         [] { return bool(nsDatabaseHaken::verwijderUitGeschiedenis()); }},
        {"windows/ui: privacy dialog owned by the main window",
         [] { return IPrivacyDialoog::geinstalleerd() != nullptr; }},
        {"mainwindow: the developer mode for the settings writer", [] { return bool(nsInstellingen::isOntwikkelaarsmodus); }},
        {"mainwindow: Shift for the media of the genealogy layer", [] { return bool(nsGenealogieHaken::shiftIngedrukt); }},
        {"mainwindow: the title addition of a second instance", [] { return bool(nsGenealogieHaken::titelAchtervoegsel); }},
        {"mainwindow: settings changed in another layer's dialog",
         [] { return bool(nsGenealogieHaken::pasInstellingenToe); }},
        {"windows/ui: whether the relation dialog is on screen",
         [] { return bool(nsGenealogieHaken::relatiedialoogZichtbaar); }},
        {"mainwindow: the profile menu of the privacy dialog", [] { return bool(TDlgPrivacyFilter::toonProfielmenu); }},
        {"mainwindow: other windows' idle moments send the next match request",
         [] { return bool(nsGenealogieHaken::startVolgendeMatchAanvraag); }},
        {"online/ui: the matching monitor with its line adders",
         [] { return FrmMyHeritageMonitor && nsMatchMonitor::voegLogregelToe && nsMatchMonitor::voegRegelZonderTijdToe; }},
        {"instances: this one counts", [] { return nsKwendel::telProgrammavensters() >= 1; }},
        {"foundation/ui: Qt's own texts in the program's language (Nederlands)",
         [] { return QCoreApplication::translate("QLineEdit", "&Paste") != QLatin1String("&Paste"); }},
        {"app: dates of a system without a locale in Dutch", [] { return QLocale().language() != QLocale::C; }},
    };
    // The table is static, so the reference stays valid after the return.
    return lijst;
}

// GoogleTest makes a new object of this class for each test, so the test start and the dialog are
// in place before the test body calls start(), and no recorded question carries over to the next
// test.
class Programmastart : public ::testing::Test {
protected:
    // TearDown comes before the members are destroyed and also runs after a failed ASSERT. The
    // program therefore stops while the dialog and the test start still exist; stopping it any
    // later would leave it running without them.
    void TearDown() override { nsProgrammastart::stop(); }
    ClsTestStart teststart;
    // Declared after teststart, so it is made after it and destroyed before it.
    ClsGescripteVraagDialoog dialoog;
};
} // namespace

// Covers the values that a first start writes, every entry of the hook table and the absence of
// questions.
TEST_F(Programmastart, EersteStartOpEenLegeProgrammamap) {
    // With an ini file already present, the screen centre checked below could come from an earlier
    // run instead of from this start.
    ASSERT_FALSE(QFile::exists(nsKwendel::programmaIniPad()));
    // Set to a value other than the 2 that the hook table expects, so that finding 2 afterwards
    // proves that the start routine set it.
    nsKwendel::privacyModusPerThread.zetModus(0);
    // An ASSERT, because after a failed start the hook checks would only add a long row of
    // follow-up failures.
    ASSERT_TRUE(nsProgrammastart::start());

    const QSize scherm = QGuiApplication::primaryScreen()->size();
    // A screen without a size would make the expected centre 0, and the comparison below would say
    // little.
    ASSERT_GT(scherm.width(), 0);
    // The centre is half the screen in whole pixels: a screen of 1920 by 1080 gives "960" here and
    // "540" for the vertical key, and an odd width of 1367 gives "683". The comparison is on text,
    // since sleutel returns the value as it stands in the file.
    EXPECT_EQ(sleutel(nsKwendel::programmaIniPad(), "ComposedDialog", "ScreenHorizontalCentre"),
              QString::number(scherm.width() / 2));
    EXPECT_EQ(sleutel(nsKwendel::programmaIniPad(), "ComposedDialog", "ScreenVerticalCentre"),
              QString::number(scherm.height() / 2));

    // EXPECT lets the loop continue, so one run names every hook that is not filled and not just
    // the first.
    for (const Haak &haak : haken())
        EXPECT_TRUE(haak.isGevuld()) << haak.naam;
    // Comes last, so it covers both the start and the hook tests: neither may have put a question
    // to the user.
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

// Reads the log back as raw bytes, because the encoding, the spacing and the line end are part of
// what is checked.
TEST_F(Programmastart, EenLogregelDraagtDeVersie) {
    ASSERT_TRUE(nsProgrammastart::start());
    TijdelijkeMap map;
    TFrmLog::OpenLog(map.pad("Jansen.log"));
    TFrmLog::Log(QStringLiteral("Een regel"));
    // Closed before the file is opened for reading, so the result does not depend on when a line
    // reaches the disk.
    TFrmLog::SluitLog();
    QFile f(map.pad("Jansen.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll().mid(2); // after the byte-order mark
    // The file holds UTF-16, so the length is in units of two bytes: 40 bytes are 20 units. With
    // the byte-order mark cut off, fromUtf16 takes the host's byte order.
    const QString tekst =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    // Only the major version is fixed, so a new minor version does not break the test.
    EXPECT_TRUE(nsKwendel::versieTekst().startsWith("versie 8.")) << nsKwendel::versieTekst().toStdString();
    // Looks for the version between a space and an opening bracket with a hexadecimal number. The
    // number itself is left open, as is the time before it.
    EXPECT_TRUE(tekst.contains(u' ' + nsKwendel::versieTekst() + "[0x")) << tekst.toStdString();
    // The two spaces before the arrow and the CR LF at the end are matched literally, so a change
    // in either fails here.
    EXPECT_TRUE(tekst.contains("]  -> Een regel\r\n")) << tekst.toStdString();
}

// A settings file that cannot be read must lead to one message and a file set aside, and must not
// keep the program from starting.
TEST_F(Programmastart, EenOnleesbaarOudInstellingenbestandBereiktDeVraagdialoog) {
    QFile cfg(nsProgrammaSettings::cfgPad());
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    // Filled to exactly kCfgGrootte bytes, so its size gives no reason to turn the file down.
    cfg.write(QByteArray(nsProgrammaSettings::kCfgGrootte, '\0'));
    // QFile buffers its writes; closing puts the bytes on disk before the start routine looks for
    // the file.
    cfg.close();
    {
        // The block limits the simulated read error to the start itself. The checks after it run
        // without this object.
        ClsFoutBestandssysteem fs;
        fs.faalLezenNa("kwendel.cfg", 400);
        ASSERT_TRUE(nsProgrammastart::start());
    }
    // An ASSERT, because the lines below index the first question and would read past an empty
    // list.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Kan Kwendel.cfg niet lezen");
    // Tests only that a file with the added suffix exists, and says nothing about whether one
    // remains under the old name.
    EXPECT_TRUE(QFile::exists(nsProgrammaSettings::cfgPad() + ".onleesbaar"));
}
