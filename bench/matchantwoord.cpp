// Reading a large match reply of the service (1 MiB, 2 000 factors in each of the three sections)
// into the reply record, as the matching thread does for a direct request.
#include "Doel.h"

#include "online/ClsThreadQuelp.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int factorenPerSectie = 2000;
constexpr qsizetype grootte = 1024 * 1024;

QByteArray groteReply() {
    const char *namen[] = {"father", "occupation", "birthplace", "spouse", "unknownthing"};
    QByteArray t = "{\"link\":\"https:\\/\\/www.myheritage.example\\/matches\\/RQ-1\",\"request_id\":\"RQ-1\","
                   "\"match_confidence\":40,\"count\":6000,"
                   "\"record_matches\":{\"pending\":2000,\"confirmed\":0,\"rejected\":0},"
                   "\"smart_matches\":{\"pending\":2000,\"confirmed\":0,\"rejected\":0},"
                   "\"all\":{\"pending\":4000,\"confirmed\":0,\"rejected\":0},\"aggregate_value_add\":{";
    // The factors carry a description so that the reply reaches its size, as real ones do.
    const qsizetype perFactor = (grootte - 1024) / (3 * factorenPerSectie);
    const char *secties[] = {"record_matches", "smart_matches", "all"};
    for (int s = 0; s < 3; ++s) {
        t += QByteArray(s ? "," : "") + "\"" + secties[s] + "\":{\"score\":" + QByteArray::number(100 + s) +
             ",\"factors\":[";
        for (int f = 0; f < factorenPerSectie; ++f) {
            QByteArray factor = QByteArray(f ? "," : "") + "{\"name\":\"" + namen[f % 5] +
                                "\",\"modifier\":\"" + (f % 2 ? "adds" : "extends") + "\",\"description\":\"";
            factor += QByteArray(std::max<qsizetype>(0, perFactor - factor.size() - 2), 'x') + "\"}";
            t += factor;
        }
        t += "]}";
    }
    return t + "},\"external_matches\":{\"individual_id\":\"12345678-1234-5678-9ABC-DEF012345678-45\"}}";
}

void BM_GrootMatchantwoord(benchmark::State &state) {
    const QByteArray json = groteReply();
    ClsMyHeritageRateLimitingRecord rate;
    for (auto _ : state) {
        auto record = ClsThreadQuelp::verwerkMatchAntwoord(json, rate);
        if (record->valueAdds.size() != 3 * factorenPerSectie)
            state.SkipWithError("not every factor was read");
        benchmark::DoNotOptimize(record);
    }
    state.counters["KiB"] = double(json.size()) / 1024.0;
}
} // namespace

KWENDEL_DOEL("BM_GrootMatchantwoord", "tijd < 30 ms");
BENCHMARK(BM_GrootMatchantwoord)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
