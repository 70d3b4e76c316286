// The pedigree-loop check: the circle's members with their pedigree numbers, and what is no loop.
#include "ControleFixture.h"

class KwartierlusTest : public ControleFixture {
protected:
    void ouder(quint32 o, quint32 kind, qint32 soort = 0) {
        for (auto [a, b, rol] : {std::tuple{o, kind, 3}, std::tuple{kind, o, 2}}) {
            ClsKoppelingRecord k;
            k.persoon = a;
            k.anderePersoon = b;
            k.KoppelingRol = qint16(rol);
            k.Koppelingsoort = soort;
            boom.koppeling(k);
        }
    }
    QString regel(const QString &nummer, quint32 id) { return nummer + " " + kop(id); }
    ClsControlePersonen controle;
};

TEST_F(KwartierlusTest, VaderVanDeVaderIsOokKind) {
    const quint32 p = persoon("P"), f = persoon("F"), c = persoon("C");
    ouder(f, p);
    ouder(c, f);
    ouder(p, c);
    EXPECT_EQ(controle.controleerKwartierlus(p),
              "Kwartierlus " + kop(p) + regel("1", p) + regel("2", f) + regel("4", c) + regel("1", p));
    EXPECT_EQ(controle.lusPersonen, (std::vector<quint32>{f, c}));
}

TEST_F(KwartierlusTest, GeenLus) {
    const quint32 p = persoon("P"), f = persoon("F"), c = persoon("C");
    // Without children, or without parents, there is nothing to walk.
    ouder(f, p);
    EXPECT_EQ(controle.controleerKwartierlus(p), QString());
    EXPECT_EQ(controle.controleerKwartierlus(f), QString());
    // A circle through an adoptive link is not followed.
    ouder(c, f, 1);
    ouder(p, c);
    EXPECT_EQ(controle.controleerKwartierlus(p), QString());
    EXPECT_TRUE(controle.lusPersonen.empty());
}

TEST_F(KwartierlusTest, NietBiologischKindAlleenIsGeenLid) {
    const quint32 p = persoon("P"), f = persoon("F"), c = persoon("C");
    ouder(f, p);
    ouder(c, f);
    ouder(p, c, 2); // C is P's foster child and P's biological grandfather
    EXPECT_EQ(controle.controleerKwartierlus(p), QString());
    EXPECT_TRUE(controle.lusPersonen.empty());
}

TEST_F(KwartierlusTest, KwartierverliesIsGeenLus) {
    const quint32 p = persoon("P"), f = persoon("F"), m = persoon("M", "Jansen", 0), g = persoon("G");
    ouder(f, p);
    ouder(m, p);
    ouder(g, f);
    ouder(g, m);
    ouder(p, persoon("K"));
    EXPECT_EQ(controle.controleerKwartierlus(p), QString());
    std::map<quint32, qint32> voorouders;
    controle.nummerVoorouders(db.geefPersoon(p), 1, voorouders);
    // The common ancestor keeps the number of the first path, through the father.
    EXPECT_EQ(voorouders, (std::map<quint32, qint32>{{p, 1}, {f, 2}, {m, 3}, {g, 4}}));
}

TEST_F(KwartierlusTest, VerzadigdeNummersHoudenElkLid) {
    const quint32 p = persoon("P");
    std::vector<quint32> lijn; // P's fathers, generation after generation
    quint32 kind = p;
    for (int g = 0; g < 32; ++g) {
        const quint32 vader = persoon("V" + QString::number(g));
        ouder(vader, kind);
        lijn.push_back(vader);
        kind = vader;
    }
    ouder(p, lijn.back());
    const QString tekst = controle.controleerKwartierlus(p);
    // Numbers double up to 2^30; from there a father gets 1073741823, so the last two share it.
    QString verwacht = "Kwartierlus " + kop(p) + regel("1", p);
    for (int g = 0; g < 29; ++g)
        verwacht += regel(QString::number(qint64(2) << g), lijn[g]);
    verwacht += regel("1073741823", lijn[30]) + regel("1073741823", lijn[31]) + regel("1073741824", lijn[29]);
    EXPECT_EQ(tekst, verwacht + regel("1", p));
    EXPECT_EQ(controle.lusPersonen.size(), 32u);
}
