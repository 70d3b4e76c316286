// The current-person model on the generated trees of 100 000 persons: one load of a person with its
// partner, parents, four siblings and four children; one load of a busy person in the deep tree
// (3 partners, 12 children, 10 siblings, witnesses, 10 facts, 5 media); the ten person grids of
// that person filled into a recording grid; one description and one kinship word; one field set
// by its tag on the busy person and the model loaded again.
#include "Doel.h"
#include "Gezinsboom.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieStart.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "tests/support/ClsOpnameGrid.h"

#include "database/ActieveDatabase.h"
#include "storage/Joinrecords.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 persoon = 10'001; // couple 5000 with 10 002, children 20 001-20 004

bool vul(ClsDatabase &db) {
    return nsGezinsboom::vul(
        db, nsGezinsboom::personen,
        [](ClsPersoonRecord &r) { r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1 + r.id % 12, 1700 + r.id % 200); },
        [](ClsRelatieRecord &relatie, quint32 p) { relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p % 200); });
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

ClsDatabase *geefBoom(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-persoonmodel", vul);
        actieveDatabase.store(&omgeving->db);
    }
    if (!omgeving->gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return nullptr;
    }
    return &omgeving->db;
}

// The busy person and its relatives, added beyond the deep tree: its parents are a couple from the
// middle generations without children of its own, and tree persons of that generation witness its birth and its marriages.
quint32 drukkePersoon = 0;
size_t generaties = 0;

void voegDrukkePersoonToe(ClsDatabase &db, nsGezinsboom::Bouwer &b, const std::vector<nsGezinsboom::Paar> &paren) {
    const nsGezinsboom::Paar &ouders = paren.back(); // childless: ten siblings exactly

    drukkePersoon = b.persoon(1);
    b.kind(drukkePersoon, ouders.a, ouders.b, ouders.relatieId);
    for (int i = 0; i < 10; ++i)
        b.kind(b.persoon(qint16(i % 2)), ouders.a, ouders.b, ouders.relatieId);
    auto getuige = [&](quint32 getuige, qint16 rol, qint16 tegenrol, quint32 relatieId) {
        b.links.push_back(nsGezinsboom::link(drukkePersoon, getuige, rol, relatieId));
        b.links.push_back(nsGezinsboom::link(getuige, drukkePersoon, tegenrol, relatieId));
    };
    getuige(paren[1].a, 9, 15, 0);
    getuige(paren[2].a, 9, 15, 0);
    for (int p = 0; p < 3; ++p) {
        const quint32 partner = b.persoon(0);
        const quint32 relatie = b.paar(drukkePersoon, partner);
        getuige(paren[3 + p].a, 7, 13, relatie);
        getuige(paren[6 + p].a, 7, 13, relatie);
        for (int k = 0; k < 4; ++k)
            b.kind(b.persoon(qint16(k % 2)), drukkePersoon, partner, relatie);
    }
    std::vector<ClsFeitJoinRecord> feiten;
    for (quint32 f = 1; f <= 10; ++f) {
        ClsFeitRecord feit;
        feit.id = f;
        feit.soort = qint32(f);
        feit.recordnummer = db.feiten.aantalRecords();
        b.goed = b.goed && db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, true);
        feiten.emplace_back(drukkePersoon, 1, f, 4);
        feiten.emplace_back(f, 4, drukkePersoon, 1);
    }
    std::vector<ClsMateriaalJoinRecord> media;
    for (quint32 m = 1; m <= 5; ++m) {
        ClsMateriaalRecord materiaal(m);
        materiaal.pad = m;
        materiaal.recordnummer = db.materialen.aantalRecords();
        b.goed = b.goed && db.materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(materiaal, true);
        media.emplace_back(drukkePersoon, 1, m, 5);
        media.emplace_back(m, 5, drukkePersoon, 1);
    }
    b.goed = b.goed && db.feitenkoppelingen.voegRecordsToe(feiten) && db.materiaalkoppelingen.voegRecordsToe(media) &&
             db.vulMateriaallijst(db.materialen, db.materiaallijst) &&
             db.vulFeitenlijst();
}

bool vulDiep(ClsDatabase &db) {
    nsGezinsboom::Bouwer b{db,
                           [](ClsPersoonRecord &r) {
                               r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1 + r.id % 12, 1400 + r.id / 200);
                           },
                           [](ClsRelatieRecord &relatie, quint32 p) {
                               relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1420 + p / 200);
                           }};
    std::vector<std::vector<nsGezinsboom::Paar>> paren;
    nsGezinsboom::bouwDiep(b, nsGezinsboom::personen, &paren);
    generaties = paren.size();
    if (paren.size() < 13 || paren[12].size() < 10)
        return false;
    voegDrukkePersoonToe(db, b, paren[12]);
    return b.sluitAf();
}

