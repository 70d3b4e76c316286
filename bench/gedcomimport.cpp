// Importing a generated GEDCOM file into a new tree in memory mode: the whole run (the three
// passes) for growing numbers of persons, so that a quadratic add shows in the time per person.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcom.h"

#include "tests/support/GedcomGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// With a fact per person (range 1 = 1): the generator's occupations as FACT lines of a kind.
void BM_Importeren(benchmark::State &state) {
    const qint64 aantal = state.range(0);
    QString tekst = QString::fromUtf8(nsGedcomGenerator::maak(int(aantal)));
    if (state.range(1))
        tekst.replace(u"1 OCCU Timmerman"_qs, u"1 FACT Timmerman\r\n2 TYPE Functie"_qs);
    qint32 fouten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir map{QDir::currentPath() + "/bench-gedcom-XXXXXX"};
        const QString pad = map.path() + "/Import.kwst";
        {
            ClsDatabase nieuw(pad, geheugenModus);
            nieuw.maakNieuweStamboom(QString());
        }
        ClsDatabase db(pad, geheugenModus);
        if (!db.openStamboom(false)) {
            state.SkipWithError("openen mislukt");
            break;
        }
        actieveDatabase = &db;
        QString kopie = tekst;
        kopie.detach();
        ClsGedcom gedcom(
            nullptr, [&](const QString &, qint32 soort) { fouten += soort; }, nullptr);
        gedcom.zetParameters(reinterpret_cast<char16_t *>(kopie.data()), quint32(kopie.size()), 4, 0);
        state.ResumeTiming();
        gedcom.Execute();
        state.PauseTiming();
        if (db.personenlijst.aantal() != quint32(aantal))
            state.SkipWithError("personen ontbreken");
        actieveDatabase = nullptr;
        db.sluit();
        state.ResumeTiming();
    }
    state.counters["per persoon"] = benchmark::Counter(
        double(aantal), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["foutregels"] = double(fouten);
}
BENCHMARK(BM_Importeren)
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->Args({10'000, 1})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
