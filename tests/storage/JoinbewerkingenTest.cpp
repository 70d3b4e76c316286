// The join-file operations: listing and counting one object's joins, removing a pair or every join of
// an object, and changing a media join together with its reverse.
#include "IndexbestandFixture.h"

#include "support/LogOpvanger.h"
#include "storage/AlleenLezenModus.h"

namespace {
constexpr quint32 hoog = 2147483648u;

template <typename B> auto alle(const B &b) {
    return b.leesRecords([](auto r) { return std::vector(r.begin(), r.end()); });
}

std::vector<quint32> gekoppeld(const std::vector<ClsFeitJoinRecord> &joins) {
    std::vector<quint32> ids;
    for (const auto &j : joins)
        ids.push_back(j.id2);
    return ids;
}

class JoinbestandTest : public ::testing::Test {
protected:
    void SetUp() override { feiten.initialiseer(map.pad("boom_sfkp.kwl")); }
    // Both ends of each person-fact join.
    void koppel(std::initializer_list<std::pair<quint32, quint32>> paren) {
        std::vector<ClsFeitJoinRecord> joins;
        for (auto [persoon, feit] : paren) {
            joins.emplace_back(persoon, 1, feit, 4);
            joins.emplace_back(feit, 4, persoon, 1);
        }
        ASSERT_TRUE(feiten.voegRecordsToe(joins));
    }

    TijdelijkeMap map;
    LogOpvanger log;
    ClsFeitJoinbestand feiten{"Feitenkoppelingen", 12, directeModus};
};
} // namespace

TEST_F(JoinbestandTest, ZoekEnTelDeJoinsVanEenObject) {
    std::vector<ClsFeitJoinRecord> uit{{9, 9, 9, 9}};
    EXPECT_FALSE(feiten.zoekJoinrecords(5, 1, uit));
    EXPECT_TRUE(uit.empty());

    koppel({{5, hoog}, {5, 3}, {6, 3}, {5, 3}, {hoog, 2}});
    EXPECT_TRUE(feiten.zoekJoinrecords(5, 1, uit));
    EXPECT_EQ(gekoppeld(uit), (std::vector<quint32>{3, 3, hoog})); // by id unsigned, a double twice
    EXPECT_EQ(feiten.aantalJoinrecords(5, 1), 3u);
    EXPECT_EQ(feiten.aantalJoinrecords(3, 4), 3u);
    EXPECT_EQ(feiten.aantalJoinrecords(5, 4), 0u); // the same id under another kind
    EXPECT_EQ(feiten.aantalJoinrecords(hoog, 1), 1u);

    // A stop after the first entry ends the search with false and what was found so far.
    int gevraagd = 0;
    EXPECT_FALSE(feiten.zoekJoinrecords(5, 1, uit, [&] { return ++gevraagd == 1; }));
    EXPECT_EQ(uit.size(), 1u);
}

TEST_F(JoinbestandTest, EenPaarVerwijderen) {
    koppel({{5, 3}, {5, 3}, {6, 3}});
    EXPECT_TRUE(feiten.verwijderJoinrecordPaar({5, 1, 3, 4}));
    EXPECT_EQ(feiten.aantal(), 4u); // one of each of the two equal pairs
    EXPECT_EQ(leesBytes(feiten.bestandsnaam).size(), 20 + 4 * 16);

    // The mirror missing: the entry that exists goes, the line is written, false.
    feiten.wijzigRecords([](std::vector<ClsFeitJoinRecord> &r) {
        std::erase_if(r, [](const ClsFeitJoinRecord &j) { return j.id1 == 3 && j.id2 == 6; });
    });
    EXPECT_FALSE(feiten.verwijderJoinrecordPaar({6, 1, 3, 4}));
    EXPECT_TRUE(log.regels().contains("Feitenkoppelingen record niet gevonden"));
    EXPECT_EQ(feiten.aantalJoinrecords(6, 1), 0u);
    EXPECT_EQ(feiten.aantal(), 2u);
}

TEST_F(JoinbestandTest, AlleJoinsVanEenObjectVerwijderen) {
    koppel({{5, 3}, {6, 3}, {5, 8}, {7, 9}});
    EXPECT_TRUE(feiten.verwijderJoinrecordsVan(5, 1));
    EXPECT_EQ(feiten.aantal(), 4u);
    EXPECT_EQ(feiten.aantalJoinrecords(3, 4), 1u);
    EXPECT_EQ(feiten.aantalJoinrecords(8, 4), 0u);
    const auto joins = alle(feiten);
    EXPECT_TRUE(std::is_sorted(joins.begin(), joins.end(), ClsJoinRecordVergelijk{}));
    EXPECT_EQ(leesBytes(feiten.bestandsnaam).size(), 20 + 4 * 16);
    EXPECT_TRUE(feiten.verwijderJoinrecordsVan(42, 1)); // nothing to remove is no failure

    alleenLezenModus = true;
    EXPECT_FALSE(feiten.verwijderJoinrecordsVan(6, 1));
    alleenLezenModus = false;
    EXPECT_EQ(feiten.aantal(), 4u);
}

TEST(Joinbestand, MediajoinWijzigtMetZijnOmgekeerdeOfHelemaalNiet) {
    TijdelijkeMap map;
    LogOpvanger log;
    ClsMateriaalJoinbestand ma("Materiaalkoppelingen", 29, directeModus);
    ma.initialiseer(map.pad("boom_makp.kwl"));
    ASSERT_TRUE(ma.voegRecordsToe(std::vector<ClsMateriaalJoinRecord>{{7, 1, 4, 5}, {4, 5, 7, 1}, {8, 1, 4, 5}}));

    ClsMateriaalJoinRecord nieuw(7, 1, 4, 5);
    nieuw.volgorde = 3;
    nieuw.gebeurteniscode = 590;
    EXPECT_TRUE(ma.wijzigJoinrecord(nieuw));
    for (const auto &j : alle(ma))
        if (j.id1 != 8) {
            EXPECT_EQ(j.volgorde, 3);
            EXPECT_EQ(j.gebeurteniscode, 590);
        }

    // (8, 1, 4, 5) has no reverse: neither entry changes, in memory or in the file.
    const QByteArray opSchijf = leesBytes(ma.bestandsnaam);
    ClsMateriaalJoinRecord zonderTerug(8, 1, 4, 5);
    zonderTerug.volgorde = 9;
    EXPECT_FALSE(ma.wijzigJoinrecord(zonderTerug));
    EXPECT_TRUE(log.regels().contains("Materiaalkoppelingen record niet gevonden"));
    for (const auto &j : alle(ma))
        EXPECT_NE(j.volgorde, 9);
    EXPECT_EQ(leesBytes(ma.bestandsnaam), opSchijf);
    EXPECT_FALSE(ma.wijzigJoinrecord(ClsMateriaalJoinRecord(1, 1, 2, 5))); // neither there
}
