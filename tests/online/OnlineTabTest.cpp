// The result button's looks and the result tree of a person's online results.
#include "online/OnlineTab.h"

#include "database/ClsDatabase.h"

#include <gtest/gtest.h>

namespace {
// Makes a summary with a request date. That separates "requested, 0 matches", which shows a button
// reading "0", from a default record, which shows no button.
ClsMyHeritageMatchRecord gevraagd(qint32 aantal) {
    ClsMyHeritageMatchRecord m;
    m.laatsteDatum = ClsDatum::vanDagMaandJaar(2, 1, 2026);
    m.aantal = aantal;
    return m;
}

// Flattens the tree depth first, a parent before its children, with two spaces per level. One list
// comparison then checks text, order and nesting together.
QStringList regels(const ClsResultaatknoop &k, const QString &inspringing = {}) {
    QStringList uit{inspringing + k.tekst};
    for (const ClsResultaatknoop &kind : k.kinderen)
        uit += regels(kind, inspringing + "  ");
    return uit;
}
} // namespace

// A queue position above 0 gives a blinking "?" whatever count is stored. State 3 hides the button
// even for a queued person with 12 matches, while state 2 leaves the looks as they are.
TEST(OnlineTab, DeLooksVanDeResultaatknop) {
    using namespace nsOnlineTab;
    struct Geval {
        const char *naam;
        qint32 positie, toestand;
        ClsMyHeritageMatchRecord match;
        bool zichtbaar, knippert;
        QString tekst;
        quint32 kleur, letter;
        bool vet, onderstreept, hand;
    };
    const std::vector<Geval> gevallen = {
        {"never requested", 0, 0, ClsMyHeritageMatchRecord(), false, false, {}, 0, 0, false, false, false},
        {"third in the queue", 3, 0, gevraagd(4), true, true, "?", lichtgroen, grijs, true, false, false},
        {"queued, never requested", 1, 0, ClsMyHeritageMatchRecord(), true, true, "?", lichtgroen, grijs, true, false, false},
        {"no matches", 0, 0, gevraagd(0), true, false, "0", lichtgroen, grijs, false, false, false},
        {"twelve", 0, 0, gevraagd(12), true, false, "12", groen, zwart, true, true, true},
        {"switched off, queued", 3, 3, gevraagd(12), false, false, {}, 0, 0, false, false, false},
        {"offline still styled", 0, 2, gevraagd(12), true, false, "12", groen, zwart, true, true, true},
    };
    for (const Geval &g : gevallen) {
        const ClsResultaatknopStijl s = knopStijl(g.positie, g.toestand, g.match);
        EXPECT_EQ(s.zichtbaar, g.zichtbaar) << g.naam;
        EXPECT_EQ(s.knippert, g.knippert) << g.naam;
        // The looks of a hidden button are not part of the contract, so the zeros in those rows
        // are mere fillers.
        if (!g.zichtbaar)
            continue;
        EXPECT_EQ(s.tekst, g.tekst) << g.naam;
        EXPECT_EQ(s.kleur, g.kleur) << g.naam;
        EXPECT_EQ(s.letterkleur, g.letter) << g.naam;
        EXPECT_EQ(s.vet, g.vet) << g.naam;
        EXPECT_EQ(s.onderstreept, g.onderstreept) << g.naam;
        EXPECT_EQ(s.handcursor, g.hand) << g.naam;
        // The tag keeps the stored count even where the text does not show it: third in the queue
        // reads "?" but has tag 4.
        EXPECT_EQ(s.tag, g.match.aantal) << g.naam;
    }
}

TEST(OnlineTab, DeResultaatboom) {
    ClsMyHeritageMatchRecord m = gevraagd(3);
    m.matchConfidence = 40;
    m.recordMatches.inAfwachting = 2;
    m.recordMatches.score = 7;
    m.smartMatches.bevestigd = 1;
    m.smartMatches.score = 5;
    // The order is pending, confirmed, rejected, score. The 9 differs from 7 + 5 on purpose in
    // effect: it shows that the "All" score is taken from this record and not added up.
    m.alleMatches = {2, 1, 0, 9};
    ClsMyHeritageValueAddRecord v;
    v.veldsoort = 1;
    v.nieuwOfAanvulling = 0;
    // Asks the same table as the tree does, so a changed field name does not break this test.
    const QString soort = ClsDatabase::valueAddSoortAlsTekst(1);
    EXPECT_EQ(regels(nsOnlineTab::resultaatboom(m, {v}, {})),
              (QStringList{"Matches (minimal confidence: 40)", "  All (score: 9)", "    Confirmed: 1", "    Pending: 2",
                           "  Record matches (score: 7)", "    Pending: 2", "    Details", "      " + soort + " nieuw",
                           "  Smart matches (score: 5)", "    Confirmed: 1"}));

    // An "all" counter without record or smart counts of that status: the node is there with 0.
    m.alleMatches.afgewezen = 4;
    EXPECT_TRUE(regels(nsOnlineTab::resultaatboom(m, {}, {})).contains("    Rejected: 0"));
    // A count of 0 leaves just the root line, although the counters and the value add are still
    // filled.
    m.aantal = 0;
    EXPECT_EQ(regels(nsOnlineTab::resultaatboom(m, {v}, {})), QStringList{"Matches (minimal confidence: 40)"});
}
