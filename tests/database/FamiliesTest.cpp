// Linking a child to a parent: the checks in their order, the offer of the second parent, the
// family the new link joins, and the names of the link kinds.
#include "KoppelFixture.h"

#include "support/FamilieControle.h"

#include <functional>

namespace {
// Sex 1 is a man, 0 a woman and 2 unknown. As a plain struct it serves both as the fixture's base
// and as a local second tree, for a test that needs a fresh start halfway.
struct Gezin : KoppelStamboom {
    quint32 jan = persoon("Jan", 1), an = persoon("An", 0), kind = persoon("Kind", 2);
};
} // namespace

class FamiliesTest : public ::testing::Test, public Gezin {};

// Each row breaks a rule and expects its message alone. The first two rows break more than one, a
// childless parent with a missing child or with itself as child, and so pin down that
// childlessness is checked first.
TEST(Families, ControlesInHunVolgorde) {
    struct Geval {
        const char *naam;
        // Parent and child come in as Jan and Kind; a row may replace either through the
        // reference.
        std::function<void(Gezin &, quint32 &ouder, quint32 &kind)> bouw;
        qint32 soort;
        QString bericht;
    };
    const auto kinderloos = [](Gezin &g, quint32 &o) {
        o = g.persoon("Kees", 1, {ePersoonVlag::Kinderloos});
    };
    const Geval gevallen[] = {
        {"kinderloos, kind 0",
         [&](Gezin &g, quint32 &o, quint32 &k) {
             kinderloos(g, o);
             k = 0;
         },
         0, QStringLiteral("Ouder is kinderloos")},
        {"kinderloos, kind is ouder",
         [&](Gezin &g, quint32 &o, quint32 &k) {
             kinderloos(g, o);
             k = o;
         },
         1, QStringLiteral("Ouder is kinderloos")},
        {"ouder niet in de stamboom", [](Gezin &, quint32 &o, quint32 &) { o = 999; }, 0,
         QStringLiteral("Ouder niet gevonden")},
        {"kind niet in de stamboom", [](Gezin &, quint32 &, quint32 &k) { k = 999; }, 0,
         QStringLiteral("Kind niet gevonden")},
        {"gelijk", [](Gezin &, quint32 &o, quint32 &k) { k = o; }, 0,
         QStringLiteral("Ouder en kind zijn gelijk")},
        {"tweede vader", [](Gezin &g, quint32 &, quint32 &k) { g.ouder(g.persoon("Klaas", 1), k, 5); }, 0,
         QStringLiteral("Er is al een biologische vader aanwezig.")},
        {"tweede moeder",
         [](Gezin &g, quint32 &o, quint32 &k) {
             g.ouder(g.an, k, 5);
             o = g.persoon("Els", 0);
         },
         0, QStringLiteral("Er is al een biologische moeder aanwezig.")},
        {"twee biologische ouders",
         [](Gezin &g, quint32 &o, quint32 &k) {
             g.ouder(g.jan, k, 5);
             g.ouder(g.an, k, 5);
             // The third parent is of unknown sex, so neither the father check nor the mother
             // check applies and the count of two has to refuse the link.
             o = g.persoon("Onbekend", 2);
         },
         0, QStringLiteral("Er zijn al twee biologische ouders aanwezig.")},
        {"andere ouder partnerloos, ook als partner",
         [](Gezin &g, quint32 &o, quint32 &k) {
             const quint32 els = g.persoon("Els", 0, {ePersoonVlag::Ongehuwd});
             // Els is already a partner of the parent here; her partnerless flag must still block
             // the link.
             g.boom.relatie(o, els);
             g.ouder(els, k, 5);
         },
         0, QStringLiteral("Andere biologische ouder is partnerloos")},
        {"kinderloze relatie",
         [](Gezin &g, quint32 &o, quint32 &k) {
             g.boom.relatie(o, g.an, [](ClsRelatieRecord &r) { r.zetKinderloos(true); });
             g.ouder(g.an, k, 5);
         },
         0, QStringLiteral("De relatie met de andere biologische ouder is kinderloos")},
    };
    for (const Geval &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A new tree for each row, so that persons and links of one row cannot influence the next.
        Gezin g;
        quint32 o = g.jan, k = g.kind;
        geval.bouw(g, o, k);
        // A refused link must leave no trace: the same index entries as before and nobody in the
        // queue.
        const auto voor = g.index();
        g.db.koppelKindAanOuder(o, k, geval.soort, 0);
        EXPECT_EQ(g.teksten(), QStringList{geval.bericht});
        EXPECT_EQ(g.index(), voor);
        EXPECT_TRUE(g.wachtrij.empty());
    }
}

