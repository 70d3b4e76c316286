// The building steps of a template parameter value and the kind each leaves.
#include "templates/tokens/ClsSjabloonParameter.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

TEST(SjabloonParameter, EenLegeWaardeHeeftSoortZevenEnGeenToken) {
    const ClsSjabloonParameter p;
    EXPECT_EQ(p.parameterSoort, 7);
    EXPECT_EQ(p.tokenId, -1);
    EXPECT_EQ(p.tokenIndex, 0);
    EXPECT_EQ(p.getal, 0);
    EXPECT_TRUE(p.parameterNaam.isEmpty());
    EXPECT_TRUE(p.tekstWaarde.isEmpty());
}

TEST(SjabloonParameter, EenTrefwoordverwijzingHoudtZijnNaamAlsTekst) {
    ClsSjabloonParameter p;
    // metTokenIndex has to follow alsTekst, because alsTekst puts the index back to 0. This chain
    // ends in kind 0, where a plain text ends in kind 1.
    p.alsTekst("_SURN").metTokenId(3).metTokenIndex(412);
    EXPECT_EQ(p.parameterSoort, 0);
    EXPECT_EQ(p.tekstWaarde, "_SURN");
    EXPECT_EQ(p.tokenId, 3);
    EXPECT_EQ(p.tokenIndex, 412);
}

TEST(SjabloonParameter, EenGetalNaEenTekstHoudtDeTekst) {
    ClsSjabloonParameter p;
    // alsGetal sets the number and changes the kind to 2 but leaves "tien" standing, so only
    // parameterSoort tells which value counts.
    p.alsTekst("tien").alsGetal(10);
    EXPECT_EQ(p.parameterSoort, 2);
    EXPECT_EQ(p.getal, 10);
    EXPECT_EQ(p.tekstWaarde, "tien");
}

TEST(SjabloonParameter, EenTekstZetDeTokenindexTerug) {
    ClsSjabloonParameter p;
    // The reverse order loses the 5. The id was not set here, so it keeps its starting value of
    // -1.
    p.metTokenIndex(5).alsTekst("x");
    EXPECT_EQ(p.parameterSoort, 1);
    EXPECT_EQ(p.tokenIndex, 0);
    EXPECT_EQ(p.tokenId, -1);
}
