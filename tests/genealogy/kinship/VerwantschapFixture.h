// A small open tree for the kinship tests: persons by sex, biological or other parent links with a
// certainty; the program's open tree points at it while the test runs.
#pragma once

#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/QStringAfdruk.h"

#include "database/ActieveDatabase.h"

#include <gtest/gtest.h>

class VerwantschapFixture : public ::testing::Test {
protected:
    VerwantschapFixture() { actieveDatabase.store(&db); }
    ~VerwantschapFixture() override { actieveDatabase.store(nullptr); }

    quint32 man(const QString &naam = "M") { return persoon(naam, 1); }
    quint32 vrouw(const QString &naam = "V") { return persoon(naam, 0); }
    quint32 persoon(const QString &naam, quint8 geslacht) {
        return boom.persoon(ClsTestStamboom::Naam{naam, "Jansen", {}, {}},
                            [&](ClsPersoonRecord &r) { r.geslacht = geslacht; });
    }
    // The parent link in both directions (role 3 under the parent, role 2 under the child).
    void ouder(quint32 o, quint32 kind, qint32 soort = 0, qint32 zekerheid = 0) {
        for (auto [a, b, rol] : {std::tuple{o, kind, 3}, std::tuple{kind, o, 2}}) {
            ClsKoppelingRecord k;
            k.persoon = a;
            k.anderePersoon = b;
            k.KoppelingRol = qint16(rol);
            k.Koppelingsoort = soort;
            k.zekerheid = zekerheid;
            boom.koppeling(k);
        }
    }
    // A child of both parents.
    void kind(quint32 k, quint32 vader, quint32 moeder) {
        ouder(vader, k);
        ouder(moeder, k);
    }

    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
};
