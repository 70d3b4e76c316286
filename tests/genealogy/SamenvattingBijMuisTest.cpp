// The summary under the mouse as one decision per idle run, and the line under the cursor.
#include "genealogy/nsSamenvattingBijMuis.h"

#include <gtest/gtest.h>

using namespace nsSamenvattingBijMuis;

namespace {

class SamenvattingBijMuisTest : public ::testing::Test {
protected:
    // One run with Ctrl (and Shift) at the point over `persoon` (0: no person under the cursor).
    ClsMuisUitkomst stap(bool ctrl, bool shift, QPoint plek, quint32 persoon = 7) {
        ClsMuisInvoer in;
        in.ctrl = ctrl;
        in.shift = shift;
        in.plek = plek;
        in.popupZichtbaar = zichtbaar;
        in.popupVervangbaar = vervangbaar;
        in.persoon = [this, persoon] {
            ++gevraagd;
            return persoon;
        };
        const ClsMuisUitkomst u = volgendeStap(in, stand);
        stand = u.stand;
        if (u.actie == eMuisActie::ToonPopup)
            zichtbaar = true;
        else if (u.actie == eMuisActie::Verberg || u.actie == eMuisActie::OpenVenster)
            zichtbaar = false;
        return u;
    }
    ClsMuisstand stand;
    bool zichtbaar = false, vervangbaar = true;
    int gevraagd = 0;
};

TEST_F(SamenvattingBijMuisTest, CtrlToontDePopupEenmaalPerPlek) {
    ClsMuisUitkomst u = stap(true, false, {100, 50});
    EXPECT_EQ(u.actie, eMuisActie::ToonPopup);
    EXPECT_EQ(u.persoon, 7u);
    EXPECT_EQ(u.plek, QPoint(110, 60));
    EXPECT_TRUE(u.startMatch);
    EXPECT_EQ(stand, (ClsMuisstand{0, 1, 100, 50}));
    // A resting cursor reads nothing and changes nothing.
    EXPECT_EQ(stap(true, false, {100, 50}).actie, eMuisActie::Niets);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(stap(true, false, {100, 70}, 8).persoon, 8u);
    // Releasing Ctrl hides and resets.
    EXPECT_EQ(stap(false, false, {100, 70}).actie, eMuisActie::Verberg);
    EXPECT_EQ(stand, ClsMuisstand{});
}

TEST_F(SamenvattingBijMuisTest, CtrlShiftOpentEenVensterTotCtrlLosIs) {
    EXPECT_EQ(stap(true, true, {10, 10}).actie, eMuisActie::OpenVenster);
    EXPECT_EQ(stand.getoond, 1);
    EXPECT_EQ(stap(true, true, {40, 40}, 9).actie, eMuisActie::Niets);
    EXPECT_EQ(stap(true, false, {60, 60}, 9).actie, eMuisActie::Niets);
    stap(false, false, {60, 60});
    EXPECT_EQ(stap(true, true, {60, 60}, 9).actie, eMuisActie::OpenVenster);
}

TEST_F(SamenvattingBijMuisTest, EenVastePopupBlijftOngemoeid) {
    zichtbaar = true;
    vervangbaar = false;
    stand = {0, 1, 3, 4};
    const ClsMuisUitkomst u = stap(true, false, {100, 50});
    EXPECT_EQ(u.actie, eMuisActie::Niets);
    EXPECT_EQ(stand, (ClsMuisstand{0, 1, 3, 4}));
    EXPECT_EQ(gevraagd, 0);
}

TEST_F(SamenvattingBijMuisTest, GeenPersoonOnderDeMuisVerbergt) {
    stap(true, false, {100, 50});
    // Over the header, past the last row or off the grid the caller finds no person.
    const ClsMuisUitkomst u = stap(true, false, {100, 500}, 0);
    EXPECT_EQ(u.actie, eMuisActie::Verberg);
    EXPECT_EQ(stand, ClsMuisstand{});
}

TEST_F(SamenvattingBijMuisTest, HintAlleenZonderCtrlBovenEenNietDoorzoekbareKop) {
    struct Geval {
        bool overRaster, kopNietDoorzoekbaar, zetHint;
        const char *hint;
    };
    for (const Geval &g : {Geval{true, true, true, "Deze kolom is niet doorzoekbaar"}, Geval{true, false, true, ""},
                           Geval{false, false, false, ""}}) {
        ClsMuisInvoer in;
        in.overRaster = g.overRaster;
        in.kopNietDoorzoekbaar = g.kopNietDoorzoekbaar;
        const ClsMuisUitkomst u = volgendeStap(in, {});
        EXPECT_EQ(u.actie, eMuisActie::Verberg);
        EXPECT_EQ(u.zetHint, g.zetHint);
        EXPECT_EQ(u.hint, QString::fromUtf8(g.hint));
    }
    ClsMuisInvoer in;
    in.ctrl = true;
    in.overRaster = in.kopNietDoorzoekbaar = true;
    EXPECT_FALSE(volgendeStap(in, {}).zetHint);
}

TEST_F(SamenvattingBijMuisTest, ZonderStamboomNietsOokGeenMatchaanvraag) {
    ClsMuisInvoer in;
    in.actief = false;
    in.ctrl = true;
    in.persoon = [] { return 7u; };
    const ClsMuisUitkomst u = volgendeStap(in, {0, 1, 2, 3});
    EXPECT_EQ(u.actie, eMuisActie::Niets);
    EXPECT_FALSE(u.startMatch);
    EXPECT_EQ(u.stand, (ClsMuisstand{0, 1, 2, 3}));
    in.actief = true;
    in.metMatchaanvraag = false;
    EXPECT_FALSE(volgendeStap(in, {}).startMatch);
}

TEST(RegelOnderMuis, DrieRegelsEnDaaronderDeLaatste) {
    // Header and data rows of 18, the second data row four lines high; the top row is 1.
    const auto hoogte = [](int rij) { return rij == 2 ? 72 : 18; };
    // cy from the grid's top: the header's 18 pixels make line 1 the cell's first text line.
    struct Geval {
        int cy, index;
    };
    for (const Geval &g : {Geval{18 + 19, 0}, Geval{18 + 18 + 18 + 1, 1}, Geval{18 + 18 + 36 + 1, 2},
                           Geval{18 + 18 + 54 + 1, 2}}) {
        EXPECT_EQ(regelOnderMuis(g.cy, 1, 10, 5, hoogte, 18, 3), g.index) << g.cy;
    }
    for (int cy : {0, 20, 60, 300})
        EXPECT_EQ(regelOnderMuis(cy, 1, 10, 5, hoogte, 18, 1), 0) << cy;
}

} // namespace
