// The family panels' minimum heights and the capping of the fact rows.
#include "mainwindow/core/nsHoofdvensterIndeling.h"

#include <gtest/gtest.h>

using namespace nsHoofdvensterIndeling;

namespace {
// Panels stacked from the top in their order, the last (Gezin) the lowest.
Gezinspanelen gestapeld(std::array<qint32, 4> hoogte) {
    Gezinspanelen p;
    p.hoogte = hoogte;
    qint32 boven = 0;
    for (size_t i = 0; i < 4; ++i) {
        p.boven[i] = boven;
        boven += hoogte[i];
    }
    return p;
}
} // namespace

TEST(Gezinspanelen, DeLaagsteNeemtDeRestEnVerliestZijnStatusbalk) {
    const auto uit = pasGezinspanelenAan(gestapeld({75, 75, 75, 75}), 400);
    EXPECT_EQ(uit.hoogte, (std::array<qint32, 4>{75, 75, 75, 175}));
    EXPECT_EQ(uit.statusbalk, (std::array<bool, 4>{true, true, true, false}));
    // The lowest by position, not by order.
    Gezinspanelen p = gestapeld({75, 75, 75, 75});
    std::swap(p.boven[1], p.boven[3]);
    EXPECT_EQ(pasGezinspanelenAan(p, 400).hoogte, (std::array<qint32, 4>{75, 175, 75, 75}));
}

TEST(Gezinspanelen, ElkPaneelMinstens32MetDeSommenVanDeGelezenHoogtes) {
    const struct {
        std::array<qint32, 4> in;
        qint32 ruimte;
        std::array<qint32, 4> uit;
    } gevallen[] = {
        {{10, 100, 100, 0}, 300, {32, 78, 100, 90}},    // Partners: Kinderen gives 22
        {{100, 20, 100, 0}, 300, {100, 32, 88, 80}},    // Kinderen: Ouders gives 12
        {{100, 100, 5, 0}, 300, {100, 100, 32, 68}},    // Ouders: Gezin gives 27
        {{100, 100, 100, 0}, 310, {100, 78, 100, 32}},  // Gezin (10 left): Kinderen gives 22
        {{100, 100, 100, 0}, 332, {100, 100, 100, 32}}, // exactly 32: nothing to correct
        {{20, 20, 100, 0}, 300, {32, 32, 88, 160}},     // Kinderen: its own fix overrides Partners'
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(pasGezinspanelenAan(gestapeld(g.in), g.ruimte).hoogte, g.uit) << g.ruimte;
}

TEST(FeitRijhoogtes, DeKapBegintBijDeRuimteEnZaktPerStandaardrij) {
    // Rows that need 500 pixels in 280 (300 minus a header of 20), default rows of 20.
    const std::vector<qint32> rijen{200, 150, 100, 50};
    const struct {
        qint32 ruimte;
        std::vector<qint32> uit;
    } gevallen[] = {
        {280, {100, 100, 100, 50}}, // 280 … 120 too much; at 100 the rows take 350: still too much, kept
        {500, {200, 150, 100, 50}}, // fits
        {99, {200, 150, 100, 50}},  // too little room to cap
        {460, {160, 150, 100, 50}}, // 460, 440 … 160: 460 fits
        {400, {120, 120, 100, 50}}, // 390 at 120? 120+120+100+50 = 390 fits
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(kapFeitRijhoogtes(rijen, g.ruimte, 20), g.uit) << g.ruimte;
}
