// "Nieuw...", "Opslaan als..." and "Eigenschappen..." of the main window on real trees.
#include "PersoonCommandosFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "maintenance/ui/TDlgEigenschappen.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "settings/nsEigenschappen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// Finds the open dialog of a given type among the visible top-level windows. A hidden one left
// from an earlier step does not count, and without a match the result is null, so callers check it
// first.
template <typename T> T *actiefVenster() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<T *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// Answers the next new-file dialog: `vul` may change it, then OK (or Annuleer).
void beantwoordNieuwBestand(std::function<void(TDlgNieuwBestand &)> vul, bool ok = true) {
    // The timer fires in the next event loop to run, which is that of the modal dialog. So this
    // must be called before the command that opens the dialog, and vul and ok are captured by
    // value because this function has returned by then.
    QTimer::singleShot(0, [vul, ok] {
        TDlgNieuwBestand *d = actiefVenster<TDlgNieuwBestand>();
        ASSERT_NE(d, nullptr);
        if (vul)
            vul(*d);
        (ok ? d->Button1 : d->Button2)->click();
    });
}

// Points the folder for trees at a temporary one, so a new tree gets the path of familie(). That
// setting is static and is cleared again afterwards, and the scripted file system lives as long as
// the test.
class Bestandsbeheer : public Personencommandos {
protected:
    Bestandsbeheer() { nsKwendelFolder::instellingStambomen = map.pad("Bomen"); }
    ~Bestandsbeheer() override { nsKwendelFolder::instellingStambomen.clear(); }
    QString familie() const { return map.pad("Bomen/familie.kwst"); }
    ClsFoutBestandssysteem bestandssysteem;
};

TEST_F(Bestandsbeheer, NieuwMaaktFamilieEnOpentHemMetDeEerstePersoon) {
    GescripteRelatiedialoog relatie(venster);
    // One OK is ready for the dialog that adds the first person; it is needed once the new tree is
    // open.
    relatie.resultaten = {nsRelatieDialoog::OK};
    // Changes the edit but leaves the media box alone, so the two settings checked below get
    // different values.
    beantwoordNieuwBestand([](TDlgNieuwBestand &d) { d.edtMateriaal->setText("/elders/media"); });
    venster.findChild<QAction *>("ActBestandNieuw")->trigger();
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, familie());
    EXPECT_EQ(nsKwendelFolder::instellingStambomen, map.pad("Bomen"));
    // Without the media box no media folder, though the edit's folder is remembered.
    EXPECT_EQ(nsEigenschappen::materiaalmap, "");
    EXPECT_EQ(nsEigenschappen::recenteMateriaalmap, "/elders/media");
    ASSERT_EQ(relatie.toegevoegd.size(), 1u);
    // The person just added must also be the one the window shows, not merely be present in the
    // tree.
    EXPECT_EQ(huidigPersoonModel->persoonId, relatie.toegevoegd[0]);
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
}

TEST_F(Bestandsbeheer, NieuwWeigertTeWeinigRuimteEnOnbekendIsGenoeg) {
    const struct {
        qint64 vrij;
        bool gemaakt;
    } gevallen[] = {{5242879, false}, {5242880, true}, {-1, true}};
    for (const auto &g : gevallen) {
        // Removes the file of the round before, or its existence would say nothing about this one.
        QFile::remove(familie());
        bestandssysteem.zetVrijeRuimte(g.vrij);
        // A fresh dialog a round, so the first text shown belongs to the current case.
        ClsGescripteVraagDialoog vragen;
        beantwoordNieuwBestand({});
        venster.MenuBestandNieuwClick();
        EXPECT_EQ(QFile::exists(familie()), g.gemaakt) << g.vrij;
        if (!g.gemaakt)
            EXPECT_EQ(vragen.getoond().value(0).tekst,
                      "Er is onvoldoende ruimte om een nieuwe stamboom te maken. Maak ruimte op de schijf of maak de "
                      "nieuwe stamboom op een schijf met minimaal 5 Mb beschikbare ruimte.");
        // Closes the new tree, so the next round starts without one and gets no question about it.
        if (venster.stamboom())
            venster.sluitStamboom(true);
    }
}

