// The message boxes: presets, remembered answers, the dialog's settings per box, silent mode, the
// dropping of boxes while the dialog shows, and calls from worker threads.
#include "foundation/Vragen.h"

#include "foundation/ClsAntwoordenInGeheugen.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "platform/TThread.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds this fixture anew for each test, so no scripted answer or stored value passes
// from one test to the next. The questions take no dialog or store as an argument; they find
// whichever is installed at that moment.
class VragenTest : public ::testing::Test {
protected:
    ClsGescripteVraagDialoog m_dialoog;
    ClsAntwoordenInGeheugen m_antwoorden;
};

TEST_F(VragenTest, APresetAnswersAtOnceWithoutReadingOrStoring) {
    struct Geval {
        qint32 voorkeuze;
        int antwoord;
    };
    // A preset answers with its own number less one: 1 gives 0, 2 gives 1 and 3 gives 2. Question
    // 8 has a number and could have a stored answer, but the preset goes before the store.
    for (const Geval &g : {Geval{1, 0}, Geval{2, 1}, Geval{3, 2}}) {
        EXPECT_EQ(vraagMetOnthouden(8, "Tussenvoegsels converteren?", g.voorkeuze), g.antwoord);
        EXPECT_EQ(vraag("Doorgaan?", 1, g.voorkeuze), g.antwoord);
    }
    EXPECT_TRUE(m_dialoog.getoond().isEmpty());
    EXPECT_EQ(m_antwoorden.gelezen(), 0);
    EXPECT_TRUE(m_antwoorden.antwoorden().isEmpty());
}

TEST_F(VragenTest, AnUnknownPresetAsks) {
    // Preset 4 lies outside 1 to 3, so it counts as no preset and the dialog needs an answer
    // ready.
    m_dialoog.voegAntwoordToe(6);
    EXPECT_EQ(vraag("Doorgaan?", 0, 4), nsAntwoord::Ja);
    EXPECT_EQ(m_dialoog.getoond().size(), 1);
}

TEST_F(VragenTest, ARememberedAnswerAnswersWithoutAsking) {
    m_antwoorden.antwoorden()[1] = 6;
    m_antwoorden.antwoorden()[2] = 7;
    // A stored 6 comes back as OK from this call, while a click on the button comes back as Ja, so
    // callers have to accept both as a yes.
    EXPECT_EQ(vraagMetVastAntwoord(1, 6, "Kwendel afsluiten?"), nsAntwoord::OK);
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Nee);
    EXPECT_TRUE(m_dialoog.getoond().isEmpty());
}

TEST_F(VragenTest, WhatIsStoredAfterAnAnswer) {
    struct Geval {
        qint32 modus, modaal;
        bool onthouden;
        qint32 bewaard; // -1: nothing stored
        int antwoord;
    };
    // In the last row the box stands for always Ja (6) but the dialog closes with 7. The caller
    // gets Nee, 0, and nothing is stored, because a stored 7 would contradict what the box
    // promised.
    const Geval gevallen[] = {
        {0, 7, true, 7, 0},   // remember whichever: Nee
        {0, 6, true, 6, 6},   // remember whichever: Ja
        {6, 6, true, 6, 6},   // always Ja
        {7, 7, true, 7, 0},   // always Nee
        {0, 2, true, -1, 2},  // Annuleer is never stored
        {0, 6, false, -1, 6}, // box not ticked
        {6, 7, true, -1, 0},  // not the answer the box stands for
    };
    for (const Geval &g : gevallen) {
        // Without this an earlier row would show through: the fourth row stores 7, and the fifth
        // expects to find nothing.
        m_antwoorden.antwoorden().clear();
        m_dialoog.voegAntwoordToe(g.modaal, g.onthouden);
        EXPECT_EQ(toonVraag(9, g.modus, "Controleren?", "Vraag", 0, 0), g.antwoord);
        EXPECT_EQ(m_antwoorden.antwoorden().value(9, -1), g.bewaard) << g.modus << " " << g.modaal;
    }
}

