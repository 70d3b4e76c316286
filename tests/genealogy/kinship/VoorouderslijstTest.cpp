// The ancestors list, the line of descent and the pedigree numbering on small trees.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/ClsAfstammingsLijst.h"
#include "genealogy/kinship/ClsVoorouderslijst.h"
#include "genealogy/kinship/nsKwartiernummers.h"

using Nummers = std::map<quint64, quint32>;

// Expected numbers here follow one rule: the start person is 1, the father of n is 2n and the
// mother of n is 2n + 1. So P's mother is 3 and her father 6. The tree is built by
// bouwKwartierstaat and not by the constructor, which lets a test leave it out and shape its own
// family.
class VoorouderslijstTest : public VerwantschapFixture {
protected:
    // P with parents F and M, F's parents FF and FM, M's parents MF and MM.
    void bouwKwartierstaat() {
        p = man("P"), f = man("F"), m = vrouw("M"), ff = man("FF"), fm = vrouw("FM"), mf = man("MF"), mm = vrouw("MM");
        kind(p, f, m);
        kind(f, ff, fm);
        kind(m, mf, mm);
    }
    // Person ids, with 0 for nobody. They stay 0 until bouwKwartierstaat has run, so a test has to
    // call that first.
    quint32 p = 0, f = 0, m = 0, ff = 0, fm = 0, mf = 0, mm = 0;
};

TEST_F(VoorouderslijstTest, GeneratiegrensEnZonderOuders) {
    bouwKwartierstaat();
    EXPECT_EQ(ClsVoorouderslijst(ff).persoonPerNummer, (Nummers{{1, ff}}));
    // The second argument counts generations with the start person included: 1 keeps P alone and 2
    // adds the parents. A limit of 0, used below, sets no bound.
    EXPECT_EQ(ClsVoorouderslijst(p, 1).persoonPerNummer, (Nummers{{1, p}}));
    EXPECT_EQ(ClsVoorouderslijst(p, 2).persoonPerNummer, (Nummers{{1, p}, {2, f}, {3, m}}));
    const ClsVoorouderslijst alle(p, 0);
    EXPECT_EQ(alle.persoonPerNummer, (Nummers{{1, p}, {2, f}, {3, m}, {4, ff}, {5, fm}, {6, mf}, {7, mm}}));
    EXPECT_EQ(alle.nummerPerPersoon.at(mm), 7u);
    EXPECT_TRUE(ClsVoorouderslijst(0).persoonPerNummer.empty());
}

TEST_F(VoorouderslijstTest, ZekerheidIsDeMinstZekereKoppeling) {
    const quint32 k = man("K"), v = man("V"), g = man("G"), o = vrouw("O");
    ouder(v, k, 0, 2);
    ouder(g, v, 0, 1);
    ouder(o, g, 0, 0);
    const ClsVoorouderslijst lijst(k);
    // The value is the highest seen on the way up from K, not that of the last link. V gets 2; G
    // has link value 1 but keeps max(2, 1) = 2; O, at 2 * 4 + 1 = 9, keeps max(2, 0) = 2. The
    // start person has no link and gets 0.
    EXPECT_EQ(lijst.zekerheidPerNummer, (std::map<quint64, quint32>{{1, 0}, {2, 2}, {4, 2}, {9, 2}}));
}

TEST_F(VoorouderslijstTest, AlleenBiologischeOudersVanBekendGeslacht) {
    const quint32 k = man("K"), adoptief = man("A"), onbekend = persoon("X", 2), moeder = vrouw("M");
    ouder(adoptief, k, 1);
    ouder(onbekend, k);
    ouder(moeder, k);
    // A has link kind 1 instead of the default 0, and X has a sex that gives neither an even nor
    // an odd number. Both are left out, so number 2 stays free and the mother still gets 3.
    EXPECT_EQ(ClsVoorouderslijst(k).persoonPerNummer, (Nummers{{1, k}, {3, moeder}}));
    EXPECT_EQ(ClsAfstammingsLijst(k, 2).personen, (std::vector<quint32>{k})); // no father to follow
}

