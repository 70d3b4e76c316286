// The back and forward histories of the main window.
#include "mainwindow/core/ClsNavigatiegeschiedenis.h"

#include <gtest/gtest.h>

// Checks when leaving a person is remembered: only with flag 1, a current id other than 0 and a
// different new person. Then the current id goes to the end of the back history and the forward
// one is emptied; otherwise both stay as they were.
TEST(Navigatiegeschiedenis, Vertrek) {
    struct Geval {
        const char *naam;
        quint32 huidige, nieuwe;
        qint32 vlag;
        std::deque<quint32> terug, vooruit;
    };
    // Each case starts from back {1, 2} and forward {9}.
    const Geval gevallen[] = {
        {"another person with the flag", 3, 4, 1, {1, 2, 3}, {}},
        {"the same person again", 3, 3, 1, {1, 2}, {9}},
        {"without the flag", 3, 4, 0, {1, 2}, {9}},
        {"from the empty model", 0, 4, 1, {1, 2}, {9}},
        {"another flag value", 3, 4, 2, {1, 2}, {9}},
    };
    for (const Geval &g : gevallen) {
        ClsNavigatiegeschiedenis h;
        h.terugGeschiedenis = {1, 2};
        h.vooruitGeschiedenis = {9};
        h.onthoudVertrek(g.huidige, g.nieuwe, g.vlag);
        EXPECT_EQ(h.terugGeschiedenis, g.terug) << g.naam;
        EXPECT_EQ(h.vooruitGeschiedenis, g.vooruit) << g.naam;
    }
}

TEST(Navigatiegeschiedenis, VerwijderenEnLegen) {
    ClsNavigatiegeschiedenis h;
    h.terugGeschiedenis = {1, 2, 1, 3};
    h.vooruitGeschiedenis = {1, 4};
    // Every occurrence goes from both histories and the rest keeps its order: {1, 2, 1, 3} becomes
    // {2, 3}.
    h.verwijder(1);
    EXPECT_EQ(h.terugGeschiedenis, (std::deque<quint32>{2, 3}));
    EXPECT_EQ(h.vooruitGeschiedenis, (std::deque<quint32>{4}));
    h.leeg();
    EXPECT_TRUE(h.terugGeschiedenis.empty());
    EXPECT_TRUE(h.vooruitGeschiedenis.empty());
}
