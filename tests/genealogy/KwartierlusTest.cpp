// The pedigree-loop check: the circle's members with their pedigree numbers, and what is no loop.
#include "ControleFixture.h"

#include "genealogy/ClsControleRun.h"

#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"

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

// The whole-tree run walks only the persons the tree allows a loop for; it must find every loop
// that checking each person would: loops of biological links, one closed by a child link without its
// parent link back, a person who is its own child, a circle above a person among its ancestors, a
// foster child who is an ancestor, and a circle through a withheld person that is not followed.
TEST_F(KwartierlusTest, DeRunVindtWatDeControleVanElkePersoonVindt) {
    namespace P = nsInstellingen::PreferencesPrivacy;
    const auto gezin = [&](quint32 vader, quint32 moeder, int kinderen) {
        std::vector<quint32> uit;
        for (int i = 0; i < kinderen; ++i) {
            const quint32 k = persoon("K" + QString::number(i), "Gezin", quint8(i % 2));
            ouder(vader, k);
            ouder(moeder, k);
            uit.push_back(k);
        }
        return uit;
    };
    // Three generations of plain families beside the loops.
    std::vector<quint32> ouders{persoon("A"), persoon("B", "Gezin", 0)};
    for (int g = 0; g < 3; ++g) {
        std::vector<quint32> volgende;
        for (std::size_t i = 0; i + 1 < ouders.size(); i += 2)
            for (quint32 k : gezin(ouders[i], ouders[i + 1], 3))
                volgende.push_back(k);
        ouders = volgende;
    }
    const auto lus = [&](qint32 soortTerug) {
        const quint32 p = persoon("P"), f = persoon("F"), c = persoon("C");
        ouder(f, p);
        ouder(c, f);
        ouder(p, c, soortTerug);
        gezin(p, persoon("M", "Gezin", 0), 2);
        return f;
    };
    lus(0);
    lus(2);
    // A child link from P to its grandfather without the grandfather's parent link back.
    const quint32 p = persoon("P"), f = persoon("F"), c = persoon("C");
    ouder(f, p);
    ouder(c, f);
    ClsKoppelingRecord alleenKind;
    alleenKind.persoon = p;
    alleenKind.anderePersoon = c;
    alleenKind.KoppelingRol = 3;
    ASSERT_GE(db.koppelingen.voegToe(alleenKind), 0);
    // A person who is its own child, and one below a circle of two ancestors.
    const quint32 zelf = persoon("Z");
    ouder(persoon("V"), zelf);
    ouder(zelf, zelf);
    const quint32 x = persoon("X"), y = persoon("Y"), q = persoon("Q");
    ouder(x, y);
    ouder(y, x);
    ouder(x, q);
    gezin(q, persoon("M", "Gezin", 0), 1);
    // A loop whose middle person is withheld.
    const quint32 verborgen = lus(0);
    boom.wijzig(verborgen, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Prive, true); });

    const bool actief = P::Active, niets = P::PublishNothing;
    P::Active = true;
    P::PublishNothing = true;
    nsKwendel::privacyModusPerThread.zetModus(0);
    ClsControlePersonen los;
    std::vector<ClsControleMelding> verwacht;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const quint32 id = db.personenlijst[i]->recordId();
        if (std::find(los.lusPersonen.begin(), los.lusPersonen.end(), id) != los.lusPersonen.end())
            continue;
        if (const QString tekst = los.controleerKwartierlus(id); !tekst.isEmpty())
            verwacht.push_back({id, 0, 0, tekst});
    }
    Check::Loop = true;
    ClsControleRun run(db);
    run.voerUit();
    nsKwendel::privacyModusPerThread.zetModus(2);
    P::Active = actief;
    P::PublishNothing = niets;
    EXPECT_EQ(verwacht.size(), 3u); // the biological loop, the one-sided link, the circle of X and Y
    EXPECT_EQ(run.meldingen, verwacht);
}
