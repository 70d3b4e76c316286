// Partners: the new partner's link and relation, the offer to complete the children's parents, and
// whether a couple's relation has children.
#include "KoppelFixture.h"

#include "support/FamilieControle.h"

namespace {
// Takes a copy of the listed person and pairs it with a relation form. The default 5 is the form
// that relatievormTekst words as "onbekende relatievorm", so tests that don't care about the form
// can leave it out.
ClsPersoonNieuw nieuwePartner(ClsDatabase &db, quint32 id, qint32 vorm = 5) {
    ClsPersoonNieuw nieuw;
    nieuw.persoon = db.geefPersoon(id);
    nieuw.soort = vorm;
    return nieuw;
}
} // namespace

class PartnersTest : public KoppelFixture {
protected:
    // Members initialise in declaration order after the base fixture, so each test starts with
    // these three already stored. The second argument is the sex: 1 is a man, 0 a woman and 2
    // unknown, which decides the wording of the offer and whether it is made.
    quint32 jan = persoon("Jan", 1), an = persoon("An", 0), kind = persoon("Kind", 2);
};

// The last argument of voegPartnerToe sets the place among the partners: passing 0 gives sort
// position 1, and passing 2 gives position 3. Only the first partner has a fixed relation id here;
// for later ones the test demands just a nonzero id that differs from the others.
TEST_F(PartnersTest, EerstePartnerKrijgtRelatieIdEenDaarnaEenNieuwId) {
    db.voegPartnerToe(nieuwePartner(db, an, 2), 0, jan, 1, 0);
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, an, 1, 1)));
    EXPECT_EQ(ingang(koppelingVan(jan, an, 1, 1))->sorteerpositie, 1);
    const ClsRelatieRecord r = relatie(1);
    EXPECT_EQ(r.relatievorm(), 2);
    EXPECT_EQ(r.persoon1, jan);
    EXPECT_EQ(r.persoon2, an);

    const quint32 els = persoon("Els", 0), mies = persoon("Mies", 0);
    db.voegPartnerToe(nieuwePartner(db, els), 0, jan, 1, 1);
    db.voegPartnerToe(nieuwePartner(db, mies), 0, jan, 1, 2);
    const ClsKoppelingRecord tweede = db.geefKoppeling(jan, els, 1), derde = db.geefKoppeling(jan, mies, 1);
    EXPECT_NE(tweede.relatieId, 1u);
    EXPECT_NE(tweede.relatieId, 0u);
    EXPECT_NE(derde.relatieId, tweede.relatieId);
    EXPECT_EQ(ingang(koppelingVan(jan, mies, 1, derde.relatieId))->sorteerpositie, 3);
    EXPECT_TRUE(teksten().isEmpty());
}

// The child's link already carries relation id 1 although no partner exists yet. Giving the new
// couple that same id would make the child count as theirs, so another id must be chosen.
TEST_F(PartnersTest, RelatieIdEenNietAlsEenKoppelingHetDraagt) {
    ouder(jan, kind, 1);
    db.voegPartnerToe(nieuwePartner(db, an), 0, jan, 1, 0);
    const quint32 id = db.geefKoppeling(jan, an, 1).relatieId;
    EXPECT_NE(id, 1u);
    EXPECT_NE(id, 0u);
}

TEST_F(PartnersTest, DeManIsPersoonEen) {
    struct Geval {
        quint8 huidig, partner;
        bool partnerEerst;
    };
    // A fresh tree per case keeps relation id 1 free for the couple, so relatie(1) finds it. When
    // both sexes are unknown, the new partner becomes persoon1; a current person who is a man
    // keeps that place.
    for (const Geval g : {Geval{0, 1, true}, Geval{2, 2, true}, Geval{1, 0, false}}) {
        KoppelStamboom t;
        const quint32 a = t.persoon("A", g.huidig), b = t.persoon("B", g.partner);
        t.db.voegPartnerToe(nieuwePartner(t.db, b), 0, a, g.huidig, 0);
        const ClsRelatieRecord r = t.relatie(1);
        EXPECT_EQ(r.persoon1, g.partnerEerst ? b : a) << int(g.huidig);
        EXPECT_EQ(r.persoon2, g.partnerEerst ? a : b) << int(g.huidig);
    }
}

