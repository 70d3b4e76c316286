// One user action on the link index of a large tree (400 000 entries, memory mode): adding and
// removing a link in both directions, a kind change (remove and add again) and a certainty change.
#include "Doel.h"
#include "Gezinsboom.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 paren = 100'000;

using nsGezinsboom::link;

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-koppelingwijzigen-XXXXXX"};
    ClsDatabase db{tijdelijk.path() + "/Familie.kwst", geheugenModus};
    bool gevuld = false;
    Omgeving() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        if (!nieuw.maakNieuweStamboom(QString()) || !db.openStamboom(false))
            return;
        // Couple c: persons 2c + 1 and 2c + 2, partners, each parent of the next couple's first person.
        std::vector<ClsKoppelingRecord> links;
        for (quint32 c = 0; c < paren; ++c) {
            const quint32 a = 2 * c + 1, b = 2 * c + 2, kind = 2 * c + 3;
            links.push_back(link(a, b, 1, c + 1));
            links.push_back(link(b, a, 1, c + 1));
            links.push_back(link(a, kind, 3, c + 1));
            links.push_back(link(kind, a, 2, c + 1));
        }
        gevuld = db.koppelingen.voegRecordsToe(links);
    }
    ~Omgeving() {
        if (db.isOpen)
            db.sluit();
    }
};
std::unique_ptr<Omgeving> omgeving;

Omgeving *geefOmgeving(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>();
    if (!omgeving->gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    return omgeving.get();
}

void toevoegenEnVerwijderen(benchmark::State &state) {
    Omgeving &o = *geefOmgeving(state);
    const ClsKoppelingRecord k = link(paren, paren + 7, 3, 900'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.db.voegKoppelingToe(k, false, true, true));
        benchmark::DoNotOptimize(o.db.verwijderKoppeling(k, false));
    }
}

void soortWijzigen(benchmark::State &state) {
    Omgeving &o = *geefOmgeving(state);
    // The benchmark runs this function several times on one index: the link keeps its last kind.
    static ClsKoppelingRecord k = link(paren + 1, paren + 3, 3, paren / 2 + 1);
    for (auto _ : state)
        if (!o.db.wijzigKoppelingsoort(k, k.Koppelingsoort == 0 ? 3 : 0))
            state.SkipWithError("soort niet gewijzigd");
}

void zekerheidWijzigen(benchmark::State &state) {
    Omgeving &o = *geefOmgeving(state);
    ClsKoppelingRecord k = link(paren + 1, paren + 2, 1, paren / 2 + 1);
    for (auto _ : state) {
        k.zekerheid = (k.zekerheid + 1) % 4;
        benchmark::DoNotOptimize(o.db.wijzigKoppelingZekerheid(k));
    }
}
} // namespace

// The figures are for comparison only.
KWENDEL_DOEL("toevoegenEnVerwijderen", "ter vergelijking");
BENCHMARK(toevoegenEnVerwijderen)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("soortWijzigen", "ter vergelijking");
BENCHMARK(soortWijzigen)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("zekerheidWijzigen", "ter vergelijking");
BENCHMARK(zekerheidWijzigen)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
