// A template that loops 100 000 times, counting in a variable, comparing in "[?" and sending the
// count through a filter chain each pass: the run into a String.
#include "Doel.h"
#include "Sjabloonrun.h"

#include <benchmark/benchmark.h>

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
} // namespace

BENCHMARK_MAIN();
