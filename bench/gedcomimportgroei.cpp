// How the import run grows with the file: the generator's file of 100 000 and of 300 000 persons into
// a new tree, each from Import to the end handler's return, with the process's peak memory. The
// larger file is to take less than 3.2 times as long and less than 3 times the memory: an import
// that grows faster than its file shows here. Its own program, so that the peak is of these runs.
// Each size runs five times and their medians are compared: single runs of 2 and 6 s move by more
// than the margin when the machine's load changes between them. The peak is the process's, over
// the runs so far: with the allocator's limits fixed, a repeat leaves no more behind than the first.
#include "Doel.h"
#include "Importrun.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomImport.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {
using namespace nsImportrun;

void BM_ImportGroei(benchmark::State &state) {
    const int aantal = int(state.range(0));
    QTemporaryDir map{QDir::currentPath() + "/bench-importgroei-XXXXXX"};
    const QString gedcom = schrijfBestand(map, aantal);
    for (auto _ : state) {
        ClsMeetVenster venster;
        ClsGedcomImport run(venster, nullptr);
        if (!importeerEnWacht(state, run, gedcom, map.filePath(QStringLiteral("Groei"))))
            break;
        state.PauseTiming();
        controleerEnSluit(state, run, aantal);
        state.ResumeTiming();
    }
    state.counters["piek MB"] = piekMB();
}
KWENDEL_DOEL("BM_ImportGroei/100000", "tijd < 3 s; piek MB < 200 MB");
KWENDEL_DOEL("BM_ImportGroei/300000", "tijd < 3.2 x BM_ImportGroei/100000; piek MB < 3 x BM_ImportGroei/100000");
BENCHMARK(BM_ImportGroei)->Arg(100'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
