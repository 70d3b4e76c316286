// Reading and writing one million mixed date texts, as list refreshes and reports do.
#include "Doel.h"
#include "dates/ClsDatum.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int aantal = 1000000;

const std::vector<QString> &teksten() {
    // Built once, at the first call, and shared from then on. The benchmarks make that call before
    // their loop, so building the list is not timed.
    static const std::vector<QString> lijst = [] {
        const QStringList vormen = {
            QStringLiteral("%1-%2-%3"),
            QStringLiteral("%1 mei %3"),
            QStringLiteral("ca %3"),
            QStringLiteral("voor %1.%2.%3"),
            QStringLiteral("abt %3"),
            QStringLiteral("%3"),
            QStringLiteral("? %2 %3"),
            QStringLiteral("May %1, %3"),
            QStringLiteral("na %2-%3"),
            QStringLiteral("%1 september %3"),
            QStringLiteral("%1%2%3"),
            QStringLiteral("%3 v.c."),
            QStringLiteral("  omstreeks %1 okt %3 "),
            QStringLiteral("%3 %2 %1"),
            QStringLiteral("%1 ? ?"),
            QStringLiteral("bef %1 JAN %3"),
        };
        std::vector<QString> l;
        l.reserve(aantal);
        for (int i = 0; i < aantal; ++i) {
            // Days stop at 28, so they exist in every month. Only every third text pads the day to
            // two digits, while the month always has two. For i = 58 the form is "%1%2%3", the day
            // 3, the month 11 and the year 1558, which gives "3111558": seven digits instead of
            // eight.
            const QString dag = QString::number(i % 28 + 1).rightJustified(i % 3 == 0 ? 2 : 1, u'0');
            const QString maand = QString::number(i % 12 + 1).rightJustified(2, u'0');
            const QString jaar = QString::number(1500 + i % 600);
            QString tekst = vormen[i % vormen.size()];
            // The inserted values are digits only, so no replacement can create a marker for the
            // next one. All the cycles together repeat after 8400 texts: the million holds no more
            // than 8400 different ones.
            l.push_back(tekst.replace(QStringLiteral("%1"), dag)
                            .replace(QStringLiteral("%2"), maand)
                            .replace(QStringLiteral("%3"), jaar));
        }
        return l;
    }();
    return lijst;
}

const std::vector<ClsDatum> &datums() {
    // Parsed from the same texts with the same flag as the reading benchmark, so entry i here
    // belongs to text i there.
    static const std::vector<ClsDatum> lijst = [] {
        std::vector<ClsDatum> l;
        l.reserve(aantal);
        for (const QString &t : teksten())
            l.push_back(ClsDatum::leesTekst(t, true));
        return l;
    }();
    return lijst;
}

void BM_LeesMiljoenDatums(benchmark::State &state) {
    const std::vector<QString> &lijst = teksten();
    for (auto _ : state) {
        // The sum may wrap, which is defined for an unsigned type; it only keeps the parsing from
        // being optimised away.
        quint32 som = 0;
        for (const QString &t : lijst)
            som += ClsDatum::leesTekst(t, true).waarde();
        benchmark::DoNotOptimize(som);
    }
}

// Mostly the numeric style that lists and log lines ask for, one in four in words with weekday.
void BM_SchrijfMiljoenDatums(benchmark::State &state) {
    // A copy of its own, made before the timing starts, so the list shared with the comparison
    // stays as it was parsed.
    std::vector<ClsDatum> lijst = datums();
    for (auto _ : state) {
        qsizetype lengte = 0;
        for (size_t i = 0; i < lijst.size(); ++i) {
            // The list has 16 forms in turn, so words always fall on the same four: those with
            // "voor", "May", "v.c." and "bef".
            const bool woorden = i % 4 == 3;
            lengte += lijst[i]
                          .alsTekst(woorden ? eDatumStijl::Woorden : eDatumStijl::Numeriek, woorden, true)
                          .size();
        }
        benchmark::DoNotOptimize(lengte);
    }
}

void BM_VergelijkMiljoenDatums(benchmark::State &state) {
    const std::vector<ClsDatum> &lijst = datums();
    for (auto _ : state) {
        int som = 0;
        // Starts at 1 because each date is compared with the one before it. Neighbours come from
        // different forms, so the comparison meets mixed kinds of dates.
        for (size_t i = 1; i < lijst.size(); ++i)
            som += lijst[i].vergelijk(lijst[i - 1]);
        benchmark::DoNotOptimize(som);
    }
}
} // namespace

KWENDEL_DOEL("BM_LeesMiljoenDatums", "tijd < 1 s");
BENCHMARK(BM_LeesMiljoenDatums)->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("BM_SchrijfMiljoenDatums", "tijd < 1 s");
BENCHMARK(BM_SchrijfMiljoenDatums)->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("BM_VergelijkMiljoenDatums", "ter vergelijking");
BENCHMARK(BM_VergelijkMiljoenDatums)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
