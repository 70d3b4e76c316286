// The relation store: adding, reading, writing and deleting relations, and drawing new relation ids.
#include "StamboomFixture.h"

#include "../support/LogOpvanger.h"
#include "database/nsDatabaseHaken.h"
#include "foundation/KleineFuncties.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"

#include <QRegularExpression>

namespace {
// The store's own lines among the trace of detailed logging.
QStringList relatieregels(const LogOpvanger &log) {
    return log.regels().filter(QRegularExpression("^(Verwijder huwelijk ID |Niet gevonden$)"));
}

ClsRelatieRecord relatie(quint32 id, quint32 p1, quint32 p2) {
    ClsRelatieRecord r(id);
    r.persoon1 = p1;
    r.persoon2 = p2;
    r.relatieDatum = ClsDatum::vanDagMaandJaar(4, 5, 1901);
    return r;
}
} // namespace

class RelatiesTest : public StamboomTest {
protected:
    void SetUp() override { db = maakOpen(); }
    void TearDown() override { sluitLeden(*db); }
    std::unique_ptr<ClsDatabase> db;
};

TEST_F(RelatiesTest, ToevoegenLezenEnEenTweedeKeerToevoegen) {
    ASSERT_TRUE(db->voegRelatieToe(relatie(123, 1, 2), false));
    ASSERT_EQ(db->relatieIndex.aantal(), 1u);
    const ClsRelatieIndexRecord ingang = *db->relatieIndex.geefRecord(0);
    EXPECT_EQ(ingang.persoon1, 1u);
    EXPECT_EQ(ingang.persoon2, 2u);
    EXPECT_EQ(ingang.recordnummer, 0u);
    EXPECT_EQ(ingang.relatievorm, 0u);

    // An indexed id: true, and nothing written.
    EXPECT_TRUE(db->voegRelatieToe(relatie(123, 7, 8), false));
    EXPECT_EQ(db->relaties.aantalRecords(), 1u);
    EXPECT_EQ(db->relatieIndex.aantal(), 1u);

    ClsRelatieRecord gelezen;
    db->leesRelatie(123, gelezen, true);
    EXPECT_TRUE(relatieRecordsGelijk(gelezen, relatie(123, 1, 2)));

    // Not indexed: form 5, the rest as the caller made it.
    ClsRelatieRecord leeg(0);
    leeg.notitie = 42;
    db->leesRelatie(124, leeg, true);
    EXPECT_EQ(leeg.relatievorm(), 5);
    EXPECT_EQ(leeg.notitie, 42u);
    EXPECT_EQ(leeg.relatieId, 0u);
}

TEST_F(RelatiesTest, SchrijvenVergelijktVoegtToeEnHoudtDeIndexingang) {
    ASSERT_TRUE(db->schrijfRelatie(relatie(9, 1, 2), false)); // not indexed: added
    ASSERT_EQ(db->relaties.aantalRecords(), 1u);

    const QString pad = db->relaties.bestandsnaam;
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray voor = f.readAll();
    f.close();
    ClsRelatieRecord zelfde = relatie(9, 1, 2);
    zelfde.typewoord |= 1u << 25; // an unused bit: still equal
    EXPECT_TRUE(db->schrijfRelatie(zelfde, false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), voor);
    f.close();

    ClsRelatieRecord ander = relatie(9, 3, 4);
    ander.zetKinderloos(true);
    EXPECT_TRUE(db->schrijfRelatie(ander, false));
    EXPECT_EQ(db->relaties.aantalRecords(), 1u);
    EXPECT_TRUE(db->isRelatieKinderloos(9));
    EXPECT_EQ(db->relatieIndex.geefRecord(0)->persoon1, 1u); // the entry keeps the old persons
    EXPECT_FALSE(db->isRelatieKinderloos(10));

    // An entry whose slot is deleted reads as not found and cannot be written.
    ASSERT_TRUE(db->relaties.verwijderRecord(0, false));
    ClsRelatieRecord gelezen;
    db->leesRelatie(9, gelezen, true);
    EXPECT_EQ(gelezen.relatievorm(), 5);
    EXPECT_FALSE(db->schrijfRelatie(relatie(9, 1, 2), false));
}

TEST_F(RelatiesTest, VerwijderenLogtEnNeemtSlotEnIngangWeg) {
    LogOpvanger log;
    db->verwijderRelatie(1, 2, 123);
    EXPECT_EQ(relatieregels(log), (QStringList{"Verwijder huwelijk ID 123", "Niet gevonden"}));

    ASSERT_TRUE(db->voegRelatieToe(relatie(4000000000u, 1, 2), false));
    ASSERT_TRUE(db->voegRelatieToe(relatie(5, 1, 3), false));
    log.wis();
    db->verwijderRelatie(1, 2, 4000000000u);
    EXPECT_EQ(relatieregels(log), QStringList{"Verwijder huwelijk ID -294967296"}); // signed, as ever
    ASSERT_EQ(db->relatieIndex.aantal(), 1u);
    EXPECT_EQ(db->relatieIndex.geefRecord(0)->relatieId, 5u);
    ClsRelatieRecord weg;
    EXPECT_EQ(db->relaties.leesRecord(weg, 0), eLeesresultaat::Verwijderd);
}

