// A small open tree for the plausibility checks, with every check switch off and the defaults of the
// similarity and age settings; the program's open tree points at it while the test runs.
#pragma once

#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/QStringAfdruk.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleBronnen.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "settings/nsProgrammastatus.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Check = nsProgrammaSettings::Check;

// A date given to the year only (month and day 0), or in full.
inline ClsDatum jaar(int j) {
    ClsDatum d;
    d.zetJaar(j);
    return d;
}
inline ClsDatum dmj(int d, int m, int j) {
    return ClsDatum::vanDagMaandJaar(d, m, j);
}
inline ClsDatum met(ClsDatum d, eDatumKwalificatie k) {
    d.zetKwalificatie(k);
    return d;
}
inline ClsDatum vc(ClsDatum d) {
    d.zetVoorChristus(true);
    return d;
}

class ControleFixture : public ::testing::Test {
protected:
    ControleFixture() {
        actieveDatabase.store(&db);
        zetAlleSchakelaars(false);
        Check::MinimalSimilarity = 85;
        Check::AgeLimit = 100;
    }
    ~ControleFixture() override {
        zetAlleSchakelaars(false);
        actieveDatabase.store(nullptr);
    }
    static void zetAlleSchakelaars(bool aan) {
        for (bool *s :
             {&Check::NoRelation, &Check::Double, &Check::Loop, &Check::Database, &Check::Age, &Check::Gender,
              &Check::Stillborn, &Check::DateOrder, &Check::Person, &Check::Partner, &Check::Child,
              &Check::Parent, &Check::Fact, &Check::Excluded, &Check::Mark, &Check::DoubleMaterial})
            *s = aan;
    }

    // A person with first names and surname, a sex and what `vul` sets further.
    quint32 persoon(const QString &voornamen, const QString &achternaam = "Jansen", quint8 geslacht = 1,
                    const std::function<void(ClsPersoonRecord &)> &vul = {}) {
        return boom.persoon(ClsTestStamboom::Naam{voornamen, achternaam, {}, {}}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            if (vul)
                vul(r);
        });
    }
    quint32 geboren(const QString &voornamen, ClsDatum geboorte, ClsDatum overlijden = {},
                    quint8 geslacht = 1) {
        return persoon(voornamen, "Jansen", geslacht, [&](ClsPersoonRecord &r) {
            r.geboorteDatum = geboorte;
            r.overlijdensDatum = overlijden;
        });
    }
    // The header line of a finding for the person.
    QString kop(quint32 id) { return nsControleBronnen::omschrijving(db, db.geefPersoon(id)) + "\r\n"; }
    // The log lines of the checks, without the trace lines of the record layer.
    QStringList controleLog() const { return log.regels().filter(QRegularExpression("^Controle")); }
    QString controleer(quint32 id) { return ClsControlePersonen().controleerPersoon(id); }
    // Loads a translation table of the pair lines ("\"bron\" \"vertaling\"\r\n" each); the caller
    // empties it (ClsVertaaltabel::leeg).
    bool laadVertalingen(const QByteArray &paren) {
        QFile f(boom.map.pad("English.ktr"));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("_LANG(2)\r\n" + paren);
        f.close();
        return ClsVertaaltabel::laad(boom.map.pad("English.ktr"), boom.map.pad("ontbreekt.utr"));
    }

    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    LogOpvanger log;
};
