// The current-person model on the generated tree of 100 000 persons: one load of a person with its
// partner, parents, four siblings and four children; one description and one kinship word.
#include "Gezinsboom.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ActieveDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 persoon = 10'001; // couple 5000 with 10 002, children 20 001-20 004

bool vul(ClsDatabase &db) {
    return nsGezinsboom::vul(
        db, nsGezinsboom::personen,
        [](ClsPersoonRecord &r) { r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1 + r.id % 12, 1700 + r.id % 200); },
        [](ClsRelatieRecord &relatie, quint32 p) { relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p % 200); });
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

ClsDatabase *geefBoom(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-persoonmodel", vul);
        actieveDatabase.store(&omgeving->db);
    }
    if (!omgeving->gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return nullptr;
    }
    return &omgeving->db;
}

void laadPersoon(benchmark::State &state) {
    if (!geefBoom(state))
        return;
    ClsPersoonHoofdvenster model(persoon, true);
    for (auto _ : state) {
        model.laad(true);
        benchmark::DoNotOptimize(model.kinderen.data());
    }
}

void omschrijving(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const ClsPersoon p = db->geefPersoon(persoon);
    for (auto _ : state)
        benchmark::DoNotOptimize(maakPersoonOmschrijving(*db, p, false, false));
}

void verwantschapsterm(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const ClsPersoon a = db->geefPersoon(persoon + 1);
    const ClsPersoon b = db->geefPersoon(persoon);
    for (auto _ : state)
        benchmark::DoNotOptimize(maakVerwantschapsterm(*db, a, b, 6, {}, false, true));
}
} // namespace

BENCHMARK(laadPersoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(omschrijving)->Unit(benchmark::kMicrosecond);
BENCHMARK(verwantschapsterm)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    actieveDatabase.store(nullptr);
    omgeving.reset();
    return 0;
}
