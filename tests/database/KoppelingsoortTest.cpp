// Changing the kind of a parent/child link: the cases that change nothing, leaving and joining the
// biological family, and the offer of the parent's partners as the second parent.
#include "KoppelFixture.h"

#include "support/FamilieControle.h"

#include <functional>

// Runs the change of kind of a parent's link to a child on small families. Kind 0 is the
// biological one: turning a link into it may be refused with a message, join the family of the
// other biological parent, or offer a partner as second parent; leaving it may split a shared
// relation. A test builds partners and parents raw, queues its answers before the call, since the
// call itself asks the questions, and then looks at the index, the texts shown and the relation
// records.
struct Gezin : KoppelStamboom {
    quint32 jan = persoon("Jan", 1), an = persoon("An", 0), kind = persoon("Kind", 2);
    void partner(quint32 a, quint32 b, bool kinderloos) {
        boom.relatie(a, b, [&](ClsRelatieRecord &r) { r.zetKinderloos(kinderloos); });
    }
};

class KoppelingsoortTest : public ::testing::Test, public Gezin {};

// Each case builds its family and then changes the link of the parent it gives (kind `van`) to `naar`.
struct GeenWijziging {
    const char *naam;
    // Plants the links in the given tree and returns the parent whose link is to be changed, which
    // may be a person it has just made.
    std::function<quint32(Gezin &, quint32 jan, quint32 an, quint32 kind)> bouw;
    qint32 van, naar;
    bool resultaat;
    // The one message expected; empty when the call must stay silent.
    QString bericht;
};

TEST(Koppelingsoort, GevallenDieNietsVeranderen) {
    // True also covers calls that change nothing, such as 3 to 3, and the child with three
    // biological parents. The refusals of kind 0 look at the sex of the parents: a second father
    // or mother is named as such, while two parents of unknown sex fill neither place and are
    // caught by their number.
    const GeenWijziging gevallen[] = {
        {"gelijke soort",
         [](auto &t, quint32 j, quint32, quint32 k) {
             t.ouder(j, k, 10, 3);
             return j;
         },
         3,
         3,
         true,
         {}},
        {"drie biologische ouders",
         [](auto &t, quint32 j, quint32 a, quint32 k) {
             t.ouder(j, k, 10);
             t.ouder(a, k, 10);
             t.ouder(t.persoon("Derde", 1), k, 11);
             return j;
         },
         0,
         3,
         true,
         {}},
        {"ouder van onbekend geslacht",
         [](auto &t, quint32, quint32, quint32 k) {
             const quint32 o = t.persoon("Onbekend", 2);
             t.ouder(o, k, 10, 1);
             return o;
         },
         1,
         0,
         false,
         {}},
        {"tweede vader",
         [](auto &t, quint32 j, quint32, quint32 k) {
             t.ouder(j, k, 10);
             const quint32 o = t.persoon("Klaas", 1);
             t.ouder(o, k, 11, 3);
             return o;
         },
         3, 0, false, QStringLiteral("Er is al een biologische vader aanwezig.")},
        {"tweede moeder",
         [](auto &t, quint32, quint32 a, quint32 k) {
             t.ouder(a, k, 10);
             const quint32 o = t.persoon("Els", 0);
             t.ouder(o, k, 11, 2);
             return o;
         },
         2, 0, false, QStringLiteral("Er is al een biologische moeder aanwezig.")},
        {"andere ouder partnerloos",
         [](auto &t, quint32 j, quint32, quint32 k) {
             const quint32 o = t.persoon("Els", 0, {ePersoonVlag::Ongehuwd});
             t.ouder(o, k, 10);
             t.ouder(j, k, 11, 1);
             return j;
         },
         1, 0, false, QStringLiteral("Andere biologische ouder is partnerloos")},
        {"kinderloze relatie met de andere ouder",
         [](auto &t, quint32 j, quint32 a, quint32 k) {
             t.partner(j, a, true);
             t.ouder(a, k, 10);
             t.ouder(j, k, 11, 4);
             return j;
         },
         4, 0, false, QStringLiteral("De relatie met de andere biologische ouder is kinderloos")},
        {"al twee biologische ouders van onbekend geslacht",
         [](auto &t, quint32, quint32 a, quint32 k) {
             t.ouder(t.persoon("Onbekend", 2), k, 10);
             t.ouder(t.persoon("Ander", 2), k, 10);
             t.ouder(a, k, 11, 1);
             return a;
         },
         1, 0, false, QStringLiteral("Er zijn al twee biologische ouders aanwezig.")},
    };
    for (const GeenWijziging &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A tree of its own per case keeps the links and shown texts of one case out of the next.
        Gezin t;
        const quint32 o = g.bouw(t, t.jan, t.an, t.kind);
        const auto voor = t.index();
        // The link is looked up under its old kind to get the relation id, so that the key matches
        // the entry planted.
        ClsKoppelingRecord k = koppelingVan(o, t.kind, 3, t.relatieVan(o, t.kind, g.van), g.van);
        EXPECT_EQ(t.db.wijzigKoppelingsoortOuderKind(k, o, t.kind, g.naar), g.resultaat);
        EXPECT_EQ(t.index(), voor);
        EXPECT_EQ(t.teksten(), g.bericht.isEmpty() ? QStringList() : QStringList{g.bericht});
    }
}

