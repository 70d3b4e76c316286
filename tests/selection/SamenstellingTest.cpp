// Composing a group from relationship scopes on a small real tree: each walk and inclusion, the
// closure, Stop, a very long line and a group that went missing.
#include "selection/ClsSamenstelling.h"
#include "selection/ClsSelectie.h"

#include "database/ClsDatabase.h"
#include "database/PrivacyFixture.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "support/ClsTestStamboom.h"

#include <gtest/gtest.h>
#include <set>

using PrivacyHulp::link;

namespace {
// A test stores a group with scopes per start person, composes it and reads the members back from
// the group's joins, so what is compared is what was really stored.
class SamenstellingTest : public ::testing::Test {
protected:
    // Grandparents gv, gm; their son vader; vader and moeder have kind; an adoptive father av of
    // kind; kind's wife partner with her father pv; a birth witness w1 of kind and a marriage
    // witness w2 of their relation.
    SamenstellingTest() {
        // The sex has to be set, since some scopes depend on it: 0x40000 gives a whole line from
        // gv but nobody from gm.
        const auto man = [](ClsPersoonRecord &r) { r.geslacht = 1; };
        const auto vrouw = [](ClsPersoonRecord &r) { r.geslacht = 0; };
        gv = boom.persoon({"Gerrit", "Smit", {}, {}}, man);
        gm = boom.persoon({"Grietje", "Bos", {}, {}}, vrouw);
        vader = boom.persoon({"Jan", "Smit", {}, {}}, man);
        moeder = boom.persoon({"Marie", "Veen", {}, {}}, vrouw);
        kind = boom.persoon({"Kees", "Smit", {}, {}}, man);
        av = boom.persoon({"Adriaan", "Pleeg", {}, {}}, man);
        partner = boom.persoon({"Petra", "Dijk", {}, {}}, vrouw);
        pv = boom.persoon({"Piet", "Dijk", {}, {}}, man);
        w1 = boom.persoon("Willem", "Getuige");
        w2 = boom.persoon("Wim", "Trouwgetuige");
        boom.ouderEnKind(gv, vader);
        boom.ouderEnKind(gm, vader);
        boom.ouderEnKind(vader, kind);
        boom.ouderEnKind(moeder, kind);
        // This link makes av a parent for scope 0x40, which takes all kinds of parent link, but
        // not for the pedigree of scope 0x2, where he must stay out.
        boom.koppeling(link(kind, av, 2, 1));
        boom.ouderEnKind(pv, partner);
        const quint32 r = boom.relatie(kind, partner);
        boom.koppeling(link(kind, w1, 9));
        // w2 hangs on the relation r, so the witness scope 0x4000 finds him only together with the
        // partner scope 0x100; w1 is linked to kind without a relation and is found either way.
        boom.koppeling(link(kind, w2, 7, 0, r));
    }

    quint32 groepMet(const std::vector<std::pair<quint32, quint32>> &bereiken) {
        ClsGroepRecord g;
        g.soortwoord = ClsGroepRecord::handmatigeGroep;
        // Storing the group has to come first, because the conditions are filed under the id it
        // receives.
        EXPECT_TRUE(db.voegGroepToe(g));
        for (auto b = bereiken.rbegin(); b != bereiken.rend(); ++b)
            db.voegConditiePersoonToe(g.id, b->first, ClsConditiePersoon{b->second, 3});
        return g.id;
    }
    // The set drops doubles, so a member stored twice does not show here; where that matters, the
    // joins themselves have to be counted.
    std::set<quint32> leden(quint32 groep) {
        std::set<quint32> uit;
        for (const ClsGroepJoinRecord &j : db.groepkoppelingen.geefJoinsVan(groep, 6))
            uit.insert(j.id2);
        return uit;
    }
    std::set<quint32> stelSamen(const std::vector<std::pair<quint32, quint32>> &bereiken) {
        const quint32 g = groepMet(bereiken);
        ClsSelectie selectie(db, g);
        // The last argument 0 takes the scopes of all start persons; a person's id limits the work
        // to the scopes of that person.
        ClsSamenstelling s(db, selectie, 0);
        EXPECT_TRUE(s.stelSamen());
        return leden(g);
    }

