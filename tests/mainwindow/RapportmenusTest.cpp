// The main window's reports end to end on a real tree: a fixed report item, a plug-in report from
// the report pop-up, and a report named on the command line.
#include "RapportVragen.h"
#include "RapportboomFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsVoorkeurenScherm.h"
#include "platform/ui/web/ClsWebweergave.h"
#include "reports/ClsThreadRapport.h"
#include "reports/ui/TFrmRapport.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

namespace {
// Runs reports from the main window's menus, the report pop-up and the command line, and checks
// the log, the messages, the recent list and the files written. A template without _WRITBEGI
// leaves its text in the log of a run window that waits for "OK"; draai starts a timer, triggers
// the item and reads that log from a tick. A template that writes a page ends in a preview
// instead, so those tests look at the preview or the output folder. Tests that change global
// settings or hooks put them back before the next test.
class Rapportmenus : public Rapportboom {
protected:
    // Runs the item; the run window waits with "OK", which the test reads and presses.
    void draai(QAction *item) {
        // A missing item ends only this helper; the test goes on and then fails on the empty log.
        ASSERT_TRUE(item);
        auto *klok = new QTimer;
        QObject::connect(klok, &QTimer::timeout, [this, klok] {
            // Comes before the search for "OK": a question of the template holds up the run, so
            // the button cannot reach "OK" until this has answered it.
            if (bijTik)
                bijTik();
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *r = qobject_cast<TFrmRapport *>(w);
                if (!r || !r->isVisible() || r->Afbreken->text() != QStringLiteral("OK"))
                    continue;
                // Log and progress are copied to the fixture before the click closes the window,
                // because the test reads them after draai has returned.
                log = r->Log->toPlainText();
                balkVol = r->Voortgang->value() == r->Voortgang->maximum();
                klok->stop();
                r->Afbreken->click();
            }
        });
        klok->start(2);
        // Returns once the run window has closed, so the timer must be running beforehand and can
        // be deleted straight after.
        item->trigger();
        delete klok;
    }
    QString log;
    bool balkVol = false;
    std::function<void()> bijTik; // answers the windows the run opens on the way
};
} // namespace

TEST_F(Rapportmenus, PersoonskaartVoorDeHuidigePersoon) {
    const QString pad = sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj");
    schrijf(pad, QStringLiteral("Kaart: _NAMEFIRS _SURN\n"));
    draai(venster.findChild<QAction *>(QStringLiteral("Persoonskaart2")));
    EXPECT_TRUE(log.startsWith(u"Kaart: Bert Bakker")) << log.toStdString();
    EXPECT_TRUE(balkVol);
    // The fixture clears the recent list, so this entry comes from the run above.
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(Rapportmenus, OntbrekendSjabloonMeldtZich) {
    // Triggered without draai: no run starts for a missing template, so there is no window to wait
    // for. The message names the full path that was tried, and the report does not enter the
    // recent list.
    venster.findChild<QAction *>(QStringLiteral("GezinsbladZAV1"))->trigger();
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Rapport niet gevonden: ") + nsKwendelFolder::sjablonenmap() +
                                     QStringLiteral("ZAV-rapporten/Gezinsblad (ZAV).ksj")});
    EXPECT_TRUE(nsProgrammaSettings::Path::RecentReports[0].isEmpty());
}

TEST_F(Rapportmenus, PluginRapportUitHetRapportmenu) {
    const QString pad = map.pad("plugins/Pakket/Eigen.ksj");
    schrijf(pad, QStringLiteral("Eigen: _NAMEFIRS\n"));
    schrijf(sjablonen + QStringLiteral("Kwendel-rapporten/Parenteel.ksj"), QStringLiteral("x"));
    // Fills the pop-up from the folders as they are now, so the plug-in file has to be written
    // first. The subfolder Pakket becomes a submenu holding its single report.
    venster.PupRapportPopup();
    auto *gebruiker = venster.PupRapport->findChild<QMenu *>(QStringLiteral("MenuGebruiker"));
    ASSERT_TRUE(gebruiker->menuAction()->isEnabled());
    QMenu *pakket = gebruiker->findChild<QMenu *>();
    ASSERT_TRUE(pakket);
    EXPECT_EQ(pakket->title(), QStringLiteral("Pakket"));
    ASSERT_EQ(pakket->actions().size(), 1);
    draai(pakket->actions()[0]);
    EXPECT_TRUE(log.startsWith(u"Eigen: Bert")) << log.toStdString();
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    // Filled again, because the recent list has changed since the first time.
    venster.PupRapportPopup();
    auto *recent = venster.PupRapport->findChild<QMenu *>(QStringLiteral("MenuRecenteRapporten"));
    ASSERT_EQ(recent->actions().size(), 1);
    // Qt menus show what follows the tab in a column of its own: the name on the left, the path
    // through the folders on the right.
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("Eigen\tPakket > Eigen"));
}

