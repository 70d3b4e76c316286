// A generated template of about 1 MB (100 000 keywords with parameters, nested conditionals, calls
// of 500 library functions): the pre-pass, and a run into a String, with the peak memory.
#include "Doel.h"
#include "Sjabloonrun.h"
#include "tests/support/Bestandsinhoud.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {
constexpr int kFuncties = 500;
// Together 9 100 x 11 = 100 100 keywords. The calls go round the 500 functions, so f0 to f99 are
// each called 19 times and the others 18 times.
constexpr int kRegels = 9100; // 11 keywords each

// Linux gives ru_maxrss in kilobytes. It is the highest use since the process started and never
// goes down, so a benchmark that runs second reports at least the peak of the first; run one alone
// to get its own figure.
double piekMB() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return double(gebruik.ru_maxrss) / 1024.0;
}

void schrijf(const QString &pad, const QString &tekst) {
    nsBestandsinhoud::schrijf(pad, tekst.toUtf8());
}

// The template and its library in a temporary folder; the path of the template.
QString maakSjabloon(const QTemporaryDir &map) {
    QString bibliotheek;
    for (int i = 0; i < kFuncties; ++i)
        bibliotheek += QStringLiteral("_FUNCBEGI(\"f%1\",\"p\")\n[&p _CODEINTE&] _FUNCEND\n").arg(i);
    // Goes into the same folder as the template, which names it in _USES without the extension.
    schrijf(map.filePath(QStringLiteral("bib.ksjl")), bibliotheek);
    QString tekst = QStringLiteral("_USES(\"bib\")?_BEGI\n_END\n");
    for (int r = 0; r < kRegels; ++r)
        tekst += QStringLiteral("_SEX(\"man;vrouw;?\") _FILENAME(\"n%1\") _MALE?_BEGI [&_CODEINTE&] _ELSE _NAME _END "
                                "f%2(\"x\") vrije tekst tussen de trefwoorden, tot de regel vol is.\n")
                     .arg(r)
                     .arg(r % kFuncties);
    const QString pad = map.filePath(QStringLiteral("t.ksj"));
    schrijf(pad, tekst);
    return pad;
}

void BM_Voorverwerking(benchmark::State &state) {
    QTemporaryDir map;
    const QString pad = maakSjabloon(map);
    for (auto _ : state) {
        // Built inside the timed part, so the cost of constructing and destroying the run counts
        // along with the pre-pass.
        ClsSjabloonRun run(pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer);
        if (!run.voorverwerk())
            state.SkipWithError("pre-pass errors");
        benchmark::DoNotOptimize(run.sjabloon.lengte());
    }
    state.counters["piek_MB"] = piekMB();
}
KWENDEL_DOEL("BM_Voorverwerking", "ter vergelijking");
BENCHMARK(BM_Voorverwerking)->Unit(benchmark::kMillisecond);

void BM_UitvoeringNaarString(benchmark::State &state) {
    QTemporaryDir map;
    const QString pad = maakSjabloon(map);
    ClsPersoon persoon;
    persoon.record.id = 12;
    // Makes the _MALE condition true, so every line takes the branch with _CODEINTE and passes
    // over the _ELSE branch with _NAME.
    persoon.record.geslacht = 1;
    qsizetype lengte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the run can be destroyed while the clock is paused; as a plain
        // local it would be destroyed at the end of the loop body, after the timing has resumed.
        auto run = std::make_unique<ClsSjabloonRun>(pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer);
        run->voorverwerk();
        state.ResumeTiming();
        run->voerUit(persoon);
        // Must be read before the reset below, which destroys the output together with the run.
        lengte = run->uit.size();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["uitvoer_tekens"] = double(lengte);
    state.counters["piek_MB"] = piekMB();
}
KWENDEL_DOEL("BM_UitvoeringNaarString", "ter vergelijking");
BENCHMARK(BM_UitvoeringNaarString)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
