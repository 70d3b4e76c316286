// Reading the partners, parents and children of every person of a tree of 100 000 persons: couples
// with a relation each, four children per couple of the older half.
#include "Gezinnenboom.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 personen = 100'000;

// Couples with a relation each, four children per couple of the older half, in memory mode.
bool vul(ClsDatabase &db) {
    return nsGezinnenboom::vul(
        db, personen,
        [](ClsPersoonRecord &r) {
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + r.id % 12, 1700 + r.id / 400);
        },
        [](ClsRelatieRecord &relatie, quint32 p) {
            relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p / 400);
        });
}

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-gekoppeld-XXXXXX"};
    ClsDatabase db{tijdelijk.path() + "/Familie.kwst", geheugenModus};
    bool gevuld = false;
    Omgeving() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        gevuld = nieuw.maakNieuweStamboom(QString()) && db.openStamboom(false) && vul(db);
    }
    ~Omgeving() {
        if (db.isOpen)
            db.sluit();
    }
};
// Made on first use, closed by main while the application object still lives.
std::unique_ptr<Omgeving> omgeving;

void partnersOudersEnKinderen(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>();
    Omgeving &o = *omgeving;
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state) {
        size_t aantal = 0;
        for (quint32 p = 1; p <= personen; ++p) {
            aantal += o.db.geefGekoppeldePersonen(p, 1, 0).size();
            aantal += o.db.geefOuders(p).size();
            aantal += o.db.geefGekoppeldePersonen(p, 3, 0).size();
        }
        benchmark::DoNotOptimize(aantal);
    }
}
} // namespace

BENCHMARK(partnersOudersEnKinderen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
