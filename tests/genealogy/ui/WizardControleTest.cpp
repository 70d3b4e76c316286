// The check wizard offscreen: the first use, the enable rule, Shift+click, the pages, a bad age limit
// and a run that leaves its results window.
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"

#include "genealogy/ui/TDlgWizardControle.h"
#include "genealogy/ui/TFrmControle.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "settings/nsProgrammastatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace Check = nsProgrammaSettings::Check;

namespace {
// Pointers to the check switches, which are global settings: the fixture clears them before and
// after each test through this list. A switch missing here would carry its value from one test
// into the next.
std::vector<bool *> schakelaars() {
    return {&Check::NoRelation, &Check::Double, &Check::Loop, &Check::Database, &Check::Age, &Check::Gender,
            &Check::Stillborn, &Check::DateOrder, &Check::Person, &Check::Partner, &Check::Child,
            &Check::Parent, &Check::Fact, &Check::Excluded, &Check::Mark, &Check::DoubleMaterial};
}

// Sends a real press and release, because QCheckBox::click() cannot carry the Shift modifier. In
// the release the pressed-buttons argument is NoButton, since Qt reports there what is still held
// down after the event.
void shiftKlik(QCheckBox *box) {
    const QPointF midden(6, box->height() / 2); // on the indicator
    QMouseEvent in(QEvent::MouseButtonPress, midden, box->mapToGlobal(midden), Qt::LeftButton, Qt::LeftButton,
                   Qt::ShiftModifier);
    QMouseEvent uit(QEvent::MouseButtonRelease, midden, box->mapToGlobal(midden), Qt::LeftButton, Qt::NoButton,
                    Qt::ShiftModifier);
    QApplication::sendEvent(box, &in);
    QApplication::sendEvent(box, &uit);
    QApplication::processEvents();
}
} // namespace