std::unique_ptr<nsGezinsboom::Omgeving> diepeOmgeving;

// Makes the deep tree the open tree (built on first use): false, the benchmark skipped, when it failed.
bool openDiepeBoom(benchmark::State &state) {
    if (!diepeOmgeving)
        diepeOmgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-persoonmodel-diep", vulDiep);
    if (!diepeOmgeving->gevuld) {
        state.SkipWithError("diepe stamboom niet gemaakt");
        return false;
    }
    actieveDatabase.store(&diepeOmgeving->db);
    return true;
}

void laadDrukkePersoon(benchmark::State &state) {
    if (!openDiepeBoom(state))
        return;
    ClsPersoonHoofdvenster model(drukkePersoon, true);
    for (auto _ : state) {
        model.laad(true);
        benchmark::DoNotOptimize(model.kinderen.data());
    }
    state.counters["kinderen"] = double(model.kinderen.size());
    state.counters["broersZussen"] = double(model.broersEnZussen.size());
    state.counters["partners"] = double(model.partners.size());
    state.counters["feiten"] = double(model.feiten.size());
    state.counters["generaties"] = double(generaties);
    actieveDatabase.store(omgeving ? &omgeving->db : nullptr);
}

// The ten grids in the main window's order, with the descriptions and kinship words of the tree.
void vulGridsDrukkePersoon(benchmark::State &state) {
    if (!openDiepeBoom(state))
        return;
    nsGenealogieStart::installeer();
    ClsPersoonHoofdvenster model(drukkePersoon, true);
    ClsOpnameGrid grids[10];
    const qint32 codes[10] = {100, 86, 49, 80, 265, 287, 269, 40, 164, 466};
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            model.vulGrid(codes[i], grids[i]);
    state.counters["kinderenRijen"] = double(grids[2].rijen);
    state.counters["feitenRijen"] = double(grids[8].rijen);
    nsGenealogieStart::verwijder();
    actieveDatabase.store(omgeving ? &omgeving->db : nullptr);
}

// One field of the busy person changed through its tag (the note, two texts in turn, so that every
// round writes) and the model loaded again, as the main window does after an edit.
void zetVeldEnHerlaad(benchmark::State &state) {
    if (!openDiepeBoom(state))
        return;
    ClsPersoonHoofdvenster model(drukkePersoon, true);
    const QString teksten[] = {QStringLiteral("Notitie een"), QStringLiteral("Notitie twee")};
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.zetVeldwaarde(QStringLiteral("_NOTE"), teksten[n++ % 2]));
        model.laad(false);
    }
    actieveDatabase.store(omgeving ? &omgeving->db : nullptr);
}

void laadPersoon(benchmark::State &state) {
    if (!geefBoom(state))
        return;
    ClsPersoonHoofdvenster model(persoon, true);
    for (auto _ : state) {
        model.laad(true);
        benchmark::DoNotOptimize(model.kinderen.data());
    }
}

void omschrijving(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const ClsPersoon p = db->geefPersoon(persoon);
    for (auto _ : state)
        benchmark::DoNotOptimize(maakPersoonOmschrijving(*db, p, false, false));
}

void verwantschapsterm(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const ClsPersoon a = db->geefPersoon(persoon + 1);
    const ClsPersoon b = db->geefPersoon(persoon);
    for (auto _ : state)
        benchmark::DoNotOptimize(maakVerwantschapsterm(*db, a, b, 6, {}, false, true));
}
} // namespace

KWENDEL_DOEL("laadPersoon", "ter vergelijking");
BENCHMARK(laadPersoon)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("laadDrukkePersoon", "tijd < 0.5 ms");
BENCHMARK(laadDrukkePersoon)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("vulGridsDrukkePersoon", "tijd < 2 ms");
BENCHMARK(vulGridsDrukkePersoon)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("zetVeldEnHerlaad", "tijd < 1 ms");
BENCHMARK(zetVeldEnHerlaad)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("omschrijving", "tijd < 10 us");
BENCHMARK(omschrijving)->Unit(benchmark::kMicrosecond);
KWENDEL_DOEL("verwantschapsterm", "tijd < 10 us");
BENCHMARK(verwantschapsterm)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    actieveDatabase.store(nullptr);
    omgeving.reset();
    diepeOmgeving.reset();
    return 0;
}
