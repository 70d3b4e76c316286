// Groups under a filtering thread: the groups of a hidden person are not shown, but the upkeep after
// a link change still works on its memberships and its real data.
#include "GroepFixture.h"
#include "PrivacyFixture.h"

#include "database/nsDatabaseHaken.h"

using namespace nsGroeptest;

namespace {
class GroepPrivacy : public PrivacyFixture {
protected:
    ~GroepPrivacy() override { nsDatabaseHaken::zetGroepselectie({}); }
    const quint32 jong = geboren(20);
};
} // namespace

TEST_F(GroepPrivacy, DeGroepenVanEenVerborgenPersoonBlijvenLeeg) {
    const quint32 g = groep(db, 2, "Familie");
    db.voegGroepskoppelingenToe({ClsGroepJoinRecord(jong, 1, g, 6)});
    std::vector<ClsGroepRecord> groepen;
    db.leesGroepenVanPersoon(jong, groepen);
    EXPECT_TRUE(groepen.empty());
    nsKwendel::privacyModusPerThread.zetModus(2);
    db.leesGroepenVanPersoon(jong, groepen);
    EXPECT_EQ(idsVan(groepen), std::vector<quint32>{g});
}

TEST_F(GroepPrivacy, NaEenKoppelingTeltDeOngemaskeerdePersoon) {
    const quint32 smit = ClsTestStamboom::tekst(db.achternamen, "Smit");
    const quint32 bereik = groep(db, 2), selectie = groep(db, 1);
    db.voegConditiePersoonToe(bereik, 99, ClsConditiePersoon());
    nsDatabaseHaken::zetGroepselectie(
        [smit](ClsDatabase &, quint32) { return std::make_unique<ClsAchternaamRegel>(smit); });
    db.voegGroepskoppelingenToe({ClsGroepJoinRecord(jong, 1, bereik, 6), ClsGroepJoinRecord(jong, 1, selectie, 6)});
    EXPECT_TRUE(db.werkGroepenBijNaKoppeling(jong));
    EXPECT_TRUE(db.leesGroep(bereik).isVerouderd());
    EXPECT_TRUE(isLid(db, jong, selectie)); // judged on the surname the masking would have hidden
}
