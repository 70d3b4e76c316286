// How the import run grows with the file: the generator's file of 100 000 and of 300 000 persons into
// a new tree, each from Import to the end handler's return, with the peak memory of that import. The
// larger file is to take less than 3.5 times as long and less than 3 times the memory: an import
// that grows faster than its file shows here. Its own program, so that nothing else weighs on it.
// Each size runs five times, each run between two passes of the yardstick, and the medians count.
// This machine switches between two speeds about 1.7 times apart that last minutes, so the sizes
// take turns, in pairs of one of each (100 000 first, then 300 000 first, and so on): both see the
// same phases, each size follows the other as often as itself, and the growth is the median of the
// five pairs' ratios. Measured so, an unchanged import grows 2.9-3.3 times, not 3: the lookups in
// its tables of text pieces and pointers cost more per item once those tables outgrow the
// processor's cache. The bound leaves room for that and for nothing like a piece whose work grows
// with the square of the file. The smaller file is judged by its ratio to the yardstick as well.
// With the allocator's limits fixed, a repeat leaves no more behind than the first, and each peak is
// of its own import alone.
#include "Doel.h"
#include "Importrun.h"
#include "Maatstaf.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {
using namespace nsImportrun;

constexpr int kKlein = 100'000, kGroot = 300'000, kParen = 5;

struct Meting {
    nsMaatstaf::Gepaard gepaard;
    double piek = 0, groei = 0;
};

// The import of `aantal` persons between the yardstick's passes, with the peak of the import alone.
// Its tree is new in a folder of its own, removed after it: no import replaces another's files.
Meting meet(benchmark::State &state, const QTemporaryDir &map, const QString &gedcom, int aantal) {
    const QTemporaryDir boom{map.filePath(QStringLiteral("boom-XXXXXX"))};
    Meting meting;
    meting.gepaard = nsMaatstaf::gepaard(map.path(), [&] {
        const ClsPiekVanEenRun piek;
        const double tijd = getimedeImport(state, gedcom, boom.filePath(QStringLiteral("Groei")), aantal);
        meting.piek = piek.mb();
        return tijd;
    });
    return meting;
}

// Both series, made once, when the first row asks: per size its runs in order, each with the
// ratio of its pair. A failed import ends them; the rows then find fewer runs than they repeat.
const std::map<int, std::vector<Meting>> &metingen(benchmark::State &state) {
    static const std::map<int, std::vector<Meting>> gemeten = [&] {
        std::map<int, std::vector<Meting>> per;
        QTemporaryDir map{QDir::currentPath() + "/bench-importgroei-XXXXXX"};
        const std::map<int, QString> gedcom{{kKlein, schrijfBestand(map, kKlein)},
                                            {kGroot, schrijfBestand(map, kGroot, QStringLiteral("Groot.ged"))}};
        for (int paar = 0; paar < kParen; ++paar) {
            const bool kleinEerst = paar % 2 == 0;
            Meting klein, groot;
            for (const int aantal : kleinEerst ? std::vector{kKlein, kGroot} : std::vector{kGroot, kKlein}) {
                Meting &meting = aantal == kKlein ? klein : groot;
                meting = meet(state, map, gedcom.at(aantal), aantal);
                if (meting.gepaard.tijd < 0)
                    return per;
            }
            groot.groei = groot.gepaard.tijd / klein.gepaard.tijd;
            per[kKlein].push_back(klein);
            per[kGroot].push_back(groot);
        }
        return per;
    }();
    return gemeten;
}

void BM_ImportGroei(benchmark::State &state) {
    static std::map<int, int> gemeld; // per size, the runs reported so far
    const int aantal = int(state.range(0));
    const auto &alle = metingen(state);
    const std::vector<Meting> geen, &runs = alle.count(aantal) ? alle.at(aantal) : geen;
    for (auto _ : state) {
        const int i = gemeld[aantal]++;
        if (i >= int(runs.size()) || !nsMaatstaf::meld(state, runs[size_t(i)].gepaard)) {
            if (!state.error_occurred())
                state.SkipWithError("een import mislukte");
            break;
        }
        state.counters["piek MB"] = runs[size_t(i)].piek;
        if (aantal == kGroot)
            state.counters["groei"] = runs[size_t(i)].groei;
    }
}
// 3 s, the bound the smaller file had as an absolute time, is 6 yardsticks of 0.5 s.
KWENDEL_DOEL("BM_ImportGroei/100000", "per maatstaf < 6; piek MB < 200 MB");
KWENDEL_DOEL("BM_ImportGroei/300000", "groei < 3.5; piek MB < 3 x BM_ImportGroei/100000");
BENCHMARK(BM_ImportGroei)->Arg(kKlein)->Arg(kGroot)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
    ->Repetitions(kParen)->ReportAggregatesOnly(true);
} // namespace
