// The rules on facts, one by one and in joint runs, on a small tree.
#include "CategorieFixture.h"

#include "database/PrivacyFixture.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"

using namespace nsOperator;

namespace {
// Tests rules on facts against three persons: Kaal without facts, and Jan and Piet, who have the
// same two occupations in opposite order of time. Only Piet was a smid before 1850, so plain
// rules, which different facts may meet, accept both men, while joint rules, which one fact must
// meet, accept Piet alone. Jan also has two addresses with different fields filled in. A fourth
// person serves the privacy test, and the last test follows the position that evalueerConditie
// moves over a run of joint rules.
constexpr qint32 adres = 168, beroep = 165, feiten = 164;

class Feiten : public CategorieBoom {
protected:
    Feiten() {
        kaal = bouw.persoon("Kaal", "Zonder");
        jan = bouw.persoon("Jan", "Smit");
        // Jan was a smid from 1870 and a wever from 1840: each half of "smid before 1850" is true
        // of him, but never in the same fact.
        beroepFeit(jan, "smid", 1870);
        beroepFeit(jan, "wever", 1840);
        // This address has a postcode with letters, a place and a street but no date or source, so
        // it answers the rules that ask for an empty Van or Bron.
        bouw.feit(jan, 0, [&](ClsFeitRecord &f) {
            f.zetPostcode("1234 AB");
            f.plaats = T::tekst(db.plaatsen, "Leiden");
            f.waarde = T::tekst(db.straten, "Breestraat");
        });
        // The second address has the date and source that the first lacks, and no place. "Van <
        // 1950" is met by its 1900, while "Van < 1890" fails: the empty date of the first address
        // does not count as an early one.
        bouw.feit(jan, 0, [&](ClsFeitRecord &f) {
            f.zetPostcode("12345");
            f.begindatum = quint32(datum(1900));
            f.bron = T::tekst(db.bronnen, "Adresboek");
        });
        piet = bouw.persoon("Piet", "Smit");
        beroepFeit(piet, "smid", 1840);
        beroepFeit(piet, "wever", 1880);
        // The only one of the four with a birth date; the privacy mode in the test below hides
        // this person.
        verborgen = bouw.persoon({"Cees", "Vos"}, [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
        beroepFeit(verborgen, "smid", 1840);
    }
    // Adds a fact of kind 1 that begins on 1 January of the year. The date rules are built with
    // the same datum function, so both sides compare like with like.
    void beroepFeit(quint32 p, const QString &naam, int jaar) {
        bouw.feit(p, 1, [&](ClsFeitRecord &f) {
            f.beroep = T::tekst(db.beroepen, naam);
            f.begindatum = quint32(datum(jaar));
        });
    }

    // As a member it is constructed before the constructor body fills the tree, and it stays until
    // the test is over.
    PrivacyHulp::ClsPrivacyStandaard privacy;
    quint32 kaal = 0, jan = 0, piet = 0, verborgen = 0;
};

// The rules of one case must all hold together; the three flags are the answers expected for Kaal,
// Jan and Piet.
struct Geval {
    const char *naam;
    std::vector<ClsConditieRegel> regels;
    bool kaal, jan, piet;
};

TEST_F(Feiten, EenRegelPerFeit) {
    // Jan's count of 4 is two occupations plus two addresses, and a count for Beroep sees just the
    // two. A count of 0 holds for Kaal, but "is leeg" does not: it needs a fact of the kind with
    // an empty field, and he has none.
    const std::vector<Geval> gevallen = {
        {"Aantal feiten = 0", {getal(feiten, 149, gelijk, 0)}, true, false, false},
        {"Aantal feiten > 3 counts every kind", {getal(feiten, 149, groter, 3)}, false, true, false},
        {"Aantal feiten = 4", {getal(feiten, 149, gelijk, 4)}, false, true, false},
        {"Beroep: Aantal > 1", {getal(beroep, -996, groter, 1)}, false, true, true},
        {"Beroep: Aantal = 2, whichever count code", {getal(beroep, -988, gelijk, 2)}, false, true, true},
        {"Beroep: Aantal = 0", {getal(beroep, -996, gelijk, 0)}, true, false, false},
        {"Beroep bevat smid", {tekst(beroep, 150, bevat, "smid")}, false, true, true},
        {"Beroep is leeg", {tekst(beroep, 150, leeg, "")}, false, false, false},
        {"Adres: Bron is leeg", {tekst(adres, 143, leeg, "")}, false, true, false},
        {"Adres: Postcode bevat 1234", {tekst(adres, 146, bevat, "1234", 1)}, false, true, false},
        {"Adres: Postcode bevat 12345", {tekst(adres, 146, bevat, "12345")}, false, true, false},
        {"Adres: Postcode bevat ab, whatever the case", {tekst(adres, 146, bevat, "ab", 1)}, false, true, false},
        {"Adres: Van < 1950", {datumregel(adres, 141, kleiner, 1950)}, false, true, false},
        {"Adres: Van < 1890", {datumregel(adres, 141, kleiner, 1890)}, false, false, false},
        {"Adres: Van is leeg", {tekst(adres, 141, leeg, "")}, false, true, false},
        {"Adres: Plaats bevat Leiden", {tekst(adres, 147, bevat, "Leiden")}, false, true, false},
        {"Adres: Straat bevat Breestraat", {tekst(adres, 145, bevat, "Breestraat")}, false, true, false},
        {"two plain rules met by two facts",
         {tekst(beroep, 150, gelijk, "smid"), datumregel(beroep, 141, kleiner, 1850)}, false, true, true},
        {"field 155", {tekst(beroep, 155, leeg, "")}, false, false, false},
        {"field 160", {tekst(beroep, 160, leeg, "")}, false, false, false},
    };
    for (const Geval &g : gevallen) {
        // Each call to voldoet stores the rules under a new group number, so cases cannot
        // influence one another.
        EXPECT_EQ(voldoet(kaal, g.regels), g.kaal) << g.naam << " (no facts)";
        EXPECT_EQ(voldoet(jan, g.regels), g.jan) << g.naam << " (Jan)";
        EXPECT_EQ(voldoet(piet, g.regels), g.piet) << g.naam << " (Piet)";
    }
}

TEST_F(Feiten, EenVerborgenPersoonHeeftGeenFeiten) {
    EXPECT_TRUE(voldoet(verborgen, tekst(beroep, 150, bevat, "smid")));
    // The mode lasts as long as this object, so the unfiltered check has to come before it, and
    // the object needs a name: a temporary would be gone at the end of the statement.
    const ClsTijdelijkePrivacyModus filter(0);
    EXPECT_FALSE(voldoet(verborgen, tekst(beroep, 150, bevat, "smid")));
    // With the filter on, the facts count as absent and not as unknown: a rule that asks for zero
    // facts is met, both for all kinds and for one.
    EXPECT_TRUE(voldoet(verborgen, getal(feiten, 149, gelijk, 0)));
    EXPECT_TRUE(voldoet(verborgen, getal(beroep, -996, gelijk, 0)));
}

TEST_F(Feiten, GezamenlijkDoorEenFeit) {
    // Both rules have the joint option and must be met by one and the same fact: Piet's smid of
    // 1840 does so, Jan's smid of 1870 does not.
    const ClsConditieRegel smid = tekst(beroep, 150, gelijk, "smid", gc);
    const ClsConditieRegel voor1850 = datumregel(beroep, 141, kleiner, 1850, gc);
    // A joint run does not end the walk: with a surname rule for Jansen behind it Piet fails after
    // all. A count behind smid looks at all occupations, so "= 2" is true for Jan and Piet
    // although each has just one fact as smid.
    const std::vector<Geval> gevallen = {
        {"smid before 1850, joint", {smid, voor1850}, false, false, true},
        {"the walk goes on behind the run", {smid, voor1850, tekst(3, 3, gelijk, "Smit")}, false, false, true},
        {"a rule of another subject behind the run", {smid, voor1850, tekst(3, 3, gelijk, "Jansen")}, false, false, false},
        {"is leeg without facts of the kind", {tekst(beroep, 150, leeg, "", gc)}, false, false, false},
        {"a scope inside the run does not split the test", {smid, bereik(), voor1850}, false, false, true},
        // A count is decided on its own, also with the joint option.
        {"joint Aantal > 5", {getal(beroep, -996, groter, 5, gc)}, false, false, false},
        {"joint Aantal = 2 behind a joint rule", {smid, getal(beroep, -996, gelijk, 2, gc)}, false, true, true},
        {"joint Aantal > 5 behind a joint rule", {smid, getal(beroep, -996, groter, 5, gc)}, false, false, false},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(voldoet(kaal, g.regels), g.kaal) << g.naam << " (no facts)";
        EXPECT_EQ(voldoet(jan, g.regels), g.jan) << g.naam << " (Jan)";
        EXPECT_EQ(voldoet(piet, g.regels), g.piet) << g.naam << " (Piet)";
    }
    // The same two criteria without the option accept Jan: his smid of 1870 meets the first and
    // his wever of 1840 the second.
    EXPECT_TRUE(voldoet(jan, {tekst(beroep, 150, gelijk, "smid"), datumregel(beroep, 141, kleiner, 1850)}))
        << "without the option on both";
}

// The Adres run around a plain rule: the joint rules behind it are tested with the run and once more
// as a run of their own; the position moves only over the unbroken stretch.
TEST_F(Feiten, DeLoopRondEenGewoneRegel) {
    // Leiden and postcode 1234 AB are on Jan's first address, the source Adresboek and postcode
    // 12345 on his second. The middle rule lacks the joint option and so breaks the stretch.
    const ClsConditieRegel leiden = tekst(adres, 147, bevat, "Leiden", gc);
    const ClsConditieRegel postcode = tekst(adres, 146, bevat, "1234", gc);
    const ClsConditieRegel adresboek = tekst(adres, 143, gelijk, "Adresboek");
    EXPECT_TRUE(voldoet(jan, {leiden, adresboek, postcode})) << "the plain rule met by the other address";
    EXPECT_FALSE(voldoet(jan, {leiden, adresboek, tekst(adres, 146, bevat, "12345", gc)}))
        << "the third rule is tested with the first on one address";
    // Rules are added by hand here, without a stored group, so that their positions are known:
    // leiden 0, postcode 1, adresboek 2, postcode 3.
    ClsSelectie selectie(db);
    for (const ClsConditieRegel &r : {leiden, postcode, adresboek, postcode})
        selectie.voegRegelToe(r);
    quint32 positie = 0;
    // The call moves the position to the last rule of the unbroken stretch, here from 0 to 1. It
    // does not go on to 3, because the plain rule at 2 lies between.
    EXPECT_TRUE(selectie.evalueerConditie(db.geefPersoon(jan), leiden, positie));
    EXPECT_EQ(positie, 1u);
    // Started at the last rule there is nothing behind it to join, so the position stays at 3.
    positie = 3;
    EXPECT_TRUE(selectie.evalueerConditie(db.geefPersoon(jan), postcode, positie));
    EXPECT_EQ(positie, 3u);
}
} // namespace
