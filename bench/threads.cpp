// Synchronised calls from worker threads while the main thread waits for them: 1, 2 and 8 workers
// of 10 000 calls each.
#include "Doel.h"
#include "platform/TThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {
constexpr int aantalAanroepen = 10000;

class Synchroniseerder : public TThread {
public:
    explicit Synchroniseerder(long &teller) : m_teller(teller) {}

protected:
    void Execute() override {
        for (int i = 0; i < aantalAanroepen; ++i)
            TThread::Synchronize([this] { ++m_teller; });
    }

private:
    long &m_teller;
};

void BM_SynchroneAanroepen(benchmark::State &state) {
    const int werkers = int(state.range(0));
    long teller = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Synchroniseerder>> threads;
        for (int i = 0; i < werkers; ++i)
            threads.push_back(std::make_unique<Synchroniseerder>(teller));
        for (auto &thread : threads)
            thread->Start();
        for (auto &thread : threads)
            thread->WaitFor();
    }
    state.SetItemsProcessed(state.iterations() * werkers * aantalAanroepen);
    state.counters["us_per_aanroep"] = benchmark::Counter(
        double(state.iterations()) * werkers * aantalAanroepen,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
// The same while the main thread runs its event loop instead of waiting.
void BM_SynchroneAanroepenInEventlus(benchmark::State &state) {
    const int werkers = int(state.range(0));
    long teller = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Synchroniseerder>> threads;
        for (int i = 0; i < werkers; ++i)
            threads.push_back(std::make_unique<Synchroniseerder>(teller));
        int klaar = 0;
        for (auto &thread : threads) {
            thread->setOnTerminate([&klaar] { ++klaar; });
            thread->Start();
        }
        while (klaar < werkers)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (auto &thread : threads)
            thread->WaitFor();
    }
    state.SetItemsProcessed(state.iterations() * werkers * aantalAanroepen);
}

// A worker whose next call waits for the main thread's event loop, as a worker does that follows the
// user's switch to another person: each call is answered by an event, and only that event lets the
// worker make its next call. The main thread is idle between the two only when it waits for a call
// that cannot come before it returns to its loop.
class Beurtwachter : public TThread {
public:
    std::mutex mutex;
    std::condition_variable cv;
    int beurten = 0; // under mutex: the event loop's answers so far

protected:
    void Execute() override {
        for (int i = 0; i < aantalBeurten; ++i) {
            TThread::Synchronize([this] {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [this] {
                        {
                            std::lock_guard lock(mutex);
                            ++beurten;
                        }
                        cv.notify_all();
                    },
                    Qt::QueuedConnection);
            });
            std::unique_lock lock(mutex);
            cv.wait(lock, [&] { return beurten > i; });
        }
    }

public:
    static constexpr int aantalBeurten = 2000;
};

void BM_AanroepEnBeurtVanDeEventlus(benchmark::State &state) {
    QElapsedTimer klok;
    klok.start();
    for (auto _ : state) {
        Beurtwachter werker;
        bool klaar = false;
        werker.setOnTerminate([&klaar] { klaar = true; });
        werker.Start();
        while (!klaar)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        werker.WaitFor();
    }
    state.counters["us per beurt"] =
        double(klok.nsecsElapsed()) / 1000.0 / (double(state.iterations()) * Beurtwachter::aantalBeurten);
}
} // namespace

// A turn costs a round trip through the event loop, tens of microseconds, not a wait for a call.
KWENDEL_DOEL("BM_AanroepEnBeurtVanDeEventlus", "us per beurt < 200 us");
BENCHMARK(BM_AanroepEnBeurtVanDeEventlus)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figures are for comparison only.
KWENDEL_DOEL("BM_SynchroneAanroepen", "ter vergelijking");
BENCHMARK(BM_SynchroneAanroepen)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
KWENDEL_DOEL("BM_SynchroneAanroepenInEventlus", "ter vergelijking");
BENCHMARK(BM_SynchroneAanroepenInEventlus)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The main thread serves the calls, so it needs the application object.
