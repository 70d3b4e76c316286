// Speed of a text table of 500 000 distinct place names: storing them, loading the file, and
// looking each one up by text and by id.
#include "Doel.h"
#include "Maatstaf.h"
#include "storage/ClsBestandMetTekstrecords.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <malloc.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {
constexpr int aantal = 500000;

// Distinct names of four three-letter syllables (so that no two combinations spell the same text),
// stored in a shuffled order. With `metNummer` each also ends in a number, the case in which the
// natural comparison has to compare digit runs by value.
QStringList maakPlaatsnamen(bool metNummer) {
    static const char *const lettergrepen[40] = {
        "Ams", "Ber", "Bos", "Bur", "Dam", "Dor", "Ede", "Eik", "Gel", "Gen", "Ham", "Hem", "Hof", "Hui",
        "Kam", "Ker", "Lan", "Lee", "Lis", "Mer", "Mon", "Nij", "Oss", "Oud", "Pol", "Put", "Ree", "Rij",
        "Sas", "Sle", "Ter", "Tie", "Urk", "Vel", "Vlo", "Wad", "Wer", "Zan", "Zee", "Zwo"};
    QStringList namen;
    namen.reserve(aantal);
    for (int i = 0; i < aantal; ++i) {
        QString naam = QString::fromLatin1(lettergrepen[i % 40]);
        for (int deler : {40, 1600, 64000})
            naam += QString::fromLatin1(lettergrepen[(i / deler) % 40]).toLower();
        if (metNummer)
            naam += QStringLiteral(" ") + QString::number(i % 997);
        namen << naam;
    }
    std::shuffle(namen.begin(), namen.end(), std::mt19937(42));
    return namen;
}

struct Tabel {
    QTemporaryDir map;
    QString naam = map.path() + "/boom_pl.kwl";
    QStringList namen;
    std::unique_ptr<ClsBestandMetTekstrecords> tabel;
    std::vector<quint32> ids; // of namen[i]
};

// One table of each kind for all benchmarks: stored in memory mode, saved, then loaded in direct mode.
Tabel &tabel(bool metNummer) {
    static Tabel t[2];
    if (t[metNummer].namen.isEmpty())
        t[metNummer].namen = maakPlaatsnamen(metNummer);
    return t[metNummer];
}

// The names again, each copied afresh in the order they are asked for. The shuffle left the
// characters of consecutive names far apart in memory, so that every step waited for the memory
// of its own input, which a caller (a parser that just read the text) does not; the table's own
// memory stays as cold as it was.
QStringList inVraagvolgorde(const QStringList &namen) {
    QStringList kopie;
    kopie.reserve(namen.size());
    for (const QString &naam : namen)
        kopie << QString(naam.constData(), naam.size());
    return kopie;
}

// Stored as the import stores them, each text just made by its caller (inVraagvolgorde). Reported
// beside the time: the first look-up afterwards, which takes the stored texts into the text order.
// A second of work whose time follows the machine's speed (0.64 s and 1.2 s with the same code in
// two runs): judged beside the yardstick, the median of three.
void BM_Bewaar500000InGeheugenmodus(benchmark::State &state) {
    Tabel &t = tabel(state.range(0) != 0);
    const QStringList gevraagd = inVraagvolgorde(t.namen);
    for (auto _ : state) {
        const nsMaatstaf::Gepaard meting = nsMaatstaf::getimedGepaard(t.map.path(), [&] {
            t.tabel = std::make_unique<ClsBestandMetTekstrecords>("Plaats", 38, geheugenModus);
            t.tabel->initialiseer(t.naam);
            t.ids.clear();
            for (const QString &naam : gevraagd)
                t.ids.push_back(t.tabel->bewaarTekstrecord(0, naam, true));
            t.tabel->bewaar();
        });
        nsMaatstaf::meld(state, meting);
    }
    if (t.tabel->aantalTeksten() != quint32(aantal))
        state.SkipWithError("niet alle namen opgeslagen");
    QElapsedTimer klok;
    klok.start();
    if (t.tabel->zoekTekst(gevraagd[0]).id != t.ids[0])
        state.SkipWithError("verkeerd id");
    state.counters["eerste_zoekactie_ms"] = double(klok.nsecsElapsed()) / 1e6;
    state.SetItemsProcessed(state.iterations() * aantal);
}

