// The persons the status bar's popup offers.
#include "mainwindow/core/nsReferentiePopup.h"

#include <gtest/gtest.h>

namespace {
const auto iedereen = [](quint32) { return true; };
}

TEST(ReferentiePopup, ZonderReferentieEnGeschiedenisLeeg) {
    EXPECT_TRUE(nsReferentiePopup::personen(0, ClsNavigatiegeschiedenis{}, iedereen).empty());
}

TEST(ReferentiePopup, DeReferentieEerstEnIedereenEenKeer) {
    ClsNavigatiegeschiedenis g;
    g.terugGeschiedenis = {7, 3, 5, 3, 9};
    g.vooruitGeschiedenis = {4, 5};
    EXPECT_EQ(nsReferentiePopup::personen(3, g, iedereen), (std::vector<quint32>{3, 5, 4, 9, 7}));
    // A person that cannot be shown is left out; a reference that cannot be shown too.
    EXPECT_EQ(nsReferentiePopup::personen(3, g, [](quint32 id) { return id != 3 && id != 4; }),
              (std::vector<quint32>{5, 9, 7}));
}

TEST(ReferentiePopup, VijfentwintigKandidatenBekekenVooruitEerst) {
    ClsNavigatiegeschiedenis g;
    for (quint32 id = 1; id <= 20; ++id)
        g.terugGeschiedenis.push_back(id);
    for (quint32 id = 21; id <= 30; ++id)
        g.vooruitGeschiedenis.push_back(id);
    std::vector<quint32> bekeken;
    const auto uit = nsReferentiePopup::personen(0, g, [&](quint32 id) {
        bekeken.push_back(id);
        return id != 30;
    });
    ASSERT_EQ(bekeken.size(), 25u);
    EXPECT_EQ(bekeken.front(), 30u); // the newest forward entry first
    EXPECT_EQ(bekeken[10], 20u);     // then the newest back entry
    EXPECT_EQ(bekeken.back(), 6u);
    EXPECT_EQ(uit.size(), 24u);
}
