// The program's real start with the open benchmarks' tree of 100 000 persons on the command line,
// offscreen, up to the main window shown with its first person drawn: every layer's install, the
// settings, the permanent windows, the open and the window's first paint. The program's end after
// it is not timed.
#include "Doel.h"
#include "Hoofdvensterbench.h"
#include "OpenenBoom.h"

#include "app/nsProgrammastart.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsWebadressen.h"
#include "mainwindow/TFrmPersoon.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {
void programmastartTotEerstePersoon(benchmark::State &state) {
    static nsOpenenBoom::OpgeslagenBoom boom(QStringLiteral("programmastart"));
    // The update check and the online services go to a closed loopback port, never outside.
    nsWebadressen::site = QStringLiteral("https://127.0.0.1:1");
    const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
    nsProgrammastart::omgeving().rapporteurAan = [test] { return test; };
    const QString regel = QStringLiteral("stamboom=\"%1\"").arg(boom.pad);
    for (auto _ : state) {
        ClsGescripteVraagDialoog dialoog;
        for (int i = 0; i < 6; ++i)
            dialoog.voegAntwoordToe(7);
        bool getoond = false;
        const auto begin = std::chrono::steady_clock::now();
        const int code = nsProgrammastart::hoofdroutine(regel, [&] {
            FrmPersoon->show();
            nsHoofdvensterbench::tekenTotRust();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            getoond = FrmPersoon->stamboom() && FrmPersoon->isVisible();
            nsInstellingen::PreferencesBackup::BackupOnExit = false;
            FrmPersoon->findChild<QAction *>(QStringLiteral("ActBestandAfsluiten"))->trigger();
        });
        nsHoofdvensterbench::tussenTweeHandelingen();
        if (!boom.gevuld || code != 0 || !getoond) {
            state.SkipWithError("start mislukt");
            break;
        }
    }
}
} // namespace

KWENDEL_DOEL("programmastartTotEerstePersoon", "tijd < 0.5 s");
BENCHMARK(programmastartTotEerstePersoon)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv);
}
