// The template debugger offscreen: a debug run with active breakpoints over a template that
// executes 50 000 lines (also with "Uitvoer" on, a line of output each), the same run without the
// debugger's positions, and opening a 20 000-line template with the template colours.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "Doel.h"

#include "reports/ui/TFrmRapport.h"
#include "tests/support/StilleRapportDebugger.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Attached so that the run window stays unshown; it asks for no positions.
struct Stil : ClsStilleRapportDebugger {
    Stil() { positiesUit = true; }
};

QString schrijf(const QString &pad, int regels, const char *regel = "_VARADD(n,1) :. een regel\n") {
    QFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly))
        return {};
    uit.write("_VARDEF(n)\n");
    for (int i = 1; i < regels; ++i)
        uit.write(regel);
    return pad;
}

// The second argument: 1 with "Uitvoer" on and a line of output from every template line.
void debugrun(benchmark::State &toestand) {
    QTemporaryDir map;
    const bool uitvoer = toestand.range(1) != 0;
    const QString pad = schrijf(map.path() + QStringLiteral("/t.ksj"), int(toestand.range(0)),
                                uitvoer ? "_VARADD(n,1)een regel uitvoer\n" : "_VARADD(n,1) :. een regel\n");
    const QString ander = schrijf(map.path() + QStringLiteral("/ander.ksj"), 3);
    TFrmSjabloonDebugger venster(nullptr, ClsPersoon());
    venster.chkStopDebuggerAutomatisch->setChecked(true);
    venster.chkUitvoer->setChecked(uitvoer);
    venster.openBestandInTabblad(ander);
    venster.schakelBreekpunt(1); // active breakpoints: every line is reported and compared
    venster.openBestandInTabblad(pad);
    for (auto _ : toestand) {
        venster.MitUitvoerenClick();
        while (venster.actief())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(debugrun)->Args({50000, 0})->Args({50000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
// Also at most three times the same template without the debugger, its output included.
KWENDEL_DOEL("debugrun/50000/0", "tijd < 3 s; tijd < 3 x zonderDebugger/0");
KWENDEL_DOEL("debugrun/50000/1", "tijd < 3 x zonderDebugger/1");

// The argument: 1 for the template with a line of output from every line.
void zonderDebugger(benchmark::State &toestand) {
    QTemporaryDir map;
    const QString pad = schrijf(map.path() + QStringLiteral("/t.ksj"), 50000,
                                toestand.range(0) ? "_VARADD(n,1)een regel uitvoer\n" : "_VARADD(n,1) :. een regel\n");
    Stil stil;
    for (auto _ : toestand) {
        toestand.PauseTiming();
        TFrmRapport venster(nullptr, {}, 2, &stil);
        venster.genereer({ClsPersoon()}, pad, true, false, {});
        toestand.ResumeTiming();
        venster.hervatEnWacht();
    }
}
KWENDEL_DOEL("zonderDebugger/0", "ter vergelijking");
KWENDEL_DOEL("zonderDebugger/1", "ter vergelijking");
BENCHMARK(zonderDebugger)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void openen(benchmark::State &toestand) {
    QTemporaryDir map;
    const QString pad = schrijf(map.path() + QStringLiteral("/groot.ksj"), 20000);
    for (auto _ : toestand) {
        TFrmSjabloonDebugger venster(nullptr, ClsPersoon());
        QsciScintilla *m = venster.openBestandInTabblad(pad);
        m->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1); // the whole text styled
        benchmark::DoNotOptimize(m->lines());
    }
}
BENCHMARK(openen)->Unit(benchmark::kMillisecond)->Iterations(5);
KWENDEL_DOEL("openen", "tijd < 300 ms");
} // namespace
