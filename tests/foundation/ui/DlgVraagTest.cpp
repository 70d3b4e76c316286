// The question dialog offscreen behind the message boxes: its layout per box, remembered answers
// in [DefaultAnswer] of the profile, the automatic close, its place on its window, its width for
// its title and the idle handler.
#include "foundation/ui/TDlgVraag.h"

#include "foundation/Vragen.h"
#include "foundation/ui/nsVensterlaag.h"
#include "platform/nsIdle.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The settings the dialog is built with, before it is built.
struct ClsTestinstellingen {
    ClsTestinstellingen() {
        nsInstellingen::PreferencesMain::FontSize = 10;
        nsProgrammaSettings::Profile::Ini = "Kwendel.ini";
        // An answer remembered by an earlier test would otherwise be used at once, and the dialog
        // would not show.
        QFile::remove(nsInstellingen::profielbestand());
        nsProgrammaSettings::QuestionDialog::ScreenLeft = 30;
        nsProgrammaSettings::QuestionDialog::ScreenTop = 30;
    }
};

// Runs the real dialog behind the question functions. Such a call does not return until the box is
// closed, so a test first queues with straks what has to happen in the box and then asks the
// question.
class DlgVraagTest : public ::testing::Test {
protected:
    DlgVraagTest() {
        // Ties the remembered answers to the profile file, which the tests read back with
        // leesStandaardAntwoord.
        nsVensterlaag::koppelOnthoudenAntwoorden();
        IVraagDialoog::installeer(&m_dialoog);
    }
    // The dialog is a member and is destroyed right after this, so the installed pointer has to go
    // first.
    ~DlgVraagTest() override { IVraagDialoog::installeer(nullptr); }

    // What to do once the dialog shows; a dialog that stays open longer than a few seconds fails.
    void straks(std::function<void()> actie) {
        // The timer fires once the event loop of the dialog runs, inside the question that
        // follows. Called after that question, straks would come too late.
        QTimer::singleShot(0, [this, actie] {
            EXPECT_TRUE(m_dialoog.getoond());
            // The expectations in an action prove nothing if it never ran, so tests compare this
            // count afterwards.
            ++m_getoond;
            actie();
        });
        // With the dialog as context this timer disappears when the dialog is destroyed. It also
        // outlives the box it was set for, hence the look at isVisible.
        QTimer::singleShot(5000, &m_dialoog, [this] {
            if (m_dialoog.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                m_dialoog.close();
            }
        });
    }
    // At the designed left edge, moved right by what the dialog grew for its title.
    bool opPlaats(QPushButton *knop, int links) const {
        // At the design width a button stands at links itself. If the title widens the dialog from
        // 313 to 400, the button designed at 222 should be at 309.
        return knop->isVisible() && knop->x() == links + m_dialoog.width() - kOntwerpbreedte;
    }
    static constexpr int kOntwerpbreedte = 313;

    // Members are built in the order of declaration, so this one has to stay above the dialog,
    // which reads these settings while it is built.
    ClsTestinstellingen m_instellingen;
    TDlgVraag m_dialoog;
    int m_getoond = 0;
};

TEST_F(DlgVraagTest, AQuestionWithoutCancelShowsJaAndNeeAtTheRight) {
    straks([this] {
        EXPECT_EQ(m_dialoog.windowTitle(), "Vraag");
        EXPECT_EQ(m_dialoog.memContent->toPlainText(), "Doorgaan?");
        EXPECT_TRUE(m_dialoog.imgQuestion->isVisible());
        EXPECT_FALSE(m_dialoog.imgInfo->isVisible());
        EXPECT_FALSE(m_dialoog.imgError->isVisible());
        EXPECT_FALSE(m_dialoog.chkRememberAnswer->isVisible());
        EXPECT_FALSE(m_dialoog.butAnnuleer->isVisible());
        // Without Annuleer the two buttons take the places at 141 and 222, so no gap is left at
        // the right edge.
        EXPECT_TRUE(opPlaats(m_dialoog.butYes, 141));
        EXPECT_TRUE(opPlaats(m_dialoog.butNo, 222));
        EXPECT_EQ(m_dialoog.butYes->text(), "Ja");
        EXPECT_EQ(m_dialoog.butNo->text(), "Nee");
        EXPECT_EQ(m_dialoog.focusWidget(), m_dialoog.butYes);
        m_dialoog.butYes->click();
    });
    EXPECT_EQ(vraag("Doorgaan?"), nsAntwoord::Ja);
    EXPECT_EQ(m_getoond, 1);
}

