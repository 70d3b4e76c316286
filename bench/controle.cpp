// The plausibility checks over a tree of 100 000 persons: every per-person rule for every person,
// the duplicate search over the list sorted by name and birth, and the pedigree-loop check.
#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsDubbelePersonen.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsProgrammastatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <tuple>

namespace Check = nsProgrammaSettings::Check;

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

// Couples 2c + 1 and 2c + 2 with relation c + 1, each person past the first couple a child of couple
// (p - 1) / 4 (about 8 generations); 2000 surnames and 100 first names (50 persons a surname, runs of
// one initial of about 4); birth dates, and death dates for two persons in three.
bool vul(ClsDatabase &db) {
    std::vector<quint32> achternamen, voornamen;
    for (int i = 0; i < 2000; ++i)
        achternamen.push_back(db.achternamen.schrijfTekstrecord("Achternaam" + QString::number(i), true));
    for (int i = 0; i < 100; ++i)
        voornamen.push_back(
            db.voornamen.schrijfTekstrecord(QChar('A' + i % 26) + QString("naam%1").arg(i), true));
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    for (quint32 p = 1; p <= personen; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.geslacht = p % 2;
        r.achternaam = achternamen[(p * 7) % achternamen.size()];
        r.voornamen = voornamen[(p * 13) % voornamen.size()];
        const int jaar = 1500 + int(25 * std::log2(double(p) + 1));
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, jaar);
        if (p % 3 != 0)
            r.overlijdensDatum = ClsDatum::vanDagMaandJaar(1 + p % 28, 1 + p % 12, jaar + 40 + int(p % 50));
        r.recordnummer = p - 1;
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true))
            return false;
        if (p % 2 == 0) {
            const quint32 relatieId = p / 2;
            ClsRelatieRecord relatie(relatieId);
            relatie.persoon1 = p - 1;
            relatie.persoon2 = p;
            relatie.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, jaar + 22);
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
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-controle-XXXXXX"};
    ClsDatabase db{tijdelijk.path() + "/Familie.kwst", geheugenModus};
    bool gevuld = false;
    Omgeving() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        gevuld = nieuw.maakNieuweStamboom(QString()) && db.openStamboom(false) && vul(db);
        actieveDatabase.store(&db);
        Check::MinimalSimilarity = 85;
        Check::AgeLimit = 100;
    }
    ~Omgeving() {
        actieveDatabase.store(nullptr);
        if (db.isOpen)
            db.sluit();
    }
};
std::unique_ptr<Omgeving> omgeving;

Omgeving &geefOmgeving(benchmark::State &state) {
    if (!omgeving)
        omgeving = std::make_unique<Omgeving>();
    if (!omgeving->gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    return *omgeving;
}

void controleerPersoonVoorIedereen(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    for (bool *s : {&Check::NoRelation, &Check::Database, &Check::Age, &Check::Gender, &Check::Stillborn,
                    &Check::DateOrder, &Check::Person, &Check::Partner, &Check::Child, &Check::Parent,
                    &Check::Fact, &Check::Excluded, &Check::DoubleMaterial})
        *s = true;
    Check::Mark = false;
    for (auto _ : state) {
        ClsControlePersonen controle;
        qsizetype lengte = 0;
        for (quint32 p = 1; p <= personen; ++p)
            lengte += controle.controleerPersoon(p).size();
        benchmark::DoNotOptimize(lengte);
    }
    (void)o;
}

void dubbeleZoektocht(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    // The order of the wizard's run: surname, first names, birth date, birth place, id.
    std::vector<std::tuple<QString, QString, quint32, quint32, quint32>> sleutels;
    for (quint32 p = 1; p <= personen; ++p) {
        const ClsPersoon persoon = o.db.geefPersoon(p);
        sleutels.emplace_back(o.db.achternamen.geefTekst(persoon.record.achternaam),
                              o.db.voornamen.geefTekst(persoon.record.voornamen),
                              persoon.record.geboorteDatum.waarde(), persoon.record.geboortePlaats, p);
    }
    std::sort(sleutels.begin(), sleutels.end());
    std::vector<quint32> volgorde;
    for (const auto &s : sleutels)
        volgorde.push_back(std::get<4>(s));
    for (auto _ : state) {
        ClsControlePersonen controle;
        benchmark::DoNotOptimize(nsDubbelePersonen::zoek(controle, o.db, volgorde, 0.85).size());
    }
}

void kwartierlusVoorIedereen(benchmark::State &state) {
    Omgeving &o = geefOmgeving(state);
    for (auto _ : state) {
        ClsControlePersonen controle;
        qsizetype lengte = 0;
        for (quint32 p = 1; p <= personen; ++p)
            lengte += controle.controleerKwartierlus(p).size();
        benchmark::DoNotOptimize(lengte);
    }
    (void)o;
}
} // namespace

BENCHMARK(controleerPersoonVoorIedereen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(dubbeleZoektocht)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(kwartierlusVoorIedereen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    omgeving.reset();
    return 0;
}