TEST_F(VragenTest, ARememberedNeeIsNotAskedAgain) {
    // One answer is queued for two questions, so the second has to come from the store.
    m_dialoog.voegAntwoordToe(7, true);
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Nee);
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Nee);
    EXPECT_EQ(m_dialoog.getoond().size(), 1);
    EXPECT_EQ(m_dialoog.onbeantwoord(), 0);
}

TEST_F(VragenTest, WhatEachBoxSetsInTheDialog) {
    for (int i = 0; i < 5; ++i)
        m_dialoog.voegAntwoordToe(6);
    vraag("Een", 1);
    vraagMetOnthouden(8, "Twee");
    vraagMetVastAntwoord(12, 6, "Drie");
    vraagStandaardNee("Vier");
    toonFout("Vijf", 3000);
    toonInformatie("Zes");
    const QList<ClsVraagopdracht> &g = m_dialoog.getoond();
    // The loop below indexes the list, so a wrong size has to end the test here.
    ASSERT_EQ(g.size(), 6);
    struct Verwacht {
        const char *titel;
        qint32 nummer, modus, soort;
        bool standaardNee, annuleer;
        qint32 ms;
    };
    // Mode -1 goes with the boxes without a number, 0 with remembering either answer and 6 with a
    // fixed Ja. Only the first question passes 1 for its second argument and so gets Annuleer; the
    // 3000 is the time given to toonFout.
    const Verwacht verwacht[] = {
        {"Vraag", 0, -1, 0, false, true, 0},    {"Vraag", 8, 0, 0, false, false, 0},
        {"Vraag", 12, 6, 0, false, false, 0},   {"Vraag", 0, -1, 0, true, false, 0},
        {"Fout", 0, -1, 2, false, false, 3000}, {"Informatie", 0, -1, 1, false, false, 0},
    };
    for (int i = 0; i < 6; ++i) {
        // Names the row in a failure, as the expectations are the same for all six.
        SCOPED_TRACE(i);
        EXPECT_EQ(g[i].titel, verwacht[i].titel);
        EXPECT_EQ(g[i].nummer, verwacht[i].nummer);
        EXPECT_EQ(g[i].onthoudModus, verwacht[i].modus);
        EXPECT_EQ(g[i].soort, verwacht[i].soort);
        EXPECT_EQ(g[i].standaardNee, verwacht[i].standaardNee);
        EXPECT_EQ(g[i].toonAnnuleer, verwacht[i].annuleer);
        EXPECT_EQ(g[i].sluitNaMs, verwacht[i].ms);
    }
    EXPECT_EQ(g[0].tekst, "Een");
}

TEST_F(VragenTest, TheAnswersOfAPlainQuestion) {
    struct Geval {
        qint32 modaal;
        int antwoord;
    };
    // Only Nee is translated, from the dialog's 7 to 0; 6 and 2 pass through unchanged.
    for (const Geval &g : {Geval{6, 6}, Geval{7, 0}, Geval{2, 2}}) {
        m_dialoog.voegAntwoordToe(g.modaal);
        EXPECT_EQ(vraag("Opslaan?", 1), g.antwoord);
    }
}

// The three ways to end the dialog become two here: Annuleer (2) gives false just as Nee (7) does,
// so a caller can use the result as permission.
TEST_F(VragenTest, DefaultNoIsTrueOnlyForYes) {
    m_dialoog.voegAntwoordToe(6);
    m_dialoog.voegAntwoordToe(7);
    m_dialoog.voegAntwoordToe(2);
    EXPECT_TRUE(vraagStandaardNee("Profiel verwijderen?"));
    EXPECT_FALSE(vraagStandaardNee("Profiel verwijderen?"));
    EXPECT_FALSE(vraagStandaardNee("Profiel verwijderen?"));
}

// A preset Annuleer (3) is no consent.
TEST_F(VragenTest, DefaultNoPresetsOnlyTwoIsYes) {
    EXPECT_FALSE(vraagStandaardNee("Verwijderen?", 1));
    EXPECT_TRUE(vraagStandaardNee("Verwijderen?", 2));
    EXPECT_FALSE(vraagStandaardNee("Verwijderen?", 3));
    EXPECT_TRUE(m_dialoog.getoond().isEmpty());
}

