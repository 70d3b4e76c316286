// The rule dialog driven through its controls: the choices, what they show and the rule they give.
#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/ui/TForm.h"
#include "selection/ClsSelectieRegel.h"
#include "selection/ui/TCmpSelectie.h"
#include "selection/ui/TDlgSelectie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Looks the item up by its visible text and chooses it as a user would. The ASSERT stops only this
// helper, so after a missing name the calling test runs on with the old choice.
void kies(QComboBox *lijst, const QString &naam) {
    const int plaats = lijst->findText(naam);
    ASSERT_GE(plaats, 0) << naam.toStdString();
    lijst->setCurrentIndex(plaats);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex.
    // Without this line a handler connected to that signal would not run.
    emit lijst->activated(plaats);
}

QStringList items(const QComboBox *lijst) {
    QStringList namen;
    for (int i = 0; i < lijst->count(); ++i)
        namen << lijst->itemText(i);
    return namen;
}

// Asks isHidden, not isVisible: the fixture's dialog is never shown, so isVisible would be false
// for each control, also for one that the rule editor wants on screen.
bool getoond(const QWidget *w) {
    return !w->isHidden();
}

class RegelEditorVensterTest : public ::testing::Test {
protected:
    TDlgSelectie dialoog{nullptr};
    // Refers into dialoog and so must be declared after it, since members are initialised in order
    // of declaration.
    TCmpSelectie &cmp = *dialoog.cmpSelectie;
};
} // namespace

TEST_F(RegelEditorVensterTest, AnEmptyDialogWaitsForASubject) {
    EXPECT_FALSE(dialoog.ButOK->isEnabled());
    EXPECT_EQ(cmp.CmbParent->currentIndex(), -1);
    EXPECT_EQ(cmp.CmbToken->count(), 0);
    // Text alone does not enable OK; as long as no subject is chosen the button stays off.
    cmp.TxtWaarde->setText("x");
    EXPECT_FALSE(dialoog.ButOK->isEnabled());
    EXPECT_EQ(dialoog.windowTitle(), "Selectieregel");
}

TEST_F(RegelEditorVensterTest, PersoonChoosesCodeAndEqualsAndOkNeedsACharacter) {
    // Choosing the subject is enough to preselect a field and an operator, so the value is the one
    // thing still lacking when OK is checked below.
    kies(cmp.CmbParent, "Persoon");
    EXPECT_EQ(cmp.CmbToken->currentText(), "Code");
    EXPECT_EQ(cmp.CmbConditie->currentText(), "is gelijk aan");
    EXPECT_TRUE(getoond(cmp.TxtWaarde));
    EXPECT_FALSE(dialoog.ButOK->isEnabled());
    cmp.TxtWaarde->setText("a");
    EXPECT_TRUE(dialoog.ButOK->isEnabled());
}

TEST_F(RegelEditorVensterTest, AFieldOfTheSameListKeepsOperatorAndValueAnotherListEmptiesThem) {
    kies(cmp.CmbParent, "Persoon");
    kies(cmp.CmbToken, "Achternaam");
    kies(cmp.CmbConditie, "bevat");
    cmp.TxtWaarde->setText("Jansen");
    // Voornaam offers the same operators as Achternaam, so both "bevat" and the typed name survive
    // the change.
    kies(cmp.CmbToken, "Voornaam");
    EXPECT_EQ(cmp.CmbConditie->currentText(), "bevat");
    EXPECT_EQ(cmp.TxtWaarde->text(), "Jansen");

    // Geslacht has another list: its second combo holds the values themselves. No text is needed,
    // so the edit is emptied and hidden, and OK is on at once with an empty text.
    kies(cmp.CmbToken, "Geslacht");
    EXPECT_EQ(items(cmp.CmbConditie), QStringList({"Man", "Vrouw", "Onbekend"}));
    EXPECT_TRUE(cmp.TxtWaarde->text().isEmpty());
    EXPECT_FALSE(getoond(cmp.TxtWaarde));
    EXPECT_TRUE(dialoog.ButOK->isEnabled());
    kies(cmp.CmbConditie, "Vrouw");
    const ClsConditieRegel regel = cmp.geefRegel();
    EXPECT_EQ(regel.veld, 46);
    // A chosen value leaves the operator at geenOperator; the choice itself travels in getal,
    // coded by waardeVanKeuze.
    EXPECT_EQ(regel.operatorCode, ClsConditieRegel::geenOperator);
    EXPECT_EQ(regel.getal, ClsSelectieRegel::waardeVanKeuze(63));
}

TEST_F(RegelEditorVensterTest, IsLeegHidesTheValueAndAHiddenTickedBoxStaysOut) {
    kies(cmp.CmbParent, "Persoon");
    kies(cmp.CmbToken, "Achternaam");
    kies(cmp.CmbConditie, "bevat");
    EXPECT_TRUE(getoond(cmp.ChkCase));
    EXPECT_TRUE(getoond(cmp.ChkWord));
    cmp.TxtWaarde->setText("Jansen");
    cmp.ChkCase->setChecked(true);
    cmp.ChkWord->setChecked(true);
    // Both boxes are ticked by now, but this operator hides ChkWord. Only visible boxes count, so
    // opties holds just the 1 of ChkCase and not the 2 for whole words.
    kies(cmp.CmbConditie, "is kleiner dan");
    EXPECT_TRUE(getoond(cmp.ChkCase));
    EXPECT_FALSE(getoond(cmp.ChkWord));
    EXPECT_EQ(cmp.geefRegel().opties, 1u);

    kies(cmp.CmbConditie, "is leeg");
    EXPECT_FALSE(getoond(cmp.TxtWaarde));
    EXPECT_FALSE(getoond(cmp.ChkCase));
    EXPECT_TRUE(dialoog.ButOK->isEnabled());
    // Nothing in the test clears the text or the ticks after "is leeg" is chosen, yet the rule
    // must come out with neither.
    const ClsConditieRegel regel = cmp.geefRegel();
    EXPECT_TRUE(regel.tekstwaarde().isEmpty());
    EXPECT_EQ(regel.opties, 0u);
    EXPECT_EQ(regel.operatorCode, -1989);
}

