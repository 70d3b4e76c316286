// Template sets on the generated tree of 100 000 persons with names and birth dates: adding every
// person to a unique set, sorting by surname and by birth date, and a template walking 100 000 events.
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "Sjabloonrun.h"
#include "templates/ClsSjabloonSetPersonen.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 achternamen = 3'000;

bool vul(ClsDatabase &db) {
    std::vector<quint32> namen;
    // The multiplier scatters the numbers without repeating one: 12 gives Naam95028 and 13 gives
    // 102947 % 100003, so Naam2944. The order in which the names are stored therefore says nothing
    // about their sorted order.
    for (quint32 i = 0; i < achternamen; ++i)
        namen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Naam%1").arg(i * 7919 % 100003), true));
    return nsGezinsboom::vul(
        db, nsGezinsboom::personen,
        [&](ClsPersoonRecord &r) {
            // A multiplication that wraps at 32 bits, so the values look random but are the same
            // in every run. Person 1 gets 2654435761; shifted by 8 and taken modulo 3 000 that is
            // surname 889. Some 33 persons share a surname on average, so the sort by surname
            // meets many equal keys.
            const quint32 toeval = r.id * 2654435761u;
            r.achternaam = namen[(toeval >> 8) % achternamen];
            // Days stop at 28 so that each date exists in every month; the years run from 1700 to
            // 1949. Person 1 gets day 2, month 7, year 1817.
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + (toeval >> 3) % 12, 1700 + (toeval >> 5) % 250);
        },
        [](ClsRelatieRecord &, quint32) {});
}

struct Omgeving {
    std::unique_ptr<nsGezinsboom::Omgeving> boom;
    // Holds every person once: the ids go 1, 7920, 15839 and so on, and as 7919 shares no factor
    // with 100 000, none comes back before all have been used. Declared after the tree, so
    // destroyed before it.
    std::vector<ClsSjabloonPersoonData> personen;
};
// Made by the first benchmark that asks for it and then shared, so the benchmarks must leave the
// persons and the tree unchanged.
std::unique_ptr<Omgeving> omgeving;

// Called before the timing loop, so that building the tree is never measured. The pointer stays
// owned by the global.
Omgeving *geef(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<Omgeving>();
        omgeving->boom = std::make_unique<nsGezinsboom::Omgeving>("bench-sjabloonsets", vul);
        actieveDatabase.store(&omgeving->boom->db);
        // In a scattered order, as a fill from the tree's walks would bring them.
        for (quint32 i = 0; i < nsGezinsboom::personen; ++i)
            omgeving->personen.emplace_back(omgeving->boom->db.geefPersoon(1 + quint32(quint64(i) * 7919 % nsGezinsboom::personen)));
    }
    // Tested on every call and not just after building, so that each benchmark using a failed tree
    // is marked, not only the first.
    if (!omgeving->boom->gevuld)
        state.SkipWithError("the tree could not be made");
    return omgeving.get();
}

std::unique_ptr<ClsSjabloonSetPersonen> gevuld(Omgeving *o) {
    auto set = std::make_unique<ClsSjabloonSetPersonen>(true);
    for (const ClsSjabloonPersoonData &p : o->personen)
        set->voegToe(p);
    return set;
}

void BM_PersonenInUniekeSet(benchmark::State &state) {
    Omgeving *o = geef(state);
    for (auto _ : state) {
        auto set = gevuld(o);
        set->element(0); // the identity order is read once
        benchmark::DoNotOptimize(set->aantal());
        // Freeing the 100 000 entries is kept out of the time; the next pass fills a new set.
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
}

void sorteer(benchmark::State &state, qint32 sleutel) {
    Omgeving *o = geef(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto set = gevuld(o);
        // Has the identity order read while the clock stands still, so that the timed part is the
        // sort by the key and the reading of its first element.
        set->element(0);
        set->zetSleutel1(sleutel);
        state.ResumeTiming();
        set->sorteerOpSleutels();
        benchmark::DoNotOptimize(set->element(0));
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
}
void BM_SorteerOpAchternaam(benchmark::State &state) { sorteer(state, 3); }
void BM_SorteerOpGeboortedatum(benchmark::State &state) { sorteer(state, 35); }

void BM_WandelingOverEvents(benchmark::State &state) {
    ClsPersoon persoon;
    persoon.record.id = 1;
    qsizetype lengte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new run for every pass, with its pre-pass done before the clock starts; only the
        // execution is timed. The set is given 100 000 elements by _SETSIZE, and the loop body
        // puts out one _SETSTRI and a line end for each.
        ClsSjabloonRun run(QStringLiteral("_SETDEF(\"s\",_SETDUPL)_SETSIZE(\"s\",100000,\"element\")"
                                          "_SETBEGI(\"s\")_SETSTRI\n_SETEND"),
                           ClsSjabloonBestandenRegelnummer::kString);
        if (!run.voorverwerk())
            state.SkipWithError("pre-pass errors");
        state.ResumeTiming();
        run.voerUit(persoon);
        state.PauseTiming();
        lengte = run.uit.size();
        state.ResumeTiming();
    }
    // The output length of the last pass, which shows whether the loop really produced text.
    state.counters["tekens"] = double(lengte);
}
} // namespace

KWENDEL_DOEL("BM_PersonenInUniekeSet", "ter vergelijking");
BENCHMARK(BM_PersonenInUniekeSet)->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("BM_SorteerOpAchternaam", "ter vergelijking");
BENCHMARK(BM_SorteerOpAchternaam)->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("BM_SorteerOpGeboortedatum", "ter vergelijking");
BENCHMARK(BM_SorteerOpGeboortedatum)->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("BM_WandelingOverEvents", "ter vergelijking");
BENCHMARK(BM_WandelingOverEvents)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
