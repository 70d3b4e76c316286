// Reading the partners, parents and children of every person of a tree of 100 000 persons: couples
// with a relation each, four children per couple of the older half.
#include "Doel.h"
#include "Gezinsboom.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace nsGezinsboom;

// Everything goes in with bulk adds, in memory mode.
bool vul(ClsDatabase &db) {
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    for (quint32 p = 1; p <= personen; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.geslacht = p % 2;
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, 1700 + p / 400);
        r.recordnummer = p - 1;
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true) ||
            !voegGezinToe(db, p, relatieIngangen, links, [p](ClsRelatieRecord &relatie) {
                relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p / 400);
            }))
            return false;
    }
    return db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
           db.vulPersonenlijst();
}

// Made on first use, closed by main while the application object still lives.
std::unique_ptr<Omgeving> omgeving;

void partnersOudersEnKinderen(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>("bench-gekoppeld", vul);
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

KWENDEL_DOEL("partnersOudersEnKinderen", "tijd < 1 s");
BENCHMARK(partnersOudersEnKinderen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
