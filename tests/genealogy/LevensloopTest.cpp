// The life course of a person built from a relatives collection on a small tree: which events are
// listed, their order, the merged rows of a relation between two relatives and the own relations.
#include "genealogy/nsLevensloop.h"

#include "database/ActieveDatabase.h"
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
ClsDatum d(int dag, int maand, int jaar) { return ClsDatum::vanDagMaandJaar(dag, maand, jaar); }

class LevensloopTest : public ::testing::Test {
protected:
    LevensloopTest() { actieveDatabase.store(&boom.db); }
    ~LevensloopTest() override { actieveDatabase.store(nullptr); }

    quint32 persoon(const QString &naam, quint8 geslacht, ClsDatum geboren, ClsDatum overleden = {}) {
        return boom.persoon(ClsTestStamboom::Naam{naam, "Jansen", {}, {}}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = geboren;
            r.overlijdensDatum = overleden;
            r.zetVlag(ePersoonVlag::Overleden, !overleden.isLeeg());
        });
    }
    quint32 huwelijk(quint32 a, quint32 b, ClsDatum begin, ClsDatum eind = {}) {
        return boom.relatie(a, b, [&](ClsRelatieRecord &r) {
            r.relatieDatum = begin;
            r.scheidingDatum = eind;
        });
    }
    // A relative with a kin code (A, B) and the kinship text shown without relationship names.
    void verwant(quint32 id, quint64 a, quint64 b, const QString &tekst) {
        ClsPersoon p = boom.db.geefPersoon(id);
        p.kincode.A = a;
        p.kincode.B = b;
        p.verwantschapTekst = tekst;
        voegVerwantToe(verwanten, p);
    }
    // A partner added by the family step: no kin code, the partner role as kinship order.
    void partner(quint32 id, const QString &tekst) {
        ClsPersoon p = boom.db.geefPersoon(id);
        p.details.kenmerk = 1;
        p.verwantschapTekst = tekst;
        voegVerwantToe(verwanten, p);
    }
    // Each row as "age | text 1 | text 2 | text 3".
    QStringList rijen(quint32 id) {
        nsLevensloop::Lijst lijst;
        nsLevensloop::bouwSorteerEnVoegSamen(boom.db, boom.db.geefPersoon(id), verwanten, lijst);
        QStringList uit;
        for (const auto &e : lijst)
            uit << QStringList{e->leeftijd, e->tekst1, e->tekst2, e->tekst3}.join(" | ");
        return uit;
    }

    ClsTestStamboom boom;
    ClsVerwantenverzameling verwanten;
};
} // namespace

TEST_F(LevensloopTest, GezinsgebeurtenissenInDatumvolgordeMetSamengevoegdeRelatie) {
    const quint32 p = persoon("Piet", 1, d(1, 1, 1950));
    const quint32 kind = persoon("Kees", 1, d(1, 1, 1950)); // born on the person's birth date
    const quint32 broer = persoon("Sam", 1, d(1, 1, 1940));
    const quint32 zwager = persoon("Wim", 1, d(1, 1, 1941));
    const quint32 zus = persoon("Zoë", 0, d(1, 1, 1942));
    const quint32 baby = persoon("Ida", 0, d(5, 5, 1960), d(5, 5, 1960));
    const quint32 neef = persoon("Nico", 1, d(1, 1, 1955));
    const quint32 nicht = persoon("Quinta", 0, d(1, 1, 1956));
    const quint32 vrouw = persoon("Eva", 0, d(1, 1, 1952), d(2, 2, 2000));
    for (quint32 id : {kind, broer, zus, baby, neef, nicht})
        boom.ouderEnKind(id == kind ? p : broer, id);
    huwelijk(broer, zwager, d(1, 1, 1950), d(1, 6, 1985));  // begins on the birth date: not listed
    huwelijk(zus, zwager, d(1, 6, 1975), d(1, 6, 1990));
    huwelijk(neef, nicht, d(3, 3, 1980));                   // two relatives on one date
    huwelijk(p, vrouw, d(1, 7, 1975), d(2, 2, 2000));       // ended by the partner's death
    verwant(p, 1, 1, "");
    verwant(kind, 1, 2, "zoon");
    verwant(broer, 2, 2, "broer");
    verwant(zus, 2, 2, "zus");
    verwant(baby, 2, 2, "zus");
    verwant(neef, 2, 4, "neef");
    verwant(nicht, 2, 6, "nicht");
    partner(vrouw, "echtgenote");

    // The child born on the birth date is listed, the brother's marriage of that day is not; the own
    // marriage ended with the partner's death has no end row, her death is listed, her birth not.
    EXPECT_EQ(rijen(p), (QStringList{"0 dagen | zoon | Kees | geboren",
                                     "5 | neef | Nico | geboren",
                                     "6 | nicht | Quinta | geboren",
                                     "10 | zus | Ida | geboren",
                                     "10 | zus | Ida | overleden",
                                     "25 | zus | Zoë | getrouwd",
                                     "25 | getrouwd | met | Eva",
                                     "30 | neef Nico en | nicht Quinta | getrouwd",
                                     "35 | broer | Sam | gescheiden",
                                     "40 | zus | Zoë | gescheiden",
                                     "50 | echtgenote | Eva | overleden"}));
}

TEST_F(LevensloopTest, LeegZonderGeboorteEnVoorLevenloosGeboren) {
    const quint32 zonder = persoon("Piet", 1, {});
    const quint32 levenloos = persoon("Lot", 0, d(1, 1, 1950));
    boom.wijzig(levenloos, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::LevenloosGeboren, true); });
    const quint32 kind = persoon("Kees", 1, d(1, 1, 1990));
    for (quint32 p : {zonder, levenloos}) {
        initVerwantenverzameling(verwanten);
        verwant(p, 1, 1, "");
        verwant(kind, 1, 2, "zoon");
        EXPECT_TRUE(rijen(p).isEmpty());
    }
}

TEST_F(LevensloopTest, SamenvoegenEenmaalPerRij) {
    nsLevensloop::Lijst lijst;
    for (const char *naam : {"a", "b", "c"}) {
        auto e = std::make_unique<ClsLevensloop>();
        e->relatieId = 7;
        e->datum = d(1, 1, 1990);
        e->tekst1 = QString::fromLatin1(naam);
        e->tekst2 = QStringLiteral("N");
        lijst.push_back(std::move(e));
    }
    nsLevensloop::voegSamen(lijst);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0]->tekst1, "a N en");
    EXPECT_EQ(lijst[0]->tekst2, "b N");
    EXPECT_EQ(lijst[1]->tekst1, "c");
}
