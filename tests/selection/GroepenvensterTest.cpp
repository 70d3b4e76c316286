// The groups window's logic on a real tree: the groups' order and cells, the four set operations,
// the command states, recomputing, copying and the overview bodies.
#include "GroepenFixture.h"
#include "Regels.h"
#include "database/PrivacyFixture.h"

#include "selection/nsGroepBewerkingen.h"
#include "selection/nsGroepenvenster.h"
#include "selection/nsSelectieStart.h"

#include "foundation/IVoortgang.h"
#include "foundation/nsKwendel.h"

using namespace nsGroepenvenster;

namespace {
using Ids = std::vector<quint32>;

// Compares what the groups code returns or stores with values worked out by hand from the
// fixture's overlapping groups. The set operations and the command states are tables of plain
// lists and flags that need no database. The recompute, copy and overview tests call
// nsGroepBewerkingen and then look at db or at the returned HTML. Voortgang records the progress
// calls; a test that wants them installs a local object and installs nullptr again before that
// object goes out of scope.
class Groepenvenster : public GroepenFixture {};

// Titles are appended, while the maximum and the position are overwritten: getoond tells how often
// a display was opened, the two numbers only their last values. They start at -1, so that a
// missing call is not mistaken for a real 0.
struct Voortgang : IVoortgang {
    QStringList getoond;
    qint32 maximum = -1, positie = -1;
    bool zichtbaar = false;
    void toon(const QString &titel, const QString &, qint32 max) override {
        getoond << titel;
        maximum = max;
        zichtbaar = true;
    }
    void zetPositie(qint32 p) override { positie = p; }
    void verberg() override { zichtbaar = false; }
};
} // namespace

TEST_F(Groepenvenster, GroepenOpNaamDanGrootteEnGecodeerdeNamen) {
    // A second "A" with one member comes before the first "A" with two.
    const quint32 klein = groep("A", {p[3]}, ClsGroepRecord::selectiegroep);
    std::vector<quint32> ids;
    for (const ClsGroepRecord &g : leesGroepen(db))
        ids.push_back(g.id);
    // "<b>&" comes first, then the two groups named "A" by size (1 before 2), then "C". klein is
    // made last and still stands second, so the order of creation does not decide.
    EXPECT_EQ(ids, (Ids{b, klein, a, c}));
    // The name is encoded, so its markup shows as text, and the member count follows in brackets.
    // The image index differs by kind here: 1 for the manual group b, 0 for the selection group a.
    EXPECT_EQ(groepCel(db, db.leesGroep(b)), "<FONT><IMG src=\"idx:1\">&lt;b&gt;&amp; (2)</FONT>");
    EXPECT_EQ(groepCel(db, db.leesGroep(a)), "<FONT><IMG src=\"idx:0\">A (2)</FONT>");
}

TEST_F(Groepenvenster, DeVierBewerkingen) {
    // Complement takes its answer from this list: {1, 2} and {2, 3} together cover 1 to 3, which
    // leaves {4, 5}. Without groups nothing is taken away.
    const Ids alle = {1, 2, 3, 4, 5};
    struct Geval {
        const char *naam;
        eBewerking bewerking;
        std::vector<Ids> groepen;
        Ids verwacht;
    };
    const Geval gevallen[] = {
        {"union, a person in two groups once", eBewerking::Vereniging, {{1, 2}, {2, 3}}, {1, 2, 3}},
        {"union of none", eBewerking::Vereniging, {}, {}},
        {"intersection", eBewerking::Doorsnede, {{1, 2}, {2, 3}}, {2}},
        {"intersection with an empty group", eBewerking::Doorsnede, {{1, 2}, {}, {2, 3}}, {}},
        {"intersection that empties", eBewerking::Doorsnede, {{1}, {2}, {1, 2}}, {}},
        {"exactly one of A, B, C", eBewerking::SymmetrischVerschil, {{1, 2}, {2, 3}, {3, 4}}, {1, 4}},
        {"exactly one of {1}, {1}, {2}", eBewerking::SymmetrischVerschil, {{1}, {1}, {2}}, {2}},
        {"exactly one, an empty group changes nothing", eBewerking::SymmetrischVerschil, {{1, 2}, {}}, {1, 2}},
        {"complement", eBewerking::Complement, {{1, 2}, {2, 3}}, {4, 5}},
        {"complement of none: everybody", eBewerking::Complement, {}, alle},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The order of the result counts too. In the case {1}, {2}, {1, 2} the intersection is
        // already empty after two groups and the third may not fill it again. For "exactly one" of
        // {1, 2}, {2, 3}, {3, 4}, persons 2 and 3 each occur twice and drop out, leaving {1, 4}.
        EXPECT_EQ(bepaal(g.bewerking, g.groepen, alle), g.verwacht);
    }
    EXPECT_EQ(leden(db, a), (Ids{p[0], p[1]}));
    EXPECT_EQ(koptekst(eBewerking::Doorsnede), "Personen in ELK van de geselecteerde groepen");
    EXPECT_EQ(koptekst(eBewerking::Vereniging), "Personen in minstens ÉÉN van de geselecteerde groepen");
    EXPECT_EQ(koptekst(eBewerking::SymmetrischVerschil), "Personen in precies ÉÉN van de geselecteerde groepen");
    EXPECT_EQ(koptekst(eBewerking::Complement), "Personen in GEEN van de geselecteerde groepen");
    // With no operation chosen the heading is empty, not that of a default operation.
    EXPECT_EQ(koptekst(std::nullopt), "");
}

