// The family around the person added to its relatives collection, and the kinship order that takes
// everything without a kin code out again.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/nsGezinBijVerwanten.h"

#include "settings/nsEigenschappen.h"

class GezinBijVerwantenTest : public VerwantschapFixture {
protected:
    ~GezinBijVerwantenTest() override { nsEigenschappen::maxVerwantschapsgraad = 0; }
    void metKincode(quint32 id, quint64 a, quint64 b) {
        ClsPersoon p = db.geefPersoon(id);
        p.kincode.A = a;
        p.kincode.B = b;
        p.verwantschapTekst = QStringLiteral("van de thread");
        voegVerwantToe(verwanten, p);
    }
    ClsVerwantenverzameling verwanten;
};

TEST_F(GezinBijVerwantenTest, StiefouderPartnerEnNakomelingenErbijZonderRij) {
    const quint32 p = man("P"), vader = man("Vader"), stief = vrouw("Stief"), halfzus = vrouw("Halfzus");
    const quint32 partner = vrouw("Partner"), kind = man("Kind"), klein = vrouw("Klein"), achter = man("Achter");
    const quint32 achterachter = man("AchterAchter");
    ouder(vader, p);
    ouder(stief, p, 3);
    ouder(stief, halfzus);
    boom.partners(p, partner);
    ouder(p, kind);
    ouder(kind, klein);
    ouder(klein, achter);
    ouder(achter, achterachter);
    nsEigenschappen::maxVerwantschapsgraad = 3;
    metKincode(p, 1, 1);
    metKincode(vader, 2, 1);
    metKincode(kind, 1, 2);
    voegGezinToeAanVerwanten(db.geefPersoon(p), verwanten);
    // The step-mother with her own child, the partner and two generations below the child.
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{p, vader, kind, stief, halfzus, klein, achter, partner}));
    EXPECT_EQ(verwanten.geef(stief).verwantschapTekst, "[stief] moeder");
    EXPECT_EQ(verwanten.geef(halfzus).verwantschapTekst, "[stief] zus");
    EXPECT_EQ(verwanten.geef(klein).verwantschapTekst, "kleindochter");
    EXPECT_EQ(verwanten.geef(partner).details.kenmerk, 1); // a partner's birth stays out of the life course
    // An id the thread delivered keeps its entry.
    EXPECT_EQ(verwanten.geef(kind).verwantschapTekst, "van de thread");

    EXPECT_EQ(ordenVerwanten(verwanten), 3);
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{p, kind, vader}));
    EXPECT_EQ(verwanten.personen.size(), 3u);
}

TEST_F(GezinBijVerwantenTest, EenGeneratieGeeftGeenKleinkinderen) {
    const quint32 p = man("P"), kind = man("Kind"), klein = vrouw("Klein"), adoptief = vrouw("Adoptief");
    ouder(p, kind);
    ouder(kind, klein);
    ouder(p, adoptief, 1);
    nsEigenschappen::maxVerwantschapsgraad = 1;
    voegGezinToeAanVerwanten(db.geefPersoon(p), verwanten);
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{adoptief}));
    EXPECT_EQ(verwanten.geef(adoptief).verwantschapTekst, "[adoptie] dochter");
    EXPECT_EQ(ordenVerwanten(verwanten), 0);
    EXPECT_TRUE(verwanten.personen.empty());
}
