// The reads for output under a filtering thread: a person who may not be published gets no birth or
// death record, no relation details, no facts and no place in another person's lists.
#include "PrivacyFixture.h"

using namespace PrivacyHulp;

// Sets up a permitted parent, a child of twenty years ago and the relation between them, each with
// details that a filtered read should withhold. The tests read under the fixture's starting mode
// first and, where they need proof that the data exists, repeat the read after zetModus(2).
class PrivacyLezenTest : public PrivacyFixture {
protected:
    PrivacyLezenTest() {
        boom.geboorte(jong, [](ClsGeboorteRecord &g) { g.gewicht = 3200; });
        boom.overlijden(jong, [](ClsOverlijdenRecord &o) { o.oorzaak = 9; });
        boom.feit(jong, 1);
        boom.ouderEnKind(oud, jong);
        relatie = boom.relatie(oud, jong, [](ClsRelatieRecord &r) { r.kerkelijkDatum = geleden(10); });
    }
    // Published by permission, whatever its relation's date.
    const quint32 oud = persoon([](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Toestemming, true); });
    // Member initialisers run in declaration order before the constructor body, so both ids are
    // valid when the body attaches records to them.
    const quint32 jong = geboren(20);
    quint32 relatie = 0;
};

TEST_F(PrivacyLezenTest, GeboorteEnOverlijdenBlijvenLeeg) {
    ClsGeboorteRecord g;
    ClsOverlijdenRecord o;
    db.leesGeboorte(db.geefPersoon(jong), g);
    db.leesOverlijden(db.geefPersoon(jong), o);
    EXPECT_EQ(g.persoonId, 0u);
    EXPECT_EQ(o.persoonId, 0u);
    // The same reads now fill the same two objects, which shows that the zero ids above came from
    // filtering and not from absent records.
    nsKwendel::privacyModusPerThread.zetModus(2);
    db.leesGeboorte(db.geefPersoon(jong), g);
    db.leesOverlijden(db.geefPersoon(jong), o);
    EXPECT_EQ(g.gewicht, 3200);
    EXPECT_EQ(o.oorzaak, 9u);
}

TEST_F(PrivacyLezenTest, EenRelatieVormVijfOfAlleenDePersonenEnDeVorm) {
    struct Geval {
        eVorm vorm;
        bool privacy;
        quint32 persoon1;
        quint16 relatievorm;
        bool datum;
    };
    // With privacy on, Niets gives form 5 and no persons, while Naam and Tekst keep the persons
    // but not the date. With privacy off, even Niets gives the full record.
    const Geval gevallen[] = {
        {eVorm::Niets, true, 0, 5, false},
        {eVorm::Naam, true, oud, 0, false},
        {eVorm::Tekst, true, oud, 0, false},
        {eVorm::Niets, false, oud, 0, true},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(int(g.vorm));
        kiesVorm(g.vorm);
        ClsRelatieRecord r;
        r.notitie = 42; // the caller's own field, kept when the details are withheld
        db.leesRelatie(relatie, r, g.privacy);
        EXPECT_EQ(r.persoon1, g.persoon1);
        EXPECT_EQ(r.relatievorm(), g.relatievorm);
        EXPECT_EQ(!r.kerkelijkDatum.isLeeg(), g.datum);
        // A full read overwrites the 42 with the stored 0, so this field also tells a filled
        // record from an untouched one.
        EXPECT_EQ(r.notitie, g.datum ? 0u : 42u);
    }
    kiesVorm(eVorm::Naam);
    ClsRelatieRecord herlezen(relatie);
    // Differs from the stored geleden(10), so its survival shows that the reread fetched the
    // persons without the date.
    herlezen.kerkelijkDatum = geleden(1);
    db.herleesRelatie(herlezen);
    EXPECT_EQ(herlezen.persoon2, jong);
    EXPECT_EQ(herlezen.kerkelijkDatum, geleden(1));
}

TEST_F(PrivacyLezenTest, GeenFeitenEnGeenPlaatsInDeLijsten) {
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(jong, 1, feiten);
    EXPECT_TRUE(feiten.empty());
    EXPECT_TRUE(db.geefGekoppeldePersonen(oud, 3, 0).empty());
    EXPECT_EQ(db.geefAlleKoppelingen(oud).size(), 0u);
    EXPECT_EQ(db.geefGekoppeldePersonen(jong, 2, 0).size(), 1u) << "the old parent is shown";

    // The form alone decides the child's place in the list: Naam brings it back, without a birth
    // date.
    kiesVorm(eVorm::Naam);
    const ClsPersoonKoppelingen kinderen = db.geefGekoppeldePersonen(oud, 3, 0);
    ASSERT_EQ(kinderen.size(), 1u);
    EXPECT_EQ(kinderen[0].persoon.recordId(), jong);
    EXPECT_TRUE(kinderen[0].persoon.record.geboorteDatum.isLeeg()) << "masked to its name";

    nsKwendel::privacyModusPerThread.zetModus(2);
    db.leesFeiten(jong, 1, feiten);
    EXPECT_EQ(feiten.size(), 1u);
    EXPECT_EQ(db.geefGekoppeldePersonen(oud, 3, 0).size(), 1u);
}

TEST_F(PrivacyLezenTest, EenVerborgenOuderWordtNietGevonden) {
    const quint32 kind = geboren(130);
    boom.ouderEnKind(jong, kind);
    // The search returns this person as father once the mode is 2, so the 0 before that is due to
    // hiding alone.
    boom.wijzig(jong, [](ClsPersoonRecord &r) { r.geslacht = 1; });
    EXPECT_EQ(db.zoekVader(kind, 0, 0), 0u);
    nsKwendel::privacyModusPerThread.zetModus(2);
    EXPECT_EQ(db.zoekVader(kind, 0, 0), jong);
}