TEST_F(PartnersTest, AanbodVoorKinderenZonderVader) {
    const quint32 tweeOuders = persoon("Ander", 1), klaas = persoon("Klaas", 1);
    // The existing mother link gets a relation id of its own and a nonzero zekerheid, so that the
    // test can tell a link that moved to another relation from one that was made anew with default
    // values.
    ClsKoppelingRecord vanAn = koppelingVan(an, kind, 3, 5);
    vanAn.zekerheid = 1;
    boom.koppeling(vanAn);
    ouder(an, tweeOuders, 6);
    ouder(klaas, tweeOuders, 6);
    vragen.voegAntwoordToe(6);
    db.voegPartnerToe(nieuwePartner(db, jan), 0, an, 0, 0);
    EXPECT_EQ(teksten(),
              QStringList{QStringLiteral("Is Jan Smit de biologische vader van die kinderen van An Smit "
                                         "aan wie nog geen biologische vader is gekoppeld?")});
    // After answer 6 the child hangs under the new couple's relation on both sides. The mother's
    // link moves from relation 5 to the new id and keeps its zekerheid of 1, and nothing stays
    // behind under 5.
    const quint32 r = db.geefKoppeling(an, jan, 1).relatieId;
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, r)));
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, r)));
    EXPECT_EQ(ingang(koppelingVan(an, kind, 3, r))->zekerheid, 1);
    EXPECT_FALSE(heeft(koppelingVan(an, kind, 3, 5)));
    // The child with two biological parents is left alone.
    EXPECT_TRUE(heeftPaar(koppelingVan(an, tweeOuders, 3, 6)));
    EXPECT_EQ(db.geefOuders(tweeOuders).size(), 2u);
    EXPECT_TRUE(db.relatieHeeftKinderen(db.geefKoppeling(an, jan, 1)));
}

TEST_F(PartnersTest, StiefkindMetEenEigenVaderBlijftInZijnGezin) {
    const quint32 frits = persoon("Frits", 1), stief = persoon("Stief", 2);
    ouder(frits, stief, 20);
    // The fourth argument 3 makes this a step link. The child shares relation 20 with its own
    // father, so moving the mother's link to the new relation would split that family; only the
    // child without a father may move.
    ouder(an, stief, 20, 3);
    ouder(an, kind, 5);
    vragen.voegAntwoordToe(6);
    db.voegPartnerToe(nieuwePartner(db, jan), 0, an, 0, 0);
    const quint32 r = db.geefKoppeling(an, jan, 1).relatieId;
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, r)));
    EXPECT_TRUE(heeftPaar(koppelingVan(an, stief, 3, 20, 3)));
    EXPECT_EQ(db.geefOuders(stief).size(), 2u);
    EXPECT_EQ(familieFouten(db), QStringList());
}

TEST_F(PartnersTest, KindVanAlleenEenOuderVanHetGeslachtVanDePartnerKrijgtGeenTweede) {
    // Klaas, father of one child alone and adoptive father of another, and his new partner Jan.
    const quint32 klaas = persoon("Klaas", 1), eigen = persoon("Eigen", 2), adoptief = persoon("Adoptief", 2);
    // This child has a biological father as its single parent. The new partner is also a man, so
    // there is no missing father to fill in and the link under 30 stays as it was.
    ouder(klaas, eigen, 30);
    ouder(klaas, adoptief, 31, 1);
    vragen.voegAntwoordToe(6);
    db.voegPartnerToe(nieuwePartner(db, jan), 0, klaas, 1, 0);
    const quint32 r = db.geefKoppeling(klaas, jan, 1).relatieId;
    EXPECT_EQ(db.geefOuders(eigen).size(), 1u);
    EXPECT_TRUE(heeftPaar(koppelingVan(klaas, eigen, 3, 30)));
    // The adopted child without a father is the one the question names.
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, adoptief, 3, r, 1)));
    EXPECT_TRUE(heeftPaar(koppelingVan(klaas, adoptief, 3, r, 1)));
    EXPECT_EQ(familieFouten(db), QStringList());
}

TEST_F(PartnersTest, AanbodVoorKinderenZonderMoederEnNooitVoorOnbekendGeslacht) {
    ouder(jan, kind, 5);
    // Answer 7 declines: the question is still shown, but the child keeps its single parent.
    vragen.voegAntwoordToe(7);
    db.voegPartnerToe(nieuwePartner(db, an), 0, jan, 1, 0);
    EXPECT_EQ(teksten(),
              QStringList{QStringLiteral("Is An Smit de biologische moeder van die kinderen van Jan Smit "
                                         "aan wie nog geen biologische moeder is gekoppeld?")});
    EXPECT_EQ(db.geefOuders(kind).size(), 1u);

    // A partner of unknown sex fits neither "vader" nor "moeder", so no question appears even
    // though a child with one parent is present.
    KoppelStamboom t;
    const quint32 a = t.persoon("A", 1), b = t.persoon("B", 2), c = t.persoon("C", 1);
    t.ouder(a, c, 5);
    t.db.voegPartnerToe(nieuwePartner(t.db, b), 0, a, 1, 0);
    EXPECT_TRUE(t.teksten().isEmpty());
}

TEST_F(PartnersTest, RelatieHeeftKinderenAlleenOnderHaarRelatieId) {
    // The same couple has two relations, and the children carry the id of the first. The look-up
    // must therefore match on relation id and not on the pair of persons. The last check shows
    // that the id alone is not enough either: the person in the link must be a parent under it.
    const quint32 eerder = boom.relatie(jan, an), nu = boom.relatie(jan, an);
    ouder(jan, kind, eerder);
    ouder(an, kind, eerder);
    EXPECT_FALSE(db.relatieHeeftKinderen(koppelingVan(jan, an, 1, nu)));
    EXPECT_TRUE(db.relatieHeeftKinderen(koppelingVan(jan, an, 1, eerder)));
    EXPECT_FALSE(db.relatieHeeftKinderen(koppelingVan(kind, an, 1, eerder)));
}
