// How the import run grows with the file: the generator's file of 100 000 and of 300 000 persons into
// a new tree, each from Import to the end handler's return, with the process's peak memory. The
// larger file is to take less than 3.2 times as long and less than 3 times the memory: an import
// that grows faster than its file shows here. Its own program, so that the peak is of these runs.
// Each size runs five times and the medians count. A run of 2 s takes up to 1.7 times as long when
// this machine is at its slower speed, for minutes at a time: the smaller file is judged by its
// ratio to the yardstick measured on both sides of it. The growth stays the ratio of the medians
// of the two series, each run between two passes of the yardstick alike: the yardstick beside the
// larger file ran 10-15 % faster than beside the smaller one, and a run of the smaller file right
// before each of the larger one faster than one in a series of its own, either of which would
// judge the growth by more than its margin. The peak is the process's, over the runs so far:
// with the allocator's limits fixed, a repeat leaves no more behind than the first.
#include "Doel.h"
#include "Importrun.h"
#include "Maatstaf.h"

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
        const QString boom = map.filePath(QStringLiteral("Groei"));
        if (!nsMaatstaf::meld(state, nsMaatstaf::gepaard(map.path(),
                                                          [&] { return getimedeImport(state, gedcom, boom, aantal); })))
            break;
    }
    state.counters["piek MB"] = piekMB();
}
// 3 s, the bound the smaller file had as an absolute time, is 6 yardsticks of 0.5 s.
KWENDEL_DOEL("BM_ImportGroei/100000", "per maatstaf < 6; piek MB < 200 MB");
KWENDEL_DOEL("BM_ImportGroei/300000", "tijd < 3.2 x BM_ImportGroei/100000; piek MB < 3 x BM_ImportGroei/100000");
BENCHMARK(BM_ImportGroei)->Arg(100'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
