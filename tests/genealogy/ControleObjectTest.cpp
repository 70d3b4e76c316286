// The check object's tuning, the similarity of texts and persons, and the date order of the rules.
#include "ControleFixture.h"

using E = eDatumKwalificatie;

class ControleObjectTest : public ControleFixture {};

TEST_F(ControleObjectTest, AfstemmingVolgtDeMinimaleOvereenkomstBijDeBouw) {
    const struct {
        qint32 overeenkomst, marge;
        double eenzijdig;
    } gevallen[] = {{85, 2, 0.15}, {100, 0, 0.0}, {0, 10, 1.0}, {59, 5, 0.41}};
    // The rows fit one year of margin for every ten points short of 100, rounded up, and a
    // one-sided weight of the shortfall as a fraction: 85 is 15 short, giving 2 years and 0.15; 59
    // is 41 short, giving 5 years and 0.41.
    for (const auto &g : gevallen) {
        Check::MinimalSimilarity = g.overeenkomst;
        const ClsControlePersonen c;
        Check::MinimalSimilarity = 50; // a later change leaves the object as it was
        EXPECT_EQ(c.jarenmarge, g.marge) << g.overeenkomst;
        EXPECT_NEAR(c.gewichtEenzijdig, g.eenzijdig, 1e-12) << g.overeenkomst;
        EXPECT_TRUE(c.lusPersonen.empty());
    }
}

TEST_F(ControleObjectTest, VergelijkTekst) {
    const ClsControlePersonen c;
    // A text pair takes part as soon as one side is filled; only two empty texts leave the count
    // at 0. One filled side earns the one-sided weight, 0.15 at the fixture's setting of 85. Two
    // filled texts score all or nothing, and a difference in case or a trailing space is enough
    // for nothing.
    const struct {
        const char *a, *b;
        qint32 aantal;
        double score;
    } gevallen[] = {{"", "", 0, 0.0},       {"Jan", "", 1, 0.15},   {"", "Jan", 1, 0.15},
                    {"Jan", "Jan", 1, 1.0}, {"Jan", "jan", 1, 0.0}, {"Jan", "Jan ", 1, 0.0}};
    for (const auto &g : gevallen) {
        const ClsGelijkenis r = c.vergelijkTekst(g.a, g.b);
        EXPECT_EQ(r.aantal, g.aantal) << g.a << "/" << g.b;
        EXPECT_DOUBLE_EQ(r.score, g.score) << g.a << "/" << g.b;
    }
}

TEST_F(ControleObjectTest, GelijkenisVanTweePersonen) {
    // Persons without names, dates or places, so that nothing but the sex can add to the count or
    // the score.
    const auto leeg = [&](quint8 g) { return db.geefPersoon(persoon({}, {}, g)); };
    const ClsControlePersonen c;
    // Alike only in sex: the one characteristic that always takes part.
    ClsGelijkenis g = c.gelijkenis(leeg(0), leeg(0));
    EXPECT_EQ(g.aantal, 1);
    EXPECT_DOUBLE_EQ(g.score, 1.0);
    g = c.gelijkenis(leeg(2), leeg(1));
    EXPECT_EQ(g.aantal, 1);
    EXPECT_DOUBLE_EQ(g.score, 0.0);

    // Birth years against the tolerance of 2; the baptism stands in for a birth without a year.
    const auto metJaar = [&](int geboorte, int doop = 0) {
        return db.geefPersoon(persoon({}, {}, 1, [&](ClsPersoonRecord &r) {
            r.geboorteDatum = geboorte ? jaar(geboorte) : ClsDatum();
            r.doopDatum = doop ? jaar(doop) : ClsDatum();
        }));
    };
    // The equal sex gives 1.0 of each score and the year gives the rest, falling evenly to nothing
    // at the tolerance: one year apart is 1 - 1/2 = 0.5, two years apart is 0. A year on one side
    // only gives the one-sided 0.15.
    const struct {
        int a, doopA, b;
        double score;
    } jaren[] = {{1850, 0, 1850, 2.0},
                 {1850, 0, 1851, 1.5},
                 {1850, 0, 1852, 1.0},
                 {1850, 0, 0, 1.15},
                 {0, 1851, 1850, 1.5}};
    for (const auto &j : jaren) {
        g = c.gelijkenis(metJaar(j.a, j.doopA), metJaar(j.b));
        EXPECT_EQ(g.aantal, 2) << j.a << "/" << j.b;
        EXPECT_NEAR(g.score, j.score, 1e-12) << j.a << "/" << j.b;
    }

    // Names and places from the text tables, the call name and the baptism place standing in.
    const quint32 a = persoon("Jan", "Smit", 1, [&](ClsPersoonRecord &r) {
        r.geboortePlaats = ClsTestStamboom::tekst(db.plaatsen, "Ede");
        r.overlijdensPlaats = ClsTestStamboom::tekst(db.plaatsen, "Epe");
    });
    const quint32 b = boom.persoon({{}, "Smit", {}, "Jan"}, [&](ClsPersoonRecord &r) {
        r.geslacht = 1;
        r.doopPlaats = ClsTestStamboom::tekst(db.plaatsen, "Ede");
        r.begrafenisPlaats = ClsTestStamboom::tekst(db.plaatsen, "Ens");
    });
    g = c.gelijkenis(db.geefPersoon(a), db.geefPersoon(b));
    // Five characteristics take part: surname, first names, sex, birth place and death place.
    // "Jan" matches the call name and "Ede" the baptism place; "Epe" against the burial place
    // "Ens" counts but scores nothing, which leaves 4 of 5.
    EXPECT_EQ(g.aantal, 5);
    EXPECT_DOUBLE_EQ(g.score, 4.0);
}

