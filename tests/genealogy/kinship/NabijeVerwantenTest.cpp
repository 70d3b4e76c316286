// The brothers, sisters and descendants the person display adds, with their labels.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/nsNabijeVerwanten.h"

#include "settings/nsEigenschappen.h"

class NabijeVerwantenTest : public VerwantschapFixture {
protected:
    QString tekst(quint32 id) { return verwanten.geef(id).verwantschapTekst; }
    ClsVerwantenverzameling verwanten;
};

TEST_F(NabijeVerwantenTest, BroersEnZussenNaarSoortKoppeling) {
    const quint32 f = man("F"), b = man("B"), z = vrouw("Z"), x = persoon("X", 2), a = man("A"), s = vrouw("S");
    ouder(f, b);
    ouder(f, z);
    ouder(f, x);
    ouder(f, a, 1);
    ouder(f, s, 3);
    voegKinderenToeAanVerwanten(f, "", verwanten, true);
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{b, z, x}));
    EXPECT_EQ(tekst(b), "broer");
    EXPECT_EQ(tekst(z), "zus");
    EXPECT_EQ(tekst(x), "broer of zus");
    // The link record goes with the person.
    EXPECT_EQ(verwanten.geef(b).details.voor[0], qint32(f));
    EXPECT_EQ(verwanten.geef(b).details.kenmerk, 3);

    voegKinderenToeAanVerwanten(f, "", verwanten, false);
    EXPECT_EQ(tekst(a), "[adoptie] broer");
    EXPECT_EQ(tekst(s), "[stief] zus");

    // A given prefix stays when it is the link's own label, else "[...] ".
    ClsVerwantenverzameling ander;
    voegKinderenToeAanVerwanten(f, "[adoptie] ", ander, false);
    EXPECT_EQ(ander.geef(a).verwantschapTekst, "[adoptie] broer");
    EXPECT_EQ(ander.geef(s).verwantschapTekst, "[...] zus");
    ClsVerwantenverzameling biologisch;
    voegKinderenToeAanVerwanten(f, "[pleeg] ", biologisch, true);
    EXPECT_EQ(biologisch.geef(b).verwantschapTekst, "[pleeg] broer");
}

TEST_F(NabijeVerwantenTest, NakomelingenMetHunWoorden) {
    nsEigenschappen::maxVerwantschapsgraad = 3;
    // The person display's call for a child: r = MaxMainScreen - 1, so the grandchildren get 2.
    const quint32 k = man("K"), a = man("A"), b = vrouw("B"), aa = vrouw("AA"), bb = man("BB");
    ouder(k, a, 1);
    ouder(k, b);
    ouder(a, aa);
    ouder(b, bb);
    verzamelNakomelingen(k, "", verwanten, 2);
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{a, aa, b, bb}));
    EXPECT_EQ(tekst(a), "[adoptie] kleinzoon");
    EXPECT_EQ(tekst(b), "kleindochter");
    EXPECT_EQ(tekst(aa), "[...] achterkleindochter"); // biological below an adoption
    EXPECT_EQ(tekst(bb), "achterkleinzoon");
    // Already collected: skipped with its descendants; r = 0 adds nothing.
    ClsVerwantenverzameling leeg;
    verzamelNakomelingen(k, "", leeg, 0);
    EXPECT_TRUE(leeg.ids.empty());
    nsEigenschappen::maxVerwantschapsgraad = 0;
}
