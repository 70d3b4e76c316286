// The idle handler: called once after a burst of events, again on request, dropped with its owner.
#include "platform/nsIdle.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the idle handler through the real Qt event loop and counts its calls. A test installs a
// lambda, spins the loop twenty short rounds so that posted events and the handler get their turn,
// and then compares the counter. The handler is shared state and the lambdas capture locals by
// reference, so TearDown clears it before the next test.
void laatLusDraaien() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

void stuurGebeurtenis(QObject *doel) {
    QCoreApplication::postEvent(doel, new QEvent(QEvent::User));
}

class IdleTest : public ::testing::Test {
protected:
    void TearDown() override { nsIdle::wisHandler(); }
    QObject m_doel;
};

TEST_F(IdleTest, RunsOnceAfterEventsAndNotAgainWithoutNewOnes) {
    int aanroepen = 0;
    nsIdle::zetHandler([&](bool &) { ++aanroepen; });
    stuurGebeurtenis(&m_doel);
    laatLusDraaien();
    EXPECT_EQ(aanroepen, 1);
    laatLusDraaien();
    EXPECT_EQ(aanroepen, 1);
    stuurGebeurtenis(&m_doel);
    laatLusDraaien();
    EXPECT_EQ(aanroepen, 2);
}

TEST_F(IdleTest, AHandlerThatIsNotDoneIsCalledAgain) {
    int aanroepen = 0;
    // The first two calls leave klaar false (1 >= 3, 2 >= 3) and the third makes it true, so the
    // count stops at 3 although twenty rounds are run. No event is posted here: setting a handler
    // is enough to get it called.
    nsIdle::zetHandler([&](bool &klaar) { klaar = ++aanroepen >= 3; });
    laatLusDraaien();
    EXPECT_EQ(aanroepen, 3);
}

TEST_F(IdleTest, ReplacingAndRestoringTheHandler) {
    int eerste = 0;
    int tweede = 0;
    nsIdle::zetHandler([&](bool &) { ++eerste; });
    const nsIdle::ClsIdleRoutine vorige = nsIdle::huidige();
    nsIdle::zetHandler([&](bool &) { ++tweede; });
    laatLusDraaien();
    nsIdle::zet(vorige);
    laatLusDraaien();
    EXPECT_EQ(eerste, 1);
    EXPECT_EQ(tweede, 1);
    nsIdle::wisHandler();
    stuurGebeurtenis(&m_doel);
    laatLusDraaien();
    EXPECT_FALSE(nsIdle::isGezet());
    EXPECT_EQ(eerste, 1);
}

TEST_F(IdleTest, TheHandlerOfADestroyedOwnerNeverRuns) {
    int aanroepen = 0;
    auto eigenaar = std::make_unique<QObject>();
    nsIdle::zetHandler([&](bool &) { ++aanroepen; }, eigenaar.get());
    EXPECT_TRUE(nsIdle::isGezet());
    eigenaar.reset();
    EXPECT_FALSE(nsIdle::isGezet());
    stuurGebeurtenis(&m_doel);
    laatLusDraaien();
    EXPECT_EQ(aanroepen, 0);
}

} // namespace
