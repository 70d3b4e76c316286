// A small open tree for the fact dialog and the facts tab: a person with a father, a brother, two
// partners with a child each, and a person without any relatives.
#pragma once

#include "support/ClsTestStamboom.h"

#include "database/ActieveDatabase.h"
#include "database/nsDatabaseHaken.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"

#include <gtest/gtest.h>
#include <memory>

class FeitBoom : public ::testing::Test {
protected:
    FeitBoom() {
        actieveDatabase.store(&db);
        ik = persoon("Jan", 1);
        vader = persoon("Piet", 1);
        broer = persoon("Kees", 1);
        boom.ouderEnKind(vader, ik);
        boom.ouderEnKind(vader, broer);
        partner1 = persoon("Anna", 0);
        partner2 = persoon("Bep", 0);
        boom.relatie(ik, partner1);
        boom.relatie(ik, partner2);
        kind1 = persoon("Klaas", 1);
        kind2 = persoon("Mies", 0);
        for (auto [ouder, kind] : {std::pair{ik, kind1}, {partner1, kind1}, {ik, kind2}, {partner2, kind2}})
            boom.ouderEnKind(ouder, kind);
        alleen = persoon("Alleen", 1);
    }
    ~FeitBoom() override {
        huidigPersoonModel = nullptr;
        actieveDatabase.store(nullptr);
        nsGenealogieHaken::verversHoofdvenster = nullptr;
        nsDatabaseHaken::zetMatchWachtrij({}, {}, {});
    }

    quint32 persoon(const QString &voornaam, quint8 geslacht) {
        return boom.persoon(ClsTestStamboom::Naam{voornaam, QStringLiteral("Jansen"), {}, {}},
                            [&](ClsPersoonRecord &r) { r.geslacht = geslacht; });
    }
    // The current-person model of the person, made the program's current one.
    ClsPersoonHoofdvenster &maakHuidig(quint32 id) {
        model = std::make_unique<ClsPersoonHoofdvenster>(id, false);
        huidigPersoonModel = model.get();
        return *model;
    }
    // A fact of the person with a text in the kind's table ("Beroep" for kind 1, else "Straat").
    quint32 feit(quint32 persoon, qint32 soort, const QString &tekst, const QString &notitie = {}) {
        return boom.feit(persoon, soort, [&](ClsFeitRecord &f) {
            if (soort == nsFeitsoort::Beroep)
                f.beroep = ClsTestStamboom::tekst(db.beroepen, tekst);
            else
                f.waarde = ClsTestStamboom::tekst(db.straten, tekst);
            f.notitie = ClsTestStamboom::tekst(db.notities, notitie);
        });
    }
    std::vector<ClsFeitRecord> feitenVan(quint32 persoon) {
        std::vector<ClsFeitRecord> uit;
        db.leesFeiten(persoon, 1, uit);
        return uit;
    }

    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    std::unique_ptr<ClsPersoonHoofdvenster> model;
    quint32 ik, vader, broer, partner1, partner2, kind1, kind2, alleen;
};
