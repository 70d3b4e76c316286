// Quitting with the open benchmarks' tree of 100 000 persons open, a moment after its open: what the
// main window's close does after its question. Every open starts a background check of the
// tree's files, and the close stops it and waits for it before the tree goes; the argument is the
// time between the open and the close, so that the close meets the check in different steps.
#include "Doel.h"
#include "Hoofdvensterbench.h"
#include "OpenenBoom.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {
nsOpenenBoom::OpgeslagenBoom &omgeving() {
    static nsOpenenBoom::OpgeslagenBoom o(QStringLiteral("afsluiten"));
    return o;
}

using Weergave = nsHoofdvensterbench::StilleWeergave;

void afsluitenNaOpenen(benchmark::State &state) {
    nsOpenenBoom::OpgeslagenBoom &o = omgeving();
    TFrmPersoon venster;
    Weergave weergave;
    venster.zetWeergave(&weergave);
    for (auto _ : state) {
        state.PauseTiming();
        venster.openStamboom(o.pad, false);
        if (!o.gevuld || !venster.stamboom()) {
            state.SkipWithError("openen mislukt");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        state.ResumeTiming();
        // The tree is unchanged: the close procedure asks nothing.
        if (venster.vraagOpslaanBijSluiten(true) == 0) {
            state.SkipWithError("sluiten geweigerd");
            break;
        }
        venster.sluitStamboom(false);
    }
}
} // namespace

KWENDEL_DOEL("afsluitenNaOpenen", "tijd < 0.5 s");
BENCHMARK(afsluitenNaOpenen)->Arg(0)->Arg(300)->Arg(1000)->Arg(2500)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) { return nsHoofdvensterbench::draai(argc, argv); }
