// The run window offscreen with a real report thread: 10 000 output lines (20 000 synchronised
// log calls) into its detail log, and an empty template from Start to the end of the run.
#include "Doel.h"
#include "reports/ui/TFrmRapport.h"

#include "tests/support/StilleRapportDebugger.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Attached so that the window is not shown modally and the run can be timed from Start.
using Debugger = ClsStilleRapportDebugger;

QString schrijf(const QString &map, int regels) {
    const QString pad = map + QStringLiteral("/t%1.ksj").arg(regels);
    QFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly))
        return {};
    for (int i = 0; i < regels; ++i)
        uit.write(QStringLiteral("Regel %1 van het rapport\n").arg(i).toUtf8());
    return pad;
}

void rapportRun(benchmark::State &toestand) {
    QTemporaryDir map;
    const QString pad = schrijf(map.path(), int(toestand.range(0)));
    Debugger debugger;
    for (auto _ : toestand) {
        toestand.PauseTiming();
        TFrmRapport venster(nullptr, {}, 2, &debugger);
        venster.genereer({ClsPersoon()}, pad, true, false, {});
        venster.show();
        toestand.ResumeTiming();
        venster.hervatEnWacht();
        if (venster.toestand() != eRapportStatus::Klaar || venster.aantalLogregels() < toestand.range(0))
            toestand.SkipWithError("de run eindigde niet goed");
    }
}
KWENDEL_DOEL("rapportRun", "ter vergelijking");
BENCHMARK(rapportRun)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(rapportRun)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
