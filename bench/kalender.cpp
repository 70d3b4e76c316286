// Filling the calendar from a tree of 100 000 persons: reading the list, building and sorting the entries.
#include "Doel.h"
#include "database/ClsDatabase.h"
#include "dates/ClsDatum.h"
#include "windows/ClsKalenderPersoon.h"
#include "windows/nsKalender.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {
constexpr quint32 aantal = 100000;

ClsDatabase &boom() {
    // The tree is not opened from disk here: the persons go straight into the list in memory.
    static ClsDatabase database(QStringLiteral("/tmp/bench/Kalender.kwst"), 1);
    // A static initialised by a lambda, so the list is filled once, on the first call and outside
    // the timed loop. Later calls return the same tree without adding the persons again.
    static const bool gevuld = [] {
        QRandomGenerator toeval(7);
        for (quint32 id = 1; id <= aantal; ++id) {
            auto *p = new ClsPersoon;
            p->record.id = id;
            // The upper bounds are exclusive: days 1 to 28, months 1 to 12, years 1600 to 2019.
            // Stopping at 28 makes each day exist in each month, February included.
            const auto datum = [&] {
                return ClsDatum::vanDagMaandJaar(toeval.bounded(1, 29), toeval.bounded(1, 13), toeval.bounded(1600, 2020))
                    .waarde();
            };
            p->record.geboorteDatum = ClsDatum::vanWaarde(datum());
            // Only even numbers get a date of death, so the tree holds 100 000 births and 50 000
            // deaths.
            if (id % 2 == 0)
                p->record.overlijdensDatum = ClsDatum::vanWaarde(datum());
            database.personenlijst.voegToe(p);
        }
        return true;
    }();
    (void)gevuld;
    return database;
}

// The target: under 150 ms for the whole fill.
void BM_KalenderVullen(benchmark::State &toestand) {
    const ClsDatabase &database = boom();
    // A fixed day, so the result doesn't depend on when the benchmark is run.
    const quint32 vandaag = ClsDatum::vanDagMaandJaar(19, 12, 2026).waarde();
    for (auto _ : toestand) {
        auto regels = nsKalender::vul(nsKalenderPersoon::leesPersonen(&database), vandaag, 0, 0);
        benchmark::DoNotOptimize(regels.data());
    }
    // Counts persons read per second, not calendar entries made.
    toestand.SetItemsProcessed(toestand.iterations() * aantal);
}
KWENDEL_DOEL("BM_KalenderVullen", "tijd < 150 ms");
BENCHMARK(BM_KalenderVullen)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
