// Throughput of the person file: appending and reading back records in memory mode and direct mode.
#include "Doel.h"
#include "storage/Recordbestanden.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
using ClsPersoonbestand = ClsBestandMetDatarecords<ClsPersoonRecord>;

ClsPersoonRecord persoon(quint32 n) {
    std::array<quint8, ClsPersoonRecord::opgeslagenGrootte> bytes;
    bytes.fill(static_cast<quint8>(n));
    ClsPersoonRecord r;
    r.leesVan(bytes);
    return r;
}

// Appends `aantal` records to a new file, then reads them all back; counts records a second.
void toevoegenEnLezen(benchmark::State &state, qint32 modus) {
    const auto aantal = static_cast<quint32>(state.range(0));
    const bool lezen = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir map;
        ClsPersoonbestand bestand("Persoon", 37, modus);
        bestand.initialiseer(map.path() + "/boom_sp.kwl");
        if (lezen)
            for (quint32 n = 0; n < aantal; ++n)
                bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(n), true);
        const ClsPersoonRecord record = persoon(1);
        state.ResumeTiming();
        if (lezen) {
            ClsPersoonRecord r;
            for (quint32 n = 0; n < aantal; ++n)
                if (bestand.leesRecord(r, n) != eLeesresultaat::Gelezen)
                    state.SkipWithError("leesfout");
        } else {
            for (quint32 n = 0; n < aantal; ++n)
                bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(record, true);
            bestand.bewaar(); // memory mode: the image goes to disk once
        }
        state.PauseTiming();
        bestand.sluit();
        state.ResumeTiming();
    }
    state.counters["records/s"] =
        benchmark::Counter(double(aantal) * state.iterations(), benchmark::Counter::kIsRate);
}
} // namespace

// Arguments: record count, then 0 = append, 1 = read back.
// The figures are for comparison only.
KWENDEL_DOEL("toevoegenEnLezen", "ter vergelijking");
BENCHMARK_CAPTURE(toevoegenEnLezen, geheugen, geheugenModus)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(toevoegenEnLezen, direct, directeModus)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
