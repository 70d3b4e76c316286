// The thread class: start and stop, termination handler, synchronised calls while the main thread
// waits, exceptions, freeing on terminate and the pause at safe points.
#include "platform/TThread.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A thread whose work is a lambda; it reaches the protected safe point through itself.
class TestThread : public TThread {
public:
    explicit TestThread(std::function<void(TestThread &)> werk, std::atomic<bool> *verwijderd = nullptr)
        : m_werk(std::move(werk)), m_verwijderd(verwijderd) {}
    ~TestThread() override {
        Terminate();
        WaitFor();
        if (m_verwijderd)
            *m_verwijderd = true;
    }
    void veiligpunt() { Veiligpunt(); }

protected:
    void Execute() override { m_werk(*this); }

private:
    std::function<void(TestThread &)> m_werk;
    std::atomic<bool> *m_verwijderd;
};

bool opHoofdthread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Lets the main thread handle its events until the condition holds (bounded only to end a hang: a
// count of rounds would run out sooner on a fast main thread beside a starved worker).
template <typename F> bool wachtTot(F voorwaarde) {
    for (const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); !voorwaarde() && !uiterlijk.hasExpired();) {
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return voorwaarde();
}

TEST(TThreadTest, RunsOnlyAfterStartOnAThreadOfItsOwn) {
    std::atomic<quint32> idInThread{0};
    std::atomic<bool> liep{false};
    TestThread thread([&](TestThread &t) {
        idInThread = t.ThreadID();
        liep = !opHoofdthread();
    });
    EXPECT_TRUE(thread.Suspended());
    EXPECT_EQ(thread.ThreadID(), 0u);
    thread.Start();
    EXPECT_FALSE(thread.Suspended());
    EXPECT_NE(thread.ThreadID(), 0u);
    thread.WaitFor();
    EXPECT_TRUE(thread.Finished());
    EXPECT_TRUE(liep);
    EXPECT_EQ(idInThread, thread.ThreadID());
}

TEST(TThreadTest, WaitingForAThreadThatNeverStartedReturnsAtOnce) {
    TestThread thread([](TestThread &) { FAIL() << "Execute zonder Start"; });
    thread.Terminate();
    thread.WaitFor();
    EXPECT_FALSE(thread.Finished());
}

TEST(TThreadTest, TerminateEndsAPollingLoopAndTheHandlerRunsOnceOnTheMainThread) {
    int handlerAanroepen = 0;
    bool handlerOpHoofdthread = false;
    std::atomic<bool> executeKlaar{false};
    bool executeKlaarBijHandler = false;
    TestThread thread([&](TestThread &t) {
        while (!t.Terminated())
            QThread::yieldCurrentThread();
        executeKlaar = true;
    });
    thread.setOnTerminate([&] {
        ++handlerAanroepen;
        handlerOpHoofdthread = opHoofdthread();
        executeKlaarBijHandler = executeKlaar;
    });
    thread.Start();
    thread.Terminate();
    thread.WaitFor();
    EXPECT_EQ(handlerAanroepen, 1);
    EXPECT_TRUE(handlerOpHoofdthread);
    EXPECT_TRUE(executeKlaarBijHandler);
}

TEST(TThreadTest, AClearedHandlerDoesNotRun) {
    bool liep = false;
    TestThread thread([](TestThread &t) {
        while (!t.Terminated())
            QThread::yieldCurrentThread();
    });
    thread.setOnTerminate([&] { liep = true; });
    thread.Start();
    thread.setOnTerminate({});
    thread.Terminate();
    thread.WaitFor();
    EXPECT_FALSE(liep);
}

// A thread that finished its work and waits for the main thread to run its handler: a stop there
// clears the handler first, and the handler does not run.
TEST(TThreadTest, AHandlerClearedAfterTheWorkEndedDoesNotRun) {
    bool liep = false;
    std::atomic<bool> klaar = false;
    TestThread thread([&](TestThread &) { klaar = true; });
    thread.setOnTerminate([&] { liep = true; });
    thread.Start();
    while (!klaar)
        QThread::yieldCurrentThread();
    // The events are not served meanwhile, so the handler's call waits in the queue.
    QThread::msleep(50);
    thread.StopEnWacht();
    QCoreApplication::processEvents();
    EXPECT_FALSE(liep);
}

// Eight workers synchronise ten thousand times each while the main thread waits for them in turn:
// the wait must keep serving the calls of all of them.
TEST(TThreadTest, EightWorkersSynchroniseWhileTheMainThreadWaits) {
    constexpr int aantalThreads = 8;
    constexpr int aantalAanroepen = 10000;
    long teller = 0; // touched only on the main thread, so no lock
    std::atomic<int> nietOpHoofdthread{0};
    std::vector<std::unique_ptr<TestThread>> threads;
    for (int i = 0; i < aantalThreads; ++i) {
        threads.push_back(std::make_unique<TestThread>([&](TestThread &) {
            for (int n = 0; n < aantalAanroepen; ++n)
                TThread::Synchronize([&] {
                    if (!opHoofdthread())
                        ++nietOpHoofdthread;
                    ++teller;
                });
        }));
    }
    for (auto &thread : threads)
        thread->Start();
    for (auto &thread : threads)
        thread->WaitFor();
    EXPECT_EQ(teller, long(aantalThreads) * aantalAanroepen);
    EXPECT_EQ(nietOpHoofdthread, 0);
}

TEST(TThreadTest, TheEventLoopServesSynchronisedCallsToo) {
    std::atomic<int> stand{0};
    TestThread thread([&](TestThread &) {
        TThread::Synchronize([&] { stand = 1; });
        stand = 2;
    });
    thread.Start();
    EXPECT_TRUE(wachtTot([&] { return stand == 2; }));
    thread.WaitFor();
}

// Workers that call the main thread without a pause keep it serving, but not for ever: the event
// loop still gets its turn (here for an event posted during the first call).
TEST(TThreadTest, WorkersCallingWithoutPauseLeaveTheEventLoopItsTurn) {
    constexpr int grens = 500; // calls per worker: without a turn for the event loop they all run
    std::atomic<bool> gepost{false}, gezien{false};
    std::atomic<int> aanroepen{0};
    std::vector<std::unique_ptr<TestThread>> threads;
    for (int w = 0; w < 4; ++w)
        threads.push_back(std::make_unique<TestThread>([&](TestThread &) {
            for (int i = 0; i < grens && !gezien; ++i)
                TThread::Synchronize([&] {
                    ++aanroepen;
                    if (!gepost.exchange(true))
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(), [&] { gezien = true; }, Qt::QueuedConnection);
                    QThread::msleep(1); // meanwhile the other workers' calls queue up
                });
        }));
    for (auto &t : threads)
        t->Start();
    EXPECT_TRUE(wachtTot([&] {
        return std::all_of(threads.begin(), threads.end(), [](auto &t) { return t->Finished(); });
    }));
    EXPECT_TRUE(gezien);
    EXPECT_LT(aanroepen, 200);
}