size_t heapInGebruik() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The load with the first look-up after it, which makes the text order (the load leaves it for
// its first use). Also reports the memory the loaded table holds, as a multiple of its file size.
void BM_Laad500000(benchmark::State &state) {
    Tabel &t = tabel(state.range(0) != 0);
    double geheugen = 0;
    for (auto _ : state) {
        t.tabel.reset();
        const size_t voor = heapInGebruik();
        t.tabel = std::make_unique<ClsBestandMetTekstrecords>("Plaats", 38, directeModus);
        t.tabel->initialiseer(t.naam);
        benchmark::DoNotOptimize(t.tabel->zoekTekst(t.namen[0]).id);
        geheugen = double(heapInGebruik() - voor);
    }
    state.counters["geheugen_per_bestandsbyte"] = geheugen / double(QFileInfo(t.naam).size());
    state.SetItemsProcessed(state.iterations() * aantal);
}

void BM_ZoekOpTekst(benchmark::State &state) {
    Tabel &t = tabel(state.range(0) != 0);
    const QStringList gevraagd = inVraagvolgorde(t.namen);
    qsizetype i = 0;
    for (auto _ : state) {
        const auto r = t.tabel->zoekTekst(gevraagd[i]);
        if (r.id != t.ids[size_t(i)])
            state.SkipWithError("verkeerd id");
        i = (i + 1) % aantal;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GeefTekstOpId(benchmark::State &state) {
    Tabel &t = tabel(state.range(0) != 0);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.tabel->geefTekst(t.ids[size_t(i)]));
        i = (i + 1) % aantal;
    }
    state.SetItemsProcessed(state.iterations());
}

// Storing an existing text: one text search, nothing written.
void BM_BewaarBestaandeTekst(benchmark::State &state) {
    Tabel &t = tabel(state.range(0) != 0);
    const QStringList gevraagd = inVraagvolgorde(t.namen);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.tabel->bewaarTekstrecord(0, gevraagd[i], true));
        i = (i + 1) % aantal;
    }
    state.SetItemsProcessed(state.iterations());
}

// Appending new texts to the loaded table in direct mode: a write and two opens each.
void BM_BewaarNieuweTekstDirect(benchmark::State &state) {
    Tabel &t = tabel(state.range(0) != 0);
    int i = 0;
    for (auto _ : state)
        t.tabel->bewaarTekstrecord(0, QStringLiteral("Nieuwe plaats %1").arg(i++), true);
    state.SetItemsProcessed(state.iterations());
}
} // namespace

// Argument: 0 plain place names, 1 names ending in a number. Each group runs in this order.
KWENDEL_DOEL("BM_Bewaar500000InGeheugenmodus", "per maatstaf < 2.4");
KWENDEL_DOEL("BM_Laad500000", "tijd < 0.6 s");
KWENDEL_DOEL("BM_ZoekOpTekst", "tijd < 1 us");
KWENDEL_DOEL("BM_BewaarBestaandeTekst", "tijd < 1 us");
KWENDEL_DOEL("BM_GeefTekstOpId", "ter vergelijking");
KWENDEL_DOEL("BM_BewaarNieuweTekstDirect", "ter vergelijking");
#define TABELBENCHMARKS(nummer)                                                                              \
    BENCHMARK(BM_Bewaar500000InGeheugenmodus)                                                                \
        ->Arg(nummer)                                                                                        \
        ->Iterations(1)                                                                                      \
        ->Repetitions(3)                                                                                     \
        ->ReportAggregatesOnly(true)                                                                         \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseManualTime();                                                                                   \
    BENCHMARK(BM_Laad500000)->Arg(nummer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();      \
    BENCHMARK(BM_ZoekOpTekst)->Arg(nummer)->Iterations(aantal)->Unit(benchmark::kMicrosecond);               \
    BENCHMARK(BM_GeefTekstOpId)->Arg(nummer)->Iterations(aantal)->Unit(benchmark::kMicrosecond);             \
    BENCHMARK(BM_BewaarBestaandeTekst)->Arg(nummer)->Iterations(aantal)->Unit(benchmark::kMicrosecond);      \
    BENCHMARK(BM_BewaarNieuweTekstDirect)->Arg(nummer)->Iterations(20000)->Unit(benchmark::kMicrosecond)
TABELBENCHMARKS(0);
TABELBENCHMARKS(1);

BENCHMARK_MAIN();