TEST_F(Bestandsbeheer, AnnuleerBijDeOudeStamboomLaatHetNieuweBestandStaan) {
    openFamilie();
    model.zetVeldwaarde("_SURN", "Gewijzigd");
    ASSERT_TRUE(venster.stamboom()->isGewijzigd());
    const QString oud = venster.stamboom()->stamboompad;
    GescripteRelatiedialoog relatie(venster);
    // The new file is made before the old tree is asked about. Annuleer therefore comes too late
    // to prevent the file, but it keeps the old tree open and stops the dialog for a first person.
    dialoog.voegAntwoordToe(2); // Annuleer to "Wijzigingen opslaan?"
    beantwoordNieuwBestand({});
    venster.MenuBestandNieuwClick();
    EXPECT_TRUE(QFile::exists(familie()));
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, oud);
    EXPECT_TRUE(relatie.oproepen.isEmpty());
}

TEST_F(Bestandsbeheer, OpslaanAlsOpentHetNieuweBestandEnLaatHetOudeZoalsBewaard) {
    openFamilie();
    const QString oud = venster.stamboom()->stamboompad;
    // Taken before the edit and compared after the save. Equal size alone does not prove equal
    // content, which is why the old file is also opened and searched below.
    const qint64 grootte = QFileInfo(oud).size();
    model.zetVeldwaarde("_SURN", "Nieuwnaam");
    const QString doel = map.pad("kopie.KWST");
    QDir().mkpath(nsBestand::werkmap(map.pad("kopie.kwst"))); // left by an earlier tree of that name
    // Capturing by reference is possible here because the dialog runs within the trigger below,
    // while doel still exists.
    beantwoordNieuwBestand([&](TDlgNieuwBestand &d) {
        EXPECT_EQ(d.LblHeader->text(), "Geef locatie voor bestand");
        EXPECT_TRUE(d.edtMateriaal->isHidden());
        // The proposed path is the folder plus the tree's name, without an extension.
        EXPECT_EQ(d.edtStamboom->text(), venster.stamboom()->stamboommap + venster.stamboom()->stamboomnaam);
        d.edtStamboom->setText(doel);
    });
    venster.findChild<QAction *>("MitOpslaanAls")->trigger();
    // The dialog forces ".kwst" in place of the extension it does not know as exactly its own.
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, map.pad("kopie.kwst"));
    EXPECT_FALSE(venster.stamboom()->isGewijzigd());
    // The unsaved edit moves along to the new file, and the person shown there carries the new
    // surname.
    EXPECT_EQ(achternaam(huidigPersoonModel->persoonId), "Nieuwnaam");
    EXPECT_EQ(QFileInfo(oud).size(), grootte);
    // Opens the old file as a second database next to the window's own and goes through all its
    // persons: the new surname may not occur in any of them.
    ClsDatabase eerder(oud, 1);
    ASSERT_TRUE(eerder.openStamboom(false));
    for (quint32 i = 0; i < eerder.personenlijst.aantal(); ++i)
        EXPECT_NE(eerder.achternamen.geefTekst(eerder.personenlijst[i]->record.achternaam), "Nieuwnaam");
}

TEST_F(Bestandsbeheer, EigenschappenAnnuleerLaatTabelEnStamboomZoalsZeWaren) {
    // Adds a person with the prefix "van", with which the dialog's prefix box is expected to be
    // enabled.
    openFamilie([](ClsTestStamboom &boom) { boom.persoon({"Piet", "Jansen", "van"}); });
    ClsDatabase &db = *venster.stamboom();
    const qint32 voor = db.tussenvoegsels.hoofdlettergevoelig();
    ASSERT_FALSE(db.isGewijzigd());
    QTimer::singleShot(0, [&] {
        auto *d = actiefVenster<TDlgEigenschappen>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Eigenschappen " + db.stamboompad);
        EXPECT_TRUE(d->chkTussenvoegsel->isEnabled());
        // On a two-state box an odd number of clicks ends flipped, so Annuleer has something to
        // undo; the table must read as before and the tree must stay unchanged.
        d->chkTussenvoegsel->click();
        d->chkTussenvoegsel->click();
        d->chkTussenvoegsel->click();
        d->Button2->click();
    });
    venster.findChild<QAction *>("Eigenschappen1")->trigger();
    EXPECT_EQ(db.tussenvoegsels.hoofdlettergevoelig(), voor);
    EXPECT_FALSE(db.isGewijzigd());
    // The window is rebuilt after Annuleer too.
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 0 1 0");
}

