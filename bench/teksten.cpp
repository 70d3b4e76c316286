// Speed of the text comparison on a sort path and of the HTML encoding of a long note.
#include "Doel.h"
#include "foundation/nsStringTool.h"

#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
QStringList maakNamen() {
    const char *stammen[] = {"Jansen",   "de Vries", "van Dijk", "Bakker", "Visser", "Smit",
                             "Meijer",   "de Boer",  "Mulder",   "Bos",    "Vos",    "Peters",
                             "Hendriks", "Dekker",   "Brouwer",  "Koster"};
    QStringList namen;
    for (int k = 0; k < 10000; ++k)
        namen << QStringLiteral("%1 %2, akte %3").arg(stammen[k % 16]).arg(k % 97).arg((k * 7919) % 10000);
    return namen;
}

// Sorting through the sort keys, as the program sorts lists of texts.
void sorteerNamen(benchmark::State &state, bool natuurlijk) {
    nsStringTool::natuurlijkSorteren = natuurlijk;
    const QStringList namen = maakNamen();
    for (auto _ : state) {
        QStringList lijst = namen;
        nsStringTool::sorteerTeksten(lijst, 1);
        benchmark::DoNotOptimize(lijst);
    }
    state.SetItemsProcessed(state.iterations() * namen.size());
    nsStringTool::natuurlijkSorteren = true;
}

// The same with one comparison per step, for comparison with the keys.
void BM_SorteerNatuurlijkPerVergelijking(benchmark::State &state) {
    const QStringList namen = maakNamen();
    for (auto _ : state) {
        QStringList lijst = namen;
        std::sort(lijst.begin(), lijst.end(),
                  [](const QString &a, const QString &b) { return nsStringTool::vergelijk(a, b, 1) < 0; });
        benchmark::DoNotOptimize(lijst);
    }
    state.SetItemsProcessed(state.iterations() * namen.size());
}

void BM_SorteerNatuurlijk(benchmark::State &state) {
    sorteerNamen(state, true);
}
void BM_Sorteer8Bit(benchmark::State &state) {
    sorteerNamen(state, false);
}

void BM_VergelijkEenPaar(benchmark::State &state) {
    const QString a = "Jansen, akte 12", b = "jansen, akte 102";
    for (auto _ : state)
        benchmark::DoNotOptimize(nsStringTool::vergelijk(a, b, 1));
}

void BM_SorteersleutelEenTekst(benchmark::State &state) {
    const QString a = "Jansen, akte 12";
    QByteArray sleutel;
    for (auto _ : state) {
        sleutel.clear();
        nsStringTool::sorteersleutel(a, 1, sleutel);
        benchmark::DoNotOptimize(sleutel);
    }
}

void BM_AlsHtmlAantekening(benchmark::State &state) {
    QString aantekening;
    for (int k = 0; k < 200; ++k)
        aantekening +=
            "Geboren te 's-Gravenhage <1900> & gedoopt.\r\nZie <nt><a href=\"https://example.nl/a\">"
            "bron</a></nt> en verder.\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(nsStringTool::alsHtml(aantekening, 0, true, true));
    state.SetBytesProcessed(state.iterations() * aantekening.size() * 2);
}
} // namespace

// The sort through keys against the same sort comparing at every step, both in this run: what the
// machine's speed and load do to the one they do to the other.
KWENDEL_DOEL("BM_SorteerNatuurlijk", "tijd < 0.5 x BM_SorteerNatuurlijkPerVergelijking");
BENCHMARK(BM_SorteerNatuurlijk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
KWENDEL_DOEL("BM_Sorteer8Bit", "ter vergelijking");
BENCHMARK(BM_Sorteer8Bit)->Unit(benchmark::kMillisecond);
KWENDEL_DOEL("BM_SorteerNatuurlijkPerVergelijking", "ter vergelijking");
BENCHMARK(BM_SorteerNatuurlijkPerVergelijking)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
KWENDEL_DOEL("BM_VergelijkEenPaar", "ter vergelijking");
BENCHMARK(BM_VergelijkEenPaar);
KWENDEL_DOEL("BM_SorteersleutelEenTekst", "ter vergelijking");
BENCHMARK(BM_SorteersleutelEenTekst);
KWENDEL_DOEL("BM_AlsHtmlAantekening", "ter vergelijking");
BENCHMARK(BM_AlsHtmlAantekening)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
