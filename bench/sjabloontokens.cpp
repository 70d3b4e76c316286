// Speed of the keyword-id lookup by name (one million look-ups, hits and misses mixed) and of
// building a token dictionary, as every template interpreter does.
#include "Doel.h"
#include "Maatstaf.h"
#include "templates/tokens/ClsSjabloonTokens.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Field tags as the person window names its controls, a tag with one extra character (found on
// the second try), and names that are no keyword at all (two look-ups, both missing).
QStringList maakNamen() {
    const char *basis[] = {"_SURN",     "_BIRTDATE",  "_BIRTPLAC", "_DEATDATE",  "_RELAPLAC", "_NAMEFIRS",
                           "_FACTOCCU", "_PHOTTITL",  "_MHVLAD",   "_SEX",       "_ININAME",  "[&",
                           "_SURN1",    "_BIRTWEIG2", "_DEATx",    "_PRIVREAS_", "_surn",     "_ONBEKEND",
                           "_SURNxy",   "",           "Knop1",     "_ZZZZ"};
    QStringList namen;
    for (const char *naam : basis)
        namen << QString::fromLatin1(naam);
    return namen;
}

void BM_ZoekTokenIdMiljoen(benchmark::State &state) {
    const QStringList namen = maakNamen();
    ClsSjabloonTokens::zoekTokenId(u"_SURN"); // the program start builds the dictionary
    for (auto _ : state) {
        qint64 som = 0;
        for (int k = 0; k < 1000000; ++k)
            som += ClsSjabloonTokens::zoekTokenId(namen[k % namen.size()]);
        benchmark::DoNotOptimize(som);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
KWENDEL_DOEL("BM_ZoekTokenIdMiljoen", "tijd < 0.3 s");
BENCHMARK(BM_ZoekTokenIdMiljoen)->Unit(benchmark::kMillisecond);

// A build takes half a millisecond, which follows the machine's speed and load as much as the
// code: a thousand builds are timed between two passes of the yardstick (the bound, 1 ms a build,
// is a second for the thousand), the median of five.
void BM_BouwWoordenboek(benchmark::State &state) {
    constexpr int kBouwen = 1000;
    QTemporaryDir map;
    for (auto _ : state) {
        const nsMaatstaf::Gepaard meting = nsMaatstaf::getimedGepaard(map.path(), [] {
            for (int i = 0; i < kBouwen; ++i) {
                ClsSjabloonTokens tokens;
                benchmark::DoNotOptimize(tokens.aantal());
            }
        });
        nsMaatstaf::meld(state, meting);
        state.counters["ms per woordenboek"] = meting.tijd * 1000 / kBouwen;
    }
}
KWENDEL_DOEL("BM_BouwWoordenboek", "per maatstaf < 2");
BENCHMARK(BM_BouwWoordenboek)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
