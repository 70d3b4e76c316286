// The whole-tree check as the user runs it: the check tree of 100 000 persons opened in the main
// window, the log file open, and the run reporting to the check wizard shown beside it (its
// progress bar, and window messages let through while it works), then its findings in the result
// window, until that window stands drawn.
#include "Controleboom.h"
#include "Doel.h"
#include "Hoofdvensterbench.h"

#include "genealogy/ClsControleRun.h"
#include "genealogy/ui/TDlgWizardControle.h"
#include "genealogy/ui/TFrmControle.h"

#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

#include <memory>

namespace Check = nsProgrammaSettings::Check;

namespace {
using nsHoofdvensterbench::Venster;
std::unique_ptr<Venster> venster;
bool geopend = false;

void heleRunInHetVenster(benchmark::State &state) {
    if (!venster) {
        venster = std::make_unique<Venster>("bench-controlevenster", nsControleboom::vul);
        geopend = venster->openInHetVenster();
        TFrmLog::OpenLog(venster->boom.tijdelijk.path() + QStringLiteral("/Kwendel.log"));
    }
    if (!geopend) {
        state.SkipWithError("stamboom niet gemaakt of niet geopend");
        return;
    }
    for (bool *s : {&Check::NoRelation, &Check::Double, &Check::Loop, &Check::Database, &Check::Age,
                    &Check::Gender, &Check::Stillborn, &Check::DateOrder, &Check::Person, &Check::Partner,
                    &Check::Child, &Check::Parent, &Check::Fact, &Check::Excluded, &Check::DoubleMaterial})
        *s = true;
    Check::Mark = false; // the tree stays as it is
    Check::MinimalSimilarity = 85;
    Check::AgeLimit = 100;
    for (auto _ : state) {
        state.PauseTiming();
        TDlgWizardControle wizard(&venster->venster);
        wizard.show();
        nsHoofdvensterbench::tussenTweeHandelingen();
        state.ResumeTiming();
        ClsControleRun run(*venster->venster.stamboom(), &wizard);
        benchmark::DoNotOptimize(run.voerUit());
        wizard.close();
        state.counters["meldingen"] = double(run.meldingen.size());
        // The findings in their window, as the wizard shows them at the end of the run.
        TFrmControle resultaat;
        resultaat.setAttribute(Qt::WA_DeleteOnClose, false);
        resultaat.zetMeldingen(std::move(run.meldingen));
        resultaat.show();
        nsHoofdvensterbench::tekenTotRust();
        state.PauseTiming();
        resultaat.close();
        nsHoofdvensterbench::tekenTotRust();
        state.ResumeTiming();
    }
}
} // namespace

KWENDEL_DOEL("heleRunInHetVenster", "tijd < 10 s");
BENCHMARK(heleRunInHetVenster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv, [] {
        TFrmLog::SluitLog();
        venster.reset(); // the window goes before the application
    });
}
