// Composing a group from a relationship scope on the generated tree of 100 000 persons: all the
// descendants of the root with every inclusion and the closure, without a window; how soon a Stop
// takes effect; and the member thread putting 100 000 person copies into display order.
#include "Doel.h"
#include "Gezinsboom.h"

#include "selection/ClsGroepBereik.h"
#include "selection/ClsSamenstelling.h"
#include "selection/ClsSelectie.h"
#include "selection/ClsThreadPersonenInGroep.h"
#include "selection/nsSelectieStart.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <memory>

namespace {
using namespace nsGezinsboom;

std::unique_ptr<Omgeving> omgeving;

// Surnames and birth dates, so that the display order has names to compare.
bool vulBoom(ClsDatabase &db) {
    std::vector<quint32> ids;
    for (const char *naam : {"Jansen", "de Vries", "van den Berg", "Bakker", "Visser", "Smit", "Meijer", "de Boer"})
        ids.push_back(db.achternamen.schrijfTekstrecord(QString::fromUtf8(naam), true));
    return vul(
        db, personen,
        [&](ClsPersoonRecord &r) {
            r.achternaam = ids[r.id % ids.size()];
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + r.id % 28, 1 + r.id % 12, 1700 + int(r.id / 400));
        },
        [](ClsRelatieRecord &, quint32) {});
}

ClsDatabase &boom() {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>("bench-samenstellen", vulBoom);
    return omgeving->db;
}

// A manual group around the root: its descendants with every linked person included.
quint32 groepRondDeStam(ClsDatabase &db) {
    ClsGroepRecord g;
    g.soortwoord = ClsGroepRecord::handmatigeGroep;
    db.voegGroepToe(g);
    db.voegConditiePersoonToe(g.id, 1, ClsConditiePersoon{0x8 | nsGroepBereik::inclusieBits, 3});
    return g.id;
}

// Asks for a Stop at its first message pump after the wait and notes when.
struct StopNaWacht : ISamenstellingVenster {
    QElapsedTimer klok;
    qint64 wacht;
    qint64 gestopt = -1;
    explicit StopNaWacht(qint64 ms) : wacht(ms) { klok.start(); }
    void verwerkBerichten() override {
        if (gestopt < 0 && klok.elapsed() >= wacht) {
            gestopt = klok.nsecsElapsed();
            *doorgaan = false;
        }
    }
};

void nageslachtMetAlleInclusies(benchmark::State &state) {
    ClsDatabase &db = boom();
    if (!omgeving->gevuld) {
        state.SkipWithError("boom niet gemaakt");
        return;
    }
    size_t leden = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const quint32 groep = groepRondDeStam(db);
        ClsSelectie selectie(db, groep);
        state.ResumeTiming();
        ClsSamenstelling samenstelling(db, selectie, 0);
        benchmark::DoNotOptimize(samenstelling.stelSamen());
        state.PauseTiming();
        leden = db.groepkoppelingen.geefJoinsVan(groep, 6).size();
        db.verwijderGroep(groep);
        state.ResumeTiming();
    }
    state.counters["leden"] = double(leden);
}

void stopTijdensSamenstellen(benchmark::State &state) {
    ClsDatabase &db = boom();
    if (!omgeving->gevuld) {
        state.SkipWithError("boom niet gemaakt");
        return;
    }
    double reactie = 0;
    for (auto _ : state) {
        const quint32 groep = groepRondDeStam(db);
        ClsSelectie selectie(db, groep);
        StopNaWacht venster(300);
        ClsSamenstelling samenstelling(db, selectie, 0, &venster);
        samenstelling.stelSamen();
        const qint64 einde = venster.klok.nsecsElapsed();
        if (venster.gestopt < 0) {
            state.SkipWithError("klaar voordat Stop kwam");
            return;
        }
        // From the Stop to the return: what the user waits for, the store of what was found included.
        reactie = double(einde - venster.gestopt) / 1e6;
        state.SetIterationTime(reactie / 1e3);
        db.verwijderGroep(groep);
    }
    state.counters["reactie ms"] = reactie;
}

void sorteerKopieen(benchmark::State &state) {
    ClsDatabase &db = boom();
    if (!omgeving->gevuld) {
        state.SkipWithError("boom niet gemaakt");
        return;
    }
    std::vector<ClsPersoon> bron;
    bron.reserve(db.personenlijst.aantal());
    for (quint32 i = db.personenlijst.aantal(); i-- > 0;)
        bron.push_back(*db.personenlijst[i]);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ClsPersoon> kopieen = bron;
        state.ResumeTiming();
        ClsThreadPersonenInGroep thread(db, 0, kopieen);
        thread.Start();
        thread.WaitFor();
    }
}
} // namespace

KWENDEL_DOEL("nageslachtMetAlleInclusies", "tijd < 5 s");
BENCHMARK(nageslachtMetAlleInclusies)->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("stopTijdensSamenstellen", "tijd < 0.2 s");
BENCHMARK(stopTijdensSamenstellen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
KWENDEL_DOEL("sorteerKopieen", "tijd < 0.5 s");
BENCHMARK(sorteerKopieen)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    nsSelectieStart::installeer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    nsSelectieStart::verwijder();
    return 0;
}
