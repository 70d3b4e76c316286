// The import dialog driven by its controls: the enable rule with its error box, the settings, the
// path choices, a whole run with its end state and keys, the red error line and the close box.
#include "gedcom/ui/TDlgGedcomImport.h"

#include "../ImportRunProef.h"

#include "../../support/ClsTestStamboom.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsProgrammastatus.h"
#include "support/ClsGescripteBestandsdialoog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace nsImportRunProef;
namespace gi = nsProgrammaSettings::GEDCOMimport;

namespace {
class ImportDialoog : public ::testing::Test {
protected:
    void TearDown() override {
        // The key source and the active database are global and would carry over into the next
        // test. The empty source also drops a test's own function.
        nsToetsstatus::zetBron({});
        hoofdvenster.sluitBoom();
        actieveDatabase.store(nullptr);
    }
    // Only boxes of kind 2 count as error boxes. Ordinary questions land in the same list and are
    // passed over.
    int foutboxen() const {
        int n = 0;
        for (const auto &v : vragen.getoond())
            n += v.soort == 2;
        return n;
    }
    // Being declared first, the folder is destroyed last and outlives the main window and the
    // scripted dialogs.
    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    ClsGescripteBestandsdialoog bestanden;
    ClsOpnameHoofdvenster hoofdvenster;
};
} // namespace

TEST_F(ImportDialoog, DeImportknopVolgtDeRegelMetDeFoutboxBijElkeWijziging) {
    // An open tree is needed for the check box to be enabled; the test of the settings below shows
    // it disabled without one.
    ClsTestStamboom open;
    actieveDatabase.store(&open.db);
    // Starting unchecked makes the later click switch the option on.
    gi::InCurrenTree = false;
    TDlgGedcomImport dialoog(nullptr);
    dialoog.show();
    EXPECT_TRUE(dialoog.ChkHuidig->isEnabled());
    EXPECT_FALSE(dialoog.ButImport->isEnabled());
    dialoog.Import->setText(u"/a/x.ged"_qs);
    EXPECT_FALSE(dialoog.ButImport->isEnabled());
    dialoog.Output->setText(u"/a/b"_qs);
    EXPECT_TRUE(dialoog.ButImport->isEnabled());
    const QString sub = nsKwendelFolder::gedcomSubmap();
    dialoog.Output->setText(sub);
    dialoog.Output->setText(sub + u"b"_qs);
    // Both changes are refused, the folder itself as well as a file in it, and each brings its own
    // box; the rule does not fall silent after the first.
    EXPECT_EQ(foutboxen(), 2);
    EXPECT_EQ(vragen.getoond().last().tekst, u"Stamboombestand mag niet opgeslagen worden in de map "_qs + sub);
    EXPECT_FALSE(dialoog.ButImport->isEnabled());
    // Into the open tree the tree path does not count, and its controls are off.
    dialoog.ChkHuidig->click();
    // The refused path is still in the field, yet the button works, because the rule for the tree
    // path is dropped when importing into the open tree. The GEDCOM path stays required, as
    // clearing it shows.
    EXPECT_TRUE(dialoog.ButImport->isEnabled());
    EXPECT_FALSE(dialoog.Output->isEnabled());
    EXPECT_FALSE(dialoog.SpeedButton2->isEnabled());
    EXPECT_FALSE(dialoog.LblStamboom->isEnabled());
    dialoog.Import->clear();
    EXPECT_FALSE(dialoog.ButImport->isEnabled());
    dialoog.hide();
}

TEST_F(ImportDialoog, InstellingenBijTonenGelezenBijSluitenGeschreven) {
    gi::InCurrenTree = true; // no tree open: not checked, not enabled
    gi::UnknownToNote = true;
    gi::ConvertName = true;
    gi::ConvertPrefix = false;
    TDlgGedcomImport dialoog(nullptr);
    // This box is checked before the dialog is shown and must be found unchecked afterwards, so
    // showing the dialog resets it.
    dialoog.ChkGebruiker->setChecked(true);
    // The callback runs inside the modal loop, after the settings have been put into the boxes.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(dialoog.ChkHuidig->isEnabled());
        EXPECT_FALSE(dialoog.ChkHuidig->isChecked());
        EXPECT_TRUE(dialoog.ChkNotitie->isChecked());
        EXPECT_TRUE(dialoog.ChkNaamOmzettenInHoofdEnKleineLetters->isChecked());
        EXPECT_FALSE(dialoog.ChkTussenvoegsel->isChecked());
        EXPECT_FALSE(dialoog.ChkGebruiker->isChecked());
        EXPECT_EQ(dialoog.butOK->text(), u"Annuleer"_qs);
        EXPECT_TRUE(dialoog.PnlDialog->isVisible());
        EXPECT_FALSE(dialoog.PnlLog->isVisible());
        dialoog.ChkNotitie->click();
        dialoog.ChkTussenvoegsel->click();
        dialoog.butOK->click();
    });
    // Settings are written even when the dialog is cancelled: the two clicked options have turned
    // over and the name option is unchanged. The option for the open tree becomes false because
    // its box was off with no tree open.
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::Annuleer);
    EXPECT_FALSE(gi::InCurrenTree);
    EXPECT_FALSE(gi::UnknownToNote);
    EXPECT_TRUE(gi::ConvertName);
    EXPECT_TRUE(gi::ConvertPrefix);
}

