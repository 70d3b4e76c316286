// Reading and writing an ini file of 200,000 sections, as an oversized settings file or profile
// holds them.
#include "Doel.h"
#include "Maatstaf.h"
#include "platform/ClsIniBestand.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int aantalSecties = 200000;

// The names are made once: the benchmark measures the ini engine, not the formatting.
const QStringList &secties() {
    static const QStringList namen = [] {
        QStringList lijst;
        for (int i = 0; i < aantalSecties; ++i)
            lijst << QStringLiteral("Sectie%1").arg(i);
        return lijst;
    }();
    return namen;
}

const QString &sectie(int i) { return secties()[i]; }

// Every section written once into a new file, with one or two keys (the argument), and the file
// put on disk. Its fifth of a second follows the machine's speed: each write is timed between two
// passes of the yardstick, the median of five.
void schrijfSecties(benchmark::State &state) {
    const bool tweeSleutels = state.range(0) == 2;
    QTemporaryDir map;
    const QString pad = map.filePath("groot.ini");
    secties();
    for (auto _ : state) {
        QFile::remove(pad); // each round writes a new file, as a first save does
        const nsMaatstaf::Gepaard meting = nsMaatstaf::getimedGepaard(map.path(), [&] {
            ClsIniBestand ini(pad);
            for (int i = 0; i < aantalSecties; ++i) {
                ini.schrijfGetal(sectie(i), QStringLiteral("Left"), i);
                if (tweeSleutels)
                    ini.schrijfTekst(sectie(i), QStringLiteral("Naam"), QStringLiteral("Venster"));
            }
            ini.bijwerken();
        });
        nsMaatstaf::meld(state, meting);
    }
    state.counters["secties"] = aantalSecties;
}
KWENDEL_DOEL("schrijfSecties", "per maatstaf < 0.6");
BENCHMARK(schrijfSecties)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
KWENDEL_DOEL("leesSecties", "tijd < 0.3 s");
BENCHMARK(leesSecties)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