TEST_F(RelatiesTest, EenMislukteToevoegingLaatGeenIngangAchter) {
    ASSERT_TRUE(db->voegRelatieToe(relatie(1, 1, 2), false));
    {
        ClsFoutBestandssysteem fs;
        fs.faalSchrijvenNa("_sh.kwl", 0);
        EXPECT_THROW(db->voegRelatieToe(relatie(2, 3, 4), false), EKwendelFout);
    }
    EXPECT_EQ(db->zoekRelatiePositie(2), -1);
    EXPECT_EQ(db->relatieIndex.aantal(), 1u);
    // The next relation gets the slot the failed one would have had, and the index names it alone.
    ASSERT_TRUE(db->voegRelatieToe(relatie(3, 5, 6), false));
    ClsRelatieRecord gelezen;
    db->leesRelatie(3, gelezen, true);
    EXPECT_EQ(gelezen.persoon1, 5u);
}

TEST_F(RelatiesTest, NieuweIdsVerschillenEnMijdenIdsVanIndexEnKoppelingen) {
    const quint32 a = db->nieuwRelatieId();
    const quint32 b = db->nieuwRelatieId();
    EXPECT_NE(a, b);
    // The next two numbers are taken: one by a relation, one only by a link.
    const quint32 volgende = nieuwVolgnummer();
    ASSERT_TRUE(db->voegRelatieToe(relatie(volgende + 1, 1, 2), false));
    db->koppelingRelatieIds.wis(); // as after an open: the set is built from the link index again
    ClsKoppelingRecord k;
    k.persoon = 1;
    k.anderePersoon = 3;
    k.KoppelingRol = 3;
    k.relatieId = volgende + 2;
    ASSERT_GE(db->koppelingen.voegToe(k), 0);
    EXPECT_EQ(db->nieuwRelatieId(), volgende + 3);
    // A link the link store notes after the set was built counts as well.
    db->koppelingRelatieIds.noteer(volgende + 4);
    EXPECT_EQ(db->nieuwRelatieId(), volgende + 5);
}

TEST_F(RelatiesTest, AlleenEenGewijzigdeRelatieVraagtEenMatchAan) {
    std::vector<std::pair<quint32, eMatchAanleiding>> gevraagd;
    nsDatabaseHaken::zetMatchWachtrij(
        [&](ClsDatabase &, quint32 persoon, eMatchAanleiding aanleiding, bool forceren) {
            EXPECT_FALSE(forceren);
            gevraagd.emplace_back(persoon, aanleiding);
        },
        {}, {});
    ASSERT_TRUE(db->schrijfRelatie(relatie(9, 1, 2), false)); // an add asks nothing
    EXPECT_TRUE(db->schrijfRelatie(relatie(9, 1, 2), false)); // equal: nothing
    EXPECT_TRUE(gevraagd.empty());
    EXPECT_TRUE(db->schrijfRelatie(relatie(9, 3, 2), false));
    using P = std::pair<quint32, eMatchAanleiding>;
    EXPECT_EQ(gevraagd, (std::vector<P>{{3, eMatchAanleiding::GewijzigdeGegevens},
                                        {2, eMatchAanleiding::GewijzigdeGegevens}}));
    nsDatabaseHaken::zetMatchWachtrij({}, {}, {});
    // Without the hooks nothing is queued and nobody is in the queue.
    EXPECT_TRUE(db->schrijfRelatie(relatie(9, 4, 2), false));
    EXPECT_FALSE(db->plaatsInMatchWachtrij(4, eMatchAanleiding::Controle, eMatchRelatie::Zelf, false));
    EXPECT_EQ(db->positieInMatchWachtrij(4), 0);
}

TEST_F(RelatiesTest, InAlleenLezenModusVerandertNiets) {
    ASSERT_TRUE(db->voegRelatieToe(relatie(1, 1, 2), false));
    alleenLezenModus = true;
    EXPECT_FALSE(db->voegRelatieToe(relatie(2, 3, 4), false));
    EXPECT_FALSE(db->schrijfRelatie(relatie(1, 5, 6), false));
    db->verwijderRelatie(1, 2, 1);
    alleenLezenModus = false;
    EXPECT_EQ(db->relaties.aantalRecords(), 1u);
    ASSERT_EQ(db->relatieIndex.aantal(), 1u);
    ClsRelatieRecord gelezen;
    db->leesRelatie(1, gelezen, true);
    EXPECT_EQ(gelezen.persoon1, 1u);
}
