// The lines of relationship between two persons on small trees, their order and their names.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/ClsKincodeMateVergelijken.h"
#include "genealogy/kinship/nsVerwantschapsLijnen.h"

#include "platform/EKwendelFout.h"

namespace {
using Paren = std::vector<std::pair<quint64, quint64>>;
// The pairs keep the order of the result, so comparing them with a literal list checks the sorting
// of the lines as well as their numbers.
Paren paren(const ClsVerwantschapsLijn &lijn) {
    Paren p;
    for (const auto &e : lijn.lijnen)
        p.emplace_back(e.kincode.A, e.kincode.B);
    return p;
}
// The flag is widened to int because a quint8 is a character type, which gtest would print as a
// character instead of a number.
std::vector<int> volledig(const ClsVerwantschapsLijn &lijn) {
    std::vector<int> v;
    for (const auto &e : lijn.lijnen)
        v.push_back(e.kincode.volledig);
    return v;
}
// The full flag comes before the certainty here, while the struct takes them the other way round.
// Most callers set the flag and leave the certainty 0.
ClsKincodeVerwantschap code(quint64 a, quint64 b, quint8 vol = 0, quint32 zekerheid = 0) {
    return {a, b, zekerheid, vol, 0};
}
} // namespace

TEST(KincodeMateVergelijken, Volgorde) {
    const ClsKincodeMateVergelijken voor;
    // (5, 3) is (4, 2) plus one on both sides: the father's mother beside the father's father.
    // Flagged as the second half of a couple, it follows its partner.
    EXPECT_TRUE(voor(code(4, 2), code(5, 3, 1)));
    EXPECT_FALSE(voor(code(5, 3, 1), code(4, 2)));
    for (const quint8 x : {0, 1})
        for (const quint8 y : {0, 1}) {
            // Both codes span three generation steps: 5 and 6 lie two up, 3 and 2 lie one up. The
            // smaller A then decides, whatever the flags say.
            EXPECT_TRUE(voor(code(5, 3, x), code(6, 2, y)));
            EXPECT_FALSE(voor(code(6, 2, y), code(5, 3, x)));
        }
    // Equal pairs are equivalent whatever their certainty.
    EXPECT_FALSE(voor(code(4, 2, 0, 1), code(4, 2, 0, 3)));
    // False in both directions is how a strict weak ordering says "equivalent". If certainty took
    // part in the order, one of these two calls would be true.
    EXPECT_FALSE(voor(code(4, 2, 0, 3), code(4, 2, 0, 1)));
    // Empty codes last.
    EXPECT_TRUE(voor(code(9, 9), code(0, 0)));
    EXPECT_FALSE(voor(code(0, 0), code(9, 9)));
    // A code never sorts before itself. std::sort requires this, and an empty code compared with
    // an empty one must not be an exception to it.
    EXPECT_FALSE(voor(code(0, 0), code(0, 0)));
    // The mother-side code of a full pair right after its father-side code.
    std::vector<ClsKincodeVerwantschap> codes = {code(3, 3, 1), code(2, 4), code(2, 2), code(3, 5, 1), code(4, 2)};
    // (2, 4) and (4, 2) both span three steps, so A puts 2 before 4, and (3, 5) stays next to its
    // partner (2, 4). The pairs spanning two steps, (2, 2) and (3, 3), come before all of these.
    std::sort(codes.begin(), codes.end(), voor);
    Paren volgorde;
    for (const auto &c : codes)
        volgorde.emplace_back(c.A, c.B);
    EXPECT_EQ(volgorde, (Paren{{2, 2}, {3, 3}, {2, 4}, {3, 5}, {4, 2}}));
}

class VerwantschapsLijnTest : public VerwantschapFixture {
protected:
    // The last argument chooses between every line (false) and only the nearest (true). With the
    // default limit of 0 a line to an ancestor six generations up is still found, as the case with
    // number 126 shows.
    ClsVerwantschapsLijn alle(quint32 a, quint32 b, quint32 max = 0) { return maakVerwantschapsLijn(a, b, max, false); }
    ClsVerwantschapsLijn dichtst(quint32 a, quint32 b, quint32 max = 0) { return maakVerwantschapsLijn(a, b, max, true); }
};

