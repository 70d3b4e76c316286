// The generated tree of the benchmarks: couples with a relation each and four children per couple of
// the older half, made in memory mode with bulk adds.
#pragma once

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace nsGezinsboom {
constexpr quint32 personen = 100'000;

inline ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, quint32 relatieId) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = ander;
    k.KoppelingRol = rol;
    k.relatieId = relatieId;
    return k;
}

// Persons 2c + 1 and 2c + 2 are couple c with relation id c + 1 (stored with person 2c + 2; `vul` may
// set its fields); person p > 2 is a child of couple (p - 1) / 4. Appends the relation's index entry
// and p's links; false when the relation cannot be appended.
inline bool voegGezinToe(ClsDatabase &db, quint32 p, std::vector<ClsRelatieIndexRecord> &relatieIngangen,
                         std::vector<ClsKoppelingRecord> &links,
                         const std::function<void(ClsRelatieRecord &)> &vul = {}) {
    if (p % 2 == 0) {
        const quint32 relatieId = p / 2;
        ClsRelatieRecord relatie(relatieId);
        relatie.persoon1 = p - 1;
        relatie.persoon2 = p;
        if (vul)
            vul(relatie);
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
    return true;
}

// Persons 1 to `aantal` with id, sex (p % 2) and record number, further fields by `vulPersoon`, in
// couples and families as above, each couple's relation filled further by `vulRelatie` (given the
// couple's second person); then the person list.
inline bool vul(ClsDatabase &db, quint32 aantal, const std::function<void(ClsPersoonRecord &)> &vulPersoon,
                const std::function<void(ClsRelatieRecord &, quint32)> &vulRelatie) {
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    for (quint32 p = 1; p <= aantal; ++p) {
        ClsPersoonRecord r;
        r.id = p;
        r.geslacht = p % 2;
        r.recordnummer = p - 1;
        vulPersoon(r);
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true) ||
            !voegGezinToe(db, p, relatieIngangen, links, [&](ClsRelatieRecord &relatie) { vulRelatie(relatie, p); }))
            return false;
    }
    return db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
           db.vulPersonenlijst();
}

// A new open tree in a temporary folder below the current one, filled by `vul`.
struct Omgeving {
    QTemporaryDir tijdelijk;
    ClsDatabase db;
    bool gevuld = false;
    Omgeving(const QString &naam, const std::function<bool(ClsDatabase &)> &vul)
        : tijdelijk(QDir::currentPath() + "/" + naam + "-XXXXXX"), db(tijdelijk.path() + "/Familie.kwst", geheugenModus) {
        nsKwendel::privacyModusPerThread.zetModus(2);
        ClsDatabase nieuw(db.stamboompad, geheugenModus);
        gevuld = nieuw.maakNieuweStamboom(QString()) && db.openStamboom(false) && vul(db);
    }
    ~Omgeving() {
        if (db.isOpen)
            db.sluit();
    }
};
} // namespace nsGezinsboom
