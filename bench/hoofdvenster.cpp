// Opening the open benchmarks' tree of 100 000 persons in the main window, offscreen, up to the
// first person's model and the call of the display's build; beside it the database open alone, so
// that the difference is the window's own steps after it.
#include "OpenenBoom.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-hoofdvenster-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    bool gevuld = nsOpenenBoom::vul(pad);
};
Omgeving &omgeving() {
    static Omgeving o;
    return o;
}

// Counts the build calls; nothing else is displayed.
class Weergave : public IPersoonWeergave {
public:
    void bouwVensterOp(bool, qint32, bool) override { ++bouwen; }
    void werkMenuStatusBij() override {}
    void werkIndelingBij() override {}
    void VeldEnter(QObject *) override {}
    void kiesFeitenrij(qint32) override {}
    int bouwen = 0;
};

void openenInHetHoofdvenster(benchmark::State &state) {
    Omgeving &o = omgeving();
    TFrmPersoon venster;
    Weergave weergave;
    venster.zetWeergave(&weergave);
    for (auto _ : state) {
        weergave.bouwen = 0;
        venster.openStamboom(o.pad, false);
        if (!huidigPersoonModel || weergave.bouwen != 1) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.PauseTiming();
        venster.sluitStamboom(true);
        state.ResumeTiming();
    }
}

void databaseAlleen(benchmark::State &state) {
    Omgeving &o = omgeving();
    for (auto _ : state) {
        ClsDatabase db(o.pad, 1);
        if (!db.openStamboom(false)) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.PauseTiming();
        db.sluit();
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK(openenInHetHoofdvenster)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(databaseAlleen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    // The program's settings go to a folder of this run, never to the user's.
    QTemporaryDir thuis;
    if (qEnvironmentVariableIsEmpty("KWENDEL_HOME"))
        qputenv("KWENDEL_HOME", thuis.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