TEST_F(ImportDialoog, GedcomKiezenSteltEenStamboompadVoorEnFamilieTelt) {
    // The counter is shared by the whole program, so it is set to zero before and after to make
    // the proposed names predictable.
    ClsGedcomImport::familieTeller = 0;
    TDlgGedcomImport dialoog(nullptr);
    dialoog.show();
    // Without a GEDCOM file: "Familie", then numbered over the program's run.
    bestanden.antwoorden = {map.pad("A"), map.pad("B"), QString(), map.pad("C")};
    // The number in the name is the counter's value, with 0 giving the bare name. Of the four
    // boxes three are accepted, so the counter ends at 3, and the cancelled third box leaves 2 to
    // be proposed again.
    for (int i = 0; i < 4; ++i)
        dialoog.SpeedButton2->click();
    ASSERT_EQ(bestanden.gevraagd.size(), 4);
    EXPECT_EQ(bestanden.gevraagd[0].bestandsnaam, u"Familie"_qs);
    EXPECT_EQ(bestanden.gevraagd[1].bestandsnaam, u"Familie1"_qs);
    EXPECT_EQ(bestanden.gevraagd[2].bestandsnaam, u"Familie2"_qs);
    EXPECT_EQ(bestanden.gevraagd[3].bestandsnaam, u"Familie2"_qs); // the cancel counted nothing
    EXPECT_TRUE(bestanden.gevraagd[0].opslaan);
    EXPECT_EQ(dialoog.Output->text(), map.pad("C"));
    EXPECT_EQ(ClsGedcomImport::familieTeller, 3);

    // The earlier boxes are dropped so that index 0 is the box for opening a file.
    bestanden.gevraagd.clear();
    bestanden.antwoorden = {map.pad("in/Jansen.ged")};
    dialoog.SpeedButton1->click();
    ASSERT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_FALSE(bestanden.gevraagd[0].opslaan);
    EXPECT_EQ(bestanden.gevraagd[0].filter, u"GEDCOM (*.ged)|*.ged"_qs);
    EXPECT_EQ(bestanden.gevraagd[0].standaardExtensie, u"ged"_qs);
    EXPECT_EQ(dialoog.Import->text(), map.pad("in/Jansen.ged"));
    // Choosing a GEDCOM file replaces the tree path that was there: C gives way to Jansen.kwst in
    // the folder for trees.
    EXPECT_EQ(dialoog.Output->text(), nsKwendelFolder::stambomenmap() + u"Jansen.kwst"_qs);
    EXPECT_EQ(nsKwendelFolder::gedcomImportmap(), map.pad("in/"));
    // The save box now proposes the GEDCOM file's name.
    bestanden.antwoorden = {QString()};
    dialoog.SpeedButton2->click();
    EXPECT_EQ(bestanden.gevraagd.last().bestandsnaam, nsKwendelFolder::stambomenmap() + u"Jansen"_qs);
    nsKwendelFolder::instellingGedcomImport.clear();
    ClsGedcomImport::familieTeller = 0;
    dialoog.hide();
}

// Without Shift the dialog stays open until OK is clicked; with Shift it closes by itself. In both
// cases the tree with its three persons must reach the main window.
TEST_F(ImportDialoog, EenRunTotOKOfMetShiftTotHetZelfSluiten) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 3);
    for (const bool shift : {false, true}) {
        // The function is kept after this statement, so it holds its own copy of the flag instead
        // of a reference to the loop variable.
        nsToetsstatus::zetBron([shift] { return nsToetsstatus::Toetsen{shift, false, false}; });
        TDlgGedcomImport dialoog(nullptr, &hoofdvenster);
        QTimer::singleShot(0, [&] {
            dialoog.Import->setText(gedcom);
            dialoog.Output->setText(map.pad(shift ? "Shift" : "Gewoon"));
            dialoog.ButImport->click();
            // These checks come straight after the click: the panels change over and the button
            // goes off before the run has ended.
            EXPECT_TRUE(dialoog.PnlLog->isVisible());
            EXPECT_FALSE(dialoog.PnlDialog->isVisible());
            EXPECT_FALSE(dialoog.ButImport->isEnabled());
            wachtOpEinde(dialoog.run());
            // Nothing is clicked in the Shift round, so the modal call can return only because the
            // dialog closes itself. The result is then that of a cancel, although the import
            // succeeded.
            if (shift)
                return;
            EXPECT_EQ(dialoog.butOK->text(), u"OK"_qs);
            EXPECT_EQ(dialoog.LblBar->text(), u"GEDCOM-import gereed"_qs);
            EXPECT_FALSE(dialoog.Bar->isVisible());
            EXPECT_FALSE(dialoog.MemoLog->toPlainText().isEmpty());
            dialoog.butOK->click();
        });
        EXPECT_EQ(dialoog.ShowModal(), shift ? nsModaal::Annuleer : nsModaal::OK);
        ASSERT_TRUE(hoofdvenster.boom);
        EXPECT_EQ(hoofdvenster.boom->personenlijst.aantal(), 3u);
        EXPECT_TRUE(dialoog.MemoLog->toPlainText().isEmpty()); // emptied when hidden
        // Closing the tree here makes sure that the next round cannot pass on the tree of this
        // one.
        hoofdvenster.sluitBoom();
    }
}

