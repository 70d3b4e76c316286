// Opening and closing a tree of 100 000 persons: unpacking, the lock, initialising the member files,
// loading the index files and lists, then closing and removing the working folder.
#include "database/ClsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {
constexpr quint32 personen = 100'000;

template <typename R> R metId(quint32 id) {
    R r;
    if constexpr (requires { r.id; })
        r.id = id;
    else
        qToLittleEndian<quint32>(id, r.bytes.data());
    return r;
}

// Per person a person, birth and death record and two facts; a relation for every second person;
// the birth and death indexes and the fact joins to match. Filled in memory mode, then saved.
bool vul(const QString &pad) {
    ClsDatabase nieuw(pad, geheugenModus);
    if (!nieuw.maakNieuweStamboom(QString()))
        return false;
    ClsDatabase db(pad, geheugenModus);
    if (!db.openStamboom(false))
        return false;
    std::vector<ClsIndexRecord> geboorte, overlijden;
    std::vector<ClsFeitJoinRecord> feitjoins;
    for (quint32 i = 0; i < personen; ++i) {
        const quint32 id = i + 1;
        db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(metId<ClsPersoonRecord>(id), true);
        db.geboortes.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsGeboorteRecord(id), true);
        db.overlijdens.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsOverlijdenRecord(id), true);
        geboorte.emplace_back(id, i);
        overlijden.emplace_back(id, i);
        for (quint32 f = 0; f < 2; ++f) {
            const quint32 feit = 2 * i + f + 1;
            ClsFeitRecord record;
            record.id = feit;
            db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(record, true);
            feitjoins.emplace_back(id, 1, feit, 4);
            feitjoins.emplace_back(feit, 4, id, 1);
        }
        if (i % 2 == 0)
            db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsRelatieRecord(i / 2 + 1), true);
    }
    db.geboorteIndex.voegRecordsToe(geboorte);
    db.overlijdenIndex.voegRecordsToe(overlijden);
    db.feitenkoppelingen.voegRecordsToe(feitjoins);
    return db.bewaar();
}

struct Omgeving {
    QTemporaryDir tijdelijk{QDir::currentPath() + "/bench-openen-XXXXXX"};
    QString pad = tijdelijk.path() + "/Familie.kwst";
    bool gevuld = vul(pad);
};

Omgeving &omgeving() {
    static Omgeving o;
    return o;
}

void openenEnSluiten(benchmark::State &state) {
    Omgeving &o = omgeving();
    if (!o.gevuld)
        state.SkipWithError("stamboom niet gemaakt");
    for (auto _ : state) {
        ClsDatabase db(o.pad, qint32(state.range(0)));
        if (!db.openStamboom(false) || db.personenlijst.aantal() != personen) {
            state.SkipWithError("openen mislukt");
            break;
        }
        db.sluit();
    }
}
} // namespace

// 0: memory mode, 1: direct mode.
BENCHMARK(openenEnSluiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
