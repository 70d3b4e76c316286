// Reading and writing an ini file of 200,000 sections, as an oversized settings file or profile
// holds them (the target is under 0.5 s for each).
#include "platform/ClsIniBestand.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int aantalSecties = 200000;

QString sectie(int i) { return QStringLiteral("Sectie%1").arg(i); }

// Every section written once, with two keys, and the file put on disk.
void schrijfSecties(benchmark::State &state) {
    QTemporaryDir map;
    const QString pad = map.filePath("groot.ini");
    for (auto _ : state) {
        ClsIniBestand ini(pad);
        ini.leegmaken();
        for (int i = 0; i < aantalSecties; ++i) {
            ini.schrijfGetal(sectie(i), QStringLiteral("Left"), i);
            ini.schrijfTekst(sectie(i), QStringLiteral("Naam"), QStringLiteral("Venster"));
        }
        ini.bijwerken();
    }
    state.counters["secties"] = aantalSecties;
}
BENCHMARK(schrijfSecties)->Unit(benchmark::kMillisecond);

// The file read and every section looked up once.
void leesSecties(benchmark::State &state) {
    QTemporaryDir map;
    const QString pad = map.filePath("groot.ini");
    {
        ClsIniBestand ini(pad);
        for (int i = 0; i < aantalSecties; ++i)
            ini.schrijfGetal(sectie(i), QStringLiteral("Left"), i);
        ini.bijwerken();
    }
    for (auto _ : state) {
        const ClsIniBestand ini(pad);
        qint64 som = 0;
        for (int i = 0; i < aantalSecties; ++i)
            som += ini.leesGetal(sectie(i), QStringLiteral("LEFT"), 0);
        benchmark::DoNotOptimize(som);
    }
    state.counters["secties"] = aantalSecties;
}
BENCHMARK(leesSecties)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
