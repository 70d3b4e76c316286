// Adding 100 000 persons, each with its birth and death record, to a new tree in memory mode, then
// saving it: the time of the adding and of the saving, reported apart.
#include "Doel.h"
#include "database/ClsDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr quint32 personen = 100'000;

void personenToevoegenEnBewaren(benchmark::State &state) {
    // Sums in seconds over all rounds, kept beside the library's own time, which covers adding and
    // saving together.
    double toevoegen = 0, bewaren = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round gets its own directory and an empty tree, so that no round starts with the
        // persons of the one before. Being declared before db, the directory is removed after the
        // database is destroyed.
        QTemporaryDir map{QDir::currentPath() + "/bench-personen-XXXXXX"};
        const QString pad = map.path() + "/Familie.kwst";
        {
            ClsDatabase nieuw(pad, geheugenModus);
            nieuw.maakNieuweStamboom(QString());
        }
        ClsDatabase db(pad, geheugenModus);
        if (!db.openStamboom(false)) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer klok;
        klok.start();
        for (quint32 i = 0; i < personen; ++i)
            if (db.voegPersoonToe(ClsPersoon()) == 0) {
                state.SkipWithError("toevoegen mislukt");
                break;
            }
        // restart() below sets the clock back to zero, so that the saving is measured without the
        // adding.
        toevoegen += klok.nsecsElapsed() / 1e9;
        klok.restart();
        if (!db.bewaar())
            state.SkipWithError("bewaren mislukt");
        bewaren += klok.nsecsElapsed() / 1e9;
        state.PauseTiming();
        db.sluit();
        // The timer has to run again before the next round, which begins by pausing it.
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the number of rounds: 1.0, 1.2 and 1.4 seconds are
    // reported as 1.2.
    state.counters["toevoegen_s"] = benchmark::Counter(toevoegen, benchmark::Counter::kAvgIterations);
    state.counters["bewaren_s"] = benchmark::Counter(bewaren, benchmark::Counter::kAvgIterations);
}
} // namespace

KWENDEL_DOEL("personenToevoegenEnBewaren", "tijd < 4 s");
BENCHMARK(personenToevoegenEnBewaren)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
