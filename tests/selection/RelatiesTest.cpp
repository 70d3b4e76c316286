// The rules on partner relations, one by one and in joint runs, on a small tree.
#include "CategorieFixture.h"

using namespace nsOperator;

namespace {
constexpr qint32 relatie = 86, einde = 278, kerk = 277, contract = 134;

// gtest makes a new fixture for each test, so the tree is built again every time. Persons are
// stored before the relations, because a relation is made from their ids.
class Relaties : public CategorieBoom {
protected:
    // Ad married Bep in 1920 in Leiden (ended, with only a reason), and lived with Cor from 1890 in
    // Delft (a contract in 1895). Dirk's relation with Els ended with status 3 and is childless. Fien
    // has "geen relatie" with Gijs, with a note stored. Hein's partner link names no stored relation.
    Relaties() {
        ad = bouw.persoon("Ad", "Bos");
        bep = bouw.persoon("Bep", "Kok");
        cor = bouw.persoon("Cor", "Vis");
        bouw.relatie(ad, bep, [&](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 6, 1920);
            r.relatiePlaats = T::tekst(db.plaatsen, "Leiden");
            // The reason alone marks this relation as ended: no end date or status is set here,
            // and the rule on field 278 still answers yes for Ad and Bep.
            r.scheidingReden = T::tekst(db.redenenScheiding, "Overspel");
        });
        bouw.relatie(ad, cor, [&](ClsRelatieRecord &r) {
            r.zetRelatievorm(quint16(2));
            r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 6, 1890);
            r.relatiePlaats = T::tekst(db.plaatsen, "Delft");
            // One stored date serves two fields, depending on the form of the relation: with form
            // 2 it is the contract date (299), while the church date (131) asks for form 0 and so
            // finds nothing here.
            r.kerkelijkDatum = ClsDatum::vanDagMaandJaar(1, 1, 1895);
        });
        dirk = bouw.persoon("Dirk", "Wit");
        els = bouw.persoon("Els", "Wit");
        bouw.relatie(dirk, els, [&](ClsRelatieRecord &r) {
            r.zetRelatievorm(quint16(3));
            r.zetScheidingstype(3);
            // Bit 18 is the childless mark that field 600 asks about; it is or-ed in so that the
            // other bits of the word keep their value.
            r.typewoord |= 1u << 18;
        });
        fien = bouw.persoon("Fien", "Mol");
        gijs = bouw.persoon("Gijs", "Mol");
        bouw.relatie(fien, gijs, [&](ClsRelatieRecord &r) {
            r.zetRelatievorm(quint16(4));
            r.notitie = T::tekst(db.notities, "geheim");
        });
        hein = bouw.persoon("Hein", "Zwart");
        ClsKoppelingRecord los;
        los.persoon = hein;
        los.anderePersoon = gijs;
        los.relatieId = 9999;
        los.KoppelingRol = 1;
        bouw.koppeling(los);
        // Kaal has no relation at all and stands in the false lists to show that a rule on
        // relations needs a partner, even one that asks for "no" or for an empty value.
        kaal = bouw.persoon("Kaal", "Zonder");
    }

    quint32 ad = 0, bep = 0, cor = 0, dirk = 0, els = 0, fien = 0, gijs = 0, hein = 0, kaal = 0;
};

TEST_F(Relaties, EenRegelPerRelatie) {
    const struct {
        const char *naam;
        ClsConditieRegel regel;
        // One matching relation is enough to satisfy a rule. For "bevat geen Leiden" Ad passes
        // through Delft, while Bep, whose only relation is in Leiden, fails.
        std::vector<quint32> waar, onwaar;
    } gevallen[] = {
        {"no partner fails everything", getal(einde, 278, geen, 0), {ad}, {kaal, bep}},
        {"Kinderloos Nee", getal(relatie, 600, geen, 0), {ad}, {kaal, dirk}},
        {"Kinderloos Ja", getal(relatie, 600, geen, 1), {dirk}, {kaal, ad}},
        {"Plaats relatie is leeg", tekst(relatie, 93, leeg, ""), {dirk}, {kaal, ad}},
        {"Relatie beeindigd Ja, by a reason or the status", getal(einde, 278, geen, 1), {ad, bep, dirk}, {cor, kaal}},
        {"Plaats relatie bevat geen Leiden", tekst(relatie, 93, bevatGeen, "Leiden"), {ad, cor}, {bep, kaal}},
        {"Datum begin relatie < 1900", datumregel(relatie, 89, kleiner, 1900), {ad, cor}, {bep, dirk}},
        {"church place is leeg needs form 0", tekst(kerk, 132, leeg, ""), {ad, bep}, {cor, dirk}},
        {"contract date, form 2", datumregel(contract, 299, gelijk, 1895), {ad, cor}, {bep}},
        {"church date reads the same field, form 0", datumregel(kerk, 131, gelijk, 1895), {}, {ad, cor}},
        {"ondertrouw date is leeg, form 0", tekst(130, 274, leeg, ""), {ad}, {cor, dirk}},
        {"partnership date is leeg, form 1", tekst(289, 291, leeg, ""), {}, {ad, dirk}},
        {"end status 3 is not registered", getal(einde, 282, geen, 1), {}, {dirk}},
        {"end status 3 is not pronounced", getal(einde, 281, geen, 1), {}, {dirk}},
        {"Reden einde relatie", tekst(einde, 279, bevat, "overspel"), {ad, bep}, {cor}},
        {"form 4 keeps no note", tekst(relatie, 71, leeg, ""), {fien, ad}, {kaal}},
        {"form 4's stored note is not read", tekst(relatie, 71, bevat, "geheim"), {}, {fien}},
        {"Soort relatie Onbekende relatievorm", getal(relatie, 95, geen, 5), {hein}, {ad}},
        {"Soort relatie Samenleven", getal(relatie, 95, geen, 2), {ad, cor}, {bep}},
        {"Soort relatie Geen relatie", getal(relatie, 95, geen, 4), {fien, gijs}, {ad}},
    };
    for (const auto &g : gevallen) {
        for (quint32 p : g.waar)
            EXPECT_TRUE(voldoet(p, g.regel)) << g.naam << " for " << p;
        for (quint32 p : g.onwaar)
            EXPECT_FALSE(voldoet(p, g.regel)) << g.naam << " for " << p;
    }
    EXPECT_TRUE(voldoet(ad, getal(einde, 278, geen, 1)) && voldoet(ad, getal(einde, 278, geen, 0)))
        << "one ended and one running relation";
}

