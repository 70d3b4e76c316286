// Storing one reply of 60 value-adds through the result processing of the matching, in direct mode,
// in a store of 100 000 matches and 1 000 000 value-adds (ten for every person of the open
// benchmarks' tree). Each round replaces the match and value-adds of another person.
#include "Doel.h"
#include "MatchesBoom.h"

#include "online/ClsMyHeritageMatchApi.h"
#include "online/ClsMyHeritageMatchCompleteRecord.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr qint32 valueAddsPerAntwoord = 60;

// Members initialise in declaration order, so the folder exists before the path is formed and the
// tree is filled. The folder and its contents go when the object is destroyed.
struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-matchopslag-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    bool gevuld = nsOpenenBoom::vul(pad) && nsMatchesBoom::voegMatchesToe(pad, 10);
};

// Builds a reply in memory, without any JSON. The summary counts must agree with the loop below: k
// 0 to 35 become kind 1 (36 pending) and k 36 to 59 kind 2 (24 pending), together the 60 of the
// total.
ClsMyHeritageMatchCompleteRecord antwoordVoor(quint32 persoonId) {
    ClsMyHeritageMatchCompleteRecord antwoord;
    antwoord.match.persoonId = persoonId;
    antwoord.match.zetRequestId(QStringLiteral("nieuw-%1").arg(persoonId));
    antwoord.match.aantal = valueAddsPerAntwoord;
    antwoord.match.recordMatches.inAfwachting = 36;
    antwoord.match.smartMatches.inAfwachting = 24;
    for (qint32 k = 0; k < valueAddsPerAntwoord; ++k) {
        ClsMyHeritageValueAddRecord v;
        v.matchsoort = k < 36 ? 1 : 2;
        // Cycles through the field kinds from 1 up to and including the highest, so 0 never
        // occurs.
        v.veldsoort = k % ClsMyHeritageValueAddRecord::hoogsteVeldsoort + 1;
        v.nieuwOfAanvulling = k % 2;
        antwoord.valueAdds.push_back(v);
    }
    return antwoord;
}

void BM_AntwoordOpslaan(benchmark::State &state) {
    static Omgeving o;
    if (!o.gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    ClsDatabase db(o.pad, directeModus);
    if (!db.openStamboom(false)) {
        state.SkipWithError("openen mislukt");
        return;
    }
    ClsMyHeritageMatchApi api(db);
    quint32 persoonId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The first round stores for person 998 and the fifth for 4986, so no person comes back
        // within the five iterations and all stay inside the tree.
        persoonId += 997;
        const ClsMyHeritageMatchCompleteRecord antwoord = antwoordVoor(persoonId);
        state.ResumeTiming();
        api.verwerkResultaat(&antwoord, persoonId, eMatchAanleiding::NieuweGegevens);
        state.PauseTiming();
        // Kind 0 reads both kinds together, hence 60 and not 36 or 24. The check runs with the
        // clock paused, so reading back doesn't count towards the storing time.
        if (db.geefMyHeritageValueAdds(db.geefMyHeritageMatch(persoonId, 1), 0).size() != valueAddsPerAntwoord)
            state.SkipWithError("value-adds niet opgeslagen");
        state.ResumeTiming();
    }
    state.counters["value-adds"] = double(db.myHeritageValueAddIndex.aantal());
    db.sluit();
}
} // namespace

KWENDEL_DOEL("BM_AntwoordOpslaan", "tijd < 300 ms");
BENCHMARK(BM_AntwoordOpslaan)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