TEST_F(Groepenvenster, KnopstatenAlsTabel) {
    using B = eBewerking;
    struct Geval {
        const char *naam;
        // The first three numbers are the groups, the checked boxes and the selected rows; the
        // fifth value is read-only.
        KnopInvoer in;
        // nieuw, wijzig, eigenschappen, verwijder, kopieer, vereniging, doorsnede, refresh, mitRefresh, ledenlijst
        std::array<bool, 10> aan;
        // The operation whose button must end up down. An intersection needs two boxes, so with
        // one box the asked Doorsnede falls back to Vereniging; without boxes nothing stays down,
        // even when Vereniging was asked.
        std::optional<B> neer;
    };
    const Geval gevallen[] = {
        {"no groups", {0, 0, 0, false, false, false, B::Vereniging}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"one row, no box: all up", {3, 0, 1, true, false, false, B::Vereniging}, {1, 1, 1, 1, 1, 0, 0, 0, 0, 1}, std::nullopt},
        {"one box puts the union down", {3, 1, 1, false, false, false, B::Doorsnede}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, B::Vereniging},
        {"one box, none down", {3, 1, 1, false, false, false, std::nullopt}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, B::Vereniging},
        {"two boxes keep the intersection", {3, 2, 1, false, false, true, B::Doorsnede}, {1, 0, 0, 1, 1, 1, 1, 1, 1, 0}, B::Doorsnede},
        {"two rows selected", {3, 0, 2, false, false, false, std::nullopt}, {1, 0, 0, 1, 1, 0, 0, 0, 0, 0}, std::nullopt},
        {"read-only", {3, 2, 1, true, true, true, B::Complement}, {0, 0, 0, 0, 0, 1, 1, 1, 0, 1}, B::Complement},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const KnopStaat s = werkKnoppenBij(g.in);
        // The order must be that of the columns named above aan, since the arrays are compared by
        // position.
        const std::array<bool, 10> aan = {s.nieuw, s.wijzig, s.mitEigenschappen, s.verwijder, s.kopieer,
                                          s.vereniging, s.doorsnede, s.refresh, s.mitRefresh, s.ledenlijst};
        EXPECT_EQ(aan, g.aan);
        EXPECT_EQ(s.neer, g.neer);
        // Complement and symmetric difference have no column of their own: the first is enabled
        // together with the union (from one box), the second together with the intersection (from
        // two).
        EXPECT_EQ(s.vereniging, s.complement);
        EXPECT_EQ(s.doorsnede, s.symmetrischVerschil);
        EXPECT_EQ(s.lijstGroep, g.in.groepen > 0);
    }
    // Read-only leaves the properties' menu item.
    EXPECT_TRUE(werkKnoppenBij({1, 0, 1, false, true, false, std::nullopt}).mitEigenschappen);
}

