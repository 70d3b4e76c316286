// The rules on links to other persons: counts, witnesses, generations, kinds and certainties.
#include "CategorieFixture.h"

#include "database/PrivacyFixture.h"

#include <limits>

using namespace nsOperator;
using PrivacyHulp::link;

namespace {
// Builds one small tree of persons and links and asks voldoet() which of them satisfy a rule. The
// constructor keeps the ids of the persons under test; parents, witnesses and friends exist only
// to be linked. Each table row becomes a rule through getal(), with one of these three subject
// codes, a field, an operator and a number, and lists who must and who must not meet it.
constexpr qint32 koppelingen = 14, ouders = 40, relatie = 9;

class Koppelingen : public CategorieBoom {
protected:
    // Kim has two biological parents and an adoptive one. A line g0 (child) up to g4 (no parents).
    // Lies and Loes are each other's parent (a loop). Piet has two relations as their first person:
    // with Quinten two marriage witnesses, with Sanne one partnership witness (doubtful); Piet has one
    // birth witness and one baptism witness of role 11, and witnessed two births and a baptism.
    Koppelingen() {
        kaal = bouw.persoon("Kaal", "Zonder");
        kim = bouw.persoon("Kim", "Bos");
        // Role 2 links a parent and the last argument is the kind: twice 0 and once 1. Counting
        // parents therefore gives 3, while the rules on kind look for one link with the asked
        // kind.
        for (qint32 soort : {0, 0, 1})
            bouw.koppeling(link(kim, bouw.persoon("Ouder", "Bos"), 2, soort));
        for (quint32 &g : lijn)
            g = bouw.persoon("G", "Lijn");
        // Five persons give four links. lijn[i + 1] is the parent of lijn[i], so lijn[0] has 4
        // generations above it and lijn[4] has 4 descendants.
        for (size_t i = 0; i + 1 < lijn.size(); ++i)
            bouw.ouderEnKind(lijn[i + 1], lijn[i]);
        lies = bouw.persoon("Lies", "Lus");
        loes = bouw.persoon("Loes", "Lus");
        // Neither of the two has an end to her line of ancestors. The row "> 50" expects true for
        // both, so the walk has to count on through the loop and still come to an end.
        bouw.ouderEnKind(lies, loes);
        bouw.ouderEnKind(loes, lies);
        piet = bouw.persoon("Piet", "Smit");
        quinten = bouw.persoon("Quinten", "Smit");
        sanne = bouw.persoon("Sanne", "Smit");
        const quint32 r1 = bouw.relatie(piet, quinten);
        const quint32 r2 = bouw.relatie(piet, sanne);
        // The relation id ties a witness to one relation. Piet therefore has 2 + 1 = 3 relation
        // witnesses, and Quinten, who shares only r1, has 2.
        for (int i = 0; i < 2; ++i)
            bouw.koppeling(link(piet, bouw.persoon("Getuige", "Huwelijk"), 7, 0, r1));
        bouw.koppeling(link(piet, bouw.persoon("Getuige", "Partnerschap"), 8, 0, r2));
        bouw.koppeling(link(piet, bouw.persoon("Getuige", "Geboorte"), 9));
        bouw.koppeling(link(piet, bouw.persoon("Getuige", "Doop"), 11));
        // From here Piet is the witness himself. Field 27 counts roles 15 and 17 together, which
        // gives 2 + 1 = 3.
        bouw.koppeling(link(piet, bouw.persoon("Kind", "Een"), 15));
        bouw.koppeling(link(piet, bouw.persoon("Kind", "Twee"), 15));
        bouw.koppeling(link(piet, bouw.persoon("Kind", "Drie"), 17));
        // A link with role 1 and certainty 2. The row on certainty 2 must hold for Piet and fail
        // for Quinten, who has no part in this link.
        ClsKoppelingRecord twijfel = link(piet, bouw.persoon("Vriend", "Los"), 1);
        twijfel.zekerheid = 2;
        bouw.koppeling(twijfel);
    }

