// Writing 100 000 log lines to an open log file, with the dates layer's timestamp and with a fixed one.
#include "Doel.h"
#include "dates/nsDatumLog.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int aantalRegels = 100000;

// Has the same signature as the real timestamp function but does no clock reading or formatting,
// so the difference between the two benchmarks is the cost of the timestamp.
QString vasteTijd() { return QStringLiteral("05-03-2024 14:07:09:42"); }

void schrijfRegels(benchmark::State &state, TFrmLog::FnTijdstempel tijdstempel) {
    QTemporaryDir map;
    nsKwendel::zetVersieTekst(QStringLiteral("versie 8.0.0.1"));
    // The timestamp function is set for the whole log, not per line, so each benchmark installs
    // its own before its loop.
    TFrmLog::zetTijdstempel(tijdstempel);
    const QString tekst = QStringLiteral("Zet attribuut /data/_0xBE7C4E21_Jansen/Jansen_sp.kwl op alleen-lezen ");
    for (auto _ : state) {
        // Opening, closing and clearing the log are inside the clock; spread over 100 000 lines
        // they add little to the figure per line.
        TFrmLog::HerstelStandaardLog();
        TFrmLog::OpenLog(map.path() + QStringLiteral("/Jansen.log"));
        for (int i = 0; i < aantalRegels; ++i)
            TFrmLog::Log(tekst);
        TFrmLog::SluitLog();
        TFrmLog::WisLog();
        TFrmLog::SluitLog();
    }
    state.SetItemsProcessed(state.iterations() * aantalRegels);
    // A rate turned upside down gives seconds per line, which the console prints with an SI
    // prefix: a round of 200 ms is 0.2 / 100 000 = 2 µs.
    state.counters["us_per_regel"] = benchmark::Counter(
        double(state.iterations()) * aantalRegels, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
    // Called while map still exists, as the folder with the log file is removed on return.
    TFrmLog::HerstelStandaardLog();
}

void BM_LogMetDatumtijd(benchmark::State &state) { schrijfRegels(state, &nsDatumLog::tijdstempel); }
void BM_LogMetVasteTijd(benchmark::State &state) { schrijfRegels(state, &vasteTijd); }
}  // namespace

// The figures are for comparison only.
KWENDEL_DOEL("BM_LogMetDatumtijd", "ter vergelijking");
BENCHMARK(BM_LogMetDatumtijd)->Unit(benchmark::kMillisecond)->Iterations(5);
KWENDEL_DOEL("BM_LogMetVasteTijd", "ter vergelijking");
BENCHMARK(BM_LogMetVasteTijd)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
