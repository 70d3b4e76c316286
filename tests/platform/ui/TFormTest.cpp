// Form events and modal showing: results from buttons, the close button, Enter and Escape, and a
// FormClose that keeps the window open.
#include "platform/ui/TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows a form, acts on it as a user would, and checks the modal result, the visibility and the
// order of the events. TestForm ties one button to Ja and Enter, the other to Nee and Escape, and
// logs show, close and hide. ShowModal blocks until the form closes, so a modal test queues its
// actions with straks first; a follow-up that must see the outcome of a step is queued from inside
// that step.
class TestForm : public TForm {
public:
    TestForm() {
        ja = new QPushButton("Ja", this);
        nee = new QPushButton("Nee", this);
        koppelModaalResultaat(ja, nsModaal::Ja);
        koppelModaalResultaat(nee, nsModaal::Nee);
        setStandaardKnop(ja);
        setAnnuleerKnop(nee);
    }
    QPushButton *ja;
    QPushButton *nee;
    QStringList gebeurtenissen;
    eSluitActie sluitActie = eSluitActie::Verberg;
    int weigerSluiten = 0;

protected:
    void FormShow() override { gebeurtenissen << "show"; }
    void FormHide() override { gebeurtenissen << "hide"; }
    void FormClose(eSluitActie &actie) override {
        gebeurtenissen << "close";
        // Counts down on each close: from 1, the first close is refused and leaves 0, the second
        // gets sluitActie and leaves -1. Below zero nothing is refused, so a test that wants
        // another refusal has to set the counter again.
        actie = weigerSluiten-- > 0 ? eSluitActie::Geen : sluitActie;
    }
};

// Runs the action once the modal loop is running.
void straks(std::function<void()> actie) {
    QTimer::singleShot(0, std::move(actie));
}

void stuurToets(QWidget *doel, int toets) {
    QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier);
    // Goes straight to the widget, whatever has the focus, and returns after the event is handled,
    // so an event on the stack is enough.
    QApplication::sendEvent(doel, &in);
}

TEST(TFormTest, AButtonEndsTheModalShowingWithItsResult) {
    TestForm form;
    straks([&] { form.nee->click(); });
    EXPECT_EQ(form.ShowModal(), nsModaal::Nee);
    EXPECT_FALSE(form.isVisible());
    // FormClose comes before the hide because its action decides whether the form hides at all.
    EXPECT_EQ(form.gebeurtenissen, QStringList({"show", "close", "hide"}));
}

TEST(TFormTest, TheCloseButtonAnswersAnnuleer) {
    TestForm form;
    straks([&] { form.close(); });
    EXPECT_EQ(form.ShowModal(), nsModaal::Annuleer);
}

TEST(TFormTest, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
    TestForm form;
    straks([&] { stuurToets(&form, Qt::Key_Return); });
    EXPECT_EQ(form.ShowModal(), nsModaal::Ja);
    // The same form is shown a second time, so the Ja of the first showing must not linger.
    straks([&] { stuurToets(&form, Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), nsModaal::Nee);
}

TEST(TFormTest, ADisabledCancelButtonIgnoresEscape) {
    TestForm form;
    form.nee->setEnabled(false);
    straks([&] {
        stuurToets(&form, Qt::Key_Escape);
        // Waits one pass of the loop, so that a close wrongly started by Escape would have been
        // carried out. The click on ja then ends the loop; without it ShowModal would not return.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(form.isVisible());
            form.ja->click();
        });
    });
    EXPECT_EQ(form.ShowModal(), nsModaal::Ja);
}

TEST(TFormTest, AClickHandlerCanTakeTheResultBack) {
    TestForm form;
    int pogingen = 0;
    QObject::connect(form.ja, &QPushButton::clicked, &form, [&] {
        // The first click sets the result back to Geen and the form stays; the second leaves Ja in
        // place.
        if (++pogingen == 1)
            form.setModalResult(nsModaal::Geen);
    });
    straks([&] {
        form.ja->click();
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(form.isVisible());
            form.ja->click();
        });
    });
    EXPECT_EQ(form.ShowModal(), nsModaal::Ja);
    EXPECT_EQ(pogingen, 2);
}

// A handler that refuses after a box of its own (a modal loop of its own, as a message box runs):
// the window stays open however long the box is shown.
TEST(TFormTest, AClickHandlerCanTakeTheResultBackAfterABoxOfItsOwn) {
    TestForm form;
    int pogingen = 0;
    QObject::connect(form.ja, &QPushButton::clicked, &form, [&] {
        if (++pogingen > 1)
            return;
        QEventLoop box;
        // With the box as context the timer is dropped if the box goes first, so it cannot reach a
        // destroyed loop.
        QTimer::singleShot(100, &box, [&] { box.exit(); });
        box.exec();
        EXPECT_TRUE(form.isVisible()) << "closed while the box was shown";
        form.setModalResult(nsModaal::Geen);
    });
    straks([&] {
        form.ja->click();
        // click() returns only after the handler and its box of 100 ms are done, so these 50 ms
        // start after the refusal.
        QTimer::singleShot(50, [&] {
            EXPECT_TRUE(form.isVisible());
            form.ja->click();
        });
    });
    EXPECT_EQ(form.ShowModal(), nsModaal::Ja);
    EXPECT_EQ(pogingen, 2);
}

TEST(TFormTest, FormCloseWithActionNoneKeepsTheWindowOpen) {
    TestForm form;
    form.weigerSluiten = 1;
    straks([&] {
        form.close();
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(form.isVisible());
            form.nee->click();
        });
    });
    EXPECT_EQ(form.ShowModal(), nsModaal::Nee);

    // The modal part used two closes, 1 to 0 to -1, so the refusal has to be armed again.
    form.weigerSluiten = 1;
    form.show();
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_FALSE(form.isVisible());
}

TEST(TFormTest, ANonModalWindowHidesOnCloseAndCanFreeItself) {
    // On the heap because the form deletes itself further on; QPointer turns null when that
    // happens.
    QPointer<TestForm> form = new TestForm;
    form->show();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->gebeurtenissen, QStringList({"show", "close", "hide"}));
    form->sluitActie = eSluitActie::Vrijgeven;
    form->show();
    form->close();
    // No event loop runs in this test, so the deferred delete has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

} // namespace