    quint32 kaal = 0, kim = 0, lies = 0, loes = 0, piet = 0, quinten = 0, sanne = 0;
    std::array<quint32, 5> lijn{};
};

TEST_F(Koppelingen, TellingenEnWaarden) {
    // A walk that stops one step past the asked number cannot compute number + 1 here without
    // overflow. lijn[0] has 4 generations, so "smaller" must hold and "equal" must not.
    const qint32 max = std::numeric_limits<qint32>::max();
    const struct {
        const char *naam;
        qint32 onderwerp, veld;
        qint16 op;
        qint32 getal;
        // An empty list means that this side of the rule is not checked, not that nobody belongs
        // there.
        std::vector<quint32> waar, onwaar;
    } gevallen[] = {
        {"Aantal kinderen = 0", koppelingen, 50, gelijk, 0, {kaal, kim}, {lijn[1]}},
        {"Aantal relaties > 0", koppelingen, 88, groter, 0, {piet}, {kaal}},
        {"signed: Aantal ouders > -1", ouders, 101, groter, -1, {kaal, kim}, {}},
        {"unset operator", ouders, 101, geen, 3, {}, {kim, kaal}},
        {"a text operator", ouders, 101, bevat, 3, {}, {kim}},
        {"three parents of every kind", ouders, 101, gelijk, 3, {kim}, {lijn[0]}},
        {"Soort adoption", ouders, 54, geen, 1, {kim}, {lijn[0], kaal}},
        {"Soort biological", ouders, 54, gelijk, 0, {kim, lijn[0]}, {kaal}},
        {"Zekerheid of a partner, any link", relatie, -968, geen, 2, {piet}, {quinten, kaal}},
        {"Zekerheid of the parents", ouders, -969, geen, 0, {kim}, {kaal}},
        {"birth witnesses: role 9, not 11", koppelingen, 266, gelijk, 1, {piet}, {kaal}},
        {"witnessed births: roles 15 and 17", koppelingen, 27, gelijk, 3, {piet}, {}},
        {"times witnessed", koppelingen, 41, gelijk, 3, {piet}, {kaal}},
        {"relation witnesses", koppelingen, 288, gelijk, 3, {piet}, {}},
        {"relation witnesses of the first partner", koppelingen, 288, gelijk, 2, {quinten}, {}},
        {"all witnesses", koppelingen, 470, gelijk, 4, {piet}, {}},
        {"generations = 0", koppelingen, -985, gelijk, 0, {lijn[4], kaal}, {lijn[3]}},
        {"generations > 3", koppelingen, -985, groter, 3, {lijn[0]}, {lijn[1]}},
        {"generations = 2", koppelingen, -985, gelijk, 2, {lijn[2]}, {lijn[1], lijn[0]}},
        {"descendants = 4", koppelingen, -984, gelijk, 4, {lijn[4]}, {lijn[3]}},
        {"a loop: > 50", koppelingen, -985, groter, 50, {lies, loes}, {}},
        {"a negative number walks nothing", koppelingen, -985, groter, -5, {lijn[0], kaal}, {}},
        {"the largest number", koppelingen, -985, kleiner, max, {lijn[0]}, {}},
        {"the largest number, equal", koppelingen, -985, gelijk, max, {}, {lijn[0]}},
        {"an unknown field", koppelingen, 4242, gelijk, 0, {}, {kaal}},
    };
    for (const auto &g : gevallen) {
        // The number is compared as signed: Kaal's 0 parents are more than -1, whereas -1 read as
        // unsigned would be 4294967295 and fail. An unknown field, or a text operator on a count,
        // is met by none of the persons listed.
        const ClsConditieRegel regel = getal(g.onderwerp, g.veld, g.op, g.getal);
        for (quint32 p : g.waar)
            EXPECT_TRUE(voldoet(p, regel)) << g.naam << " for " << p;
        for (quint32 p : g.onwaar)
            EXPECT_FALSE(voldoet(p, regel)) << g.naam << " for " << p;
    }
}
} // namespace
