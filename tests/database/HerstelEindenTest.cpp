// The end test of the link-file check over an open tree, and the check of a whole link file with it.
#include "OpenenFixture.h"

#include "database/ClsHerstelEinden.h"
#include "storage/ClsBestandherstel.h"

namespace {
ClsFeitRecord feitMetId(quint32 id) {
    ClsFeitRecord r;
    r.id = id;
    return r;
}

class Stil : public IHerstelVoortgang, public IHerstelLog, public IHerstelStop {
public:
    void toonVoortgang(qint32, qint32) override {}
    void schrijfLogtekst(const QString &t) override { regels << t; }
    bool isGestopt() const override { return false; }
    QStringList regels;
};
} // namespace

TEST_F(OpenenTest, EindenVanKoppelingenInDeOpenStamboom) {
    maakNieuw();
    {
        auto db = geopend();
        db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(7), true);
        db->feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feitMetId(12), true);
        db->groepIndex.voegToe(ClsIndexRecord(3, 0));
        ASSERT_TRUE(db->bewaar());
    }
    auto db = geopend();
    ClsHerstelEinden einden(*db);
    struct Geval {
        qint32 soort;
        quint32 id;
        bool bestaat;
    };
    for (const Geval &g : {Geval{1, 7, true}, Geval{1, 8, false}, Geval{1, 0, false}, Geval{4, 12, true},
                           Geval{4, 13, false}, Geval{5, 1, false}, Geval{0, 99, true}, Geval{2, 99, true},
                           Geval{7, 99, true}, Geval{-1, 99, true}, Geval{6, 3, true}})
        EXPECT_EQ(einden.bestaatGekoppeldRecord(g.soort, g.id), g.bestaat) << g.soort << " " << g.id;

    // A group that the group index lacks: its joins go, in both directions, and the file is written.
    using G = ClsGroepJoinRecord;
    db->groepkoppelingen.voegRecordsToe(
        std::vector<G>{G(3, 6, 7, 1), G(7, 1, 3, 6), G(4, 6, 7, 1), G(7, 1, 4, 6)});
    EXPECT_TRUE(einden.bestaatGekoppeldRecord(6, 4));
    EXPECT_EQ(db->groepkoppelingen.aantal(), 2u);
    db->groepkoppelingen.leesIndex();
    EXPECT_EQ(db->groepkoppelingen.aantal(), 2u);

    // The whole check of the fact links: the join with the missing fact 13 goes.
    using F = ClsFeitJoinRecord;
    db->feitenkoppelingen.voegRecordsToe(
        std::vector<F>{F(7, 1, 12, 4), F(12, 4, 7, 1), F(7, 1, 13, 4), F(13, 4, 7, 1)});
    Stil host;
    ClsBestandherstel herstel(false, host, host, host);
    herstel.controleerKoppelingen(db->feitenkoppelingen, einden);
    EXPECT_EQ(host.regels, QStringList{"Bestandsherstel Feitenkoppelingen: record verwijderd"});
    EXPECT_EQ(db->feitenkoppelingen.aantal(), 2u);
}