TEST_F(Groepenvenster, EenSelectiegroepHerberekendMetVoortgang) {
    nsSelectieStart::installeer();
    Voortgang voortgang;
    // The installed pointer refers to a local object, so it is replaced by nullptr below before
    // the test returns.
    IVoortgang::installeer(&voortgang);
    // A's rule: first name "Cor".
    ClsConditieRecord conditie(a, nsRegels::tekstregel(81, 105, -1997, QStringLiteral("Cor")));
    // Stops the test here on failure: a group without rules would be filled with everybody, and
    // the checks below would say nothing about the rule.
    ASSERT_TRUE(db.voegConditieRecordToe(conditie));
    nsGroepBewerkingen::herberekenGroep(db, a);
    IVoortgang::installeer(nullptr);
    nsSelectieStart::verwijder();
    // Anna and Bert were the members before. Recomputing replaces them, so only Cor is left, and
    // the outdated flag that the fixture set is cleared.
    EXPECT_EQ(ledenVan(a), (Ids{p[2]}));
    EXPECT_FALSE(db.leesGroep(a).isVerouderd());
    EXPECT_EQ(voortgang.getoond, QStringList{"Selectie uitvoeren"});
    // The tree has four persons, so the display runs to 4 and the last position reported is 4 as
    // well.
    EXPECT_EQ(voortgang.maximum, 4);
    EXPECT_EQ(voortgang.positie, 4);
    EXPECT_FALSE(voortgang.zichtbaar);
}

TEST_F(Groepenvenster, KopieVanTweeGroepen) {
    // Scope 0x1 is the person alone, here Bert. Group b itself holds Bert and Cor, which lets the
    // check on the copy's members tell a recomputed list from a copied one.
    ClsConditieRecord scope(b, p[1], ClsConditiePersoon{0x1, 3});
    ASSERT_TRUE(db.voegConditieRecordToe(scope));
    const quint32 eerste = nsGroepBewerkingen::kopieerGroepen(db, {db.leesGroep(b), db.leesGroep(c)});
    // The returned id is that of the first copy. The second copy has the next id, which the checks
    // below rely on.
    ASSERT_EQ(eerste, c + 1);
    // naam() gives the stored name without encoding, unlike the cell and overview texts.
    EXPECT_EQ(nsGroepenvenster::naam(db, db.leesGroep(eerste)), "Kopie van <b>&");
    EXPECT_EQ(nsGroepenvenster::naam(db, db.leesGroep(eerste + 1)), "Kopie van C");
    EXPECT_EQ(db.leesGroep(eerste).soort(), ClsGroepRecord::handmatigeGroep);
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(eerste, condities);
    ASSERT_EQ(condities.size(), 1u);
    EXPECT_EQ(condities[0].tweedeSleutel, p[1]);
    // The manual copy is composed from its scope (the person alone); C's copy has no rules: everybody.
    EXPECT_EQ(ledenVan(eerste), (Ids{p[1]}));
    EXPECT_EQ(ledenVan(eerste + 1), (Ids{p[0], p[1], p[2], p[3]}));
}

TEST_F(Groepenvenster, OverzichtGroepen) {
    const auto groepen = leesGroepen(db);
    // The rows follow the order of the list passed in, here that of leesGroepen(). Names are
    // encoded as in the cells, but there is no image.
    EXPECT_EQ(nsGroepBewerkingen::overzichtGroepen(db, groepen),
              "<table><tr><td colspan=\"2\"><b>Groepen</b></td></tr>"
              "<tr><td colspan=\"2\" bgcolor=\"#F0F0F0\">&lt;b&gt;&amp; (2)</td></tr>"
              "<tr><td colspan=\"2\" bgcolor=\"#F0F0F0\">A (2)</td></tr>"
              "<tr><td colspan=\"2\" bgcolor=\"#F0F0F0\">C (2)</td></tr></table>");
}