TEST_F(KoppelingsoortTest, EnigeBiologischeOuderNaarStiefHoudtZijnRelatieId) {
    ouder(jan, kind, 10);
    // Passed from the child's side, with role 2, the link is still found. With no other parent on
    // relation 10 the id can stay.
    ClsKoppelingRecord k = koppelingVan(kind, jan, 2, 10);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 3));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, 10, 3)));
    EXPECT_EQ(index().size(), 2u);
}

TEST_F(KoppelingsoortTest, EenVanTweeBiologischeOudersGeeftBeideNieuweVerschillendeIds) {
    ouder(jan, kind, 10);
    ouder(an, kind, 10, 0, 2);
    ClsKoppelingRecord k = koppelingVan(jan, kind, 3, 10);
    // Relation 10 stood for two biological parents together. Once jan is no longer one, neither
    // link keeps it: his gets a new id with kind 1, An's another with kind 0 and her certainty 2
    // intact.
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 1));
    const quint32 vanJan = relatieVan(jan, kind, 1), vanAn = relatieVan(an, kind, 0);
    EXPECT_NE(vanJan, 0u);
    EXPECT_NE(vanAn, 0u);
    EXPECT_NE(vanJan, 10u);
    EXPECT_NE(vanAn, 10u);
    EXPECT_NE(vanJan, vanAn);
    EXPECT_EQ(ingang(koppelingVan(an, kind, 3, vanAn))->zekerheid, 2);
    EXPECT_EQ(index().size(), 4u);
}

TEST_F(KoppelingsoortTest, AndereOuderNogGeenPartnerWordtPartnerMetOnbekendeRelatievorm) {
    const quint32 els = persoon("Els", 0);
    boom.relatie(jan, els);
    ouder(an, kind, 10);
    ouder(jan, kind, 11, 2);
    ClsKoppelingRecord k = koppelingVan(jan, kind, 3, 11, 2);
    // An's relation id 10 wins over jan's 11: his link moves to it, and the partner link and the
    // relation record are found under that same id, so parents, child and couple share one number.
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 0));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, 10, 0)));
    const ClsKoppelingRecord *partner = ingang(koppelingVan(jan, an, 1, 10));
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->sorteerpositie, 2); // after Els
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, an, 1, 10)));
    const ClsRelatieRecord r = relatie(10);
    EXPECT_EQ(r.relatievorm(), 5);
    // jan is person 1 here as the parent being changed, and also further down where An is the one
    // changed, so the places do not follow from who is changed.
    EXPECT_EQ(r.persoon1, jan);
    EXPECT_EQ(r.persoon2, an);
    EXPECT_TRUE(teksten().isEmpty());
}

TEST_F(KoppelingsoortTest, AndereOuderAlPartnerVoegtBeideInHunGezin) {
    const quint32 gezin = boom.relatie(jan, an);
    ouder(an, kind, 10);
    ouder(jan, kind, 11, 1);
    ClsKoppelingRecord k = koppelingVan(jan, kind, 3, 11, 1);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 0));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, gezin, 0)));
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, gezin, 0)));
    // Two entries for the couple and two for each parent's link, 2 + 2 + 2, so nothing is left
    // under the old ids 10 and 11.
    EXPECT_EQ(index().size(), 6u);
}

TEST_F(KoppelingsoortTest, EenKandidaatWordtGevraagdMetOfZonderDePartnerwoorden) {
    for (const quint16 vorm : {quint16(0), quint16(4)}) {
        SCOPED_TRACE(vorm);
        Gezin t;
        const quint32 gezin =
            t.boom.relatie(t.jan, t.an, [&](ClsRelatieRecord &r) { r.zetRelatievorm(vorm); });
        t.ouder(t.jan, t.kind, 11, 3);
        // The scripted answer 6 accepts the offer; 7, used below, declines it.
        t.vragen.voegAntwoordToe(6);
        ClsKoppelingRecord k = koppelingVan(t.jan, t.kind, 3, 11, 3);
        EXPECT_TRUE(t.db.wijzigKoppelingsoortOuderKind(k, t.jan, t.kind, 0));
        EXPECT_EQ(t.teksten(),
                  QStringList{vorm == 4
                                  ? QStringLiteral("Ook koppelen aan An Smit?")
                                  : QStringLiteral("Ook koppelen aan An Smit (de partner van Jan Smit)?")});
        EXPECT_TRUE(t.heeftPaar(koppelingVan(t.jan, t.kind, 3, gezin, 0)));
        EXPECT_TRUE(t.heeftPaar(koppelingVan(t.an, t.kind, 3, gezin, 0)));
        // The link made for the partner gets the child's id as its order position.
        EXPECT_EQ(t.ingang(koppelingVan(t.an, t.kind, 3, gezin, 0))->sorteerpositie, qint32(t.kind));
    }
}

