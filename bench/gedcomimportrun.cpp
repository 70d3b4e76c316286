// The import run without windows on the generator's file into a new tree: from Import to the end
// handler's return, the longest gap between progress reports, the time an abort takes to take
// effect and the process's peak memory.
#include "Doel.h"
#include "Importrun.h"
#include "Maatstaf.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomImport.h"
#include "gedcom/IGedcomImportVenster.h"

#include "tests/support/GedcomGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

namespace {
using namespace nsImportrun;

// Each run between two passes of the yardstick: a run of seconds takes up to 1.7 times as long when
// this machine is at its slower speed, for minutes at a time. Three runs, their medians counted.
void BM_ImportNaarNieuweBoom(benchmark::State &state) {
    const int aantal = int(state.range(0));
    QTemporaryDir map{QDir::currentPath() + "/bench-importrun-XXXXXX"};
    const QString gedcom = schrijfBestand(map, aantal);
    qint64 gat = 0;
    int fouten = 0;
    for (auto _ : state) {
        const QString boom = map.filePath(QStringLiteral("Boom%1").arg(state.iterations()));
        const auto bijEinde = [&](const ClsMeetVenster &venster) {
            gat = std::max(gat, venster.langsteGat);
            fouten = venster.fouten;
        };
        if (!nsMaatstaf::meld(state, nsMaatstaf::gepaard(map.path(), [&] {
                return getimedeImport(state, gedcom, boom, aantal, bijEinde);
            })))
            break;
    }
    state.counters["MB bestand"] = double(QFileInfo(gedcom).size()) / (1024.0 * 1024.0);
    state.counters["langste gat ms"] = double(gat);
    state.counters["foutregels"] = double(fouten);
    state.counters["piek MB"] = piekMB();
}
// 3 s, the bound it had as an absolute time, is 6 yardsticks of 0.5 s.
KWENDEL_DOEL("BM_ImportNaarNieuweBoom/100000", "per maatstaf < 6; piek MB < 200 MB; langste gat ms < 500 ms");
KWENDEL_DOEL("BM_ImportNaarNieuweBoom/10000", "ter vergelijking");
KWENDEL_DOEL("BM_ImportNaarNieuweBoom/145000", "ter vergelijking");
BENCHMARK(BM_ImportNaarNieuweBoom)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(145'000) // about 50 MB
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The abort asked for half a second into the processing pass, until the end handler has returned.
void BM_Afbreken(benchmark::State &state) {
    QTemporaryDir map{QDir::currentPath() + "/bench-importrun-XXXXXX"};
    const QString gedcom = schrijfBestand(map, 100'000);
    ClsGescripteVraagDialoog vragen;
    for (auto _ : state) {
        ClsMeetVenster venster;
        ClsGedcomImport run(venster, nullptr);
        ClsGedcomImport::Keuzes keuzes;
        keuzes.gedcompad = gedcom;
        keuzes.stamboompad = map.filePath(QStringLiteral("Afbreken"));
        bool verwerken = false;
        venster.bijFase = [&](const QString &fase) { verwerken = verwerken || fase == u"GEDCOM-bestand verwerken"_qs; };
        run.importeer(keuzes);
        while (!verwerken && run.isBezig())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QElapsedTimer wacht;
        wacht.start();
        while (wacht.elapsed() < 500 && run.isBezig())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        vragen.voegAntwoordToe(6);
        QElapsedTimer klok;
        klok.start();
        run.sluitVerzoek(ClsGedcomImport::resultaatAnnuleer);
        state.SetIterationTime(double(klok.nsecsElapsed()) / 1e9);
        if (actieveDatabase.load())
            state.SkipWithError("een boom bleef open");
    }
}
KWENDEL_DOEL("BM_Afbreken", "tijd < 1 s");
BENCHMARK(BM_Afbreken)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
} // namespace