TEST_F(VoorouderslijstTest, KwartierverliesInDeGesnoeideVorm) {
    // G is the father's father's father (8) and the mother's mother's father (14); G has a father.
    const quint32 p = man("P"), f = man("F"), m = vrouw("M"), ff = man("FF"), mm = vrouw("MM"), g = man("G"),
                  gv = man("GV");
    kind(p, f, m);
    ouder(ff, f);
    ouder(mm, m);
    ouder(g, ff);
    ouder(g, mm);
    ouder(gv, g);
    const ClsVoorouderslijst gesnoeid(p);
    EXPECT_EQ(gesnoeid.persoonPerNummer,
              (Nummers{{1, p}, {2, f}, {3, m}, {4, ff}, {7, mm}, {8, g}, {16, gv}}));
    // The father's side is walked first, so G is found at 8 and the later, higher 14 is dropped
    // together with everything above it.
    EXPECT_EQ(gesnoeid.nummerPerPersoon.at(g), 8u);

    // All numbers: both, and G's father under both.
    const ClsVoorouderslijst alle(p, 0, true);
    EXPECT_EQ(alle.persoonPerNummer,
              (Nummers{{1, p}, {2, f}, {3, m}, {4, ff}, {7, mm}, {8, g}, {14, g}, {16, gv}, {28, gv}}));
    // With all numbers kept, the map from person to number can still hold one per person. Here
    // that is 14, the number found last, and not the lowest.
    EXPECT_EQ(alle.nummerPerPersoon.at(g), 14u);
}

TEST_F(VoorouderslijstTest, EenLagerNummerLaterGevonden) {
    // G is reached first as the father's father's father (8), then as the mother's father (6).
    const quint32 p = man("P"), f = man("F"), m = vrouw("M"), ff = man("FF"), g = man("G"), gv = man("GV");
    kind(p, f, m);
    ouder(ff, f);
    ouder(g, ff);
    ouder(g, m);
    ouder(gv, g);
    const ClsVoorouderslijst lijst(p);
    // The walk goes up the whole father's side before the mother's, so 8 comes before 6. The lower
    // 6 is added beside 8, but G's ancestors are not walked again: GV is there as 16 and not as
    // 12.
    EXPECT_EQ(lijst.persoonPerNummer, (Nummers{{1, p}, {2, f}, {3, m}, {4, ff}, {6, g}, {8, g}, {16, gv}}));
    EXPECT_EQ(lijst.nummerPerPersoon.at(g), 6u);
    EXPECT_EQ(lijst.zekerheidPerNummer.at(6), lijst.zekerheidPerNummer.at(8));
}

TEST_F(VoorouderslijstTest, FilterlijstGeeftDeGemeenschappelijkeVoorouders) {
    // Cousins P and Q share the grandparents FF and FM; FF's father FFF is common too.
    bouwKwartierstaat();
    const quint32 oom = man("O"), q = man("Q"), fff = man("FFF");
    kind(oom, ff, fm);
    ouder(oom, q);
    ouder(fff, ff);
    const ClsVoorouderslijst eerste(p, 0, false), eersteAlle(p, 0, true);
    // The filter keeps persons that also occur in P's list, under the numbers they have for Q. Q
    // and O are not in it. In the pruned form the walk stops at the first common ancestor on a
    // line, so FFF, who is in P's list too, does not appear.
    EXPECT_EQ(ClsVoorouderslijst(q, 0, false, &eerste).persoonPerNummer, (Nummers{{4, ff}, {5, fm}}));
    // With all numbers asked for, the walk continues above a common ancestor, which adds FFF as 2
    // * 4 = 8.
    EXPECT_EQ(ClsVoorouderslijst(q, 0, true, &eersteAlle).persoonPerNummer,
              (Nummers{{4, ff}, {5, fm}, {8, fff}}));
}