// Each field and label of the properties dialog lies whole inside its group's frame and shows its
// text at its own height, at the usual and at a large font; the buttons stay inside the window.
TEST_F(Bestandsbeheer, EigenschappenVeldenPassenInHunGroep) {
    openFamilie();
    // The font belongs to the whole application, so it is kept here and put back after the loop
    // for the tests that follow.
    const QFont gewoon = QApplication::font();
    // The 0 stands for the usual font and 16 for the large one in points. The font is set before
    // the dialog is made, so its layout is worked out with it.
    for (const int punten : {0, 16}) {
        QFont letter = gewoon;
        if (punten > 0)
            letter.setPointSize(punten);
        QApplication::setFont(letter);
        TDlgEigenschappen d(&venster, *venster.stamboom());
        for (QWidget *w : d.findChildren<QWidget *>()) {
            auto *groep = qobject_cast<QGroupBox *>(w->parentWidget());
            const bool veld = qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w);
            // Looks at direct children of a group box, because geometry() is relative to the
            // parent and can then be compared with the group's height.
            if (!groep || !veld)
                continue;
            const QString naam = groep->title() + "/" + w->objectName() + " " + QString::number(punten);
            // Keeps room for the frame: in a group 60 high the lowest pixel row of a field may be
            // 57 at most.
            EXPECT_LE(w->geometry().bottom(), groep->height() - 3) << naam.toStdString();
            // A label needs the height of one line of text. An edit or a check box also has a
            // border or an indicator, so it is measured by its size hint.
            EXPECT_GE(w->height(), qobject_cast<QLabel *>(w) ? w->fontMetrics().height() : w->sizeHint().height())
                << naam.toStdString();
        }
        for (QPushButton *k : {d.butOK, d.Button2})
            EXPECT_LE(k->geometry().bottom(), d.height()) << punten;
        const QRect kwendel4 = d.EdtKwendel[3]->geometry();
        EXPECT_GT(d.EdtKwendel[3]->parentWidget()->height() - kwendel4.bottom(), 3) << punten;
    }
    QApplication::setFont(gewoon);
}

TEST_F(Bestandsbeheer, EigenschappenOKNeemtDeGeneratiesOverEnZoektDeVerwantenOpnieuw) {
    openFamilie();
    // Planned before the blocking file is made, but run after it: the timer waits for the event
    // loop of the dialog, which opens in Eigenschappen1Click.
    QTimer::singleShot(0, [&] {
        auto *d = actiefVenster<TDlgEigenschappen>();
        ASSERT_NE(d, nullptr);
        d->edtVerwantschapGeneraties->setText("100");
        d->EdtKwendel[1]->setText(map.pad("bezet/onder"));
        d->butOK->click();
    });
    // An ordinary file named "bezet" stands where a folder is needed, so "bezet/onder" cannot be
    // made.
    QFile(map.pad("bezet")).open(QIODevice::WriteOnly);
    venster.Eigenschappen1Click();
    // The folder that cannot be made stops the rest, and the window is refreshed all the same.
    EXPECT_EQ(teksten().value(0), "Kan de volgende map niet maken: " + map.pad("bezet/onder/"));
    // The 100 typed in the same dialog was not taken over: the failure on the folder came first
    // and the old value 3 remains.
    EXPECT_EQ(nsEigenschappen::maxVerwantschapsgraad, 3);
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 0 1 0");
    QFile::remove(map.pad("bezet"));
    QTimer::singleShot(0, [&] {
        auto *d = actiefVenster<TDlgEigenschappen>();
        ASSERT_NE(d, nullptr);
        d->edtVerwantschapGeneraties->setText("100");
        d->butOK->click();
    });
    venster.Eigenschappen1Click();
    // The 100 typed is brought back to 62, and this time the value is stored and marks the tree as
    // changed.
    EXPECT_EQ(nsEigenschappen::maxVerwantschapsgraad, 62);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    // The first number is now 1, where the failed OK and Annuleer gave 0: the new number of
    // generations calls for searching the relatives again.
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 1 1 0");
}
} // namespace
