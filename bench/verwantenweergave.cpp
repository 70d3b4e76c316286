// The relatives display after the relatives thread, without its widgets: the family added to a
// collection of 5 000 relatives (2 500 couples, each relation walked from both sides), the life
// course built, sorted and merged, and the relatives put in kinship order. Target: under 100 ms.
#include "Doel.h"
#include "Gezinsboom.h"

#include "genealogy/kinship/nsGezinBijVerwanten.h"
#include "genealogy/nsLevensloop.h"

#include "database/ActieveDatabase.h"
#include "settings/nsEigenschappen.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 verwanten = 5'000;

bool vul(ClsDatabase &db) {
    return nsGezinsboom::vul(
        db, nsGezinsboom::personen,
        [](ClsPersoonRecord &r) { r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1 + r.id % 12, 1750 + r.id % 200); },
        [](ClsRelatieRecord &relatie, quint32 p) {
            relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1770 + p % 200);
        });
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

// Persons 1 to 5 000 as the thread would deliver them, person 1 the proband.
ClsVerwantenverzameling maakVerzameling(ClsDatabase &db) {
    ClsVerwantenverzameling v;
    for (quint32 id = 1; id <= verwanten; ++id) {
        ClsPersoon p = db.geefPersoon(id);
        p.kincode.A = id == 1 ? 1 : 2 + id % 30;
        p.kincode.B = id == 1 ? 1 : 2 + id % 7;
        voegVerwantToe(v, p);
    }
    return v;
}

void toonVerwanten(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-verwantenweergave", vul);
        actieveDatabase.store(&omgeving->db);
    }
    if (!omgeving->gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    ClsDatabase &db = omgeving->db;
    nsEigenschappen::maxVerwantschapsgraad = 3;
    ClsPersoon proband = db.geefPersoon(1);
    proband.record.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1, 1700); // alive: every event in its life
    const ClsVerwantenverzameling basis = maakVerzameling(db);
    size_t regels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClsVerwantenverzameling v = basis;
        nsLevensloop::Lijst levensloop;
        state.ResumeTiming();
        voegGezinToeAanVerwanten(proband, v);
        nsLevensloop::bouwSorteerEnVoegSamen(db, proband, v, levensloop);
        benchmark::DoNotOptimize(ordenVerwanten(v));
        regels = levensloop.size();
    }
    state.counters["levensloopregels"] = double(regels);
}
} // namespace

KWENDEL_DOEL("toonVerwanten", "tijd < 100 ms");
BENCHMARK(toonVerwanten)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    actieveDatabase.store(nullptr);
    omgeving.reset();
    return 0;
}
