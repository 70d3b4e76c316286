// Kinship on the deep generated tree of 100 000 persons: the relatives (n = 3) of a busy person from
// start to end, every line between two fifth cousins at limit 20, the pedigree numbering from a
// person in the middle of the tree, and 1 000 000 relationship names.
#include "Doel.h"
#include "Gezinsboom.h"

#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"
#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"
#include "genealogy/kinship/nsKwartiernummers.h"
#include "genealogy/kinship/nsVerwantschapsLijnen.h"

#include "database/ActieveDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
std::vector<std::vector<nsGezinsboom::Paar>> paren;
quint32 drukkePersoon = 0, neef1 = 0, neef2 = 0, laatste = 0;

// The busy person: a child of a couple of the middle generations with ten siblings and twelve
// children by three partners.
void voegDrukkePersoonToe(nsGezinsboom::Bouwer &b) {
    const nsGezinsboom::Paar &ouders = paren[12].back();
    drukkePersoon = b.persoon(1);
    b.kind(drukkePersoon, ouders.a, ouders.b, ouders.relatieId);
    for (int i = 0; i < 10; ++i)
        b.kind(b.persoon(qint16(i % 2)), ouders.a, ouders.b, ouders.relatieId);
    for (int p = 0; p < 3; ++p) {
        const quint32 partner = b.persoon(0);
        const quint32 relatie = b.paar(drukkePersoon, partner);
        for (int k = 0; k < 4; ++k)
            b.kind(b.persoon(qint16(k % 2)), drukkePersoon, partner, relatie);
    }
}

bool vul(ClsDatabase &db) {
    nsGezinsboom::Bouwer b{db, {}, {}, {}, {}};
    nsGezinsboom::bouwDiep(b, nsGezinsboom::personen, &paren);
    if (paren.size() < 13 || paren[12].empty())
        return false;
    voegDrukkePersoonToe(b);
    laatste = b.laatstePersoon;
    return b.sluitAf();
}

// The first descendant of the person `diepte` generations down (or the last, walking the children
// backwards), 0 when there is none.
quint32 afstammeling(ClsDatabase &db, quint32 persoon, int diepte, bool achteruit) {
    if (diepte == 0)
        return persoon;
    ClsPersoonKoppelingen kinderen = db.geefGekoppeldePersonen(persoon, 3, 0);
    if (achteruit)
        std::reverse(kinderen.begin(), kinderen.end());
    for (const ClsPersoonKoppeling &kind : kinderen)
        if (const quint32 gevonden = afstammeling(db, kind.persoon.recordId(), diepte - 1, achteruit))
            return gevonden;
    return 0;
}

// Two great-great-great-great-grandchildren of one couple through two of its children: fifth
// cousins, and through the cousin marriages of the tree often nearer relatives too.
void zoekAchterneven(ClsDatabase &db) {
    for (const nsGezinsboom::Paar &paar : paren[6]) {
        const ClsPersoonKoppelingen kinderen = db.geefGekoppeldePersonen(paar.a, 3, 0);
        if (kinderen.size() < 2)
            continue;
        // Cousin marriages join lines now and then: two different persons are wanted.
        neef1 = afstammeling(db, kinderen[0].persoon.recordId(), 5, false);
        neef2 = afstammeling(db, kinderen[1].persoon.recordId(), 5, true);
        if (neef1 && neef2 && neef1 != neef2)
            return;
    }
}

std::unique_ptr<nsGezinsboom::Omgeving> omgeving;

ClsDatabase *geefBoom(benchmark::State &state) {
    if (!omgeving) {
        omgeving = std::make_unique<nsGezinsboom::Omgeving>("bench-verwantschap", vul);
        actieveDatabase.store(&omgeving->db);
        if (omgeving->gevuld)
            zoekAchterneven(omgeving->db);
    }
    if (!omgeving->gevuld || !neef1 || !neef2) {
        state.SkipWithError("stamboom niet gemaakt");
        return nullptr;
    }
    return &omgeving->db;
}

// Serves the event loop for a while: a finished relatives thread frees itself there.
void bedien(int ms) {
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

void verwantenVanDrukkePersoon(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    ClsVerwantenverzameling verwanten;
    ClsThreadOndersteuningVerwanten houder;
    for (auto _ : state) {
        bool klaar = false;
        houder.start(db->geefPersoon(drukkePersoon), verwanten, 3, {}, [&] {
            houder.stop(true);
            klaar = true;
        });
        while (!klaar)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        bedien(150);
        state.ResumeTiming();
    }
    state.counters["verwanten"] = double(verwanten.ids.size());
}
KWENDEL_DOEL("verwantenVanDrukkePersoon", "tijd < 20 ms");
BENCHMARK(verwantenVanDrukkePersoon)->Unit(benchmark::kMillisecond)->Iterations(10);

void lijnenTussenAchterneven(benchmark::State &state) {
    if (!geefBoom(state))
        return;
    size_t lijnen = 0;
    for (auto _ : state) {
        const ClsVerwantschapsLijn lijn = maakVerwantschapsLijn(neef1, neef2, 20, false);
        lijnen = lijn.lijnen.size();
        benchmark::DoNotOptimize(lijn.consanguiniteit);
        if (lijn.lijnen.empty())
            state.SkipWithError("geen verwantschap");
    }
    state.counters["lijnen"] = double(lijnen);
}
KWENDEL_DOEL("lijnenTussenAchterneven", "tijd < 50 ms");
BENCHMARK(lijnenTussenAchterneven)->Unit(benchmark::kMillisecond);

void kwartiernummering(benchmark::State &state) {
    ClsDatabase *db = geefBoom(state);
    if (!db)
        return;
    const quint32 midden = paren[paren.size() / 2].front().a;
    for (auto _ : state) {
        state.PauseTiming();
        for (quint32 id = 1; id <= laatste; ++id)
            if (ClsPersoon *p = db->zoekPersoon(id))
                p->wisNummering();
        state.ResumeTiming();
        const ClsPersoon persoon = db->geefPersoon(midden);
        kenKwartiernummersToe(*db, persoon, -1);
        kenNageslachtnummersToe(*db, persoon, -1);
    }
}
KWENDEL_DOEL("kwartiernummering", "tijd < 0.5 s");
BENCHMARK(kwartiernummering)->Unit(benchmark::kMillisecond);

void miljoenNamen(benchmark::State &state) {
    const ClsVerwantschapsBeschrijvingsLijst &namen = ClsVerwantschapsBeschrijvingsLijst::instantie();
    for (auto _ : state)
        for (int i = 0; i < 1'000'000; ++i)
            benchmark::DoNotOptimize(namen.beschrijfVolledig(quint64(4 + i % 12), quint64(2 + i % 12), i % 3, i % 2, true));
}
KWENDEL_DOEL("miljoenNamen", "tijd < 1 s");
BENCHMARK(miljoenNamen)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    actieveDatabase.store(nullptr);
    omgeving.reset();
    return 0;
}