TEST_F(KoppelingsoortTest, NeeOpDeKandidaatMaaktAlleenBiologisch) {
    boom.relatie(jan, an);
    ouder(jan, kind, 11, 3);
    vragen.voegAntwoordToe(7);
    ClsKoppelingRecord k = koppelingVan(jan, kind, 3, 11, 3);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 0));
    // Declining drops the partner but not the change: jan's link turns to kind 0 under its own id
    // 11.
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, 11, 0)));
    EXPECT_EQ(db.geefOuders(kind).size(), 1u);
}

TEST_F(KoppelingsoortTest, GeenKandidaatNaastEenBiologischeOuderVanOnbekendGeslacht) {
    // The partner would be the child's third biological parent.
    boom.relatie(jan, an);
    ouder(persoon("Onbekend", 2), kind, 10);
    ouder(an, kind, 11, 1);
    // No question should come, yet an answer is ready: were the offer made after all, it would be
    // accepted and the extra parent would show in the count below.
    vragen.voegAntwoordToe(6);
    ClsKoppelingRecord k = koppelingVan(an, kind, 3, 11, 1);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, an, kind, 0));
    EXPECT_TRUE(teksten().isEmpty());
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, 11, 0)));
    EXPECT_EQ(db.telOudersVanSoort(kind, 0), 2);
    EXPECT_EQ(familieFouten(db), QStringList());
}

TEST_F(KoppelingsoortTest, AndereOuderUitEenStiefgezinKrijgtEenEigenRelatie) {
    // Jan and Els married; the child is Jan's and Els's stepchild. An, adoptive mother, becomes
    // the biological one: she and Jan become a couple of their own.
    const quint32 els = persoon("Els", 0);
    const quint32 huwelijk = boom.relatie(jan, els);
    ouder(jan, kind, huwelijk);
    ouder(els, kind, huwelijk, 3);
    ouder(an, kind, 11, 1);
    ClsKoppelingRecord k = koppelingVan(an, kind, 3, 11, 1);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, an, kind, 0));
    // The new couple's id is read from their partner link. It must differ from the marriage,
    // because that relation belongs to jan and Els, whose step link stays in it.
    const quint32 gezin = db.geefKoppeling(an, jan, 1).relatieId;
    EXPECT_NE(gezin, huwelijk);
    EXPECT_TRUE(heeftPaar(koppelingVan(an, kind, 3, gezin, 0)));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, gezin, 0)));
    EXPECT_TRUE(heeftPaar(koppelingVan(els, kind, 3, huwelijk, 3)));
    EXPECT_EQ(relatie(gezin).persoon1, jan);
    EXPECT_EQ(relatie(gezin).persoon2, an);
    EXPECT_EQ(relatie(huwelijk).persoon2, els);
    EXPECT_EQ(familieFouten(db), QStringList());
}

TEST_F(KoppelingsoortTest, TweeKandidatenDoorDeKeuzelijst) {
    const quint32 els = persoon("Els", 0);
    boom.relatie(jan, an);
    const quint32 metEls = boom.relatie(jan, els);
    ouder(jan, kind, 11, 3);
    vragen.voegAntwoordToe(6);
    // Choices count from 0: with An and Els listed, 1 picks Els, so the child must land in the
    // relation kept in metEls.
    keuzes.voegKeuzeToe(1);
    ClsKoppelingRecord k = koppelingVan(jan, kind, 3, 11, 3);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 0));
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Ook koppelen aan een van de partners van Jan Smit?")});
    ASSERT_EQ(keuzes.getoond().size(), 1);
    EXPECT_EQ(keuzes.getoond()[0].titel, QStringLiteral("Tweede ouder selecteren"));
    const QStringList namen{QStringLiteral("An Smit"), QStringLiteral("Els Smit")};
    EXPECT_EQ(keuzes.getoond()[0].beschrijvingen, namen);
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kind, 3, metEls, 0)));
    EXPECT_TRUE(heeftPaar(koppelingVan(els, kind, 3, metEls, 0)));
}

TEST_F(KoppelingsoortTest, GeannuleerdeKeuzeLaatDeKoppelingNietBiologisch) {
    boom.relatie(jan, an);
    boom.relatie(jan, persoon("Els", 0));
    ouder(jan, kind, 11, 3);
    const auto voor = index();
    // The question is answered but no choice is queued, which counts as a cancelled list. Unlike
    // declining the question, this leaves the link at kind 3, though the call still returns true.
    vragen.voegAntwoordToe(6);
    ClsKoppelingRecord k = koppelingVan(jan, kind, 3, 11, 3);
    EXPECT_TRUE(db.wijzigKoppelingsoortOuderKind(k, jan, kind, 0));
    EXPECT_EQ(keuzes.getoond().size(), 1);
    EXPECT_EQ(index(), voor);
}