TEST_F(RegelEditorVensterTest, TheJointBoxFollowsTheSubject) {
    struct Geval {
        QString onderwerp;
        QString zonderVeld; // the one field without the box; empty: never shown
        bool ooit;
    };
    const Geval gevallen[] = {{"Relatie", "Aantal relaties", true}, {"Beroep", "Aantal", true},
                              {"Vermelding", "", false}, {"Persoon", "", false}};
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.onderwerp.toStdString());
        kies(cmp.CmbParent, g.onderwerp);
        // Walks through all fields of the subject, choosing each one through kies so that the
        // dialog updates the box before it is checked.
        for (int i = 0; i < cmp.CmbToken->count(); ++i) {
            kies(cmp.CmbToken, cmp.CmbToken->itemText(i));
            // A prefix match: for Beroep every field whose text begins with "Aantal" is expected
            // to lack the box.
            const bool verwacht = g.ooit && !cmp.CmbToken->itemText(i).startsWith(g.zonderVeld);
            EXPECT_EQ(getoond(cmp.ChkCombineer), verwacht) << cmp.CmbToken->itemText(i).toStdString();
        }
    }
}

TEST_F(RegelEditorVensterTest, ATimeIsPackedWithWholeWords) {
    kies(cmp.CmbParent, "Geboorte");
    kies(cmp.CmbToken, "Tijdstip geboorte");
    kies(cmp.CmbConditie, "is groter dan");
    cmp.TxtWaarde->setText("10:30");
    const ClsConditieRegel regel = cmp.geefRegel();
    ClsTijd tijd;
    tijd.leesTekst(u"10:30");
    EXPECT_EQ(regel.getal, qint32(tijd.waarde()));
    // The value 2 stands in opties although the test ticks no box; it comes with the time itself.
    EXPECT_EQ(regel.opties, 2u);
    EXPECT_EQ(regel.operatorCode, -1995);
}

TEST(RegelDialoogTest, ADateRuleShowsTheNumericDate) {
    ClsDatum datum = ClsDatum::leesTekst(u"ca 12-03-1850", false);
    ClsConditieRegel regel;
    regel.zetWaarde(-982, 35, -1995, qint32(datum.waarde()), 0);
    TDlgSelectie dialoog(nullptr, regel);
    // The expected text comes from waardeTekst, not from a literal, so the next check is needed to
    // rule out that both sides are empty.
    EXPECT_EQ(dialoog.cmpSelectie->TxtWaarde->text(), ClsSelectieRegel::waardeTekst(35, regel.getal));
    EXPECT_FALSE(dialoog.cmpSelectie->TxtWaarde->text().isEmpty());
    EXPECT_EQ(dialoog.cmpSelectie->CmbToken->currentText(), "Datum geboorte");
    EXPECT_EQ(dialoog.cmpSelectie->CmbConditie->currentText(), "is groter dan");
}

TEST(RegelDialoogTest, AllDataWithAnEmptyTextFocusesTheValueAndKeepsOkOff) {
    ClsConditieRegel regel;
    regel.zetTekst(-980, -983, -1991, "", false, false, 0);
    TDlgSelectie dialoog(nullptr, regel);
    // Runs once ShowModal has started its event loop, when focus can be asked for. The click on
    // ButAnnuleer at the end is what lets ShowModal return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dialoog.cmpSelectie->TxtWaarde->text().isEmpty());
        EXPECT_EQ(dialoog.focusWidget(), dialoog.cmpSelectie->TxtWaarde);
        EXPECT_FALSE(dialoog.ButOK->isEnabled());
        dialoog.ButAnnuleer->click();
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::Annuleer);
}

TEST(RegelDialoogTest, AnUnreadableCountIsReportedAndTheDialogStaysOpen) {
    // Must exist before the dialog reports anything: it is not passed to the dialog, yet it
    // records the message that is checked at the end.
    ClsGescripteVraagDialoog vragen;
    ClsConditieRegel oud;
    oud.zetWaarde(86, 88, -1997, 2, 0);
    TDlgSelectie dialoog(nullptr, oud);
    QTimer::singleShot(0, [&] {
        dialoog.cmpSelectie->TxtWaarde->setText("12a");
        dialoog.ButOK->click();
        // A second timer, so that these checks run from the event loop after the refused OK has
        // been handled. The rule must still hold the old 2; only the OK with "3" stores a new
        // count and ends ShowModal.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(dialoog.isVisible());
            EXPECT_EQ(dialoog.regel.getal, 2);
            dialoog.cmpSelectie->TxtWaarde->setText("3");
            dialoog.ButOK->click();
        });
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::OK);
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, "'12a' is geen geldige integerwaarde");
    EXPECT_EQ(dialoog.regel.getal, 3);
    EXPECT_EQ(dialoog.regel.veld, 88);
}

TEST(RegelDialoogTest, AnUnknownCodeRaisesWhileTheDialogIsBuilt) {
    ClsConditieRegel vreemd;
    vreemd.zetTekst(12345, 3, -1991, "x", false, false, 0);
    // The constructor itself must throw, as ShowModal is never called. The exception's type is
    // left open.
    EXPECT_ANY_THROW(TDlgSelectie(nullptr, vreemd));
}
