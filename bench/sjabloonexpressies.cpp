// A template that loops 100 000 times, counting in a variable, comparing in "[?" and sending the
// count through a filter chain each pass: the run into a String.
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonParser.h"

#include <benchmark/benchmark.h>

namespace {
const QString kSjabloon = QStringLiteral(
    "_VARDEF(i)\n"
    "_LOOPBEGI\n"
    "_VARADD(i,1)\n"
    "[?_VAROUT(i)>=100000?]?_BEGI _BRK _END\n"
    "_VAROUT(i)._SUBS(2)._FILL(6,\"-\")._UPPE\n"
    "_LOOPEND\n");

void BM_LusMetVariabelenVergelijkingEnFilters(benchmark::State &state) {
    ClsPersoon persoon;
    persoon.record.id = 1;
    qsizetype lengte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QString tekst = kSjabloon, log, uit;
        ClsRapportOpdracht verzoek;
        ClsSjabloonParser parser(nullptr, &verzoek, nullptr);
        ClsSjabloonBestandenRegelnummer meldingen(nullptr, &log, ClsSjabloonBestandenRegelnummer::kString);
        meldingen.openBestand(0);
        ClsSjabloonBestandenRegelnummer sjabloon(nullptr, &tekst, ClsSjabloonBestandenRegelnummer::kString);
        sjabloon.openBestand(1);
        parser.hoofdSjabloon = &sjabloon;
        ClsSjabloonBlokContext context;
        if (!parser.voorverwerk(sjabloon, meldingen, context))
            state.SkipWithError("pre-pass errors");
        ClsSjabloonBestandenRegelnummer doel(nullptr, &uit, ClsSjabloonBestandenRegelnummer::kString);
        doel.openBestand(0);
        state.ResumeTiming();
        parser.voerUit(sjabloon, doel, persoon);
        state.PauseTiming();
        lengte = uit.size();
        if (!uit.trimmed().endsWith(QStringLiteral("\n9999--")) ||
            parser.aantalFouten() != 0) {
            state.SkipWithError("unexpected output");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["uitvoer_tekens"] = double(lengte);
}
BENCHMARK(BM_LusMetVariabelenVergelijkingEnFilters)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
