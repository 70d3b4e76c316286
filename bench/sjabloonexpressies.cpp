// A template that loops 100 000 times, counting in a variable, comparing in "[?" and sending the
// count through a filter chain each pass: the run into a String. And a loop of long filter chains
// that only a cancel ends: how soon after the cancel the run has ended.
#include "Doel.h"
#include "Sjabloonrun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {
const QString kSjabloon = QStringLiteral(
    "_VARDEF(i)\n"
    "_LOOPBEGI\n"
    "_VARADD(i,1)\n"
    "[?_VAROUT(i)>=100000?]?_BEGI _BRK _END\n"
    "_VAROUT(i)._SUBS(2)._FILL(6,\"-\")._UPPE\n"
    "_LOOPEND\n");

void BM_LusMetVariabelenVergelijkingEnFilters(benchmark::State &state) {
    ClsPersoon persoon;
    persoon.record.id = 1;
    qsizetype lengte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClsSjabloonRun run(kSjabloon, ClsSjabloonBestandenRegelnummer::kString);
        if (!run.voorverwerk())
            state.SkipWithError("pre-pass errors");
        state.ResumeTiming();
        run.voerUit(persoon);
        state.PauseTiming();
        lengte = run.uit.size();
        if (!run.uit.trimmed().endsWith(QStringLiteral("\n9999--")) || run.parser.aantalFouten() != 0) {
            state.SkipWithError("unexpected output");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["uitvoer_tekens"] = double(lengte);
}
KWENDEL_DOEL("BM_LusMetVariabelenVergelijkingEnFilters", "ter vergelijking");
BENCHMARK(BM_LusMetVariabelenVergelijkingEnFilters)->Unit(benchmark::kMillisecond);

// Each round doubles 2000 backslashes sixteen times (to 131 million characters): the run is in a
// filter nearly all the time. The figure is the time from the cancel to the run's end.
void BM_FilterketenTotHetAfbreken(benchmark::State &state) {
    const QString sjabloon = QStringLiteral("_LOOPBEGI [&") + QString(2000, u'\\') + QStringLiteral("&]") +
                             QStringLiteral("._QUOT").repeated(16) + QStringLiteral("._LEN\n_LOOPEND");
    ClsPersoon persoon;
    persoon.record.id = 1;
    for (auto _ : state) {
        ClsSjabloonRun run(sjabloon, ClsSjabloonBestandenRegelnummer::kString);
        if (!run.voorverwerk()) {
            state.SkipWithError("pre-pass errors");
            break;
        }
        std::thread draai([&] { run.voerUit(persoon); });
        // Past the first rounds, at a moment that falls anywhere in a round.
        std::this_thread::sleep_for(std::chrono::milliseconds(700 + 37 * (state.iterations() % 10)));
        const auto begin = std::chrono::steady_clock::now();
        run.verzoek.afgebroken = true;
        draai.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
KWENDEL_DOEL("BM_FilterketenTotHetAfbreken", "tijd < 1 s");
BENCHMARK(BM_FilterketenTotHetAfbreken)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
