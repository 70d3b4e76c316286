// Reading a generated GEDCOM file of 100 000 persons (about 35 MB): the character-set pass and the
// structure check, which parse every line into the line store. Target: under 1 s.
#include "Doel.h"
#include "gedcom/ClsGedcom.h"

#include "tests/support/GedcomGenerator.h"

#include <benchmark/benchmark.h>

namespace {
void BM_KaraktersetEnStructuur(benchmark::State &state) {
    const QByteArray bytes = nsGedcomGenerator::maak(int(state.range(0)));
    const QString tekst = QString::fromUtf8(bytes);
    std::size_t regels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QString kopie = tekst;
        kopie.detach();
        auto gedcom = std::make_unique<ClsGedcom>(nullptr, nullptr, nullptr);
        gedcom->zetParameters(reinterpret_cast<char16_t *>(kopie.data()), quint32(kopie.size()), 4, 0);
        state.ResumeTiming();
        gedcom->verwerkKarakterset();
        gedcom->controleerStructuur();
        regels = gedcom->regels.size();
        benchmark::DoNotOptimize(regels);
        state.PauseTiming();
        gedcom.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(bytes.size()) / 1e6;
    state.counters["regels"] = double(regels);
    state.counters["MB regelopslag"] = double(regels * sizeof(ClsGedcomLine)) / 1e6;
}
KWENDEL_DOEL("BM_KaraktersetEnStructuur", "tijd < 1 s");
BENCHMARK(BM_KaraktersetEnStructuur)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