TEST_F(DlgVraagTest, CancelIsOfferedOnRequestAndAnswersTwo) {
    straks([this] {
        // With three buttons Ja and Nee each move one place to the left, from 141 and 222 to 61
        // and 141.
        EXPECT_TRUE(opPlaats(m_dialoog.butYes, 61));
        EXPECT_TRUE(opPlaats(m_dialoog.butNo, 141));
        EXPECT_TRUE(opPlaats(m_dialoog.butAnnuleer, 222));
        m_dialoog.butAnnuleer->click();
    });
    EXPECT_EQ(vraag("Wijzigingen opslaan?", 1), nsAntwoord::Annuleer);
    straks([this] { m_dialoog.butNo->click(); });
    EXPECT_EQ(vraag("Wijzigingen opslaan?", 1), nsAntwoord::Nee);
}

TEST_F(DlgVraagTest, AnErrorBoxShowsOnlyOneOkAtTheRightAlsoAfterAQuestionWithCancel) {
    // The question with Annuleer comes first to leave the dialog in its layout of three buttons,
    // which the error box then has to undo.
    straks([this] { m_dialoog.butYes->click(); });
    vraag("Wijzigingen opslaan?", 1);
    straks([this] {
        EXPECT_EQ(m_dialoog.windowTitle(), "Fout");
        EXPECT_TRUE(m_dialoog.imgError->isVisible());
        EXPECT_FALSE(m_dialoog.imgQuestion->isVisible());
        EXPECT_FALSE(m_dialoog.butYes->isVisible());
        EXPECT_FALSE(m_dialoog.butAnnuleer->isVisible());
        // The OK of a message is the Nee button with another text, so it keeps the place at the
        // far right.
        EXPECT_TRUE(opPlaats(m_dialoog.butNo, 222));
        EXPECT_EQ(m_dialoog.butNo->text(), "OK");
        EXPECT_FALSE(m_dialoog.chkRememberAnswer->isVisible());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_dialoog, &enter);
    });
    toonFout("Het bestand bestaat niet.");
    EXPECT_EQ(m_getoond, 2);
}

TEST_F(DlgVraagTest, ARememberedNeeIsStoredInTheProfileAndNotAskedAgain) {
    straks([this] {
        EXPECT_TRUE(m_dialoog.chkRememberAnswer->isVisible());
        EXPECT_EQ(m_dialoog.chkRememberAnswer->text(), "Onthoud het antwoord");
        EXPECT_FALSE(m_dialoog.butAnnuleer->isVisible());
        m_dialoog.chkRememberAnswer->click();
        // Either answer may be remembered here, so ticking the box locks neither button.
        EXPECT_TRUE(m_dialoog.butYes->isEnabled());
        EXPECT_TRUE(m_dialoog.butNo->isEnabled());
        m_dialoog.butNo->click();
    });
    EXPECT_EQ(vraagMetOnthouden(8, "Tussenvoegsels converteren? Dit kan niet ongedaan gemaakt worden."),
              nsAntwoord::Nee);
    // The profile keeps the dialog's own 7 for Nee and not the 0 that the caller gets.
    EXPECT_EQ(nsInstellingen::leesStandaardAntwoord(8), 7);
    // No action is queued for this call. If the dialog did open, it would stay until the
    // five-second timer closes it and fails the test.
    EXPECT_EQ(vraagMetOnthouden(8, "Tussenvoegsels converteren? Dit kan niet ongedaan gemaakt worden."),
              nsAntwoord::Nee);
    EXPECT_EQ(m_getoond, 1);
}

TEST_F(DlgVraagTest, AFixedYesDisablesNeeWhenTickedAndIsRemembered) {
    straks([this] {
        EXPECT_EQ(m_dialoog.chkRememberAnswer->text(), "Deze vraag altijd met 'Ja' beantwoorden");
        m_dialoog.chkRememberAnswer->click();
        // The ticked box promises Ja, so Nee may not be chosen with it.
        EXPECT_FALSE(m_dialoog.butNo->isEnabled());
        EXPECT_TRUE(m_dialoog.butYes->isEnabled());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_dialoog, &escape); // Nee is disabled: nothing happens
        EXPECT_TRUE(m_dialoog.isVisible());
        m_dialoog.butYes->click();
    });
    EXPECT_EQ(vraagMetVastAntwoord(1, 6, "Kwendel afsluiten?"), nsAntwoord::Ja);
    EXPECT_EQ(nsInstellingen::leesStandaardAntwoord(1), 6);
    EXPECT_EQ(vraagMetVastAntwoord(1, 6, "Kwendel afsluiten?"), nsAntwoord::OK);
    EXPECT_EQ(m_getoond, 1);
}