    ClsTestStamboom boom;
    // boom must stay declared before db, because members are initialised in order of declaration
    // and db refers to a part of boom.
    ClsDatabase &db = boom.db;
    quint32 gv = 0, gm = 0, vader = 0, moeder = 0, kind = 0, av = 0, partner = 0, pv = 0, w1 = 0, w2 = 0;
};

// Counts the message pumps and stops after a number of them.
struct StopNa : ISamenstellingVenster {
    int over;
    explicit StopNa(int n) : over(n) {}
    // The comparison is with exactly 0, so a counter that starts at -1 only moves further down and
    // does not stop the work, which makes it a plain count of pumps.
    void verwerkBerichten() override {
        if (--over == 0)
            *doorgaan = false;
    }
};
} // namespace

TEST_F(SamenstellingTest, EachScopeAndInclusion) {
    struct Geval {
        const char *naam;
        std::vector<std::pair<quint32, quint32>> bereiken;
        std::set<quint32> verwacht;
    };
    // Scope bits add up, and some build on others. With 0x1 | 0x20 no partners are taken, so there
    // are no partners' parents either; adding 0x100 brings in partner and, through her, pv. With
    // 0x8000 the scopes are applied again to the persons found: the parents of kind include vader,
    // who in turn gives gv and gm.
    const Geval gevallen[] = {
        {"persoon", {{kind, 0x1}}, {kind}},
        {"stamreeks", {{kind, 0x10000}}, {kind, vader, gv}},
        {"matrilineaire reeks", {{kind, 0x20000}}, {kind, moeder}},
        {"kwartierstaat", {{kind, 0x2}}, {kind, vader, moeder, gv, gm}},
        {"parenteel", {{gv, 0x8}}, {gv, vader, kind}},
        {"genealogie from a woman", {{gm, 0x40000}}, {}},
        {"genealogie from a man", {{gv, 0x40000}}, {gv, vader, kind}},
        {"nageslacht vrouwelijke lijn from a woman", {{gm, 0x80000}}, {gm}},
        {"kwartierstaat en parenteel", {{vader, 0x4}}, {vader, kind, gv, gm}},
        {"ouders, all link kinds", {{kind, 0x1 | 0x40}}, {kind, vader, moeder, av}},
        {"ouders van partners without partners", {{kind, 0x1 | 0x20}}, {kind}},
        {"partners with their parents", {{kind, 0x1 | 0x100 | 0x20}}, {kind, partner, pv}},
        {"getuigen with partners", {{kind, 0x1 | 0x100 | 0x4000}}, {kind, partner, w1, w2}},
        {"getuigen without partners", {{kind, 0x1 | 0x4000}}, {kind, w1}},
        {"broers en zusters of vader: none", {{vader, 0x1 | 0x80}}, {vader}},
        {"kinderen with partners and their parents", {{vader, 0x1 | 0x200 | 0x400 | 0x800}}, {vader, kind, partner, pv}},
        {"overlapping start persons", {{kind, 0x1 | 0x40}, {moeder, 0x1 | 0x200}}, {kind, vader, moeder, av}},
        {"closure over parents", {{kind, 0x1 | 0x40 | 0x8000}}, {kind, vader, moeder, av, gv, gm}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(stelSamen(g.bereiken), g.verwacht);
    }
}

TEST_F(SamenstellingTest, APedigreeCollapseExpandsTheAncestorOnce) {
    // Cousins married: both parents of the child descend from one ancestor.
    const quint32 stam = boom.persoon("Stam", "Oud");
    const quint32 a = boom.persoon("A", "Oud"), b = boom.persoon("B", "Oud"), c = boom.persoon("C", "Oud");
    boom.ouderEnKind(stam, a);
    boom.ouderEnKind(stam, b);
    boom.ouderEnKind(a, c);
    boom.ouderEnKind(b, c);
    const quint32 g = groepMet({{c, 0x2}});
    ClsSelectie selectie(db, g);
    // From -1, five pumps leave the counter at -6, and -1 - (-6) is 5: one each for c, a, b and
    // stam, and one for storing.
    StopNa teller(-1);
    ClsSamenstelling s(db, selectie, 0, &teller);
    EXPECT_TRUE(s.stelSamen());
    EXPECT_EQ(leden(g), (std::set<quint32>{stam, a, b, c}));
    // One pump per expansion (the second arrival at the ancestor stops before expanding) and one
    // of storing.
    EXPECT_EQ(-1 - teller.over, 4 + 1);
}

TEST_F(SamenstellingTest, StopStoresWhatWasFoundAndFlagsTheGroup) {
    std::vector<quint32> lijn{boom.persoon("Kind", "Lijn")};
    for (int i = 0; i < 50; ++i) {
        lijn.push_back(boom.persoon(QString("Voorouder %1").arg(i), "Lijn"));
        // The newest person becomes the parent of the one before: at i = 0 the size is 2, so index
        // 0 is the child itself. The line ends with 51 persons.
        boom.ouderEnKind(lijn.back(), lijn[lijn.size() - 2]);
    }
    const quint32 g = groepMet({{lijn.front(), 0x2}});
    nsSamenstelling::maakVenster = [] { return std::make_unique<StopNa>(10); };
    ClsSelectie(db, g).stelGroepSamen(0);
    // The factory is a global, so it has to be put back, or the second run below would also stop
    // at the tenth pump.
    nsSamenstelling::maakVenster = nullptr;
    const std::set<quint32> gevonden = leden(g);
    EXPECT_GE(gevonden.size(), 8u);
    EXPECT_LT(gevonden.size(), lijn.size());
    EXPECT_TRUE(db.leesGroep(g).isVerouderd());

    ClsSelectie(db, g).stelGroepSamen(0);
    EXPECT_EQ(leden(g).size(), lijn.size());
    EXPECT_FALSE(db.leesGroep(g).isVerouderd());
}

TEST_F(SamenstellingTest, ALineOfTwentyThousandGenerations) {
    ClsTestStamboom lang;
    quint32 vorige = lang.persoon("Kind", "Lang");
    const quint32 start = vorige;
    for (int i = 0; i < 20000; ++i) {
        const quint32 ouder = lang.persoon("Ouder", "Lang");
        lang.ouderEnKind(ouder, vorige);
        vorige = ouder;
    }
    ClsGroepRecord g;
    ASSERT_TRUE(lang.db.voegGroepToe(g));
    // Two scopes start from the same person, so a person can be reached twice; the 20000 parents
    // and the child must still give exactly 20001 joins.
    lang.db.voegConditiePersoonToe(g.id, start, ClsConditiePersoon{0x10000 | 0x2, 3});
    ClsSelectie selectie(lang.db, g.id);
    ClsSamenstelling s(lang.db, selectie, 0);
    EXPECT_TRUE(s.stelSamen());
    EXPECT_EQ(lang.db.groepkoppelingen.geefJoinsVan(g.id, 6).size(), 20001u);
}

TEST_F(SamenstellingTest, AMissingGroupIsAddedAndTheMembersGoUnderItsNewId) {
    ClsGroepRecord eerste;
    ASSERT_TRUE(db.voegGroepToe(eerste));
    const quint32 g = groepMet({{kind, 0x1}});
    // The selection has to be made while the group still exists: it is the deletion afterwards
    // that leaves it with conditions under an id that is gone.
    ClsSelectie selectie(db, g);
    // Both go, so the group added anew takes the first id, not the one the conditions carry.
    ASSERT_TRUE(db.verwijderGroep(g));
    ASSERT_TRUE(db.verwijderGroep(eerste.id));
    ClsSamenstelling s(db, selectie, 0);
    EXPECT_TRUE(s.stelSamen());
    EXPECT_TRUE(leden(g).empty());
    EXPECT_EQ(db.leesGroep(eerste.id).id, eerste.id);
    EXPECT_EQ(leden(eerste.id), (std::set<quint32>{kind}));
}

TEST_F(SamenstellingTest, OnlyTheScopesOfTheGivenStartPerson) {
    const quint32 g = groepMet({{kind, 0x1}, {moeder, 0x1}});
    ClsSelectie selectie(db, g);
    // The scope of kind is in the same group and must be passed over, so only moeder may become a
    // member.
    ClsSamenstelling s(db, selectie, moeder);
    EXPECT_TRUE(s.stelSamen());
    EXPECT_EQ(leden(g), (std::set<quint32>{moeder}));
}