TEST_F(Groepenvenster, OverzichtPersonenMetGenummerdeTweedeConditie) {
    // The scope is stored before the text rule. Conditions are shown newest first, so this one
    // becomes number 2.
    ClsConditieRecord scope(c, p[3], ClsConditiePersoon{0x1, 3});
    ASSERT_TRUE(db.voegConditieRecordToe(scope));
    ClsConditieRecord conditie(c, nsRegels::tekstregel(81, 105, -1997, QStringLiteral("<i>")));
    ASSERT_TRUE(db.voegConditieRecordToe(conditie));
    // Mode 2 leaves nobody out; mode 0, used in the next test, applies the privacy filter.
    nsKwendel::privacyModusPerThread.zetModus(2);
    std::vector<ClsPersoon> personen = {db.geefPersoon(p[2]), db.geefPersoon(p[3])};
    const QString html = nsGroepBewerkingen::overzichtPersonen(db, {db.leesGroep(c)}, true, true,
                                                              nsGroepBewerkingen::eBijschrift::Vereniging, personen);
    // One group gives the heading "Groep"; the call with two groups further down gives "Groepen".
    EXPECT_TRUE(html.startsWith("<table><tr><td colspan = \"2\"><b>Groep</b></td></tr>"
                                "<tr><td  bgcolor=\"#F0F0F0\" colspan=\"2\">C (2)</td></tr>"
                                "<tr><td valign=\"top\">selectie:</td><td align=\"left\">"))
        << html.toStdString();
    // The rule (newest first) has no number; the scope, second, has "2." and its person.
    EXPECT_TRUE(html.contains("&lt;i&gt;")) << html.toStdString();
    // The quote is part of the search on purpose. The text value stands between quotes, so an
    // unencoded value would read <i>", while a bare <i> also occurs in the caption "Alle
    // personen:".
    EXPECT_FALSE(html.contains("<i>\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("</br >2.&nbsp;Dirk Smit")) << html.toStdString();
    EXPECT_TRUE(html.contains("<br /><i>Alle personen:</i></td></tr>"));
    // The person list writes the surname first, "Smit, Dirk", whereas the scope line above has
    // "Dirk Smit".
    EXPECT_TRUE(html.contains("<tr><td colspan=\"2\">Smit, Cor</td></tr><tr><td colspan=\"2\">Smit, Dirk</td></tr></table>"))
        << html.toStdString();
    const QString doorsnede = nsGroepBewerkingen::overzichtPersonen(
        db, {db.leesGroep(a), db.leesGroep(c)}, false, false, nsGroepBewerkingen::eBijschrift::Doorsnede, {});
    EXPECT_TRUE(doorsnede.contains("<b>Groepen</b>"));
    EXPECT_TRUE(doorsnede.contains("<i>Personen die in elk van de bovenstaande groepen voorkomen:</i>"));
}

TEST_F(Groepenvenster, OverzichtPersonenLaatVerborgenPersonenWeg) {
    PrivacyHulp::ClsPrivacyStandaard privacy;
    // Dirk was born ten years ago: the filter hides him.
    boom.wijzig(p[3], [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
    // Cor gets a birth 200 years ago, a death 150 years ago and the deceased flag, so the filter
    // lets him through and the filtered text still has one person to show.
    boom.wijzig(p[2], [](ClsPersoonRecord &r) {
        r.geboorteDatum = PrivacyHulp::geleden(200);
        r.overlijdensDatum = PrivacyHulp::geleden(150);
        r.zetVlag(ePersoonVlag::Overleden, true);
    });
    Voortgang voortgang;
    IVoortgang::installeer(&voortgang);
    const std::vector<ClsPersoon> personen = {db.geefPersoon(p[2]), db.geefPersoon(p[3])};
    // The same groups and persons are written twice and only the mode differs, so Dirk's absence
    // from the first text comes from the filter.
    nsKwendel::privacyModusPerThread.zetModus(0);
    const QString gefilterd = nsGroepBewerkingen::overzichtPersonen(db, {db.leesGroep(c)}, true, true,
                                                                   nsGroepBewerkingen::eBijschrift::Vereniging, personen);
    nsKwendel::privacyModusPerThread.zetModus(2);
    const QString alles = nsGroepBewerkingen::overzichtPersonen(db, {db.leesGroep(c)}, true, true,
                                                               nsGroepBewerkingen::eBijschrift::Vereniging, personen);
    IVoortgang::installeer(nullptr);
    EXPECT_TRUE(gefilterd.contains("Smit, Cor"));
    // Searches for the first name alone, so that it may not turn up in any part of the text,
    // whichever way the name is written.
    EXPECT_FALSE(gefilterd.contains("Dirk")) << gefilterd.toStdString();
    EXPECT_TRUE(alles.contains("Dirk"));
    EXPECT_EQ(voortgang.getoond, (QStringList{"Overzicht groepen", "Overzicht groepen"}));
}
