// The export dialog and the two GEDCOM commands: the proposed file, the save box, the profile
// picture, the protected-text mode, an export and a declined overwrite, the privacy question and
// the settings first with Shift.
#include "gedcom/ui/TDlgGedcomExport.h"
#include "gedcom/ui/TDlgGedcomImport.h"
#include "gedcom/ui/nsGedcomVensters.h"

#include "../ImportRunProef.h"

#include "../../support/ClsTestStamboom.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"
#include "settings/ui/TDlgInstellingen.h"
#include "support/ClsGescripteBestandsdialoog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ge = nsInstellingen::PreferencesGedcom;

namespace {
// The first shown top-level window of the class, or null.
template <typename T> T *getoondVenster() {
    // The cast gives null for a window of another class, and the visibility test skips dialogs
    // that exist but are not shown. A null result therefore means that no such dialog is on screen
    // at that moment.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Questions and file boxes are answered from scripts, so no test waits for a user. The list of
// persons stays empty unless a test fills it.
class ExportDialoog : public ::testing::Test {
protected:
    void SetUp() override { actieveDatabase.store(&boom.db); }
    void TearDown() override {
        // Both the active database and the privacy hook are global. The pointer is cleared here
        // because the tree it points to is destroyed with the fixture, right after this.
        actieveDatabase.store(nullptr);
        nsGenealogieHaken::vraagPrivacyfilter = nullptr;
    }
    ClsTestStamboom boom;
    ClsGescripteVraagDialoog vragen;
    ClsGescripteBestandsdialoog bestanden;
    std::vector<ClsPersoon> personen;
};
} // namespace

TEST_F(ExportDialoog, HetVoorgesteldeBestandEnDeExportknop) {
    TDlgGedcomExport dialoog(nullptr, personen);
    dialoog.show();
    // The expected path is put together from the same folder setting and tree name the program
    // uses, so the test holds whatever export folder applies.
    const QString voorstel = nsKwendelFolder::gedcomExportmap() + boom.db.stamboomnaam + u".ged"_qs;
    EXPECT_EQ(dialoog.Edit->text(), voorstel);
    EXPECT_TRUE(dialoog.ButExport->isEnabled());
    EXPECT_EQ(dialoog.LblSchrijf->text(), u"GEDCOM-export"_qs);
    // The button follows the text at each change. One letter is enough to enable it again, so the
    // path itself is not judged at this point.
    dialoog.Edit->clear();
    EXPECT_FALSE(dialoog.ButExport->isEnabled());
    dialoog.Edit->setText(u"x"_qs);
    EXPECT_TRUE(dialoog.ButExport->isEnabled());
    // A single settings profile (or none): no profile picture.
    EXPECT_FALSE(dialoog.imgIniFiles->isVisible());
    // The bar stands empty and still until Export (a range of nothing would be a running bar).
    EXPECT_TRUE(dialoog.Bar->isVisible());
    EXPECT_LT(dialoog.Bar->minimum(), dialoog.Bar->maximum());
    EXPECT_EQ(dialoog.Bar->value(), dialoog.Bar->minimum());
    dialoog.hide();
}

TEST_F(ExportDialoog, DeOpslaanboxVolgtDeVersieEnHetPad) {
    TDlgGedcomExport dialoog(nullptr, personen);
    dialoog.show();
    // One dialog serves both rounds while the setting changes in between, which shows that the
    // version is read at the click and not when the dialog is made.
    for (const bool versie551 : {false, true}) {
        ge::ExportAs551 = versie551;
        bestanden.antwoorden = {boom.map.pad(versie551 ? "uit/B.ged" : "uit/A.ged")};
        dialoog.ButPath->click();
        EXPECT_EQ(bestanden.gevraagd.last().filter,
                  versie551 ? u"GEDCOM 5.5.1(*.ged)|*.ged"_qs : u"GEDCOM 5.5(*.ged)|*.ged"_qs);
        EXPECT_EQ(bestanden.gevraagd.last().standaardExtensie, u"ged"_qs);
        EXPECT_EQ(dialoog.Edit->text(), boom.map.pad(versie551 ? "uit/B.ged" : "uit/A.ged"));
    }
    // The folder of the chosen file becomes the export folder, with its closing slash. That
    // changes a global setting, so it is emptied again below, along with the version.
    EXPECT_EQ(nsKwendelFolder::gedcomExportmap(), boom.map.pad("uit/"));
    ge::ExportAs551 = false;
    nsKwendelFolder::instellingGedcomExport.clear();
    dialoog.hide();
}

// The second setting counts only when the first is on: without protected text the mode is 0 either
// way. With it the mode is 2, or 1 when the marks are left out.
TEST(ExportModus, BeveiligdeTekstUitDeInstellingen) {
    const struct {
        bool geheim, zonderTekens;
        qint32 modus;
    } gevallen[] = {{false, false, 0}, {false, true, 0}, {true, false, 2}, {true, true, 1}};
    for (const auto &g : gevallen) {
        ge::ExportSecretText = g.geheim;
        ge::ExportSecretTextWithoutMarks = g.zonderTekens;
        EXPECT_EQ(TDlgGedcomExport::beveiligdeTekstModusUitInstellingen(), g.modus) << g.geheim << g.zonderTekens;
    }
    ge::ExportSecretText = ge::ExportSecretTextWithoutMarks = false;
}

// The first round writes a new file. The second finds that file and has the overwrite declined,
// yet the dialog must end in the same state: only the OK button is left to use.
TEST_F(ExportDialoog, NaEenExportOfEenGeweigerdeOverschrijvingAlleenOK) {
    const QString pad = boom.map.pad("Uit.ged");
    personen.push_back(boom.db.geefPersoon(boom.persoon(u"Jan"_qs, u"Jansen"_qs)));
    for (const bool bestaat : {false, true}) {
        TFrmLog::OpenLog(boom.map.pad("programma.log"));
        // The answer 7 declines the overwrite. It is queued only when the file exists, and the
        // check for zero remaining answers at the end proves that the question was really asked.
        if (bestaat)
            vragen.voegAntwoordToe(7);
        TDlgGedcomExport dialoog(nullptr, personen);
        dialoog.show();
        dialoog.Edit->setText(pad);
        // Only the second round uses this size, where an unchanged value shows that the declined
        // file was left alone. In the first round there is no file yet.
        const qint64 voor = nsBestand::bestandsgrootte(pad);
        // The export runs to its end within this click, so the end state can be checked at once,
        // without waiting for events.
        dialoog.ButExport->click();
        EXPECT_EQ(dialoog.butAnnuleer->text(), u"OK"_qs);
        EXPECT_TRUE(dialoog.butAnnuleer->isEnabled());
        EXPECT_FALSE(dialoog.ButExport->isEnabled());
        EXPECT_FALSE(dialoog.ButInstellingen->isEnabled());
        EXPECT_EQ(dialoog.LblSchrijf->text(), u"GEDCOM-export gereed"_qs);
        EXPECT_FALSE(dialoog.Bar->isVisible());
        if (bestaat)
            EXPECT_EQ(nsBestand::bestandsgrootte(pad), voor);
        else {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains(" INDI\r\n")); // the dialog's persons were written
        }
        const QStringList regels = nsImportRunProef::logregels(boom.map.pad("programma.log"));
        const qsizetype start = regels.lastIndexOf(u"START GEDCOM-EXPORT"_qs);
        // The line before the start is read next, so the start must be found and may not be the
        // first line. A failed search gives -1 and would index outside the list.
        ASSERT_GT(start, 0);
        EXPECT_EQ(regels[start - 1], QString());
        EXPECT_EQ(regels.mid(regels.size() - 2), QStringList({u"EINDE GEDCOM-EXPORT"_qs, QString()}));
        // The log goes away after each round, so the next one does not find the lines of this
        // round.
        QFile::remove(boom.map.pad("programma.log"));
        dialoog.hide();
    }
    EXPECT_EQ(vragen.resterend(), 0);
}