TEST_F(FamiliesTest, AdoptiekindKrijgtEenNieuwRelatieIdZonderVragen) {
    const quint32 gezin = boom.relatie(jan, an);
    ouder(jan, persoon("Ouder kind", 1), gezin);
    // With two biological parents present a further biological link would be refused; adoption
    // (kind 1) is not bound by that limit.
    ouder(persoon("Vader", 1), kind, 5);
    ouder(persoon("Moeder", 0), kind, 5);
    db.koppelKindAanOuder(jan, kind, 1, 0);
    const quint32 id = relatieVan(jan, kind, 1);
    EXPECT_NE(id, 0u);
    // The adoption joins neither Jan's marriage, though a child is linked there, nor relation 5 of
    // the biological parents.
    EXPECT_NE(id, gezin);
    EXPECT_NE(id, 5u);
    // The sort position of the new entry is the child's own id.
    EXPECT_EQ(ingang(koppelingVan(jan, kind, 3, id, 1))->sorteerpositie, qint32(kind));
    EXPECT_TRUE(teksten().isEmpty());
    EXPECT_TRUE(wachtrij.empty());
}

TEST_F(FamiliesTest, MoederIsPartnerVanDeNieuweVader) {
    const quint32 gezin = boom.relatie(jan, an);
    // The mother's link starts in relation 5, with kind 0 and certainty 2.
    ouder(an, kind, 5, 0, 2);
    db.koppelKindAanOuder(jan, kind, 0, 0);
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, gezin)));
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, gezin)));
    // An's link moves from relation 5 to the marriage instead of being doubled, and keeps its
    // certainty.
    EXPECT_FALSE(heeft(koppelingVan(an, kind, 3, 5)));
    EXPECT_EQ(ingang(koppelingVan(an, kind, 3, gezin))->zekerheid, 2);
    EXPECT_TRUE(teksten().isEmpty());
    EXPECT_EQ(wachtrij, (std::vector<quint32>{jan, kind}));
}

TEST_F(FamiliesTest, MoederNogGeenPartnerWordtPartnerMetRelatieVanOnbekendeVorm) {
    ouder(an, kind, 5);
    db.koppelKindAanOuder(jan, kind, 0, 0);
    // With no relation between Jan and An yet, the mother's relation id 5 is kept for all three
    // links and a relation record is made under it.
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, 5)));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, an, 1, 5)));
    const ClsRelatieRecord r = relatie(5);
    // This 5 is the form of the relation and has nothing to do with the relation id 5.
    EXPECT_EQ(r.relatievorm(), 5);
    EXPECT_EQ(r.persoon1, jan);
    EXPECT_EQ(r.persoon2, an);
    // An is queued here because she gains a partner; in the test above, where the couple already
    // existed, she is not.
    EXPECT_EQ(wachtrij, (std::vector<quint32>{jan, kind, an}));

    // A woman linked as mother names the father first too.
    Gezin g;
    g.ouder(g.jan, g.kind, 6);
    g.db.koppelKindAanOuder(g.an, g.kind, 0, 0);
    EXPECT_EQ(g.relatie(6).persoon1, g.jan);
}

TEST_F(FamiliesTest, MoederBijEenStiefgezinKrijgtEenEigenRelatie) {
    // Jan and Els married; the child is Jan's and Els's stepchild. An is linked as its mother.
    const quint32 els = persoon("Els", 0);
    const quint32 huwelijk = boom.relatie(jan, els);
    // Both links share the marriage's id: Jan as biological parent, Els as step-parent (kind 3).
    ouder(jan, kind, huwelijk);
    ouder(els, kind, huwelijk, 3);
    db.koppelKindAanOuder(an, kind, 0, 0);
    // The marriage cannot serve as An's relation with Jan, since it belongs to Jan and Els. The
    // two biological links move to a new relation, while the step link stays in the marriage.
    const quint32 gezin = db.geefKoppeling(an, jan, 1).relatieId;
    EXPECT_NE(gezin, huwelijk);
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, gezin)));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, gezin)));
    EXPECT_TRUE(heeftPaar(koppelingVan(els, kind, 3, huwelijk, 3)));
    const ClsRelatieRecord r = relatie(gezin);
    EXPECT_EQ(r.persoon1, jan);
    EXPECT_EQ(r.persoon2, an);
    EXPECT_EQ(r.relatievorm(), 5);
    EXPECT_EQ(relatie(huwelijk).persoon2, els);
    EXPECT_EQ(familieFouten(db), QStringList());

    // Deleting Els takes her marriage along, not the new couple's relation.
    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(els)));
    // A position of zero or more means found, a negative one that the relation is gone.
    EXPECT_GE(db.zoekRelatiePositie(gezin), 0);
    EXPECT_LT(db.zoekRelatiePositie(huwelijk), 0);
    EXPECT_EQ(familieFouten(db), QStringList());
}

