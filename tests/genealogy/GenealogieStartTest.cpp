// The person operations behind the tool windows' hooks.
#include "database/PrivacyFixture.h"

#include "database/ActieveDatabase.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsGenealogieStart.h"

// Checks that the hook for a publishable person answers by the privacy mode of the calling thread
// and gives nobody when no tree is open; the fixture makes its database the active one and
// installs the hooks, and the destructor undoes both so that the next test finds the former state.
class GenealogieStart : public PrivacyFixture {
protected:
    GenealogieStart() {
        vorige = actieveDatabase.exchange(&db);
        nsGenealogieStart::installeer();
    }
    ~GenealogieStart() override {
        nsGenealogieStart::verwijder();
        actieveDatabase = vorige;
    }
    ClsDatabase *vorige = nullptr;
};

TEST_F(GenealogieStart, PubliceerbarePersoonVolgtDeModusVanDeThread) {
    const quint32 oud = geboren(150);
    const quint32 jong = geboren(20);
    const auto &geef = nsGenealogieHaken::geefPubliceerbarePersoon;
    ASSERT_TRUE(geef);
    ASSERT_TRUE(geef(oud).has_value());
    EXPECT_EQ(geef(oud)->recordId(), oud);
    EXPECT_FALSE(geef(jong).has_value()); // "PublishNothing": the mask leaves no record id
    EXPECT_FALSE(geef(999).has_value());
    // Mode 2 lets the same young person through the reference taken earlier, so the mode is read
    // at call time.
    nsKwendel::privacyModusPerThread.zetModus(2);
    EXPECT_TRUE(geef(jong).has_value());
}

TEST_F(GenealogieStart, ZonderOpenBoomIsErNiemand) {
    actieveDatabase = nullptr;
    EXPECT_FALSE(nsGenealogieHaken::geefPubliceerbarePersoon(1).has_value());
}
