// The group-member thread and its holder: the members as sorted copies, the log lines, the forced
// stops.
#include "selection/ClsThreadPersonenInGroep.h"
#include "selection/nsSelectieStart.h"
#include "storage/ClsBestandbasis.h"

#include "database/ClsDatabase.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs the member listing on a thread through its holder and checks the resulting list, the log
// and what happens on a stop. draai() is the normal path: it starts the holder, waits in an event
// loop and lets the end handler call stop(true) and leave the loop. The tests that break a run off
// call start() themselves and do not wait. The list is passed by reference and must outlive the
// run.
class PersonenInGroepTest : public ::testing::Test {
protected:
    PersonenInGroepTest() {
        zwart = boom.persoon("Jan", "Zwart");
        akker = boom.persoon("Piet", "Akkerman");
        mol = boom.persoon("Kees", "Mol");
        // Comes before the links, which use the id of the stored group.
        EXPECT_TRUE(db.voegGroepToe(groep));
        EXPECT_TRUE(db.voegGroepskoppelingenToe({{zwart, 1, groep.id, 6}, {akker, 1, groep.id, 6}, {mol, 1, groep.id, 6}}));
    }
    // Starts and waits for the end handler; false when it did not come within a minute (a hang: a
    // busy machine may take its time).
    bool draai(quint32 id, std::vector<ClsPersoon> &lijst) {
        QEventLoop lus;
        bool klaar = false;
        houder.start(db, id, lijst, [&] {
            houder.stop(true);
            klaar = true;
            lus.quit();
        });
        // The loop is also the timer's context, so the timer dies with it and cannot fire into a
        // later test.
        QTimer::singleShot(60000, &lus, &QEventLoop::quit);
        // The handler may already have run inside start(). A quit() before exec() has no effect,
        // so exec() would then wait until the timer fires.
        if (!klaar)
            lus.exec();
        return klaar;
    }
    // Keeps the order of the list, since that order is what the tests check.
    static std::vector<quint32> ids(const std::vector<ClsPersoon> &lijst) {
        std::vector<quint32> uit;
        for (const ClsPersoon &p : lijst)
            uit.push_back(p.recordId());
        return uit;
    }

    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    ClsGroepRecord groep;
    ClsThreadOndersteuningPersonenInGroep houder;
    quint32 zwart = 0, akker = 0, mol = 0;
};
} // namespace

TEST_F(PersonenInGroepTest, TheMembersComeSortedAndGroupZeroOnlySorts) {
    std::vector<ClsPersoon> lijst;
    ASSERT_TRUE(draai(groep.id, lijst));
    // The persons were made in the order Zwart, Akkerman, Mol, so this result can only come from
    // sorting by surname.
    EXPECT_EQ(ids(lijst), (std::vector<quint32>{akker, mol, zwart}));
    EXPECT_TRUE(houder.isGestopt());

    std::vector<ClsPersoon> ongesorteerd{db.geefPersoon(zwart), db.geefPersoon(mol), db.geefPersoon(akker)};
    // With group 0 the list that was passed in is kept and sorted in place.
    ASSERT_TRUE(draai(0, ongesorteerd));
    EXPECT_EQ(ids(ongesorteerd), (std::vector<quint32>{akker, mol, zwart}));

    ClsGroepRecord leeg;
    ASSERT_TRUE(db.voegGroepToe(leeg));
    std::vector<ClsPersoon> geen;
    // An empty group must still reach the end handler, otherwise draai() would time out.
    ASSERT_TRUE(draai(leeg.id, geen));
    EXPECT_TRUE(geen.empty());
}

TEST_F(PersonenInGroepTest, TheLogLines) {
    {
        // With logging off, neither a run nor a needless stop may write a line. The block ends
        // this catcher before the next one is made.
        LogOpvanger log(false);
        std::vector<ClsPersoon> lijst;
        ASSERT_TRUE(draai(groep.id, lijst));
        houder.stop(false);
        EXPECT_TRUE(log.regels().isEmpty());
    }
    LogOpvanger log(true);
    houder.stop(false);
    ASSERT_EQ(log.regels().size(), 1);
    EXPECT_TRUE(log.regels()[0].endsWith(" stop groep-thread [00000000]: thread was niet gestart"));
    std::vector<ClsPersoon> lijst;
    // One line was there already from the needless stop; the start and the normal end bring it to
    // 3.
    ASSERT_TRUE(draai(groep.id, lijst));
    // The empty line before a start goes to the log file only.
    ASSERT_EQ(log.regels().size(), 3) << log.regels().join("|").toStdString();
    EXPECT_TRUE(log.regels()[1].startsWith("00:00:00:00 start groep-thread ["));
    EXPECT_TRUE(log.regels()[2].endsWith("]: normaal gestopt"));

    std::vector<ClsPersoon> tweede;
    houder.start(db, groep.id, lijst, {});
    // The holder still has its first run, so this start is refused with a log line and tweede
    // stays empty. The first run is left alone until stop(false) breaks it off.
    houder.start(db, groep.id, tweede, {});
    EXPECT_TRUE(log.regels().last().endsWith("]: [FOUT] thread loopt nog"));
    houder.stop(false);
    EXPECT_TRUE(log.regels().last().endsWith("]: afgebroken"));
    EXPECT_TRUE(tweede.empty());
}

TEST_F(PersonenInGroepTest, AForcedStopReachesEveryHolder) {
    std::vector<ClsPersoon> lijst;
    houder.start(db, groep.id, lijst, [] { FAIL() << "no end handler after a forced stop"; });
    // A second holder that was never started: stopAlle() has to cope with it as well.
    ClsThreadOndersteuningPersonenInGroep ander;
    nsGroepsleden::stopAlle();
    EXPECT_TRUE(houder.isGestopt());
    // Gives an end handler that might still be queued the chance to run, so that its FAIL() would
    // show.
    QCoreApplication::processEvents();

    // Clears whatever the broken-off run may have left, so the 3 below counts only the new run.
    // That run also shows that a holder can be used again after a forced stop.
    lijst.clear();
    ASSERT_TRUE(draai(groep.id, lijst));
    EXPECT_EQ(lijst.size(), 3u);

    // A switch of the member files' mode stops a running listing first.
    nsSelectieStart::installeer();
    houder.start(db, groep.id, lijst, [] { FAIL() << "no end handler after a forced stop"; });
    // Picks whichever of the two modes is not in force, so that the mode really changes.
    db.zetModus(db.modus == geheugenModus ? directeModus : geheugenModus, true);
    EXPECT_TRUE(houder.isGestopt());
    nsSelectieStart::verwijder();
    QCoreApplication::processEvents();
}