TEST_F(FamiliesTest, EenOverblijvendeKandidaatWordtGevraagd) {
    // Of Jan's four partners three drop out: Els is flagged childless, the relation with Mies is
    // childless, and Piet is a man like Jan. With An alone left, a plain question replaces the
    // choice list.
    const quint32 els = persoon("Els", 0, {ePersoonVlag::Kinderloos}), mies = persoon("Mies", 0);
    const quint32 metAn = boom.relatie(jan, an);
    boom.relatie(jan, els);
    boom.relatie(jan, mies, [](ClsRelatieRecord &r) { r.zetKinderloos(true); });
    boom.relatie(jan, persoon("Piet", 1));
    // Answer 6 is yes and 7 is no; they are queued before the call that asks.
    vragen.voegAntwoordToe(6);
    db.koppelKindAanOuder(jan, kind, 0, 0);
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Ook koppelen aan An Smit (de partner van Jan Smit)?")});
    EXPECT_TRUE(keuzes.getoond().isEmpty());
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, metAn)));
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, metAn)));
    EXPECT_EQ(wachtrij, (std::vector<quint32>{jan, kind, an}));
}

TEST_F(FamiliesTest, KandidaatZonderRelatieWordtZonderPartnerwoordenGevraagd) {
    // A relation of form 4 still makes An a candidate, but the question no longer calls her the
    // partner.
    boom.relatie(jan, an, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(4)); });
    vragen.voegAntwoordToe(7);
    db.koppelKindAanOuder(jan, kind, 0, 0);
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Ook koppelen aan An Smit?")});
    // After a no the child is still linked, to Jan alone.
    EXPECT_EQ(db.geefOuders(kind).size(), 1u);
}

TEST_F(FamiliesTest, TweeKandidatenDoorDeKeuzelijst) {
    const quint32 els = persoon("Els", 0);
    boom.relatie(jan, an);
    const quint32 metEls = boom.relatie(jan, els);
    vragen.voegAntwoordToe(6);
    // The choice counts from 0 in the order the relations were added: 0 is An, 1 is Els. The list
    // appears only after the yes to the first question.
    keuzes.voegKeuzeToe(1);
    db.koppelKindAanOuder(jan, kind, 0, 0);
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Ook koppelen aan een van de partners van Jan Smit?")});
    ASSERT_EQ(keuzes.getoond().size(), 1);
    EXPECT_EQ(keuzes.getoond()[0].titel, QStringLiteral("Tweede ouder selecteren"));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, metEls)));
    EXPECT_TRUE(heeftPaar(koppelingVan(els, kind, 3, metEls)));
    EXPECT_EQ(wachtrij, (std::vector<quint32>{jan, kind, els}));
}

TEST_F(FamiliesTest, ZonderTweedeOuderHetGezinVanDeKinderenZonderTweedeOuder) {
    const quint32 oudste = persoon("Oudste", 1);
    // Relation 44 has Jan as its one parent, so a second child without another parent joins it
    // instead of starting a family of its own.
    ouder(jan, oudste, 44);
    db.koppelKindAanOuder(jan, kind, 0, 0);
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, 44)));

    Gezin g;
    // Jan has no children in this tree, so there is no family to join and a new id is handed out.
    g.db.koppelKindAanOuder(g.jan, g.kind, 0, 0);
    const quint32 nieuw = g.relatieVan(g.jan, g.kind);
    EXPECT_NE(nieuw, 0u);
    EXPECT_TRUE(g.heeftPaar(koppelingVan(g.jan, g.kind, 3, nieuw)));
}

TEST_F(FamiliesTest, MetPartnerWintDeGekozenRelatie) {
    boom.relatie(jan, an);
    // Two relations with the same partner: position 1 in the call below picks this one, which the
    // partner's id alone could not tell from the first.
    const quint32 tweede = boom.relatie(jan, an);
    ouder(an, kind, 5);
    db.koppelKindAanOuderMetPartner(jan, an, 1, kind, 0, 0);
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, tweede)));
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, tweede)));
    // Four links with an entry on both sides: two partner relations and two parent links. An entry
    // left behind in relation 5 would raise the count.
    EXPECT_EQ(index().size(), 8u);
}

TEST_F(FamiliesTest, MetPartnerWordtAlleenDeGekozenPartnerGevraagd) {
    boom.relatie(jan, persoon("Els", 0));
    // Added after Els, so An is at position 1 in Jan's partner list, the position passed below.
    // Els would qualify too but is not offered.
    const quint32 metAn = boom.relatie(jan, an);
    vragen.voegAntwoordToe(6);
    db.koppelKindAanOuderMetPartner(jan, an, 1, kind, 0, 0);
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Ook koppelen aan An Smit (de partner van Jan Smit)?")});
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, metAn)));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, metAn)));
}

TEST(Koppelingsoorten, NamenVanDeSoorten) {
    const std::pair<qint32, const char *> namen[] = {
        {0, "Biologisch"}, {1, "Adoptie"}, {2, "Pleeg"}, {3, "Stief"}, {4, "Wettig"}, {5, ""}, {-1, ""}};
    // Kinds outside 0 to 4 give an empty text, tested just above the range with 5 and below it
    // with -1.
    for (const auto &[soort, naam] : namen)
        EXPECT_EQ(koppelingsoortTekst(soort), QString::fromUtf8(naam)) << soort;
}
