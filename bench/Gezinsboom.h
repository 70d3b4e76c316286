// The generated tree of the benchmarks: couples with a relation each and four children per couple of
// the older half, made in memory mode with bulk adds.
#pragma once

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsGeboorteRecord.h"
#include "storage/ClsOverlijdenRecord.h"
#include "storage/Joinrecords.h"
#include "tests/support/Koppelingrecord.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

namespace nsGezinsboom {
constexpr quint32 personen = 100'000;

inline ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, quint32 relatieId) {
    return nsKoppelingrecord::link(persoon, ander, rol, 0, relatieId);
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

// An empty birth and death for each of the persons 1 to `aantal`, indexed.
inline bool voegGeboortenEnOverlijdensToe(ClsDatabase &db, quint32 aantal) {
    std::vector<ClsIndexRecord> geboorten, overlijdens;
    for (quint32 p = 1; p <= aantal; ++p) {
        geboorten.emplace_back(p, db.geboortes.aantalRecords());
        overlijdens.emplace_back(p, db.overlijdens.aantalRecords());
        if (!db.geboortes.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsGeboorteRecord(p), true) ||
            !db.overlijdens.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsOverlijdenRecord(p), true))
            return false;
    }
    return db.geboorteIndex.voegRecordsToe(geboorten) && db.overlijdenIndex.voegRecordsToe(overlijdens);
}

// Four facts for each of the persons 1 to `aantal`, of the kinds 0 to 3 (fact ids 4(p - 1) + 1 to 4p),
// further fields by `vulFeit` (given the person), joined to their persons; then the fact list.
inline bool voegFeitenToe(ClsDatabase &db, quint32 aantal, const std::function<void(ClsFeitRecord &, quint32)> &vulFeit) {
    std::vector<ClsFeitJoinRecord> joins;
    joins.reserve(8 * size_t(aantal));
    quint32 id = 0;
    for (quint32 p = 1; p <= aantal; ++p)
        for (qint32 soort = 0; soort < 4; ++soort) {
            ClsFeitRecord feit;
            feit.id = ++id;
            feit.soort = soort;
            feit.recordnummer = db.feiten.aantalRecords();
            vulFeit(feit, p);
            if (!db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, true))
                return false;
            joins.emplace_back(p, 1, id, 4);
            joins.emplace_back(id, 4, p, 1);
        }
    return db.feitenkoppelingen.voegRecordsToe(joins) && db.vulFeitenlijst();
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

// The deep form of the generated tree: about 25 generations of descendants, each marrying a partner
// from outside (a new person) or, now and then, a first cousin; a third of the couples have three
// children. Persons and relations are numbered in the order they are made; `Bouwer` also serves
// benchmarks that add persons of their own beyond the tree.
struct Bouwer {
    ClsDatabase &db;
    std::function<void(ClsPersoonRecord &)> vulPersoon;
    std::function<void(ClsRelatieRecord &, quint32)> vulRelatie;
    std::vector<ClsRelatieIndexRecord> relatieIngangen;
    std::vector<ClsKoppelingRecord> links;
    quint32 laatstePersoon = 0;
    quint32 laatsteRelatie = 0;
    bool goed = true;

    quint32 persoon(qint16 geslacht) {
        ClsPersoonRecord r;
        r.id = ++laatstePersoon;
        r.geslacht = geslacht;
        r.recordnummer = r.id - 1;
        if (vulPersoon)
            vulPersoon(r);
        goed = goed && db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true);
        return r.id;
    }
    quint32 paar(quint32 a, quint32 b) {
        ClsRelatieRecord relatie(++laatsteRelatie);
        relatie.persoon1 = a;
        relatie.persoon2 = b;
        if (vulRelatie)
            vulRelatie(relatie, b);
        ClsRelatieIndexRecord ingang(relatie.relatieId);
        ingang.recordnummer = db.relaties.aantalRecords();
        goed = goed && db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(relatie, true);
        relatieIngangen.push_back(ingang);
        links.push_back(link(a, b, 1, relatie.relatieId));
        links.push_back(link(b, a, 1, relatie.relatieId));
        return relatie.relatieId;
    }
    void kind(quint32 kind, quint32 a, quint32 b, quint32 relatieId) {
        for (const quint32 ouder : {a, b}) {
            links.push_back(link(ouder, kind, 3, relatieId));
            links.push_back(link(kind, ouder, 2, relatieId));
        }
    }
    bool sluitAf() {
        return goed && db.relatieIndex.voegRecordsToe(relatieIngangen) && db.koppelingen.voegRecordsToe(links) &&
               db.vulPersonenlijst();
    }
};

struct Paar {
    quint32 a, b, relatieId;
};

constexpr int diepeGeneraties = 25;

// Fills `bouwer` with the deep tree of `aantal` persons; the couples of each generation in `paren`
// (when given). Generation 0 are the founders; a generation's descendants are listed by family, so
// that the children of neighbouring couples are often first cousins.
inline void bouwDiep(Bouwer &bouwer, quint32 aantal, std::vector<std::vector<Paar>> *paren = nullptr) {
    const quint32 perGeneratie = std::max<quint32>(aantal / (2 * diepeGeneraties), 4);
    auto vol = [&] { return bouwer.laatstePersoon >= aantal; };
    std::vector<quint32> nazaten;
    while (nazaten.size() < perGeneratie && !vol())
        nazaten.push_back(bouwer.persoon(qint16(nazaten.size() % 2)));
    for (int generatie = 0; !vol(); ++generatie) {
        std::vector<Paar> gezinnen;
        std::vector<bool> getrouwd(nazaten.size(), false);
        for (size_t i = 0; i < nazaten.size() && !vol(); ++i) {
            if (getrouwd[i])
                continue;
            getrouwd[i] = true;
            quint32 ander;
            if (generatie >= 2 && i % 30 == 0 && i + 3 < nazaten.size() && !getrouwd[i + 3]) {
                ander = nazaten[i + 3]; // a child of the neighbouring family: a first cousin
                getrouwd[i + 3] = true;
            } else {
                ander = bouwer.persoon(qint16(1 - i % 2));
            }
            gezinnen.push_back({nazaten[i], ander, bouwer.paar(nazaten[i], ander)});
        }
        std::vector<quint32> kinderen;
        for (size_t i = 0; i < perGeneratie && !gezinnen.empty() && !vol(); ++i) {
            const Paar &gezin = gezinnen[(i / 3) % gezinnen.size()];
            kinderen.push_back(bouwer.persoon(qint16(i % 2)));
            bouwer.kind(kinderen.back(), gezin.a, gezin.b, gezin.relatieId);
        }
        if (paren)
            paren->push_back(std::move(gezinnen));
        nazaten = std::move(kinderen);
    }
}
} // namespace nsGezinsboom