TEST_F(ControleObjectTest, GelijkenisBijHonderdProcent) {
    Check::MinimalSimilarity = 100;
    const ClsControlePersonen c;
    const auto p = [&](int j) { return db.geefPersoon(geboren("Jan", j ? jaar(j) : ClsDatum())); };
    // At 100 the margin is 0 years, so equal years have to give a full score without leaning on a
    // division by that margin.
    EXPECT_DOUBLE_EQ(c.gelijkenis(p(1850), p(1850)).verhouding(), 1.0);
    EXPECT_LT(c.gelijkenis(p(1850), p(1851)).verhouding(), 1.0);
    // Surname, first names and sex score fully; a year known on one side only scores nothing.
    const ClsGelijkenis eenzijdig = c.gelijkenis(p(1850), p(0));
    // The one-sided year still counts as a characteristic, so it pulls the pair below full
    // likeness: 3 out of 4.
    EXPECT_EQ(eenzijdig.aantal, 4);
    EXPECT_DOUBLE_EQ(eenzijdig.score, 3.0);
}

// The quick look rules a pair out only when the weighing finds it no finding, relatives or not
// (neither the relatives read nor the threshold reached), and at a high threshold it rules out many.
TEST_F(ControleObjectTest, DeSnelleBlikSluitAlleenParenUitDieDeWegingAfwijst) {
    // A fixed seed makes each run draw the same pairs, so a failure can be repeated. The unsigned
    // product wraps around, which is well defined, and the higher bits are used because the low
    // bits of such a generator repeat quickly.
    quint32 toestand = 7;
    const auto kies = [&](quint32 n) {
        toestand = toestand * 1103515245u + 12345u;
        return (toestand >> 16) % n;
    };
    const int jaren[] = {0, 1850, 1851, 1852, 1853, 1856, 1900};
    const auto sleutel = [&] {
        // Three possible values per text make matches frequent; with random wide values nearly all
        // pairs would differ everywhere and the cases near the threshold would hardly occur.
        ClsGelijkenisSleutel s;
        s.achternaam = kies(3);
        s.voornamen = kies(3);
        s.geboorteplaats = kies(3);
        s.overlijdensplaats = kies(3);
        s.geboortejaar = jaren[kies(7)];
        s.overlijdensjaar = jaren[kies(7)];
        s.geslacht = quint8(kies(3));
        return s;
    };
    for (const qint32 overeenkomst : {0, 50, 59, 70, 80, 85, 90, 100}) {
        SCOPED_TRACE(overeenkomst);
        Check::MinimalSimilarity = overeenkomst;
        const ClsControlePersonen c;
        const double drempel = overeenkomst * 0.01;
        int uitgesloten = 0;
        for (int i = 0; i < 20000; ++i) {
            const ClsGelijkenisSleutel a = sleutel(), b = sleutel();
            // Only exclusions are tested. The quick look may let through a pair that the weighing
            // then rejects, which merely costs time, but a wrong exclusion would lose a finding.
            if (c.kanDrempelHalen(a, b, drempel))
                continue;
            ++uitgesloten;
            const ClsGelijkenis g = c.gelijkenis(a, b);
            ASSERT_FALSE(ClsControlePersonen::leestVerwanten(g, drempel) || ClsControlePersonen::isGelijkGenoeg(g, drempel));
        }
        // Without a lower bound, a quick look that excludes nothing would pass the loop above. A
        // threshold of 0 is reached by any score, so there no exclusion is allowed.
        if (overeenkomst >= 80)
            EXPECT_GT(uitgesloten, 5000);
        else if (overeenkomst == 0)
            EXPECT_EQ(uitgesloten, 0);
    }
}

