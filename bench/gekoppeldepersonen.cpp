// Reading the partners, parents and children of every person of a tree of 100 000 persons: couples
// with a relation each, four children per couple of the older half.
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 personen = 100'000;

ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, quint32 relatieId) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = ander;
    k.KoppelingRol = rol;
    k.relatieId = relatieId;
    return k;
}

// Persons 2c + 1 and 2c + 2 are couple c with relation id c + 1; person p > 2 is a child of couple
// (p - 1) / 4. Everything goes in with bulk adds, in memory mode.
bool vul(ClsDatabase &db) {
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    for (quint32 p = 1; p <= personen; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.geslacht = p % 2;
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, 1700 + p / 400);
        r.recordnummer = p - 1;
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true))
            return false;
        if (p % 2 == 0) {
            const quint32 relatieId = p / 2;
            ClsRelatieRecord relatie(relatieId);
            relatie.persoon1 = p - 1;
            relatie.persoon2 = p;
            relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1720 + p / 400);
            ClsRelatieIndexRecord ingang(relatieId);
            ingang.recordnummer = db.relaties.aantalRecords();
            if (!db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(relatie, true))
                return false;
            relatieIngangen.push_back(ingang);
            links.push_back(link(p - 1, p, 1, relatieId));
            links.push_back(link(p, p - 1, 1, relatieId));
        }
        if (p > 2) {
            const quint32 gezin = (p - 1) / 4;
            for (const quint32 ouder : {2 * gezin + 1, 2 * gezin + 2}) {
                links.push_back(link(ouder, p, 3, gezin + 1));
                links.push_back(link(p, ouder, 2, gezin + 1));
            }
        }
    }
    return db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
           db.vulPersonenlijst();
}

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-gekoppeld-XXXXXX"};
    ClsDatabase db{tijdelijk.path() + "/Familie.kwst", geheugenModus};
    bool gevuld = false;
    Omgeving() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        gevuld = nieuw.maakNieuweStamboom(QString()) && db.openStamboom(false) && vul(db);
    }
    ~Omgeving() {
        if (db.isOpen)
            db.sluit();
    }
};
// Made on first use, closed by main while the application object still lives.
std::unique_ptr<Omgeving> omgeving;

void partnersOudersEnKinderen(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>();
    Omgeving &o = *omgeving;
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state) {
        size_t aantal = 0;
        for (quint32 p = 1; p <= personen; ++p) {
            aantal += o.db.geefGekoppeldePersonen(p, 1, 0).size();
            aantal += o.db.geefOuders(p).size();
            aantal += o.db.geefGekoppeldePersonen(p, 3, 0).size();
        }
        benchmark::DoNotOptimize(aantal);
    }
}
} // namespace

BENCHMARK(partnersOudersEnKinderen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
