// The open benchmarks' tree: 100 000 persons, each with a birth, a death and two facts, and a
// relation for every second person, made in memory mode and saved.
#pragma once

#include "database/ClsDatabase.h"
#include "tests/support/RecordMetId.h"

#include <QDir>
#include <QTemporaryDir>

namespace nsOpenenBoom {
constexpr quint32 personen = 100'000;

// Per person a person, birth and death record and two facts; a relation for every second person;
// the birth and death indexes and the fact joins to match. Filled in memory mode, then saved.
inline bool vul(const QString &pad) {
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

// The tree saved in a folder of the run's own, named after the benchmark.
struct OpgeslagenBoom {
    explicit OpgeslagenBoom(const QString &naam)
        : tijdelijk(QDir::currentPath() + "/bench-" + naam + "-XXXXXX"), pad(tijdelijk.path() + "/Familie.kwst"),
          gevuld(vul(pad)) {}
    QTemporaryDir tijdelijk;
    QString pad;
    bool gevuld;
};
} // namespace nsOpenenBoom