TEST(LigtNaTest, Tabel) {
    // In the rows below, an empty, unknown or absent year on either side makes the answer false,
    // whatever the other date is.
    const ClsDatum leeg, onbekend = jaar(ClsDatum::OnbekendJaar), geen = jaar(ClsDatum::GeenJaar);
    // Unknown is not the same as 0. Month 0 compares as a number, so 5 May 1900 lies after the
    // bare year 1900; against an unknown month it lies after only when it is itself qualified with
    // E::Na.
    ClsDatum maandOnbekend = dmj(5, ClsDatum::OnbekendeMaand, 1900);
    ClsDatum dagOnbekend = dmj(ClsDatum::OnbekendeDag, 5, 1900);
    const struct {
        const char *naam;
        ClsDatum a, b;
        bool na;
    } gevallen[] = {
        {"leeg", leeg, jaar(1900), false},
        {"leeg als tweede", jaar(1900), leeg, false},
        {"jaar onbekend", onbekend, jaar(1900), false},
        {"jaar niet gegeven", jaar(1900), geen, false},
        {"na 1900 tegen 1900", met(jaar(1900), E::Na), jaar(1900), true},
        {"1900 tegen na 1900", jaar(1900), met(jaar(1900), E::Na), false},
        {"voor tegen exact", met(jaar(1900), E::Voor), jaar(1900), false},
        {"exact tegen voor", jaar(1900), met(jaar(1900), E::Voor), true},
        {"omstreeks telt als exact", met(jaar(1900), E::Omstreeks), jaar(1900), false},
        {"gelijk", dmj(5, 5, 1900), dmj(5, 5, 1900), false},
        {"later jaar", jaar(1901), dmj(31, 12, 1900), true},
        {"vroeger jaar", jaar(1899), dmj(31, 12, 1900), false},
        {"AD tegen BC", jaar(10), vc(jaar(50)), true},
        {"BC tegen AD", vc(jaar(50)), jaar(10), false},
        {"beide BC: kleiner jaar is later", vc(jaar(10)), vc(jaar(50)), true},
        {"beide BC: groter jaar is eerder", vc(jaar(50)), vc(jaar(10)), false},
        {"beide BC: latere maand is eerder", vc(dmj(1, 6, 50)), vc(dmj(1, 5, 50)), false},
        {"maand 0 telt als 0", dmj(5, 5, 1900), jaar(1900), true},
        {"maand 0 eerst", jaar(1900), dmj(5, 5, 1900), false},
        {"maand onbekend tegen bekend", maandOnbekend, dmj(5, 5, 1900), false},
        {"maand onbekend, na", met(maandOnbekend, E::Na), dmj(5, 5, 1900), false},
        {"beide maanden onbekend, na", met(maandOnbekend, E::Na), maandOnbekend, true},
        {"alleen tweede maand onbekend, na", met(dmj(5, 5, 1900), E::Na), maandOnbekend, true},
        {"alleen tweede maand onbekend", dmj(5, 5, 1900), maandOnbekend, false},
        {"maand niet gegeven", met(dmj(5, ClsDatum::GeenMaand, 1900), E::Na), dmj(5, 5, 1900), false},
        {"latere dag", dmj(6, 5, 1900), dmj(5, 5, 1900), true},
        {"dag onbekend, na", met(dagOnbekend, E::Na), dmj(5, 5, 1900), false},
        {"tweede dag onbekend, na", met(dmj(5, 5, 1900), E::Na), dagOnbekend, true},
        {"dag niet gegeven", dmj(ClsDatum::GeenDag, 5, 1900), dagOnbekend, false},
        {"dag 0 eerst", dmj(0, 5, 1900), dmj(1, 5, 1900), false},
    };
    // The order is strict: equal dates give false, so false does not mean that the first date is
    // earlier. Within the same year the qualification decides: after 1900 lies after 1900, and
    // 1900 lies after before 1900.
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsControlePersonen::ligtNa(g.a, g.b), g.na) << g.naam;
}
