// The condition store: order of the conditions, reading all, deleting one and all of a group.
#include "GroepFixture.h"

#include <QFile>

using namespace nsGroeptest;

namespace {
std::vector<qint32> veldenVan(const std::vector<ClsConditieRecord> &condities) {
    std::vector<qint32> velden;
    for (const auto &c : condities)
        velden.push_back(c.regel.veld);
    return velden;
}
} // namespace

TEST_F(RecordopslagTest, ConditiesNieuwsteEerstEnGroep0LeestAlles) {
    regel(db, 2, 10);
    regel(db, 1, 11); // A
    const ClsConditieRecord b = regel(db, 1, 12, QString(63, u'q'));
    db.voegConditiePersoonToe(3, 8, ClsConditiePersoon{0xABC00004u, 5});
    std::vector<ClsConditieRecord> lijst(1);
    db.leesCondities(1, lijst);
    EXPECT_EQ(veldenVan(lijst), (std::vector<qint32>{12, 11}));
    EXPECT_EQ(lijst[0].recordnummer, b.recordnummer);
    EXPECT_EQ(lijst[0].regel.tekstwaarde(), QString(63, u'q'));
    db.leesCondities(0, lijst);
    EXPECT_EQ(veldenVan(lijst), (std::vector<qint32>{12, 11, 10, 0}));
    const ClsConditieRecord &bereik = lijst[3];
    EXPECT_EQ(bereik.soort, 2);
    EXPECT_EQ(bereik.tweedeSleutel, 8u);
    EXPECT_EQ(bereik.recordnummer, 3u);
    EXPECT_EQ(bereik.persoon.bereik, 0xABC00004u);
    EXPECT_EQ(bereik.regel.operatorCode, -2000);
    db.leesCondities(4, lijst);
    EXPECT_TRUE(lijst.empty());
}

TEST_F(RecordopslagTest, ConditieVerwijderenAlleenInDeEigenGroep) {
    const ClsConditieRecord a = regel(db, 1, 11), b = regel(db, 2, 12);
    EXPECT_FALSE(db.verwijderConditie(1, b.recordnummer));
    EXPECT_FALSE(db.verwijderConditie(5, a.recordnummer));
    EXPECT_EQ(db.conditieIndex.aantal(), 2u);
    EXPECT_TRUE(db.verwijderConditie(2, b.recordnummer));
    std::vector<ClsConditieRecord> lijst;
    db.leesCondities(0, lijst);
    EXPECT_EQ(veldenVan(lijst), (std::vector<qint32>{11}));
    ClsConditieRecord slot;
    EXPECT_EQ(db.condities.leesRecord(slot, b.recordnummer), eLeesresultaat::Verwijderd);
}

TEST_F(RecordopslagTest, AlleConditiesVanEenGroepVerwijderen) {
    ClsTestStamboom direct(directeModus);
    ClsDatabase &d = direct.db;
    regel(d, 1, 11);
    regel(d, 2, 12);
    regel(d, 1, 13);
    EXPECT_TRUE(d.verwijderConditiesVanGroep(1));
    std::vector<ClsConditieRecord> lijst;
    d.leesCondities(0, lijst);
    EXPECT_EQ(veldenVan(lijst), (std::vector<qint32>{12}));
    EXPECT_EQ(leesBestand(d.conditieIndex.bestandsnaam), QByteArray(20, '\0') + hex("02000000" "01000000"));
    // Without conditions nothing is written: the removed index file is not made again.
    ASSERT_TRUE(QFile::remove(d.conditieIndex.bestandsnaam));
    EXPECT_FALSE(d.verwijderConditiesVanGroep(1));
    EXPECT_FALSE(QFile::exists(d.conditieIndex.bestandsnaam));
}