TEST_F(VerwantschapsLijnTest, DezelfdePersoon) {
    // The name of the proband does not depend on sex, so a man and a woman must give the same
    // answers. Number 1 stands for the person himself, at zero steps on both sides, which makes
    // the consanguinity 2^0 = 1.
    for (const quint8 geslacht : {0, 1}) {
        const quint32 p = persoon("P", geslacht);
        const ClsVerwantschapsLijn lijn = alle(p, p);
        EXPECT_EQ(paren(lijn), (Paren{{1, 1}}));
        EXPECT_DOUBLE_EQ(lijn.consanguiniteit, 1.0);
        EXPECT_EQ(lijn.kincodeAlsTekst(0, true), "1");
        EXPECT_EQ(lijn.voorouder(0), p);
        EXPECT_EQ(beschrijving(lijn, 0, 0), "proband");
    }
    // Id 0 on both sides counts as twice the same person. With 0 on one side only there is no line
    // at all, as GeenVerwantschap checks.
    EXPECT_EQ(paren(alle(0, 0)), (Paren{{1, 1}}));
}

TEST_F(VerwantschapsLijnTest, VaderEnZijnOuders) {
    const quint32 p = man("P"), f = man("F"), m = vrouw("M"), ff = man("FF"), fm = vrouw("FM");
    kind(p, f, m);
    kind(f, ff, fm);
    // F's parents are ancestors of both P and F, which would give (4, 2) and (5, 3) as well. Those
    // paths run through F, who is already the common ancestor at (2, 1), so they are left out.
    const ClsVerwantschapsLijn lijn = alle(p, f);
    EXPECT_EQ(paren(lijn), (Paren{{2, 1}}));
    EXPECT_DOUBLE_EQ(lijn.consanguiniteit, 0.5);
    EXPECT_EQ(beschrijving(lijn, 0, 0), "vader");
    EXPECT_EQ(beschrijving(lijn, 0, 3), "");
}

TEST_F(VerwantschapsLijnTest, VolleEnHalfBroers) {
    const quint32 f = man("F"), m = vrouw("M"), m2 = vrouw("M2"), a = man("A"), b = man("B"), h = man("H");
    kind(a, f, m);
    kind(b, f, m);
    kind(h, f, m2);
    const ClsVerwantschapsLijn vol = alle(a, b);
    // The father is number 2 for both brothers and the mother number 3. The flag sits on the
    // second line of the couple only, so the expected flags are 0 and 1.
    EXPECT_EQ(paren(vol), (Paren{{2, 2}, {3, 3}}));
    EXPECT_EQ(volledig(vol), (std::vector<int>{0, 1}));
    // Each line halves once per step: 2^-(1+1) = 0.25. The two lines are added to make 0.5.
    EXPECT_DOUBLE_EQ(vol.consanguiniteit, 0.5);
    EXPECT_EQ(beschrijving(vol, 0, 0), "broer");
    EXPECT_EQ(beschrijvingVolledig(vol, 1), "broer");
    // With true, a flagged line also prints the pair one higher on both sides, so (3, 3) gives
    // 3.03 followed by 4.04.
    EXPECT_EQ(vol.kincodeAlsTekst(1, true), "3.03 4.04");

    // M and M2 are different persons, so only the father's line remains. Without a partner line
    // the name gets the [half] mark, and the even A = 2 makes it the father's side.
    const ClsVerwantschapsLijn half = alle(a, h);
    EXPECT_EQ(paren(half), (Paren{{2, 2}}));
    EXPECT_DOUBLE_EQ(half.consanguiniteit, 0.25);
    EXPECT_EQ(beschrijving(half, 0, 0), "[half] broer");
    EXPECT_EQ(beschrijvingVolledig(half, 0), "[half] broer (halfbroer van vaderskant)");
}

