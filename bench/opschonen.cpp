// "Bestand opschonen" of the 100 000-person tree of the family generator with 10 % deleted slots in
// every record file and 10 % unused texts, and the advice run that follows an open of that tree.
#include "Doel.h"
#include "Gezinsboom.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "settings/nsProgrammastatus.h"

#include <benchmark/benchmark.h>

namespace {
using nsGezinsboom::personen;
constexpr quint32 namen = 10'000;

// Deletes records 0, 10, 20 and so on; a file of 25 records loses three. Stops at the first
// failure, which then makes the whole fill fail.
template <typename R> bool verwijderTiende(ClsBestandMetDatarecords<R> &bestand) {
    for (quint32 r = 0; r < bestand.aantalRecords(); r += 10)
        if (!bestand.verwijderRecord(r, true))
            return false;
    return true;
}

bool vulBoom(ClsDatabase &db) {
    // 10 000 surnames in use and 1 000 that nothing refers to.
    std::vector<quint32> achternamen;
    for (quint32 i = 0; i < namen + namen / 10; ++i)
        achternamen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Achternaam%1").arg(i), true));
    // Spreads the persons over the first 10 000 names: ids 3 and 10 003 both get the name at index
    // 3. The indexes from 10 000 up are never reached, which leaves those texts unused.
    const auto vulPersoon = [&](ClsPersoonRecord &r) { r.achternaam = achternamen[r.id % namen]; };
    if (!nsGezinsboom::vul(db, personen, vulPersoon, [](ClsRelatieRecord &, quint32) {}))
        return false;
    // The && chain runs from left to right, so deleting starts only after all records have been
    // added, and any failure skips the rest.
    return nsGezinsboom::voegGeboortenEnOverlijdensToe(db, personen) &&
           nsGezinsboom::voegFeitenToe(db, personen / 10, [](ClsFeitRecord &, quint32) {}) &&
           verwijderTiende(db.personen) && verwijderTiende(db.geboortes) && verwijderTiende(db.overlijdens) &&
           verwijderTiende(db.relaties) && verwijderTiende(db.feiten);
}

// Both benchmarks share this one tree. The advice benchmark is registered first, so it runs before
// the clean-up has changed the tree.
nsGezinsboom::Omgeving &omgeving() {
    static nsGezinsboom::Omgeving o("bench-opschonen", vulBoom);
    return o;
}

// Starts the maintenance thread and waits for it, so a round covers the full run. An advice run
// succeeds only if it also recommends packing; the limits of 10 are set before the thread starts.
bool draai(ClsDatabase &db, bool advies) {
    nsProgrammaSettings::Main::PackFactor = 10;
    nsProgrammaSettings::Main::PackMinimum = 10;
    ClsThreadBestandherstel thread(db, advies, nullptr);
    thread.Start();
    thread.WaitFor();
    return !thread.fout && (!advies || thread.packAdvies());
}

void adviesNaOpenen(benchmark::State &state) {
    auto &o = omgeving();
    for (auto _ : state)
        if (!o.gevuld || !draai(o.db, true))
            state.SkipWithError("advies mislukt");
}

void opschonen(benchmark::State &state) {
    auto &o = omgeving();
    for (auto _ : state)
        if (!o.gevuld || !draai(o.db, false))
            state.SkipWithError("opschonen mislukt");
}
} // namespace

// Google Benchmark appends the iteration count and the clock to the name of the run, so the target
// carries both.
KWENDEL_DOEL("adviesNaOpenen/iterations:3/real_time", "tijd < 0.5 s");
// Real time is measured because the work is done in another thread, which the CPU time of the
// calling thread leaves out.
BENCHMARK(adviesNaOpenen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
KWENDEL_DOEL("opschonen/iterations:1/real_time", "tijd < 3 s");
BENCHMARK(opschonen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