TEST_F(DlgVraagTest, ClosingTheDialogIsNeverRemembered) {
    straks([this] {
        m_dialoog.chkRememberAnswer->click();
        m_dialoog.close();
    });
    // The question has no Annuleer button, but closing the window still gives that answer, so
    // callers have to reckon with it.
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Annuleer);
    // The box was ticked, but closing is no choice between Ja and Nee; -1 means that nothing is
    // stored.
    EXPECT_EQ(nsInstellingen::leesStandaardAntwoord(2), -1);
    straks([this] {
        EXPECT_FALSE(m_dialoog.chkRememberAnswer->isChecked()); // each showing starts unticked
        m_dialoog.butYes->click();
    });
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Ja);
    EXPECT_EQ(nsInstellingen::leesStandaardAntwoord(2), -1);
}

TEST_F(DlgVraagTest, DefaultNoPutsTheFocusOnNee) {
    straks([this] {
        EXPECT_EQ(m_dialoog.focusWidget(), m_dialoog.butNo);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Return follows the focus, so pressing it without reading the question removes nothing.
        QCoreApplication::sendEvent(&m_dialoog, &enter);
    });
    EXPECT_FALSE(vraagStandaardNee("Profiel Test verwijderen?"));
}

TEST_F(DlgVraagTest, AnErrorBoxWithATimeClosesByItselfAndTheNextQuestionDoesNot) {
    int aanroepen = 0;
    nsIdle::zetHandler([&](bool &) { ++aanroepen; });
    // This test needs a guard of its own, because straks would also queue an action and here
    // nothing may touch the box.
    QTimer::singleShot(5000, &m_dialoog, [this] {
        if (m_dialoog.isVisible()) {
            ADD_FAILURE() << "the error box did not close by itself";
            m_dialoog.close();
        }
    });
    toonFout("Even geduld", 20);
    // The time belongs to one box only. If it stayed at 20, the next question would close before
    // the user could answer.
    EXPECT_EQ(m_dialoog.sluitNaMs, 0);
    // Counting starts again here, so calls from before the question do not disturb the check
    // inside it.
    aanroepen = 0;
    straks([&] {
        EXPECT_EQ(m_dialoog.sluitNaMs, 0);
        // Gives the loop ten rounds in which a leftover closing time or the test's own idle
        // handler would show itself.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(m_dialoog.isVisible());
        // While shown the dialog has the idle handler; afterwards the previous one is back.
        EXPECT_EQ(aanroepen, 0);
        m_dialoog.butYes->click();
    });
    EXPECT_EQ(vraag("Doorgaan?"), nsAntwoord::Ja);
    // The posted event gives the loop some work, after which it becomes idle again and calls the
    // handler that was put back.
    QCoreApplication::postEvent(&m_dialoog, new QEvent(QEvent::User));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_GT(aanroepen, 0);
    // The handler refers to a local variable of this test and must be gone before the test
    // returns.
    nsIdle::wisHandler();
}