TEST(TThreadTest, AnExceptionOfASynchronisedCallReachesTheWorker) {
    std::atomic<bool> gevangen{false};
    TestThread thread([&](TestThread &) {
        try {
            TThread::Synchronize([] { throw std::runtime_error("mis"); });
        } catch (const std::runtime_error &) {
            gevangen = true;
        }
        throw std::logic_error("uit Execute");
    });
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(gevangen);
    ASSERT_TRUE(thread.FatalException());
    EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::logic_error);
}

TEST(TThreadTest, OnTheMainThreadSynchronizeRunsAtOnce) {
    bool liep = false;
    TThread::Synchronize([&] { liep = true; });
    EXPECT_TRUE(liep);
}

TEST(TThreadTest, FreeOnTerminateDeletesTheObjectOnTheMainThread) {
    std::atomic<bool> verwijderd{false};
    auto *thread = new TestThread([](TestThread &) {}, &verwijderd);
    thread->setFreeOnTerminate(true);
    thread->Start();
    EXPECT_TRUE(wachtTot([&] { return verwijderd.load(); }));
}

TEST(TThreadTest, DeletingARunningThreadTerminatesAndWaits) {
    std::atomic<bool> gestopt{false};
    {
        TestThread thread([&](TestThread &t) {
            while (!t.Terminated())
                TThread::Synchronize([] {});
            gestopt = true;
        });
        thread.Start();
    }
    EXPECT_TRUE(gestopt);
}

