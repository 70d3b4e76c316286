// The birth and death store: one record per person through its index, unchanged writes cost nothing,
// and an index entry never outlives a failed append.
#include "RecordopslagFixture.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

TEST_F(RecordopslagTest, GeboorteToevoegenLezenEnSchrijven) {
    EXPECT_TRUE(db.voegGeboorteToe(ClsGeboorteRecord(5)));
    EXPECT_TRUE(db.voegGeboorteToe(ClsGeboorteRecord(3)));
    EXPECT_EQ(db.geboorteIndex.geefRecord(0)->recordnummer, 1u); // person 3, the second slot
    EXPECT_EQ(db.geboorteIndex.geefRecord(1)->recordnummer, 0u);
    EXPECT_FALSE(db.voegGeboorteToe(ClsGeboorteRecord(5))); // one per person
    EXPECT_EQ(db.geboortes.aantalRecords(), 2u);
    EXPECT_EQ(db.geboorteIndex.aantal(), 2u);

    ClsGeboorteRecord r(5);
    r.gewicht = 3500;
    r.geboorteTijd = ClsTijd::vanWaarde(77).waarde();
    db.geboortes.dirty = 0;
    EXPECT_TRUE(db.schrijfGeboorte(r));
    EXPECT_EQ(db.geboortes.dirty, 1);
    ClsGeboorteRecord gelezen;
    db.leesGeboorte(persoonMet(5), gelezen);
    EXPECT_EQ(gelezen, r);

    db.geboortes.dirty = 0;
    EXPECT_TRUE(db.schrijfGeboorte(r)); // equal: nothing written
    EXPECT_EQ(db.geboortes.dirty, 0);

    // A person without a record gets it added by the write.
    EXPECT_TRUE(db.schrijfGeboorte(ClsGeboorteRecord(9)));
    EXPECT_EQ(db.geboortes.aantalRecords(), 3u);
    EXPECT_EQ(db.geboorteIndex.geefRecord(2)->sleutel, 9u);

    // Nobody's record: the out record stays as it was.
    ClsGeboorteRecord leeg;
    db.leesGeboorte(persoonMet(4), leeg);
    EXPECT_EQ(leeg.persoonId, 0u);
}

TEST_F(RecordopslagTest, OverlijdenDatAlleenInOpvullingVerschiltIsOngewijzigd) {
    ClsOverlijdenRecord r(2);
    r.oorzaak = 8;
    r.gereserveerd2 = 4;
    ASSERT_TRUE(db.voegOverlijdenToe(r));
    std::array<quint8, 40> bytes;
    r.schrijfNaar(bytes);
    bytes[17] = bytes[18] = bytes[19] = 0xEE;
    ClsOverlijdenRecord opgevuld;
    opgevuld.leesVan(bytes);
    db.overlijdens.dirty = 0;
    EXPECT_TRUE(db.schrijfOverlijden(opgevuld));
    EXPECT_EQ(db.overlijdens.dirty, 0);

    opgevuld.gereserveerd2 = 0; // the reserved byte is a field
    EXPECT_TRUE(db.schrijfOverlijden(opgevuld));
    EXPECT_EQ(db.overlijdens.dirty, 1);
    ClsOverlijdenRecord gelezen;
    db.leesOverlijden(persoonMet(2), gelezen);
    EXPECT_EQ(gelezen.gereserveerd2, 0);
    EXPECT_EQ(gelezen.oorzaak, 8u);
}

TEST_F(RecordopslagTest, EenMisluktToevoegenLaatGeenIndexingangAchter) {
    ClsTestStamboom direct(directeModus);
    ClsDatabase &d = direct.db;
    ASSERT_TRUE(d.voegGeboorteToe(ClsGeboorteRecord(1)));
    const QByteArray index = leesBestand(d.geboorteIndex.bestandsnaam);
    {
        ClsFoutBestandssysteem fouten;
        fouten.faalSchrijvenNa(QStringLiteral("_sr.kwl"), 0);
        EXPECT_THROW(d.voegGeboorteToe(ClsGeboorteRecord(2)), EKwendelFout);
        EXPECT_THROW(d.schrijfGeboorte(ClsGeboorteRecord(2)), EKwendelFout);
    }
    EXPECT_EQ(d.geboorteIndex.aantal(), 1u);
    EXPECT_EQ(leesBestand(d.geboorteIndex.bestandsnaam), index);
    EXPECT_EQ(d.geboortes.aantalRecords(), 1u);
    // The next record gets the slot that the failed one would have named.
    EXPECT_TRUE(d.voegGeboorteToe(ClsGeboorteRecord(3)));
    EXPECT_EQ(d.geboorteIndex.geefRecord(1)->recordnummer, 1u);

    {
        AlleenLezenAan alleenLezen;
        EXPECT_FALSE(d.voegOverlijdenToe(ClsOverlijdenRecord(1)));
        EXPECT_TRUE(d.schrijfGeboorte(ClsGeboorteRecord(1))); // unchanged: nothing to refuse
        ClsGeboorteRecord anders(1);
        anders.lengte = 50;
        EXPECT_FALSE(d.schrijfGeboorte(anders));
    }
    EXPECT_EQ(d.overlijdenIndex.aantal(), 0u);
}