// Holds a wizard on an empty tree with known settings. The dialog is a member, so it is built
// before the constructor body resets the switches; a test therefore sets the Check values it needs
// first and then calls toonInstellingen, which brings them into the controls. The scripted dialog
// records the message boxes, and log the lines that a run writes.
class WizardControleTest : public ::testing::Test {
protected:
    WizardControleTest() {
        actieveDatabase.store(&boom.db);
        for (bool *s : schakelaars())
            *s = false;
        Check::MinimalSimilarity = 85;
        Check::AgeLimit = 100;
    }
    ~WizardControleTest() override {
        for (bool *s : schakelaars())
            *s = false;
        actieveDatabase.store(nullptr);
    }
    // Finds a control by its object name and class together, so renaming a control in the dialog
    // breaks the tests here and not at compile time. The name is printed when nothing matches.
    template <typename T> T *deel(const char *naam) {
        T *w = dlg.findChild<T *>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    QCheckBox *box(const char *naam) { return deel<QCheckBox>(naam); }
    bool volgende() { return deel<QPushButton>("ButVolgende")->isEnabled(); }

    ClsTestStamboom boom;
    LogOpvanger log;
    ClsGescripteVraagDialoog dialoog;
    TDlgWizardControle dlg;
};

TEST_F(WizardControleTest, EersteGebruik) {
    dlg.toonInstellingen();
    for (QCheckBox *b : dlg.findChildren<QCheckBox *>())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(deel<QSlider>("TBMinimaleOvereenkomst")->value(), 85);
    EXPECT_EQ(deel<QLabel>("LblOvereenkomstPercentage")->text(), "85%");
    EXPECT_EQ(deel<QLineEdit>("EdtLeeftijd")->text(), "100");
    EXPECT_FALSE(volgende());
    EXPECT_FALSE(deel<QPushButton>("ButVorige")->isEnabled());
}

TEST_F(WizardControleTest, VolgendeAlleenMetEenGekozenControle) {
    // The boxes are clicked in the order of aan. ChkData has to come before ChkPersoon, because a
    // disabled checkbox ignores click(); that is why ChkPersoon by itself leaves the next button
    // off.
    struct Geval {
        std::vector<const char *> aan;
        bool volgende;
    };
    const std::vector<Geval> gevallen = {
        {{"ChkData"}, false},          {{"ChkData", "ChkPersoon"}, true}, {{"ChkPersoon"}, false},
        {{"ChkGR"}, true},             {{"ChkKwartierlus"}, true},        {{"ChkDubbelMateriaal"}, true},
        {{"ChkUitgesloten"}, false},   {{"ChkLeeftijd"}, true},
    };
    for (const Geval &g : gevallen) {
        // A new wizard for each case: nothing is stored in between, so each one starts with all
        // boxes clear.
        TDlgWizardControle wizard;
        wizard.toonInstellingen();
        for (const char *naam : g.aan)
            wizard.findChild<QCheckBox *>(naam)->click();
        EXPECT_EQ(wizard.ButVolgende->isEnabled(), g.volgende) << g.aan.back();
        // ChkUitgesloten is no check in itself; it becomes available together with the next
        // button.
        EXPECT_EQ(wizard.ChkUitgesloten->isEnabled(), g.volgende) << g.aan.back();
    }
}

TEST_F(WizardControleTest, DatumvolgordeUitSchakeltDeDeelvakkenUitEnBewaartZeOnwaar) {
    dlg.toonInstellingen();
    box("ChkData")->click();
    box("ChkPartner")->click();
    // This box stays ticked to the end, so NoRelation shows that bewaarInstellingen did store, and
    // that Partner is false by rule and not for lack of a save.
    box("ChkGR")->click();
    box("ChkData")->click();
    EXPECT_FALSE(box("ChkPartner")->isEnabled());
    EXPECT_TRUE(box("ChkPartner")->isChecked());
    dlg.bewaarInstellingen();
    EXPECT_FALSE(Check::Partner);
    EXPECT_TRUE(Check::NoRelation);
}

TEST_F(WizardControleTest, ShiftKlikZetAlleVakkenVanDePagina) {
    dlg.show();
    dlg.toonInstellingen();
    box("ChkData")->click();
    box("ChkData")->click(); // clear again; the five boxes below it stay enabled only while it is ticked
    box("ChkData")->click();
    // ChkOuders goes from clear to ticked and the other boxes of the page take over its new state,
    // including ChkGR, which was clear, and ChkData, which was already ticked.
    shiftKlik(box("ChkOuders"));
    for (const char *naam : {"ChkGR", "ChkKwartierlus", "ChkUitgesloten", "ChkLeeftijd", "ChkData"})
        EXPECT_TRUE(box(naam)->isChecked()) << naam;
    EXPECT_FALSE(box("ChkActieOverleden")->isChecked()); // another page
    EXPECT_TRUE(volgende());
    EXPECT_EQ(dlg.volgendeStap, 1);
    shiftKlik(box("ChkOuders"));
    EXPECT_FALSE(box("ChkGR")->isChecked());
    EXPECT_FALSE(volgende());
    // On ChkKwartierlus the same gesture ticks that box but leaves ChkGR clear, so the spread
    // depends on which box is clicked.
    shiftKlik(box("ChkKwartierlus"));
    EXPECT_TRUE(box("ChkKwartierlus")->isChecked());
    EXPECT_FALSE(box("ChkGR")->isChecked());
}

TEST_F(WizardControleTest, DePaginaActieAlleenMetLeeftijd) {
    // A stored 50 comes up as 70 on the slider. After the cancel the setting must still be 50, so
    // the adjusted value is not written back just by showing it.
    Check::MinimalSimilarity = 50;
    Check::Age = true;
    dlg.toonInstellingen();
    EXPECT_EQ(deel<QSlider>("TBMinimaleOvereenkomst")->value(), 70);
    dlg.ButVolgende->click();
    EXPECT_EQ(dlg.PageControl->currentIndex(), 1);
    EXPECT_EQ(dlg.ButOK->text(), "Annuleer");
    dlg.ButVorige->click();
    EXPECT_EQ(dlg.PageControl->currentIndex(), 0);
    EXPECT_FALSE(dlg.ButVorige->isEnabled());
    // Annuleer on a page stores nothing.
    box("ChkGR")->click();
    dlg.ButOK->click();
    EXPECT_FALSE(Check::NoRelation);
    EXPECT_EQ(Check::MinimalSimilarity, 50);
}

TEST_F(WizardControleTest, EenOngeldigeLeeftijdsgrensBewaartNiets) {
    Check::Age = true;
    dlg.toonInstellingen();
    // Ticked as a witness: if anything were stored before the age limit is judged, NoRelation
    // would turn true along with the refused "9x".
    box("ChkGR")->click();
    dlg.ButVolgende->click();
    dlg.EdtLeeftijd->setText("9x");
    dlg.ButVolgende->click();
    QApplication::processEvents();
    // An assertion that stops the test, because the next line reads the first entry of the list.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    EXPECT_FALSE(Check::NoRelation);
    EXPECT_EQ(Check::AgeLimit, 100);
    EXPECT_EQ(dlg.PageControl->currentIndex(), 1);
}

TEST_F(WizardControleTest, EenRunMetBevindingenLaatHetResultaatvensterOpen) {
    boom.persoon(ClsTestStamboom::Naam{"Piet", "Jansen", {}, {}}, [](ClsPersoonRecord &r) { r.geslacht = 2; });
    dlg.toonInstellingen();
    box("ChkGeslacht")->click();
    // ChkGeslacht needs no age limit, so this one click starts the run without the page in
    // between. The run itself waits for the event loop: the buttons change at once, the findings
    // come with processEvents.
    dlg.ButVolgende->click();
    EXPECT_FALSE(dlg.ButVolgende->isEnabled());
    EXPECT_EQ(dlg.ButOK->text(), "OK");
    QApplication::processEvents();
    EXPECT_TRUE(Check::Gender);
    TFrmControle *venster = nullptr;
    // The results window is not a member of the wizard that the test can reach, so it is looked up
    // among the top-level widgets. It deletes itself on close, and the test must not delete it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TFrmControle *>(w))
            venster = f;
    ASSERT_NE(venster, nullptr);
    ASSERT_EQ(venster->meldingen().size(), 1u);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_TRUE(venster->testAttribute(Qt::WA_DeleteOnClose));
    venster->close();
}

TEST_F(WizardControleTest, F1NaarDeHulpVanDePaginaEnDeFocus) {
    std::vector<qint32> contexten;
    // Replaces the global help hook by one that climbs from the given widget to the first ancestor
    // with a nonzero context and notes it, or 0 when none has one. It refers to the local
    // contexten, so it must be taken away before the test ends.
    ClsVensterbasis::toonHelp = [&](QWidget *w) {
        for (; w; w = w->parentWidget())
            if (const qint32 c = ClsKwendelHelp::helpContext(w)) {
                contexten.push_back(c);
                return;
            }
        contexten.push_back(0);
    };
    Check::Age = true;
    dlg.toonInstellingen();
    dlg.show();
    auto f1 = [&] {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // The key goes to the dialog and not to the focused control, so the dialog has to work out
        // from its focus which widget to ask help for.
        QApplication::sendEvent(&dlg, &toets);
    };
    dlg.ChkGR->setFocus();
    f1();
    dlg.ButVolgende->click(); // the page "Actie"
    ASSERT_EQ(dlg.PageControl->currentIndex(), 1);
    dlg.EdtLeeftijd->setFocus();
    f1();
    dlg.ButOK->setFocus(); // outside the pages: the dialog's context, that of its page
    ASSERT_EQ(dlg.focusWidget(), dlg.ButOK);
    f1();
    ClsVensterbasis::toonHelp = nullptr;
    EXPECT_EQ(contexten, (std::vector<qint32>{11513000, 11513100, 11513100}));
    dlg.hide();
}

TEST_F(WizardControleTest, AnnuleerTijdensDeRunOnderbreektZonderResultaatvenster) {
    // Five persons with a finding each, so that work is left when the cancel comes after the
    // first.
    for (int i = 0; i < 5; ++i)
        boom.persoon(ClsTestStamboom::Naam{"Piet", "Jansen", {}, {}}, [](ClsPersoonRecord &r) { r.geslacht = 2; });
    dlg.toonInstellingen();
    box("ChkGeslacht")->click();
    dlg.ButVolgende->click();
    // The click arrives while the run works on its first person.
    QObject::connect(dlg.PB, &QProgressBar::valueChanged, &dlg, [this](int waarde) {
        if (waarde == 1)
            dlg.ButOK->click();
    });
    QApplication::processEvents();
    EXPECT_TRUE(log.regels().contains("Controle personen: onderbroken door gebruiker")) << log.regels().join('|').toStdString();
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFrmControle *>(w), nullptr);
}
