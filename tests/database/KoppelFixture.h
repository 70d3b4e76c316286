// A small family tree for the tests of linking and unlinking: persons by name and sex, raw links,
// the link index as a list, scripted questions and choices, and the persons queued for matching.
#pragma once

#include "support/ClsTestStamboom.h"
#include "support/Koppelingrecord.h"

#include "database/eKoppelingRol.h"
#include "database/nsDatabaseHaken.h"
#include "foundation/ClsGescripteKeuzeDialoog.h"
#include "foundation/ClsGescripteVraagDialoog.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

inline ClsKoppelingRecord koppelingVan(quint32 persoon, quint32 ander, qint16 rol, quint32 relatieId = 0,
                                       qint32 soort = 0) {
    return nsKoppelingrecord::link(persoon, ander, rol, soort, relatieId);
}

// The fields that tests compare: person, other person, relation id, role, kind, certainty, order.
using Ingang = std::tuple<quint32, quint32, quint32, qint16, qint32, qint32, qint32>;

struct KoppelStamboom {
    KoppelStamboom() {
        nsDatabaseHaken::zetMatchWachtrij(
            [this](ClsDatabase &, quint32 persoon, eMatchAanleiding aanleiding, bool forceren) {
                EXPECT_EQ(aanleiding, eMatchAanleiding::GewijzigdeGegevens);
                EXPECT_FALSE(forceren);
                wachtrij.push_back(persoon);
            },
            {}, {});
    }
    ~KoppelStamboom() { nsDatabaseHaken::zetMatchWachtrij({}, {}, {}); }

    // A person named "voornaam Smit" of the sex (0 vrouw, 1 man, 2 onbekend), with the flags given.
    quint32 persoon(const QString &voornaam, quint8 geslacht,
                    std::initializer_list<ePersoonVlag> vlaggen = {}) {
        return boom.persoon(ClsTestStamboom::Naam{voornaam, QStringLiteral("Smit"), {}, {}},
                            [&](ClsPersoonRecord &r) {
                                r.geslacht = geslacht;
                                for (ePersoonVlag vlag : vlaggen)
                                    r.zetVlag(vlag, true);
                            });
    }
    // A parent-child link with its relation id, kind and certainty, entered raw in both directions.
    void ouder(quint32 o, quint32 kind, quint32 relatieId, qint32 soort = 0, qint32 zekerheid = 0) {
        ClsKoppelingRecord k = koppelingVan(o, kind, 3, relatieId, soort);
        k.zekerheid = zekerheid;
        boom.koppeling(k);
    }
    // The whole link index.
    std::vector<Ingang> index() const {
        std::vector<Ingang> uit;
        db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
            for (const ClsKoppelingRecord &k : alle)
                uit.emplace_back(k.persoon, k.anderePersoon, k.relatieId, k.KoppelingRol, k.Koppelingsoort,
                                 k.zekerheid, k.sorteerpositie);
        });
        return uit;
    }
    // The entry of the link equal on its key, or null.
    const ClsKoppelingRecord *ingang(const ClsKoppelingRecord &k) const {
        const qint32 p = db.koppelingen.zoekPositie(k);
        return p < 0 ? nullptr : db.koppelingen.geefRecord(quint32(p));
    }
    bool heeft(const ClsKoppelingRecord &k) const { return ingang(k) != nullptr; }
    // Both entries of a link, the reverse with the role reversed.
    bool heeftPaar(const ClsKoppelingRecord &k) const {
        ClsKoppelingRecord terug =
            koppelingVan(k.anderePersoon, k.persoon, nsKoppelingRol::keerOm(k.KoppelingRol), k.relatieId,
                         k.Koppelingsoort);
        return heeft(k) && heeft(terug);
    }
    // The relation id of the parent's link to the child (role 3, the kind); 0 when there is none.
    quint32 relatieVan(quint32 o, quint32 kind, qint32 soort = 0) const {
        quint32 id = 0;
        db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
            for (const ClsKoppelingRecord &k : alle)
                if (k.persoon == o && k.anderePersoon == kind && k.KoppelingRol == 3 &&
                    k.Koppelingsoort == soort)
                    id = k.relatieId;
        });
        return id;
    }
    // The texts of the boxes shown, in order.
    QStringList teksten() const {
        QStringList uit;
        for (const ClsVraagopdracht &o : vragen.getoond())
            uit.append(o.tekst);
        return uit;
    }
    ClsRelatieRecord relatie(quint32 id) {
        ClsRelatieRecord r(id);
        db.herleesRelatie(r);
        return r;
    }

    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    ClsGescripteVraagDialoog vragen;
    ClsGescripteKeuzeDialoog keuzes;
    std::vector<quint32> wachtrij;
};

class KoppelFixture : public ::testing::Test, public KoppelStamboom {};