TEST_F(VragenTest, BoxesAreDroppedWhileTheDialogShowsButQuestionsAreAsked) {
    // Makes the scripted dialog report that it is open. A message may be lost then, but a question
    // cannot, because its caller needs an answer to go on.
    m_dialoog.zetWordtGetoond(true);
    toonFout("Fout een");
    toonInformatie("Informatie een");
    EXPECT_TRUE(m_dialoog.getoond().isEmpty());
    m_dialoog.voegAntwoordToe(6);
    EXPECT_EQ(vraag("Toch?"), nsAntwoord::Ja);
}

TEST_F(VragenTest, ANumberedQuestionWithoutAStoreIsAskedAndNotRemembered) {
    ClsAntwoordenInGeheugen *opslag = &m_antwoorden;
    IOnthoudenAntwoorden::installeer(nullptr);
    // Two answers, because without a store the second question reaches the dialog again, even
    // though the first was ticked to be remembered.
    m_dialoog.voegAntwoordToe(6, true);
    m_dialoog.voegAntwoordToe(6, true);
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Ja);
    EXPECT_EQ(vraagMetOnthouden(2, "Veiligheidskopie maken?"), nsAntwoord::Ja);
    // The store goes back before the check, so the fixture ends with the same store installed as
    // it began with.
    IOnthoudenAntwoorden::installeer(opslag);
    EXPECT_TRUE(opslag->antwoorden().isEmpty());
}

TEST(VragenZonderDialoogTest, WithoutADialogTheAnswerLosesNothing) {
    // The installed dialog is shared by the whole program, so it is kept here and put back at the
    // end.
    IVraagDialoog *vorige = IVraagDialoog::geinstalleerd();
    IVraagDialoog::installeer(nullptr);
    // With no dialog the answer depends on the buttons the question would have had: Annuleer if it
    // offers that, otherwise Nee. It is never Ja.
    EXPECT_EQ(vraag("Wijzigingen opslaan?", 1), nsAntwoord::Annuleer);
    EXPECT_EQ(vraag("Bestand ontkoppelen?", 0), nsAntwoord::Nee);
    EXPECT_FALSE(vraagStandaardNee("Verwijderen?"));
    toonFout("Er ging iets mis");
    IVraagDialoog::installeer(vorige);
}

// A worker's question is shown on the main thread while the worker waits for the answer.
TEST_F(VragenTest, AWorkersQuestionIsAskedOnTheMainThread) {
    class Vrager : public TThread {
    public:
        // Written by the worker and read by the test, hence atomic. The -1 stands for no answer
        // yet, since 0 already means Nee.
        std::atomic<int> antwoord{-1};

    protected:
        void Execute() override { antwoord = vraag("Doorgaan?"); }
    };
    class HoofdthreadDialoog : public ClsGescripteVraagDialoog {
    public:
        bool opHoofdthread = false;
        // Notes the thread first and then leaves the answer to the scripted dialog, so the queue
        // works as in the other tests.
        ClsVraagantwoord toon(const ClsVraagopdracht &o) override {
            opHoofdthread = QThread::currentThread() == QCoreApplication::instance()->thread();
            return ClsGescripteVraagDialoog::toon(o);
        }
    } dialoog;
    dialoog.voegAntwoordToe(6);
    Vrager vrager;
    vrager.Start();
    // The test itself occupies the main thread, so the question has to be carried out during this
    // wait. A wait that only blocked would leave the worker and the test waiting for each other.
    vrager.WaitFor();
    EXPECT_EQ(vrager.antwoord, nsAntwoord::Ja);
    EXPECT_TRUE(dialoog.opHoofdthread);
}

} // namespace

namespace {
TEST(VragenStilTest, SilentModeMutesErrorsAndNoticesButNotQuestions) {
    ClsGescripteVraagDialoog dialoog;
    nsKwendel::stilleModus = true;
    toonFout("Fout");
    toonInformatie("Informatie");
    dialoog.voegAntwoordToe(7);
    EXPECT_EQ(vraag("Vraag?"), nsAntwoord::Nee);
    // Silent mode is global and goes off before the ASSERT, which leaves the test when it fails
    // and would otherwise keep later tests silent.
    nsKwendel::stilleModus = false;
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].soort, 0);
}
} // namespace