TEST_F(VoorouderslijstTest, VerplaatsenNeemtDeLijstenOver) {
    bouwKwartierstaat();
    ClsVoorouderslijst bron(p, 2), doel;
    doel = std::move(bron);
    EXPECT_EQ(doel.persoon, p);
    EXPECT_EQ(doel.maxGeneraties, 2u);
    EXPECT_EQ(doel.persoonPerNummer.size(), 3u);
    EXPECT_TRUE(bron.persoonPerNummer.empty() && bron.nummerPerPersoon.empty() && bron.zekerheidPerNummer.empty());
    // The reference names the same object, so the next line is a self-move. A move assignment that
    // empties its source without checking for this would lose the three entries.
    ClsVoorouderslijst &zelf = doel;
    doel = std::move(zelf);
    EXPECT_EQ(doel.persoonPerNummer.size(), 3u);
}

TEST_F(VoorouderslijstTest, AfstammingsLijn) {
    bouwKwartierstaat();
    const ClsAfstammingsLijst lijn(p, 6);
    // The path is read from the binary digits of the number. 6 is 110: after the leading 1, the
    // digit 1 goes to the mother (3) and the digit 0 to her father (6).
    EXPECT_EQ(lijn.personen, (std::vector<quint32>{p, m, mf}));
    EXPECT_EQ(lijn.nummers, (std::vector<quint64>{1, 3, 6}));
    EXPECT_TRUE(lijn.isVolledig());
    // The mother without a known father: the line ends after her.
    const ClsAfstammingsLijst kort(f, 6);
    EXPECT_EQ(kort.nummers, (std::vector<quint64>{1, 3}));
    EXPECT_FALSE(kort.isVolledig());
    EXPECT_EQ(ClsAfstammingsLijst(p, 1).personen, (std::vector<quint32>{p}));
    EXPECT_EQ(ClsAfstammingsLijst(p, 0).personen, (std::vector<quint32>{p}));
    EXPECT_TRUE(ClsAfstammingsLijst(0, 6).personen.empty());
    // 63 generations and more are not supported: the start person alone.
    EXPECT_EQ(ClsAfstammingsLijst(p, quint64(1) << 63).personen, (std::vector<quint32>{p}));
    // The list finds its database through this global pointer. Without one even the start person
    // is missing, unlike the cases above. It comes last because any later lookup in this test
    // would find nothing.
    actieveDatabase.store(nullptr);
    EXPECT_TRUE(ClsAfstammingsLijst(p, 6).personen.empty());
}

TEST_F(VoorouderslijstTest, AfstammingsLijnZekerheden) {
    const quint32 k = man("K"), v = man("V"), g = vrouw("G");
    ouder(v, k, 0, 1);
    ouder(g, v, 0, 3);
    // 5 is 101 in binary, so the path is father, then mother. The entries run parallel to the
    // persons: 0 for K, who has no link, then 1 for V and 3 for G.
    EXPECT_EQ(ClsAfstammingsLijst(k, 5).zekerheden, (std::vector<quint64>{0, 1, 3}));
}

class KwartiernummersTest : public VoorouderslijstTest {
protected:
    // Fetches the person again by id, so the tests see the number the database holds and not the
    // state of an object passed to the numbering.
    qint64 nummer(quint32 id) { return db.geefPersoon(id).nummer; }
};

TEST_F(KwartiernummersTest, VoorouderEnNageslacht) {
    bouwKwartierstaat();
    const quint32 k = man("K"), kk = vrouw("KK"), onbekend = persoon("X", 2), stief = man("S");
    ouder(p, k);
    ouder(k, kk);
    ouder(onbekend, m);
    ouder(p, stief, 3);
    EXPECT_TRUE(kenKwartiernummersToe(db, db.geefPersoon(p), -1));
    EXPECT_TRUE(kenNageslachtnummersToe(db, db.geefPersoon(p), -1));
    // Ancestors count down: the father of d gets 2d and the other parent 2d - 1. X, of unknown
    // sex, therefore gets 2 * -3 - 1 = -7, the same as MM, whereas the ancestors list leaves such
    // a parent out. Descendants get their generation, 1 and then 2. S hangs on a link of kind 3
    // and keeps 0.
    const std::pair<quint32, qint64> verwacht[] = {{p, -1}, {f, -2}, {m, -3}, {ff, -4}, {fm, -5}, {mf, -6},
                                                   {mm, -7}, {onbekend, -7}, {k, 1}, {kk, 2}, {stief, 0}};
    for (const auto &[id, n] : verwacht)
        EXPECT_EQ(nummer(id), n) << id;
    // Numbered already at that number or nearer to 0: skipped.
    EXPECT_FALSE(kenKwartiernummersToe(db, db.geefPersoon(f), -2));
    EXPECT_FALSE(kenNageslachtnummersToe(db, db.geefPersoon(k), 1));
}