TEST_F(Rapportmenus, RapportOpDeOpdrachtregelDraaitOnbewaakt) {
    const QString boom = map.pad("boom.kwst");
    venster.sluitStamboom(true);
    const QString pad = map.pad("los.ksj");
    schrijf(pad, QStringLiteral("Los: _NAMEFIRS\n"));
    // Gives one line of the form stamboom="<tree>" rapport="<template>". The tree was closed
    // above, so the command line has to open it itself.
    venster.verwerkOpdrachtregel(QStringLiteral("stamboom=\"") + boom + QStringLiteral("\" rapport=\"") + pad + u'"');
    EXPECT_TRUE(nsKwendel::stilleModus.load());
    // The silent mode is a global flag that the command line switched on; left on, it would carry
    // over into the tests that follow.
    nsKwendel::stilleModus = false;
    QApplication::processEvents(); // the program's end, asked for the finished run
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    EXPECT_TRUE(teksten().isEmpty());
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TFrmRapport *>(w) && w->isVisible());
}

TEST_F(Rapportmenus, PersoonskaartSchrijftZijnBestandEnToontHetInDeVoorbeeldweergave) {
    const QString pad = sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj");
    schrijf(pad, QStringLiteral("_FILEMODE(\"html\")\n_WRITBEGI\n<html><body><p>_NAMEFIRS _SURN</p></body></html>\n"
                                "_WRITEND\n"));
    // Without Ctrl the run window closes itself and the preview shows the page.
    venster.findChild<QAction *>(QStringLiteral("Persoonskaart2"))->trigger();
    const QList<TFrmPreview *> getoond = previews();
    ASSERT_EQ(getoond.size(), 1);
    // The preview gives folder and file name apart; joined, they show that the page was written
    // below the output folder of the fixture.
    const QString bestand = getoond[0]->getoondeMap() + u'/' + getoond[0]->getoondBestand();
    EXPECT_TRUE(bestand.startsWith(map.pad("uitvoer/"))) << bestand.toStdString();
    // The name used when the template sets none; with _FILENAME("los") the file is called
    // los.html, as the command-line test below shows.
    EXPECT_EQ(getoond[0]->getoondBestand(), QStringLiteral("kwendeltmp.html"));
    EXPECT_TRUE(leesBestand(bestand).contains(QStringLiteral("<p>Bert Bakker</p>")));
    ASSERT_TRUE(getoond[0]->Browser->wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_TRUE(getoond[0]->Browser->html(nsWachten::kRuimMs).contains(QStringLiteral("Bert Bakker")));
    EXPECT_EQ(nsProgrammaSettings::Path::RecentReports[0], pad);
    EXPECT_TRUE(teksten().isEmpty());
    qDeleteAll(getoond);
}

TEST_F(Rapportmenus, RapportOpDeOpdrachtregelSchrijftZijnBestand) {
    const QString boom = map.pad("boom.kwst");
    venster.sluitStamboom(true);
    const QString pad = map.pad("los.ksj");
    // _METAPATH gives the subfolder and _FILENAME the name, which makes uitvoer/opdracht/los.html.
    // Only the lines between _WRITBEGI and _WRITEND end up in it, hence the exact comparison with
    // one line.
    schrijf(pad, QStringLiteral("_FILEMODE(\"html\")_METAPATH(\"opdracht\",\"g\")_FILENAME(\"los\")\n"
                                "_WRITBEGI\n<p>_NAMEFIRS</p>\n_WRITEND\n"));
    venster.verwerkOpdrachtregel(QStringLiteral("stamboom=\"") + boom + QStringLiteral("\" rapport=\"") + pad + u'"');
    nsKwendel::stilleModus = false;
    QApplication::processEvents();
    EXPECT_EQ(leesBestand(map.pad("uitvoer/opdracht/los.html")), QStringLiteral("<p>Bert</p>\n"));
    EXPECT_TRUE(previews().isEmpty()); // unattended: nothing is shown
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(Rapportmenus, EenAfgeschermdePersoonWordtGeweigerd) {
    namespace Pr = nsInstellingen::PreferencesPrivacy;
    venster.sluitStamboom(true);
    QString pad;
    {
        ClsTestStamboom boom(directeModus);
        bert = boom.persoon({QStringLiteral("Bert"), QStringLiteral("Bakker")},
                            [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Prive, true); });
        // Saved as a second file beside the fixture's tree, with the private person as the one to
        // open on.
        pad = bewaarAls(boom, bert, QStringLiteral("prive.kwst"));
    }
    venster.openStamboom(pad, false);
    Pr::Active = true, Pr::PublishNothing = true, Pr::PublishName = false, Pr::PublishText = false;
    // "Ja" to the privacy question: the report applies the filter.
    nsGenealogieHaken::vraagPrivacyfilter = [](const QString &, qint32) {
        nsKwendel::privacyModusPerThread.zetModus(0);
        return false;
    };
    const QString sjabloon = sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj");
    schrijf(sjabloon, QStringLiteral("_FILEMODE(\"html\")_METAPRIVATE(\"filter\",\"\")\n"
                                     "_WRITBEGI\n<p>_NAMEFIRS _SURN</p>\n_WRITEND\n"));
    venster.findChild<QAction *>(QStringLiteral("Persoonskaart2"))->trigger();
    // Hook and settings are global, so they are put back before the checks; a failing check cannot
    // leave them behind.
    nsGenealogieHaken::vraagPrivacyfilter = nullptr;
    Pr::Active = false, Pr::PublishNothing = false;
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Huidige persoon mag niet gepubliceerd worden")});
    EXPECT_TRUE(previews().isEmpty());
    // Folders count here as well, so the refusal has to come before anything is created in the
    // output folder.
    EXPECT_EQ(QDir(map.pad("uitvoer")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Rapportmenus, DialogenVanHetSjabloonWordenBeantwoord) {
    schrijf(sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj"), kVragen);
    bool dialoog = false, tabblad = false;
    // The function keeps pointers to the two local flags, so it may be called only while this test
    // body runs; draai is its only caller.
    bijTik = klikAntwoorden(dialoog, tabblad);
    draai(venster.findChild<QAction *>(QStringLiteral("Persoonskaart2")));
    EXPECT_TRUE(dialoog && tabblad);
    EXPECT_TRUE(log.startsWith(u"Keuze 2 foto 1 titel Stamboom voor Bert")) << log.toStdString();
}

TEST_F(Rapportmenus, AntwoordenStaanInDeVoorbeeldweergave) {
    schrijf(sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj"), vragenpagina());
    bool dialoog = false, tabblad = false;
    bijTik = klikAntwoorden(dialoog, tabblad);
    // Here the run window closes itself for the preview, so draai reads no log and the answers are
    // checked in the page.
    draai(venster.findChild<QAction *>(QStringLiteral("Persoonskaart2")));
    EXPECT_TRUE(dialoog && tabblad);
    verwachtAntwoordenInDeVoorbeeldweergave();
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(Rapportmenus, DialoogSluitenZonderOkBreektHetRapportAf) {
    schrijf(sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj"), kVragen);
    bool tabblad = false;
    // draai closes a window only when it reads "OK", which a cancelled run does not reach, so this
    // function has to do it. It waits for the thread to finish, so that the log is complete when
    // it is copied.
    bijTik = [&] {
        if (auto *d = zichtbaar<TFrmSjabDialog>())
            d->close();
        else if (zichtbaar<TFrmSjabTabbladDialoog>())
            tabblad = true;
        // A cancelled run leaves its window open without "OK": the user closes it.
        if (auto *r = zichtbaar<TFrmRapport>(); r && r->toestand() == eRapportStatus::Afgebroken && r->thread()->Finished()) {
            log = r->Log->toPlainText();
            r->close();
        }
    };
    draai(venster.findChild<QAction *>(QStringLiteral("Persoonskaart2")));
    EXPECT_FALSE(tabblad) << "nothing is asked after the cancel";
    EXPECT_TRUE(log.contains(u"Export afgebroken")) << log.toStdString();
    // The name stands after the questions in the template, so its absence shows that the text
    // behind them was not written.
    EXPECT_FALSE(log.contains(u"Bert"));
    // Asked inside a page: the page is not written and no preview opens.
    schrijf(sjablonen + QStringLiteral("Kwendel-rapporten/Persoonskaart.ksj"), vragenpagina());
    // Without this the next check could pass on the log of the first run.
    log.clear();
    draai(venster.findChild<QAction *>(QStringLiteral("Persoonskaart2")));
    EXPECT_FALSE(tabblad);
    EXPECT_TRUE(log.contains(u"Export afgebroken")) << log.toStdString();
    EXPECT_TRUE(previews().isEmpty());
    // Searches all subfolders, but for files only; an empty folder may remain.
    EXPECT_FALSE(QDirIterator(map.pad("uitvoer"), QDir::Files, QDirIterator::Subdirectories).hasNext());
}
