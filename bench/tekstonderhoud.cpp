// The text-table maintenance on a tree of 100 000 persons and 500 000 places: the usage search of a
// place used 5 000 times, removing the unused places, and merging a surname of 10 000 persons.
#include "Doel.h"
#include "Gezinsboom.h"
#include "windows/nsOverbodigeTeksten.h"
#include "windows/nsTekstWijzigen.h"
#include "windows/nsTekstgebruik.h"

#include <benchmark/benchmark.h>

namespace {
constexpr quint32 plaatsen = 500'000;
constexpr quint32 vaak = 5'000;     // the persons buried in the one shared place
constexpr quint32 jansen = 10'000;  // the persons named "Jansen"

struct Boom {
    std::vector<quint32> plaatsIds;
    quint32 gedeeld = 0, oud = 0, nieuw = 0;
    nsGezinsboom::Omgeving omgeving{"bench-tekstonderhoud", [this](ClsDatabase &db) { return vul(db); }};

    // Person p uses the four places 4(p − 1) to 4p − 1, except that the first 5 000 are buried in
    // one shared place; the last 100 000 places are used by nobody.
    bool vul(ClsDatabase &db) {
        for (quint32 i = 0; i < plaatsen; ++i)
            plaatsIds.push_back(db.plaatsen.schrijfTekstrecord(QStringLiteral("Plaats %1").arg(i), true));
        gedeeld = db.plaatsen.schrijfTekstrecord(QStringLiteral("Gedeelde plaats"), true);
        oud = db.achternamen.schrijfTekstrecord(QStringLiteral("Janssen"), true);
        nieuw = db.achternamen.schrijfTekstrecord(QStringLiteral("Jansen"), true);
        const quint32 ander = db.achternamen.schrijfTekstrecord(QStringLiteral("Smit"), true);
        return nsGezinsboom::vul(
            db, nsGezinsboom::personen,
            [&](ClsPersoonRecord &r) {
                const size_t b = 4 * size_t(r.id - 1);
                r.geboortePlaats = plaatsIds[b];
                r.doopPlaats = plaatsIds[b + 1];
                r.overlijdensPlaats = plaatsIds[b + 2];
                r.begrafenisPlaats = r.id <= vaak ? gedeeld : plaatsIds[b + 3];
                r.achternaam = r.id <= jansen ? oud : ander;
            },
            [](ClsRelatieRecord &, quint32) {});
    }
};

Boom &boom() {
    static Boom b;
    return b;
}

void BM_GebruikVanEenPlaats(benchmark::State &state) {
    Boom &b = boom();
    ClsPersoonRegels lijst;
    for (auto _ : state)
        nsTekstgebruik::zoekGebruik(b.omgeving.db, 38, b.gedeeld, lijst);
    state.counters["rijen"] = double(lijst.size());
}
BENCHMARK(BM_GebruikVanEenPlaats)->Unit(benchmark::kMillisecond);
KWENDEL_DOEL("BM_GebruikVanEenPlaats", "tijd < 0.3 s");

void BM_OverbodigePlaatsenVerwijderen(benchmark::State &state) {
    Boom &b = boom();
    quint32 weg = 0;
    for (auto _ : state)
        weg = nsOverbodigeTeksten::verwijderOverbodige(b.omgeving.db, b.omgeving.db.plaatsen);
    state.counters["verwijderd"] = double(weg);
}
BENCHMARK(BM_OverbodigePlaatsenVerwijderen)->Unit(benchmark::kMillisecond)->Iterations(1);
KWENDEL_DOEL("BM_OverbodigePlaatsenVerwijderen/iterations:1", "tijd < 3 s");

void BM_AchternaamSamenvoegen(benchmark::State &state) {
    Boom &b = boom();
    for (auto _ : state)
        nsTekstWijzigen::voegTekstenSamen(b.omgeving.db, b.omgeving.db.achternamen, b.oud, b.nieuw);
}
BENCHMARK(BM_AchternaamSamenvoegen)->Unit(benchmark::kMillisecond)->Iterations(1);
KWENDEL_DOEL("BM_AchternaamSamenvoegen/iterations:1", "tijd < 2 s");
} // namespace

BENCHMARK_MAIN();