TEST_F(KwartiernummersTest, ZonderKoppelingenAlleenDeReferentiepersoon) {
    const quint32 p = man("P"), ander = man("A");
    EXPECT_TRUE(kenKwartiernummersToe(db, db.geefPersoon(p), -1));
    EXPECT_TRUE(kenNageslachtnummersToe(db, db.geefPersoon(p), -1));
    EXPECT_EQ(nummer(p), -1);
    EXPECT_EQ(nummer(ander), 0);
}

TEST_F(KwartiernummersTest, KwartierverliesHoudtHetNummerDichtstBijNul) {
    // G is the father's father (-4) and, reached later, the mother's father (-6): -4 stays.
    const quint32 p = man("P"), f = man("F"), m = vrouw("M"), g = man("G"), gv = man("GV");
    kind(p, f, m);
    ouder(g, f);
    ouder(g, m);
    ouder(gv, g);
    kenKwartiernummersToe(db, db.geefPersoon(p), -1);
    EXPECT_EQ(nummer(g), -4);
    // GV follows from the number that stayed, 2 * -4 = -8. The visit to G by way of the mother
    // leaves no -12 behind.
    EXPECT_EQ(nummer(gv), -8);
}

TEST_F(KwartiernummersTest, VerzadigdeNummers) {
    const quint32 p = man("P");
    std::vector<quint32> vaders, moeders;
    quint32 kind = p;
    // vaders[g] and moeders[g] stand g + 1 generations above P. The local variable kind hides the
    // fixture's function of that name, so the links are made with ouder.
    for (int g = 0; g < 33; ++g) {
        const quint32 v = man("V"), m = vrouw("M");
        ouder(v, kind);
        ouder(m, kind);
        vaders.push_back(v);
        moeders.push_back(m);
        kind = v;
    }
    kenKwartiernummersToe(db, db.geefPersoon(p), -1);
    EXPECT_EQ(nummer(vaders[0]), -2);
    EXPECT_EQ(nummer(moeders[0]), -3);
    EXPECT_EQ(nummer(vaders[28]), -(qint64(1) << 29));
    // The last doubling gives -2^30 and -2^30 - 1; from there d is held.
    EXPECT_EQ(nummer(vaders[29]), -(qint64(1) << 30));
    EXPECT_EQ(nummer(moeders[29]), -(qint64(1) << 30) - 1);
    // Past the last doubling, father and mother get the same two numbers in each generation
    // tested. Numbers are then no longer unique, and -1073741823 lies nearer to 0 than the -2^30
    // of the generation below.
    EXPECT_EQ(nummer(vaders[30]), -1073741823);
    EXPECT_EQ(nummer(moeders[30]), -1073741824);
    EXPECT_EQ(nummer(vaders[32]), -1073741823);
    EXPECT_EQ(nummer(moeders[32]), -1073741824);
}

TEST_F(KwartiernummersTest, NageslachtInDeEigenVolgordeEnEenmaal) {
    // G's two children are the parents of E: E descends along two lines and is numbered once.
    const quint32 g = man("G"), a = man("A"), b = vrouw("B"), e = man("E");
    ouder(g, a);
    ouder(g, b);
    kind(e, a, b);
    kenKwartiernummersToe(db, db.geefPersoon(g), -1);
    kenNageslachtnummersToe(db, db.geefPersoon(g), -1);
    EXPECT_EQ(nummer(g), -1);
    EXPECT_EQ(nummer(a), 1);
    EXPECT_EQ(nummer(b), 1);
    // Both lines give E the same 2, one more than A and B. The number tells the generation and not
    // the person, which is why A and B share 1.
    EXPECT_EQ(nummer(e), 2);
}