TEST_F(Relaties, GezamenlijkDoorEenRelatie) {
    // Rules with gc that follow each other form a run and must hold for one and the same relation.
    // A rule without gc in between ends the run, after which the next one may settle on another
    // relation.
    const ClsConditieRegel huwelijk = getal(relatie, 95, geen, 0, gc);
    const ClsConditieRegel voor1900 = datumregel(relatie, 89, kleiner, 1900, gc);
    EXPECT_FALSE(voldoet(ad, {huwelijk, voor1900})) << "married 1920, cohabiting 1890";
    // Without the joint option each rule looks for its own relation: the marriage of 1920 answers
    // the first and the relation of 1890 the second.
    EXPECT_TRUE(voldoet(ad, {getal(relatie, 95, geen, 0), datumregel(relatie, 89, kleiner, 1900)}));
    EXPECT_TRUE(voldoet(ad, {getal(relatie, 95, geen, 2, gc), voor1900}));
    EXPECT_TRUE(voldoet(ad, {huwelijk, tekst(3, 3, gelijk, "Bos"), voor1900})) << "two runs apart";
    EXPECT_FALSE(voldoet(kaal, {tekst(einde, 279, leeg, "", gc)})) << "no partner";
    // Field 132 asks for form 0 and the second rule for form 2, so no single relation can meet
    // both.
    EXPECT_FALSE(voldoet(ad, {tekst(kerk, 132, leeg, "", gc), getal(kerk, 95, geen, 2, gc)}));
    // A joint rule the run does not test is decided on its own, not stepped over.
    EXPECT_FALSE(voldoet(ad, {voor1900, getal(relatie, 88, gelijk, 5, gc)}));
    // Ad has two relations, so the count holds at 2 and fails at 5. The date rule holds for him in
    // both cases, which leaves the outcome to the second rule.
    EXPECT_TRUE(voldoet(ad, {voor1900, getal(relatie, 88, gelijk, 2, gc)}));
    EXPECT_FALSE(voldoet(ad, {voor1900, getal(relatie, -968, geen, 2, gc)}));
    EXPECT_FALSE(voldoet(ad, {voor1900, getal(relatie, 62, geen, 1, gc)}));
}

TEST_F(Relaties, DePositieGaatOverDeLoop) {
    ClsSelectie selectie(db);
    for (int i = 0; i < 5; ++i)
        selectie.voegRegelToe(tekst(3, 3, gelijk, "Bos"));
    const ClsConditieRegel huwelijk = getal(relatie, 95, geen, 0, gc);
    selectie.voegRegelToe(huwelijk);
    selectie.voegRegelToe(datumregel(relatie, 89, groter, 1900, gc));
    selectie.voegRegelToe(tekst(relatie, 93, bevat, "Leiden", gc));
    selectie.voegRegelToe(getal(relatie, 88, gelijk, 2, gc));
    // The five surname rules take positions 0 to 4, so the marriage rule stands at 5. The call
    // tests rules 5, 6 and 7 as one run and leaves the position on the last of them; the count at
    // 8 is joint too, but is not part of what the run tests.
    quint32 positie = 5;
    EXPECT_TRUE(selectie.evalueerConditie(db.geefPersoon(ad), huwelijk, positie));
    EXPECT_EQ(positie, 7u);
    EXPECT_TRUE(selectie.voldoet(db.geefPersoon(ad)));
}
} // namespace