TEST_F(VerwantschapsLijnTest, AchterneefViaVolleBroer) {
    // Q is the son of a son of P's full brother B; the grandparents' lines are dropped.
    const quint32 gf = man("GF"), gm = vrouw("GM"), f = man("F"), m = vrouw("M"), p = man("P"), b = man("B"),
                  bz = man("BZ"), q = man("Q");
    // Counted from Q, BZ is 2, B is 4, and B's parents F and M are 8 and 9. From P they are 2 and
    // 3, which gives (2, 8) and (3, 9). GF and GM would give (4, 16) and (5, 17), but only by way
    // of F.
    kind(f, gf, gm);
    kind(p, f, m);
    kind(b, f, m);
    ouder(b, bz);
    ouder(bz, q);
    const ClsVerwantschapsLijn lijn = alle(p, q);
    EXPECT_EQ(paren(lijn), (Paren{{2, 8}, {3, 9}}));
    EXPECT_EQ(volledig(lijn), (std::vector<int>{0, 1}));
    EXPECT_EQ(beschrijving(lijn, 0, 0), "achterneef");
    EXPECT_EQ(beschrijving(lijn, 1, 0), "achterneef");
    EXPECT_EQ(lijn.kincodeAlsTekst(0, false), "2.08");
    // The two lines belong to a couple, so the nearest mode returns both and not just the first.
    EXPECT_EQ(paren(dichtst(p, q)), (Paren{{2, 8}, {3, 9}}));
}

TEST_F(VerwantschapsLijnTest, KwartierverliesGeeftEenLijnPerNummer) {
    // P's parents F and M are half siblings through G; Q is G's son by another wife.
    const quint32 g = man("G"), w1 = vrouw("W1"), w2 = vrouw("W2"), w3 = vrouw("W3"), f = man("F"), m = vrouw("M"),
                  p = man("P"), q = man("Q");
    kind(f, g, w1);
    kind(m, g, w2);
    kind(p, f, m);
    kind(q, g, w3);
    // G is P's father's father (4) and also P's mother's father (6), while for Q he is simply the
    // father (2). The same ancestor therefore yields two lines of 2^-(2+1) = 0.125 each, together
    // 0.25.
    const ClsVerwantschapsLijn lijn = alle(p, q);
    EXPECT_EQ(paren(lijn), (Paren{{4, 2}, {6, 2}}));
    EXPECT_EQ(lijn.voorouder(0), g);
    EXPECT_EQ(lijn.voorouder(1), g);
    EXPECT_DOUBLE_EQ(lijn.consanguiniteit, 0.25);
    // The nearest mode: the first line found alone (they are no couple).
    EXPECT_EQ(paren(dichtst(p, q)), (Paren{{4, 2}}));
}

TEST_F(VerwantschapsLijnTest, DichtstbijzijndeNeemtHetPaarVanEenEchtpaar) {
    // Full cousins: the grandfather's line and the grandmother's line.
    const quint32 gf = man("GF"), gm = vrouw("GM"), f = man("F"), o = man("O"), p = man("P"), q = vrouw("Q");
    kind(f, gf, gm);
    kind(o, gf, gm);
    ouder(f, p);
    ouder(o, q);
    const ClsVerwantschapsLijn lijn = dichtst(p, q, 6);
    EXPECT_EQ(paren(lijn), (Paren{{4, 4}, {5, 5}}));
    EXPECT_EQ(lijn.kincodeAlsTekst(0, false), "4.04");
    EXPECT_EQ(beschrijving(lijn, 0, 0), "nicht");
    // The flagged second line must give the same explanation as the first. F and O share both
    // parents, so the text says "broer" and not "halfbroer".
    EXPECT_EQ(beschrijvingVolledig(lijn, 1), "nicht (dochter van vaders broer)");
}

TEST_F(VerwantschapsLijnTest, ZekerheidVanBeideKanten) {
    const quint32 f = man("F"), a = man("A"), b = vrouw("B");
    ouder(f, a, 0, 1);
    ouder(f, b, 0, 2);
    const ClsVerwantschapsLijn lijn = alle(a, b);
    EXPECT_EQ(paren(lijn), (Paren{{2, 2}}));
    // A's link has certainty 1 and B's has 2. The line shows 2, so the relative's side counts too
    // and the values are not added up to 3.
    EXPECT_EQ(lijn.afbeeldingsnummer(0), 2);
    EXPECT_EQ(beschrijving(lijn, 0, 0), "[half] zus");
}

