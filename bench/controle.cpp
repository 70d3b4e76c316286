// The plausibility checks over a tree of 100 000 persons: every per-person rule for every person,
// the duplicate search over the list sorted by name and birth, and the pedigree-loop check.
#include "Doel.h"
#include "Controleboom.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/ClsControleRun.h"
#include "genealogy/nsDubbelePersonen.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsProgrammastatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <tuple>

namespace Check = nsProgrammaSettings::Check;

namespace {
using nsControleboom::personen;
using nsControleboom::vul;

// The members are built from top to bottom and destroyed in reverse: db takes its path from
// tijdelijk, and the folder goes only after the database has been closed. The benchmarks share one
// such tree, which the first of them to run builds.
struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-controle-XXXXXX"};
    ClsDatabase db{tijdelijk.path() + "/Familie.kwst", geheugenModus};
    bool gevuld = false;
    Omgeving() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        // A second object creates the tree at the path of db, after which db opens and fills it.
        // The chain stops at the first step that fails, so gevuld is true only when the tree was
        // created, opened and filled.
        gevuld = nieuw.maakNieuweStamboom(QString()) && db.openStamboom(false) && vul(db);
        // ClsControlePersonen gets no database as argument, so the tree is registered here before
        // a benchmark uses it. The destructor withdraws the pointer before it closes db, so that
        // it never points to a closed tree.
        actieveDatabase.store(&db);
        // Used by the runs that get no threshold as argument; dubbeleZoektocht hands its own 0.85
        // to the search.
        Check::MinimalSimilarity = 85;
        Check::AgeLimit = 100;
    }
    ~Omgeving() {
        actieveDatabase.store(nullptr);
        if (db.isOpen)
            db.sluit();
    }
};
// A pointer instead of a function static, so that main decides when the tree goes.
std::unique_ptr<Omgeving> omgeving;

Omgeving &geefOmgeving(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>();
    // A state marked with an error gives its range-for loop zero turns, so the caller can go on
    // with the reference without measuring anything.
    if (!omgeving->gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    return *omgeving;
}

void controleerPersoonVoorIedereen(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    // The switches are globals that keep their values from one benchmark to the next. Double and
    // Loop are absent here: dubbeleZoektocht and kwartierlusVoorIedereen time that work by calling
    // it directly.
    for (bool *s : {&Check::NoRelation, &Check::Database, &Check::Age, &Check::Gender, &Check::Stillborn,
                    &Check::DateOrder, &Check::Person, &Check::Partner, &Check::Child, &Check::Parent,
                    &Check::Fact, &Check::Excluded, &Check::DoubleMaterial})
        *s = true;
    // Marking would write to the tree that the later benchmarks measure too.
    Check::Mark = false;
    for (auto _ : state) {
        ClsControlePersonen controle;
        qsizetype lengte = 0;
        // Person ids start at 1, so the upper bound is included.
        for (quint32 p = 1; p <= personen; ++p)
            lengte += controle.controleerPersoon(p).size();
        // The summed lengths give the results a use, without which the compiler might drop work.
        benchmark::DoNotOptimize(lengte);
    }
    (void)o;
}

void dubbeleZoektocht(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    // The order of the wizard's run: surname, first names, birth date, birth place, id.
    std::vector<std::tuple<QString, QString, quint32, quint32, quint32>> sleutels;
    // Tuples compare from left to right, and the id at the end makes each key unique. Persons 7
    // and 12 with the same names, birth date and place therefore always come out as 7, 12.
    // Building and sorting the keys stays outside the timed loop, so only the search itself is
    // measured.
    for (quint32 p = 1; p <= personen; ++p) {
        const ClsPersoon persoon = o.db.geefPersoon(p);
        sleutels.emplace_back(o.db.achternamen.geefTekst(persoon.record.achternaam),
                              o.db.voornamen.geefTekst(persoon.record.voornamen),
                              persoon.record.geboorteDatum.waarde(), persoon.record.geboortePlaats, p);
    }
    std::sort(sleutels.begin(), sleutels.end());
    std::vector<quint32> volgorde;
    for (const auto &s : sleutels)
        volgorde.push_back(std::get<4>(s));
    for (auto _ : state) {
        ClsControlePersonen controle;
        benchmark::DoNotOptimize(nsDubbelePersonen::zoek(controle, o.db, volgorde, 0.85).size());
    }
}

void kwartierlusVoorIedereen(benchmark::State &state) {
    // Sets no switches of its own: it runs with those that an earlier benchmark left, or with
    // their initial values when it is run alone.
    Omgeving &o = geefOmgeving(state);
    for (auto _ : state) {
        ClsControlePersonen controle;
        qsizetype lengte = 0;
        for (quint32 p = 1; p <= personen; ++p)
            lengte += controle.controleerKwartierlus(p).size();
        benchmark::DoNotOptimize(lengte);
    }
    (void)o;
}
// The wizard's whole run headless, every check on (marking off, so the tree stays as it is).
void heleRun(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    // Each switch is set again here because databasePassen, registered earlier, leaves all of them
    // off except Database.
    for (bool *s : {&Check::NoRelation, &Check::Double, &Check::Loop, &Check::Database, &Check::Age,
                    &Check::Gender, &Check::Stillborn, &Check::DateOrder, &Check::Person, &Check::Partner,
                    &Check::Child, &Check::Parent, &Check::Fact, &Check::Excluded, &Check::DoubleMaterial})
        *s = true;
    Check::Mark = false;
    for (auto _ : state) {
        ClsControleRun run(o.db);
        benchmark::DoNotOptimize(run.voerUit());
        // Each turn overwrites the counter, so it shows the findings of the last run and not a
        // sum.
        state.counters["meldingen"] = double(run.meldingen.size());
    }
}

// The person pass (one switch on) and the five database passes alone.
void databasePassen(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    // Mark is in this list, so it needs no line of its own; Database is left out and switched on
    // below.
    for (bool *s : {&Check::NoRelation, &Check::Double, &Check::Loop, &Check::Age, &Check::Gender,
                    &Check::Stillborn, &Check::DateOrder, &Check::Person, &Check::Partner, &Check::Child,
                    &Check::Parent, &Check::Fact, &Check::Excluded, &Check::DoubleMaterial, &Check::Mark})
        *s = false;
    Check::Database = true;
    for (auto _ : state) {
        ClsControleRun run(o.db);
        benchmark::DoNotOptimize(run.voerUit());
    }
}
} // namespace

KWENDEL_DOEL("controleerPersoonVoorIedereen", "tijd < 5 s");
BENCHMARK(controleerPersoonVoorIedereen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("dubbeleZoektocht", "tijd < 2 s");
BENCHMARK(dubbeleZoektocht)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("kwartierlusVoorIedereen", "tijd < 10 s");
BENCHMARK(kwartierlusVoorIedereen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("databasePassen", "ter vergelijking");
BENCHMARK(databasePassen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("heleRun", "tijd < 10 s");
// One iteration fixes the work at a single pass; without it the library would choose the number of
// turns itself.
BENCHMARK(heleRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the tree and removes its folder while the application object still exists; a static
    // would be destroyed only after main had returned. When a filter ran no benchmark the pointer
    // is empty and this does nothing.
    omgeving.reset();
    return 0;
}
