// The stored online matches on the open benchmarks' tree of 100 000 persons, each with a match, five
// value-adds and its match summary set: a person's match and value-adds read as the current-person
// model reads them, and "Drop matches" in direct mode.
#include "Doel.h"
#include "MatchesBoom.h"
#include "OpenenBoom.h"

#include "online/OnlineResultaat.h"

#include "database/ClsDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
using nsOpenenBoom::personen;

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-matches-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    bool gevuld = nsOpenenBoom::vul(pad) && nsMatchesBoom::voegMatchesToe(pad, 5);
};

Omgeving &omgeving() {
    static Omgeving o;
    return o;
}

// What the current-person model reads of a person: the match, then the value-adds of each kind.
void matchEnValueAddsLezen(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    ClsDatabase db(o.pad, qint32(state.range(0)));
    if (!db.openStamboom(false)) {
        state.SkipWithError("openen mislukt");
        return;
    }
    std::mt19937 toeval(7);
    std::uniform_int_distribution<quint32> persoon(1, personen);
    for (auto _ : state) {
        const ClsMyHeritageMatchRecord match = db.geefMyHeritageMatch(persoon(toeval), 1);
        const auto record = db.geefMyHeritageValueAdds(match, 1);
        const auto smart = db.geefMyHeritageValueAdds(match, 2);
        if (match.persoonId == 0 || record.size() != 3 || smart.size() != 2) {
            state.SkipWithError("match niet gevonden");
            break;
        }
        benchmark::DoNotOptimize(smart.data());
    }
    db.sluit();
}

// "Drop matches" on a fresh copy of the tree, opened in direct mode; only the command is timed.
void matchesVerwijderen(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    int ronde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString kopie = o.tijdelijk.path() + QStringLiteral("/Kopie%1.kwst").arg(++ronde);
        QFile::copy(o.pad, kopie);
        auto db = std::make_unique<ClsDatabase>(kopie, directeModus);
        if (!db->openStamboom(false)) {
            state.SkipWithError("openen mislukt");
            break;
        }
        state.ResumeTiming();
        verwijderAlleMatches(*db);
        state.PauseTiming();
        if (db->geefPersoon(personen).record.aantalMatches != 0 || db->myHeritageMatchIndex.aantal() != 0)
            state.SkipWithError("matches niet verwijderd");
        db->sluit();
        db.reset();
        QFile::remove(kopie);
        state.ResumeTiming();
    }
}
} // namespace

// 0: memory mode, 1: direct mode.
KWENDEL_DOEL("matchEnValueAddsLezen", "ter vergelijking");
BENCHMARK(matchEnValueAddsLezen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("matchesVerwijderen", "ter vergelijking");
BENCHMARK(matchesVerwijderen)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