TEST_F(ImportDialoog, FoutregelRoodGewoneRegelZwart) {
    TDlgGedcomImport dialoog(nullptr);
    dialoog.voegLogregelToe(u"12:00:00 -> Kapot"_qs, true);
    dialoog.voegLogregelToe(u"12:00:01 -> Goed"_qs, false);
    const QTextBlock eerste = dialoog.MemoLog->document()->firstBlock();
    EXPECT_EQ(eerste.text(), u"12:00:00 -> Kapot"_qs);
    EXPECT_EQ(eerste.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    // The black check shows that the red of an error line does not run on into the next line.
    EXPECT_EQ(eerste.next().begin().fragment().charFormat().foreground().color(), QColor(Qt::black));
}

TEST_F(ImportDialoog, HetMemoHoudtOpNaTienduizendRegels) {
    TDlgGedcomImport dialoog(nullptr);
    for (int i = 0; i < TDlgGedcomImport::maxLogregels + 5; ++i)
        dialoog.voegLogregelToe(QString::number(i), false);
    // Five lines more than the maximum are offered. The memo keeps the maximum and adds one
    // closing line that points to the log file; the surplus lines are not shown.
    EXPECT_EQ(dialoog.MemoLog->document()->blockCount(), TDlgGedcomImport::maxLogregels + 1);
    EXPECT_EQ(dialoog.MemoLog->document()->lastBlock().text(), u"Verdere meldingen staan in het logbestand"_qs);
}

TEST_F(ImportDialoog, HetSluitvakTijdensDeRunVraagtAlsAnnuleer) {
    // The file is large so that the run is still busy when the box is closed right after the
    // start.
    const QString gedcom = schrijfGedcom(map.pad("Groot.ged"), 20000);
    TDlgGedcomImport dialoog(nullptr, &hoofdvenster);
    QTimer::singleShot(0, [&] {
        dialoog.Import->setText(gedcom);
        dialoog.Output->setText(map.pad("Groot"));
        dialoog.ButImport->click();
        // Each answer must be queued before the close that asks for it. The 7 keeps the dialog
        // open and the run going; the 6 breaks it off, after which the modal call returns.
        vragen.voegAntwoordToe(7);
        dialoog.close();
        EXPECT_TRUE(dialoog.isVisible());
        EXPECT_TRUE(dialoog.run().isBezig());
        vragen.voegAntwoordToe(6);
        dialoog.close();
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::Annuleer);
    int gevraagd = 0;
    // Only the question about breaking off is counted, as other boxes may be in the list. Two
    // closes must give two questions.
    for (const auto &v : vragen.getoond())
        gevraagd += v.tekst == u"GEDCOM-import afbreken?"_qs;
    EXPECT_EQ(gevraagd, 2);
    EXPECT_EQ(actieveDatabase.load(), nullptr);
    EXPECT_FALSE(hoofdvenster.boom);
}

TEST_F(ImportDialoog, EenGetyptOfGeplaktGedcompadSteltHetStamboompadVoor) {
    const QString ged = map.pad("in/Pieters.ged");
    // Opening a file for writing does not create its folder, so that is made first. The file stays
    // empty, since for the proposal it only has to exist.
    ASSERT_TRUE(QDir().mkpath(map.pad("in")));
    QFile f(ged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TDlgGedcomImport dialoog(nullptr);
    dialoog.show();
    // Typing: no proposal while the text names no file, the proposal once it does.
    dialoog.Import->insert(map.pad("in/Piet"));
    EXPECT_EQ(dialoog.Output->text(), QString());
    dialoog.Import->insert("ers.ged");
    EXPECT_EQ(dialoog.Output->text(), nsKwendelFolder::stambomenmap() + u"Pieters.kwst"_qs);
    EXPECT_TRUE(dialoog.ButImport->isEnabled());
    // A tree path of the user's own stays when the GEDCOM path changes.
    dialoog.Output->setText(map.pad("eigen.kwst"));
    // This turns the path into one ending in Pieters.ge, a change of the text that must leave the
    // user's own tree path alone.
    dialoog.Import->backspace();
    EXPECT_EQ(dialoog.Output->text(), map.pad("eigen.kwst"));
    dialoog.hide();
}