TEST(TThreadTest, PauseHoldsTheThreadAtASafePointUntilResumedOrTerminated) {
    std::atomic<long> stappen{0};
    TestThread thread([&](TestThread &t) {
        while (!t.Terminated()) {
            t.veiligpunt();
            ++stappen;
        }
    });
    thread.Start();
    ASSERT_TRUE(wachtTot([&] { return stappen > 0; }));
    thread.Pauzeer();
    ASSERT_TRUE(wachtTot([&] { return thread.StaatStil(); }));
    const long stil = stappen;
    for (int i = 0; i < 1000; ++i)
        QThread::yieldCurrentThread();
    EXPECT_EQ(stappen, stil);
    thread.Hervat();
    EXPECT_TRUE(wachtTot([&] { return stappen > stil; }));
    thread.Pauzeer();
    ASSERT_TRUE(wachtTot([&] { return thread.StaatStil(); }));
    thread.Terminate();
    thread.WaitFor();
    EXPECT_TRUE(thread.Finished());
}

TEST(TThreadTest, ASynchronisedCallIsASafePoint) {
    std::atomic<int> aanroepen{0};
    TestThread thread([&](TestThread &t) {
        while (!t.Terminated())
            TThread::Synchronize([&] { ++aanroepen; });
    });
    thread.Start();
    ASSERT_TRUE(wachtTot([&] { return aanroepen > 0; }));
    thread.Pauzeer();
    ASSERT_TRUE(wachtTot([&] { return thread.StaatStil(); }));
    const int stil = aanroepen;
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(aanroepen, stil);
    thread.Hervat();
    EXPECT_TRUE(wachtTot([&] { return aanroepen > stil; }));
}

TEST(TThreadTest, TheNameIsTheSystemThreadsName) {
    std::atomic<bool> juist{false};
    TestThread thread(
        [&](TestThread &) { juist = QThread::currentThread()->objectName() == "Verwantschap"; });
    thread.setNaam("Verwantschap");
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(juist);
    EXPECT_EQ(thread.naam(), "Verwantschap");
}

} // namespace

// Queued calls run on the main thread in the order given, between the synchronised calls made
// around them, all before the thread counts as finished; far more of them than may wait at once
// make the worker wait for the main thread, and one that throws stops none of the others.
TEST(TThreadTest, QueuedCallsRunInOrderWithTheSynchronisedOnesBeforeTheEnd) {
    std::vector<int> volgorde; // touched on the main thread only
    std::atomic<bool> allesOpHoofdthread{true};
    TestThread thread([&](TestThread &) {
        for (int i = 0; i < 1000; ++i) {
            if (i % 100 == 50)
                TThread::Synchronize([&volgorde, i] { volgorde.push_back(-i); });
            TThread::Queue([&, i] {
                allesOpHoofdthread = allesOpHoofdthread && opHoofdthread();
                volgorde.push_back(i);
                if (i == 7)
                    throw std::runtime_error("mis");
            });
        }
    });
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(thread.Finished());
    EXPECT_TRUE(allesOpHoofdthread);
    std::vector<int> verwacht;
    for (int i = 0; i < 1000; ++i) {
        if (i % 100 == 50)
            verwacht.push_back(-i);
        verwacht.push_back(i);
    }
    EXPECT_EQ(volgorde, verwacht);
    EXPECT_EQ(thread.FatalException(), nullptr);
}

TEST(TThreadTest, OnTheMainThreadQueueRunsAtOnce) {
    bool liep = false;
    TThread::Queue([&] { liep = true; });
    EXPECT_TRUE(liep);
}
