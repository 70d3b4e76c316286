// Synchronised calls from worker threads while the main thread waits for them: 1, 2 and 8 workers
// of 10 000 calls each.
#include "Doel.h"
#include "platform/TThread.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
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
} // namespace

// The figures are for comparison only.
KWENDEL_DOEL("BM_SynchroneAanroepen", "ter vergelijking");
BENCHMARK(BM_SynchroneAanroepen)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
KWENDEL_DOEL("BM_SynchroneAanroepenInEventlus", "ter vergelijking");
BENCHMARK(BM_SynchroneAanroepenInEventlus)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The main thread serves the calls, so it needs the application object.