TEST_F(DlgVraagTest, TheBoxIsCentredOnItsWindowWithItsWholeTitleAndItsPlaceIsKept) {
    QWidget venster;
    venster.setGeometry(200, 150, 900, 600);
    venster.show();
    QApplication::setActiveWindow(&venster);
    // The kept place is well away from the middle of the window, so a centred box proves that the
    // active window goes before it.
    nsProgrammaSettings::QuestionDialog::ScreenLeft = 120;
    nsProgrammaSettings::QuestionDialog::ScreenTop = 80;
    straks([this, &venster] {
        // The window manager shows the program's name behind the title.
        EXPECT_GE(m_dialoog.width(), titelbreedte(&m_dialoog));
        EXPECT_GE(m_dialoog.width(), kOntwerpbreedte);
        const QPoint afstand = m_dialoog.frameGeometry().center() - venster.frameGeometry().center();
        // Halving odd sizes rounds, so two pixels of difference are allowed.
        EXPECT_LE(afstand.manhattanLength(), 2) << afstand.x() << "," << afstand.y();
        // Moves the box as a user would; its place at closing is what has to be in the settings
        // afterwards.
        m_dialoog.move(140, 90);
        m_dialoog.butYes->click();
    });
    vraag("Waar?");
    EXPECT_EQ(nsProgrammaSettings::QuestionDialog::ScreenLeft, 140);
    EXPECT_EQ(nsProgrammaSettings::QuestionDialog::ScreenTop, 90);
    // A long program name makes the box wider, and the buttons stay at its right edge.
    const QString naam = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kwendel - Gratis stamboomprogramma"));
    straks([this] {
        EXPECT_GT(m_dialoog.width(), kOntwerpbreedte);
        EXPECT_GE(m_dialoog.width(), titelbreedte(&m_dialoog));
        EXPECT_TRUE(opPlaats(m_dialoog.butNo, 222));
        // QRect::right() is the last pixel inside, hence the 1. The text ends 13 pixels before the
        // right edge, 300 of 313 in the design, and has to keep that distance in a wider box.
        EXPECT_EQ(m_dialoog.memContent->geometry().right() + 1 - m_dialoog.width(), 300 - kOntwerpbreedte);
        m_dialoog.butNo->click();
    });
    vraag("Nog een keer?");
    QGuiApplication::setApplicationDisplayName(naam);
}

TEST_F(DlgVraagTest, AnInformationBoxShowsItsPictureAndOneOk) {
    straks([this] {
        EXPECT_EQ(m_dialoog.windowTitle(), "Informatie");
        EXPECT_TRUE(m_dialoog.imgInfo->isVisible());
        EXPECT_FALSE(m_dialoog.imgError->isVisible());
        EXPECT_FALSE(m_dialoog.butYes->isVisible());
        EXPECT_TRUE(opPlaats(m_dialoog.butNo, 222));
        EXPECT_EQ(m_dialoog.butNo->text(), "OK");
        m_dialoog.butNo->click();
    });
    toonInformatie("Stamboombestand bewaard.");
    EXPECT_EQ(m_getoond, 1);
}

TEST_F(DlgVraagTest, TheAnswerIsInTheDefaultAnswerSectionOfTheProfileFile) {
    straks([this] {
        m_dialoog.chkRememberAnswer->click();
        m_dialoog.butYes->click();
    });
    vraagMetOnthouden(2, "Veiligheidskopie maken?");
    // Reading the file itself proves that the answer was written out and is not just held in
    // memory. The key is the number of the question, 2, and the value the dialog's 6 for Ja.
    QFile profiel(nsInstellingen::profielbestand());
    ASSERT_TRUE(profiel.open(QIODevice::ReadOnly));
    const QString inhoud = QString::fromUtf8(profiel.readAll());
    EXPECT_TRUE(inhoud.contains("[DefaultAnswer]"));
    EXPECT_TRUE(inhoud.contains("2=6"));
}

// A question from a worker's synchronised call while a box is open gets a dialog of its own.
TEST_F(DlgVraagTest, AQuestionWhileTheDialogShowsIsAskedInASecondDialog) {
    straks([this] {
        // Queued before the second question, because that call blocks and this has to run while it
        // waits.
        QTimer::singleShot(0, [] {
            // The first dialog was opened without Annuleer, so a visible Annuleer button picks out
            // the second one.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TDlgVraag *>(w);
                    d && d->isVisible() && d->butAnnuleer->isVisible())
                    d->butAnnuleer->click();
        });
        EXPECT_EQ(vraag("Tweede?", 1), nsAntwoord::Annuleer);
        EXPECT_TRUE(m_dialoog.isVisible());
        m_dialoog.butNo->click();
    });
    // The outer question still gets its own answer, Nee, and not the Annuleer given to the inner
    // one.
    EXPECT_EQ(vraag("Eerste?"), nsAntwoord::Nee);
}

TEST_F(DlgVraagTest, AnErrorBoxAskedWhileTheDialogShowsIsDropped) {
    straks([this] {
        // Has to return at once: no action is queued that could close a second box.
        toonInformatie("Tussendoor");
        EXPECT_EQ(m_getoond, 1);
        m_dialoog.butNo->click();
    });
    EXPECT_EQ(vraag("Eerst dit?"), nsAntwoord::Nee);
}

} // namespace
