// The link index at the size of a large tree: loading 2 000 000 links, 1 000 000 look-ups, one rewrite.
#include "Doel.h"
#include "storage/Indexbestanden.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {
constexpr quint32 aantalLinks = 2'000'000;
constexpr quint32 aantalZoekacties = 1'000'000;
constexpr quint32 aantalPersonen = aantalLinks / 4; // four links a person

// Link i belongs to person i / 4 + 1, so links 0 to 3 are person 1's. The unsigned product wraps
// at 32 bits, which scatters the other person over 1 to 500 000 yet gives the same value on each
// run: link 1 joins person 1 to 435 762 in role 2.
ClsKoppelingRecord link(quint32 i) {
    ClsKoppelingRecord r;
    r.persoon = i / 4 + 1;
    r.anderePersoon = (i * 2654435761u) % aantalPersonen + 1;
    r.KoppelingRol = qint16(i % 3 + 1);
    r.relatieId = i;
    return r;
}

// One link index file of the full size, written once for all runs.
struct Bestand {
    // Declared before naam, because members are initialised in this order and naam is built from
    // this folder's path.
    QTemporaryDir map;
    QString naam = map.path() + "/boom_kp.kwl";
    std::vector<ClsKoppelingRecord> links;

    Bestand() {
        for (quint32 i = 0; i < aantalLinks; ++i)
            links.push_back(link(i));
        // The generator already runs by person, but the other persons within one person come out
        // scattered; the full comparison puts them in order before they go in.
        std::sort(links.begin(), links.end(), ClsKoppelingRecordVolledigVergelijk{});
        ClsKoppelingIndexbestand kp("Koppelingen index", 21, directeModus);
        kp.initialiseer(naam);
        // The lambda replaces the index's whole content by a copy, so links itself stays available
        // for zoeken to draw its keys from.
        kp.wijzigRecords([&](std::vector<ClsKoppelingRecord> &r) { r = links; });
        kp.schrijfIndex(true);
    }
};

// Built on the first call. Each benchmark calls it before its timed loop, so generating, sorting
// and writing the file is not measured.
Bestand &bestand() {
    static Bestand b;
    return b;
}

void laden(benchmark::State &state) {
    ClsKoppelingIndexbestand kp("Koppelingen index", 21, directeModus);
    kp.initialiseer(bestand().naam);
    for (auto _ : state) {
        kp.leesIndex();
        benchmark::DoNotOptimize(kp.aantal());
    }
    state.counters["links/s"] =
        benchmark::Counter(double(aantalLinks) * state.iterations(), benchmark::Counter::kIsRate);
}

// A million look-ups of random links (zoekPositie) or of the first link of random persons (zoekEerste).
void zoeken(benchmark::State &state) {
    const bool volledig = state.range(0) == 1;
    ClsKoppelingIndexbestand kp("Koppelingen index", 21, directeModus);
    kp.initialiseer(bestand().naam);
    kp.leesIndex();
    // A fixed seed, so each run looks up the same keys in the same order.
    std::mt19937 toeval(7);
    std::vector<ClsKoppelingRecord> sleutels;
    // Clearing the two lowest bits of the drawn number gives the first of a person's four links as
    // generated: 10 becomes 8, which is person 3. The keys are made ahead, so the loop times the
    // look-ups alone.
    for (quint32 i = 0; i < aantalZoekacties; ++i)
        sleutels.push_back(volledig ? bestand().links[toeval() % aantalLinks]
                                    : link((toeval() % aantalLinks) & ~3u));
    for (auto _ : state) {
        qint64 som = 0;
        for (const ClsKoppelingRecord &s : sleutels)
            som += volledig ? kp.zoekPositie(s) : kp.zoekEerste(s);
        // The sum of the positions is handed over so that the compiler can't drop look-ups whose
        // result is otherwise unused.
        benchmark::DoNotOptimize(som);
    }
    state.counters["zoekacties/s"] =
        benchmark::Counter(double(aantalZoekacties) * state.iterations(), benchmark::Counter::kIsRate);
}

// The index is read once before the clock starts; nothing changes it between rounds, so each round
// writes the same two million links.
void herschrijven(benchmark::State &state) {
    ClsKoppelingIndexbestand kp("Koppelingen index", 21, directeModus);
    kp.initialiseer(bestand().naam);
    kp.leesIndex();
    for (auto _ : state)
        benchmark::DoNotOptimize(kp.schrijfIndex(true));
}
} // namespace

KWENDEL_DOEL("laden", "tijd < 1 s");
BENCHMARK(laden)->Unit(benchmark::kMillisecond);
// 0: the links of a person, 1: one given link.
KWENDEL_DOEL("zoeken", "ter vergelijking");
BENCHMARK(zoeken)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
KWENDEL_DOEL("herschrijven", "ter vergelijking");
BENCHMARK(herschrijven)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