// The hook's return value decides: true stops the command before the dialog is made visible, false
// lets it go on.
TEST_F(ExportDialoog, AnnuleerBijDePrivacyvraagStoptDeExport) {
    bool getoond = false;
    nsGenealogieHaken::vraagPrivacyfilter = [](const QString &tekst, qint32 nee) {
        EXPECT_TRUE(tekst.startsWith(u"Het privacyfilter is actief."_qs));
        EXPECT_EQ(nee, 2);
        return true;
    };
    // The timer fires only once an event loop runs. Should the dialog open after all, its modal
    // loop runs this callback, which records it and closes it, so the test fails instead of
    // hanging.
    QTimer::singleShot(0, [&] {
        if (auto *d = getoondVenster<TDlgGedcomExport>()) {
            getoond = true;
            d->butAnnuleer->click();
        }
    });
    nsKwendel::privacyModusPerThread.zetModus(0);
    nsGedcomVensters::toonGedcomExport(nullptr, personen);
    // With no dialog there was no modal loop, so the timer is still waiting. It has to fire here,
    // or it would go off in the second half and act on the dialog shown there.
    QApplication::processEvents();
    EXPECT_FALSE(getoond);

    // Nee: the dialog shows, and afterwards the thread's mode is 2 again.
    nsGenealogieHaken::vraagPrivacyfilter = [](const QString &, qint32) {
        // The hook itself leaves the mode at 0, so the 2 found afterwards can only have been set
        // by the command after the question.
        nsKwendel::privacyModusPerThread.zetModus(0);
        return false;
    };
    QTimer::singleShot(0, [&] {
        if (auto *d = getoondVenster<TDlgGedcomExport>()) {
            getoond = true;
            d->butAnnuleer->click();
        }
    });
    nsGedcomVensters::toonGedcomExport(nullptr, personen);
    EXPECT_TRUE(getoond);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

TEST_F(ExportDialoog, MetShiftEerstDeInstellingenOpUitvoerAnnuleerStopt) {
    ClsOpnameHoofdvenster hoofdvenster;
    bool export_ = false;
    qint32 pagina = -1;
    // The privacy question is answered with "go on", so that it cannot be what stops the export
    // here.
    nsGenealogieHaken::vraagPrivacyfilter = [](const QString &, qint32) { return false; };
    QTimer::singleShot(0, [&] {
        if (auto *d = getoondVenster<TDlgInstellingen>()) {
            // The tab is read while the settings are on screen. The starting value of -1 would
            // remain if that dialog never appeared, and the check for page 9 would then fail.
            pagina = nsInstellingen::PreferencesMain::Tab;
            d->close();
        }
        if (getoondVenster<TDlgGedcomExport>())
            export_ = true;
    });
    nsGedcomVensters::exporteerGedcom(hoofdvenster, true, false);
    EXPECT_EQ(pagina, 9);
    EXPECT_FALSE(export_);
    // A stopped command may not have touched the main window at all, so not one call is recorded.
    EXPECT_TRUE(hoofdvenster.oproepen.isEmpty());
}

TEST_F(ExportDialoog, DeImportopdrachtVanHetHoofdvenster) {
    const QString gedcom = nsImportRunProef::schrijfGedcom(boom.map.pad("Jansen.ged"), 2);
    ClsOpnameHoofdvenster hoofdvenster;
    // The fixture's own tree is taken out of use, so the command starts as if no tree were open.
    actieveDatabase.store(nullptr);
    // The command blocks in its modal dialog, so the steps are queued beforehand and run inside
    // that loop. The failing assertion on a null dialog leaves only this callback, not the test.
    QTimer::singleShot(0, [&] {
        auto *d = getoondVenster<TDlgGedcomImport>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Import->text().isEmpty());
        d->Import->setText(gedcom);
        d->Output->setText(boom.map.pad("Nieuw"));
        d->ButImport->click();
        // The run must have ended before the click, because until then the same button stands for
        // cancelling.
        nsImportRunProef::wachtOpEinde(d->run());
        d->butOK->click();
    });
    const QString pad = nsGedcomVensters::importeerGedcom(hoofdvenster);
    EXPECT_EQ(pad, boom.map.pad("Nieuw.kwst"));
    ASSERT_TRUE(hoofdvenster.boom);
    const quint32 eerste = hoofdvenster.boom->personenlijst[0]->record.id;
    // The whole list is compared, so the order counts too: the current field is kept before the
    // old tree is closed, and the lists are filled before the window goes to the first person. The
    // build calls enclose all of it.
    EXPECT_EQ(hoofdvenster.oproepen,
              QStringList({u"bewaarVeld"_qs, u"bouw aan"_qs, u"vraagOpslaanEnSluit"_qs, u"recent "_qs + pad,
                           u"neemOver"_qs, u"lijsten"_qs, u"ga naar "_qs + QString::number(eerste),
                           u"referentie"_qs, u"online"_qs, u"bouw uit"_qs}));
    // This window is local to the test and the fixture does not know it, so its imported tree is
    // closed here.
    hoofdvenster.sluitBoom();
}
