// The media of a person under a filtering thread, and the person's selection groups after its media
// change.
#include "GroepFixture.h"
#include "PrivacyFixture.h"

#include "database/nsDatabaseHaken.h"

using namespace nsGroeptest;

namespace {
ClsMateriaalRecord media(quint32 id) {
    ClsMateriaalRecord m(id);
    m.pad = id;
    m.publiceren = 1;
    m.soort = 0;
    return m;
}

class MateriaalVolgtPersoon : public PrivacyFixture {
protected:
    // The selection hook is shared by the whole process, so it is cleared here. A destructor also
    // runs when an ASSERT ends a test early, and the rule can't leak into the next one.
    ~MateriaalVolgtPersoon() override { nsDatabaseHaken::zetGroepselectie({}); }
    std::vector<ClsMateriaalHoofdvenster> rijen(quint32 eigenaar) {
        std::vector<ClsMateriaalHoofdvenster> uit;
        db.leesMateriaalVanEigenaar(eigenaar, 1, uit);
        return uit;
    }
};
} // namespace

TEST_F(MateriaalVolgtPersoon, EenVerborgenEigenaarHeeftGeenRijen) {
    const quint32 jong = geboren(20);
    ASSERT_TRUE(db.voegMateriaalToe(jong, 1, media(7), ClsMateriaalJoinRecord(), false));
    EXPECT_TRUE(rijen(jong).empty());
    EXPECT_EQ(db.aantalZichtbaarMateriaal(jong), 0);
    // The stored link stays the same and only the mode of this thread changes. The row that now
    // appears shows the empty list above came from filtering and not from a failed add.
    nsKwendel::privacyModusPerThread.zetModus(2);
    ASSERT_EQ(rijen(jong).size(), 1u);
    EXPECT_EQ(rijen(jong)[0].id, 7u);
}

TEST_F(MateriaalVolgtPersoon, SelectiegroepenNaToevoegenEnWijzigen) {
    nsKwendel::privacyModusPerThread.zetModus(2);
    const quint32 jan = geboren(20);
    const quint32 selectie = groep(db, 1);
    nsDatabaseHaken::zetGroepselectie([smit = db.geefPersoon(jan).record.achternaam](ClsDatabase &, quint32) {
        return std::make_unique<ClsAchternaamRegel>(smit);
    });
    // Installing the rule makes nobody a member. Membership has to come from the upkeep that the
    // media change sets off.
    EXPECT_FALSE(isLid(db, jan, selectie));
    ASSERT_TRUE(db.voegMateriaalToe(jan, 1, media(7), ClsMateriaalJoinRecord(), false));
    EXPECT_TRUE(isLid(db, jan, selectie));

    // The link is removed directly in its table, so only wijzigMateriaal can bring it back.
    db.groepkoppelingen.verwijderJoinrecordPaar(ClsGroepJoinRecord(jan, 1, selectie, 6));
    ASSERT_FALSE(isLid(db, jan, selectie));
    ClsMateriaalRecord gewijzigd = *db.materiaallijst.zoekOpId(7);
    gewijzigd.omschrijving = 3;
    EXPECT_EQ(db.wijzigMateriaal(gewijzigd), 2);
    EXPECT_TRUE(isLid(db, jan, selectie));
}
