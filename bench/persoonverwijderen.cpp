// Deleting 1 000 persons at once from a tree of 100 000 persons in memory mode (and one at a time
// in direct mode), each with a fact, a
// partner or parents, and media for every tenth; and collecting the text ids in use of every table.
#include "Doel.h"
#include "Gezinsboom.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace nsGezinsboom;

// The couples and children of the generated tree; every person a fact, every tenth a media file of its own.
bool vul(ClsDatabase &db) {
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    std::vector<ClsFeitJoinRecord> feitJoins;
    std::vector<ClsMateriaalJoinRecord> materiaalJoins;
    for (quint32 p = 1; p <= personen; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.recordnummer = p - 1;
        r.achternaam = p % 500;
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true))
            return false;
        ClsFeitRecord f;
        f.id = p;
        f.soort = qint32(p % 11);
        f.recordnummer = p - 1;
        if (!db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(f, true))
            return false;
        feitJoins.emplace_back(p, 1, p, 4);
        feitJoins.emplace_back(p, 4, p, 1);
        if (p % 10 == 0) {
            ClsMateriaalRecord m(p);
            m.pad = p;
            m.recordnummer = db.materialen.aantalRecords();
            if (!db.materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(m, true))
                return false;
            materiaalJoins.emplace_back(p, 1, p, 5);
            materiaalJoins.emplace_back(p, 5, p, 1);
        }
        if (!voegGezinToe(db, p, relatieIngangen, links))
            return false;
    }
    return db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
           db.feitenkoppelingen.voegRecordsToe(feitJoins) && db.materiaalkoppelingen.voegRecordsToe(materiaalJoins) &&
           db.vulMateriaallijst(db.materialen, db.materiaallijst) &&
           db.vulFeitenlijst() && db.vulPersonenlijst();
}

void duizendPersonenVerwijderen(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto o = std::make_unique<Omgeving>("bench-verwijderen", vul);
        if (!o->gevuld)
            state.SkipWithError("stamboom niet gemaakt");
        std::vector<ClsPersoon> lijst;
        for (quint32 p = 1; p <= personen; p += personen / 1000)
            lijst.push_back(o->db.geefPersoon(p));
        state.ResumeTiming();
        o->db.verwijderPersonen(lijst);
        state.PauseTiming();
        o.reset();
        state.ResumeTiming();
    }
}

// One person at a time from the tree stored on disk and open in direct mode: each deletion is held
// in memory and saved whole at its end, so that a kill leaves the tree before or after it.
void eenPersoonVerwijderenInDirecteModus(benchmark::State &state) {
    auto o = std::make_unique<Omgeving>("bench-verwijderen-direct", vul);
    if (!o->gevuld || !(o->db.zetModus(directeModus, true), o->db.modus == directeModus))
        state.SkipWithError("stamboom niet gemaakt");
    quint32 persoon = 1;
    for (auto _ : state) {
        const ClsPersoon p = o->db.geefPersoon(persoon);
        persoon += 7;
        benchmark::DoNotOptimize(o->db.verwijderPersoon(p));
    }
}

std::unique_ptr<Omgeving> omgeving;

void gebruikteTekstIdsVanElkeTabel(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>("bench-verwijderen", vul);
    if (!omgeving->gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state) {
        size_t aantal = 0;
        for (quint32 nummer = 0; nummer <= 49; ++nummer)
            aantal += omgeving->db.verzamelGebruikteTekstIds(nummer).size();
        benchmark::DoNotOptimize(aantal);
    }
}
} // namespace

KWENDEL_DOEL("duizendPersonenVerwijderen", "tijd < 5 s");
BENCHMARK(duizendPersonenVerwijderen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KWENDEL_DOEL("eenPersoonVerwijderenInDirecteModus", "tijd < 1 s");
BENCHMARK(eenPersoonVerwijderenInDirecteModus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
KWENDEL_DOEL("gebruikteTekstIdsVanElkeTabel", "tijd < 1 s");
BENCHMARK(gebruikteTekstIdsVanElkeTabel)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