TEST_F(VerwantschapsLijnTest, GeenVerwantschap) {
    const quint32 f = man("F"), a = man("A"), b = man("B"), los = man("L");
    ouder(f, a);
    ouder(f, b);
    // Three ways to find nothing: a limit too low to reach the shared father, a person without any
    // links, and id 0 on one side.
    for (const ClsVerwantschapsLijn &lijn : {alle(a, b, 1), alle(a, los), alle(0, a)}) {
        EXPECT_TRUE(lijn.lijnen.empty());
        EXPECT_DOUBLE_EQ(lijn.consanguiniteit, 0.0);
        // Asking for a line number on an empty result throws, so callers have to check that there
        // are lines first.
        EXPECT_THROW(lijn.kwartiernummerEerste(0), EKwendelFout);
    }
    // The same two persons with a limit one higher do have a line, which shows that the limit
    // alone emptied the first case.
    EXPECT_EQ(paren(alle(a, b, 2)), (Paren{{2, 2}}));
}

TEST_F(VerwantschapsLijnTest, BreedteVolgtDeLangsteBInEenReeks) {
    // G is P's father's father (4) and Q's father's father (4) and, through Q's mother's mothers,
    // also 126: one run of A = 4 whose last B has three digits.
    const quint32 g = man("G"), f = man("F"), p = man("P"), o = man("O"), q = man("Q"), m = vrouw("M");
    ouder(g, f);
    ouder(f, p);
    ouder(g, o);
    kind(q, o, m);
    quint32 laatste = m;
    // M is number 3 for Q, and every mother added doubles the number and adds one: 7, 15, 31, 63.
    // G then becomes the father of number 63, which is 126.
    for (int i = 0; i < 4; ++i) {
        const quint32 moeder = vrouw("MM");
        ouder(moeder, laatste);
        laatste = moeder;
    }
    ouder(g, laatste);
    const ClsVerwantschapsLijn lijn = alle(p, q);
    EXPECT_EQ(paren(lijn), (Paren{{4, 4}, {4, 126}}));
    // The width of B is shared by all lines with the same A, so that they align: 126 needs three
    // digits, and therefore 4 is written as 004.
    EXPECT_EQ(lijn.kincodeAlsTekst(0, false), "4.004");
    EXPECT_EQ(lijn.kincodeAlsTekst(1, false), "4.126");
}

TEST_F(VerwantschapsLijnTest, DiepKwartierverliesStoptBijHetPlafond) {
    const auto [p, q] = diepKwartierverlies();
    const ClsVerwantschapsLijn lijn = alle(p, q, 63);
    // When the search is cut off, no partial lines are handed out and the consanguinity stays 0.
    // Only afgekapt tells this apart from two persons who are not related.
    EXPECT_TRUE(lijn.afgekapt);
    EXPECT_TRUE(lijn.lijnen.empty());
    EXPECT_DOUBLE_EQ(lijn.consanguiniteit, 0.0);
    // The nearest mode walks each person once and finds the couple.
    const ClsVerwantschapsLijn dichtstbij = dichtst(p, q, 63);
    EXPECT_FALSE(dichtstbij.afgekapt);
    EXPECT_EQ(dichtstbij.lijnen.size(), 2u);
}

TEST_F(VerwantschapsLijnTest, KwartierverliesAlleenBovenDeVerwantBlijftKort) {
    // The collapsed pedigree lies above the relative only: its paths lead nowhere for a stranger
    // and all end at the top couple for Q. Each case once walked 2^40 paths.
    const auto [p, q] = diepKwartierverlies();
    const quint32 vreemde = man("L");
    // Zero lines occurs here with both values of afgekapt. For the stranger it is a complete
    // answer, so the flag must stay false; for Q the search for every line was cut off, while the
    // nearest mode still finds the couple's two lines.
    const struct {
        const char *naam;
        ClsVerwantschapsLijn lijn;
        bool afgekapt;
        size_t lijnen;
    } gevallen[] = {
        {"a stranger, every line", alle(vreemde, p, 63), false, 0},
        {"a stranger, nearest", dichtst(vreemde, p, 63), false, 0},
        {"the top couple's child, every line", alle(q, p, 63), true, 0},
        {"the top couple's child, nearest", dichtst(q, p, 63), false, 2},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.lijn.afgekapt, g.afgekapt);
        EXPECT_EQ(g.lijn.lijnen.size(), g.lijnen);
    }
}
