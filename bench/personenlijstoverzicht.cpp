// The person list's overview of every person of the generated tree of 100 000 persons (50 000
// relations, parents) with the default columns: the whole body, privacy decision included.
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "settings/nsStandaardKolommen.h"
#include "windows/nsPersonenlijstOverzicht.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 achternamen = 3'000;

// Only surnames and dates vary here; all persons share one first name and one birth place.
bool vul(ClsDatabase &db) {
    std::vector<quint32> namen;
    for (quint32 i = 0; i < achternamen; ++i)
        namen.push_back(db.achternamen.schrijfTekstrecord(QStringLiteral("Naam%1").arg(i), true));
    const quint32 voornaam = db.voornamen.schrijfTekstrecord(QStringLiteral("Jan Pieter"), true);
    const quint32 plaats = db.plaatsen.schrijfTekstrecord(QStringLiteral("Utrecht"), true);
    return nsGezinsboom::vul(
        db, nsGezinsboom::personen,
        [&](ClsPersoonRecord &r) {
            // The multiplication comes before the shift. It wraps at 32 bits, and the shift drops
            // the lowest eight bits before the surname is picked.
            r.achternaam = namen[(r.id * 2654435761u >> 8) % achternamen];
            r.voornamen = voornaam;
            r.geboortePlaats = plaats;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + r.id % 12, 1700 + r.id % 250);
        },
        [](ClsRelatieRecord &relatie, quint32 p) { relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p % 200); });
}

void overzichtVanAllePersonen(benchmark::State &state) {
    nsProgrammaSettings::zetStandaardKolommen();
    // The tree lives only as long as this call. The early return below comes before the active
    // database is set, so it has nothing to undo.
    nsGezinsboom::Omgeving boom("bench-personenlijstoverzicht", vul);
    if (!boom.gevuld) {
        state.SkipWithError("the tree could not be made");
        return;
    }
    actieveDatabase.store(&boom.db);
    for (auto _ : state) {
        // The callback answers true to every call, whatever number it gets.
        const auto tekst = nsPersonenlijstOverzicht::lichaam(boom.db, [](qint32) { return true; });
        benchmark::DoNotOptimize(tekst);
    }
    // Must happen before boom is destroyed at the end of the function, or the global pointer would
    // refer to a database that is gone.
    actieveDatabase.store(nullptr);
}
KWENDEL_DOEL("overzichtVanAllePersonen", "tijd < 10 s");
// With a fixed count the library does not call the function several times to find a suitable
// number of rounds, so the tree is not rebuilt for that.
BENCHMARK(overzichtVanAllePersonen)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
