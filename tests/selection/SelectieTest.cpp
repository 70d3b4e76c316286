// Whether persons of a saved and reopened tree satisfy rules on their own record, their birth and
// death records and their online counts, and how a selection walks its conditions.
#include "SelectieFixture.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "platform/EKwendelFout.h"
#include "platform/nsThreadId.h"
#include "storage/ClsMyHeritageMatchRecord.h"

#include <thread>

namespace {
// The underlying type matches the qint16 operator of the number rules; the text rules take a
// qint32, to which it widens without loss. In these tests geen goes with fields that offer a fixed
// choice, such as yes/no and sex.
enum : qint16 {
    gelijk = -1997, groter = -1995, kleiner = -1993, bevat = -1991, leeg = -1989, begint = -1986,
    bevatGeen = -1981, geen = -2000,
};

struct Geval {
    const char *naam;
    ClsConditieRegel regel;
    bool anna, bert;
};

class Selectie : public SelectieOpBoom {
protected:
    // Each rule is asked on its own in a new selection, first of Anna, who has most values filled,
    // and then of Bert, who has no names or records, so a case shows what the rule does with a
    // value and without one.
    void toets(const std::vector<Geval> &gevallen) {
        for (const Geval &g : gevallen) {
            EXPECT_EQ(voldoet(anna, g.regel), g.anna) << g.naam << " (Anna)";
            EXPECT_EQ(voldoet(bert, g.regel), g.bert) << g.naam << " (Bert)";
        }
    }
};

TEST_F(Selectie, EigenTekstvelden) {
    // Without options case does not count and a part of a word is enough: "jans" is found in
    // "Jansen", but not with option 2, which asks for whole words. The death place goes its own
    // way: "Amster" is not found in "Amsterdam" although no option is given, and for the same
    // reason "bevat geen" holds there.
    toets({
        {"surname bevat", tekstregel(81, 3, bevat, "jans"), true, false},
        {"surname bevat, whole words", tekstregel(81, 3, bevat, "jans", 2), false, false},
        {"surname is leeg", tekstregel(81, 3, leeg, ""), false, true},
        {"first names begint met", tekstregel(81, 105, begint, "an"), true, false},
        {"call name reads the first-name table", tekstregel(81, 96, gelijk, "an"), true, false},
        {"code", tekstregel(81, 106, gelijk, "A1"), true, false},
        {"note", tekstregel(81, 69, bevat, "weduwe"), true, false},
        {"birth place follows the options", tekstregel(-982, 38, bevat, "Amster"), true, false},
        {"burial place under 13 as under 10", tekstregel(73, 13, gelijk, "haarlem"), true, false},
        // The death place is always searched without case and by whole words.
        {"death place, a part of a word", tekstregel(73, 77, bevat, "Amster"), false, false},
        {"death place, case-sensitive ignored", tekstregel(73, 77, bevat, "amsterdam", 1), true, false},
        {"death place, bevat geen", tekstregel(73, 77, bevatGeen, "Amster"), true, true},
        // The three research texts: the third alone may match.
        {"research text, third", tekstregel(-974, 259, bevat, "leiden"), true, false},
        {"research text, bevat geen", tekstregel(-974, 259, bevatGeen, "notaris"), true, true},
        {"second research text's tag", tekstregel(-974, 260, bevat, "notaris"), false, false},
        {"third research text's tag", tekstregel(-974, 261, bevat, "leiden"), false, false},
    });
}

TEST_F(Selectie, EigenDatumsJaNeeEnGeslacht) {
    // A rule carries a date as the number that waarde() gives, so the bound has to be made from a
    // ClsDatum; the bare year 1900 would not compare with it.
    const qint32 d1900 = qint32(ClsDatum::vanDagMaandJaar(1, 1, 1900).waarde());
    // A missing birth date counts as empty and not as early: Bert fails "before 1900" but passes
    // "is leeg". A yes/no field answers only to 0 and 1, so 5 fails for both persons, and an
    // unknown field number fails even when it is compared with 0.
    toets({
        {"birth date before 1900", getalregel(-982, 35, kleiner, d1900), true, false},
        {"birth date empty", getalregel(-982, 35, leeg, 0), false, true},
        {"burial date under 12 as under 9", getalregel(73, 12, groter, d1900), true, false},
        {"death date", getalregel(73, 75, groter, d1900), true, false},
        {"deceased yes", getalregel(73, 73, geen, 1), true, false},
        {"deceased no", getalregel(73, 73, geen, 0), false, true},
        {"research death, standard yes", getalregel(-974, 251, geen, 1), true, false},
        {"research own no", getalregel(-974, 256, geen, 0), true, true},
        {"colour", getalregel(-974, 462, geen, 1), true, false},
        {"yes/no with another number", getalregel(73, 73, geen, 5), false, false},
        {"woman", getalregel(81, 46, geen, 0), true, false},
        {"sex not specified", getalregel(81, 46, geen, 2), false, true},
        {"an unknown field", getalregel(81, 4242, gelijk, 0), false, false},
        {"a fact count, decided on the facts", getalregel(164, 149, gelijk, 0), true, true},
        {"a rule of all data", tekstregel(-980, 3, bevat, "jans"), false, false},
    });
    // From here on the name leeg means this selection and hides the operator, so a rule with "is
    // leeg" has to be made before this line.
    ClsSelectie leeg(*db);
    EXPECT_TRUE(leeg.voldoet(persoon(anna))) << "no conditions";
    // All conditions must hold, so a selection without any says yes, and this single default rule
    // is enough to turn the answer into no.
    leeg.voegRegelToe(ClsConditieRegel());
    EXPECT_FALSE(leeg.voldoet(persoon(anna))) << "the default rule (kind 0 carries it) fails";
}

TEST_F(Selectie, DeConditiesVanEenGroepUitDeStamboom) {
    // A new selection is made per call, so that it is built from the conditions as they stand in
    // the tree at that moment, including those added since the previous call.
    const auto voldoetGroep = [&](quint32 groepId) { return ClsSelectie(*db, groepId).voldoet(persoon(anna)); };
    db->voegConditiePersoonToe(7, bert, ClsConditiePersoon{});
    EXPECT_TRUE(voldoetGroep(7)) << "a scope is no rule";
    ClsConditieRecord surname(8, tekstregel(81, 3, bevat, "jansen"));
    ASSERT_TRUE(db->voegConditieRecordToe(surname));
    EXPECT_TRUE(voldoetGroep(8));
    ClsConditieRecord nietGezet(8);
    ASSERT_TRUE(db->voegConditieRecordToe(nietGezet));
    EXPECT_FALSE(voldoetGroep(8)) << "a condition of kind 0 fails";
    // The three are the scope of group 7 and the two records of group 8; the scope counts as a
    // condition here although it is no rule.
    EXPECT_EQ(ClsSelectie(*db, 0).condities().size(), 3u) << "group 0: the conditions of all groups";
}

TEST_F(Selectie, GeboorteEnOverlijden) {
    // Seconds count: Anna's birth at 12:00:01 is later than 12:00 but not later than 12:00:02. A
    // source id that is 0 or missing from its table reads as an empty text. Bert has no birth or
    // death record at all, so for him even "is leeg" fails.
    toets({
        {"weight", getalregel(-982, 36, groter, 3000), true, false},
        {"length", getalregel(-982, 37, gelijk, 50), true, false},
        {"weight with is leeg", getalregel(-982, 36, leeg, 0), false, false},
        {"time after 12:00", getalregel(-982, 39, groter, qint32(tijd(u"12:00"))), true, false},
        {"time after 12:00:02", getalregel(-982, 39, groter, qint32(tijd(u"12:00:02"))), false, false},
        {"birth source", tekstregel(-982, 34, bevat, "doopboek"), true, false},
        {"baptism source not in its table", tekstregel(-982, 16, leeg, ""), true, false},
        {"registration source id 0", tekstregel(-982, 1, leeg, ""), true, false},
        {"registration date", getalregel(-982, 2, groter, qint32(ClsDatum::vanDagMaandJaar(3, 5, 1850).waarde())), true, false},
        {"cause", tekstregel(73, 76, gelijk, "tyfus"), true, false},
        {"death time before 23:30", getalregel(73, 78, kleiner, qint32(tijd(u"23:30"))), true, false},
        {"death source, joint option ignored", tekstregel(73, 74, bevat, "akte", 4), true, false},
        {"cremated", getalregel(73, 6, geen, 0), true, false},
        {"burial source empty", tekstregel(73, 8, leeg, ""), true, false},
    });
    // Cees has empty records: a new person's remains are "Begraven", no weight is below 3000.
    EXPECT_TRUE(voldoet(cees, getalregel(73, 6, geen, 1)));
    // An empty record differs from no record: the unset weight of Cees counts as below 3000, and
    // his unset time comes before 00:01.
    EXPECT_TRUE(voldoet(cees, getalregel(-982, 36, kleiner, 3000)));
    EXPECT_TRUE(voldoet(cees, getalregel(73, 78, kleiner, qint32(tijd(u"00:01")))));
    // Filtered, Cees is hidden: no birth or death rule holds, not even on empty values.
    const ClsTijdelijkePrivacyModus filter(0);
    // The filter object keeps its mode until the end of the test, so the unfiltered questions
    // about Cees have to come before it.
    EXPECT_FALSE(voldoet(cees, tekstregel(-982, 34, leeg, "")));
    EXPECT_FALSE(voldoet(cees, getalregel(-982, 36, gelijk, 0)));
    // The same rule held for Cees above, so it is the filter alone that makes it fail now.
    EXPECT_FALSE(voldoet(cees, getalregel(73, 6, geen, 1)));
    EXPECT_TRUE(voldoet(anna, getalregel(-982, 36, groter, 3000))) << "Anna is old enough to show";
}

TEST_F(Selectie, HetPrivacyfilterAlsVeld) {
    // The main thread's mode 2 shows everybody; the field asks with the filter's rules all the same.
    ASSERT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    EXPECT_TRUE(voldoet(anna, getalregel(-974, -999, geen, 1)));
    EXPECT_FALSE(voldoet(cees, getalregel(-974, -999, geen, 1)));
    EXPECT_TRUE(voldoet(cees, getalregel(-974, -999, geen, 0)));
    // The verdict is asked under another mode than the thread's own; afterwards it has to be 2
    // again, or later reads on this thread would be filtered.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    nsInstellingen::PreferencesPrivacy::Active = false;
    EXPECT_TRUE(voldoet(cees, getalregel(-974, -999, geen, 1))) << "with the filter off everybody may be published";
    EXPECT_FALSE(voldoet(anna, getalregel(-974, -999, geen, 0)));
    // The mode comes back also when the verdict raises.
    EXPECT_THROW(ClsSelectie::voldoetAanPrivacyfilter([]() -> bool { throw EKwendelFout("kapot"); }, 1), EKwendelFout);
    // An exception skips the statements that follow the verdict, so this holds only if the mode is
    // put back on that path as well.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

TEST_F(Selectie, NaDeEersteOnwaarWordtNietsMeerGetoetst) {
    // The privacy field enters a thread without a mode into the map: a sign that it was evaluated.
    const auto evalueertPrivacyveld = [&](const ClsConditieRegel &eerste) {
        // Inside this lambda bevat is the flag and hides the operator of that name; the calls
        // below stand outside it and still pass the operator.
        bool bevat = false;
        const ClsPersoon p = persoon(anna);
        // The thread uses p and the flag by reference, so join() has to come before the lambda
        // returns. A new thread is needed because the main thread already has a mode.
        std::thread([&] {
            ClsSelectie selectie(*db);
            selectie.voegRegelToe(eerste);
            selectie.voegRegelToe(getalregel(-974, -999, geen, 1));
            selectie.voldoet(p);
            bevat = nsKwendel::privacyModusPerThread.bevat(nsThreadId::huidige());
            // The entry is taken out again because thread ids can be reused: one left behind could
            // make a later call look as if the field had been evaluated.
            nsKwendel::privacyModusPerThread.verwijder(nsThreadId::huidige());
        }).join();
        return bevat;
    };
    EXPECT_FALSE(evalueertPrivacyveld(tekstregel(81, 3, bevat, "Vos")));
    // This counterpart shows that the sign itself works: "Jansen" holds, so the second rule is
    // reached, while "Vos" above fails and ends the walk.
    EXPECT_TRUE(evalueertPrivacyveld(tekstregel(81, 3, bevat, "Jansen")));
}

TEST_F(Selectie, OnlineTellers) {
    // all, all pending, confirmed, rejected; smart the same; record the same.
    const ClsSelectie::OnlineTellers tellers = {6, 4, 1, 1, 3, 3, 0, 0, 3, 2, 1, 0};
    // The cases fit a counter at index field - 504: 513 gives index 9, the 2 pending record
    // matches, and 508 gives index 4, the 3 smart ones. 503 and 516 lie just outside the twelve
    // counters and fail even against 0. Without a match record the answer is no, also for 508 < 1.
    const struct {
        bool heeftMatch;
        qint32 veld, op, getal;
        bool uitkomst;
    } gevallen[] = {
        {true, 504, gelijk, 6, true},   {true, 512, gelijk, 3, true},  {true, 508, gelijk, 3, true},
        {true, 513, gelijk, 2, true},   {true, 505, gelijk, 4, true},  {true, 514, groter, 0, true},
        {true, 515, groter, 0, false},  {true, 511, kleiner, 1, true}, {true, 503, gelijk, 0, false},
        {true, 516, gelijk, 0, false},  {true, 504, leeg, 0, false},   {false, 504, gelijk, 0, false},
        {false, 508, kleiner, 1, false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsSelectie::evalueerOnlineTellers(g.heeftMatch, tellers, g.veld, g.op, g.getal), g.uitkomst)
            << g.veld << " " << g.op << " " << g.getal;
    EXPECT_TRUE(ClsSelectie::evalueerOnlineTellers(true, {}, 504, gelijk, 0)) << "a record with all counters 0";
    EXPECT_FALSE(voldoet(anna, getalregel(502, 504, gelijk, 0))) << "never matched";
}

TEST_F(Selectie, OnlineVeldenLezenHetOpgeslagenMatchrecord) {
    // Anna: 2 record matches pending, 1 confirmed, 3 smart pending; the "all" counters stored apart.
    ClsMyHeritageMatchRecord m;
    m.persoonId = anna;
    m.provider = 1;
    m.recordMatches = {2, 1, 0, 0};
    m.smartMatches = {3, 0, 0, 0};
    // The stored 7 differs from both sums of the other counters, 3 + 3 = 6 in all and 2 + 3 = 5
    // pending, so the cases below can tell which one is read: field 504 gives the sum 6 and field
    // 505 the stored 7.
    m.alleMatches = {7, 0, 0, 0};
    ASSERT_TRUE(db->voegMyHeritageMatchToe(m, false));
    // Bert: a record whose counters are all 0.
    ClsMyHeritageMatchRecord leeg;
    // A record full of zeros is not the same as no record: Bert passes "equal to 0", while Cees,
    // who has no record, fails it and fails "less than 1" too.
    leeg.persoonId = bert;
    leeg.provider = 1;
    ASSERT_TRUE(db->voegMyHeritageMatchToe(leeg, false));
    toets({
        {"Alles: the record and smart sums", getalregel(502, 504, gelijk, 6), true, false},
        {"Alles 0 on an all-zero record", getalregel(502, 504, gelijk, 0), false, true},
        {"Record", getalregel(502, 512, gelijk, 3), true, false},
        {"Smart", getalregel(502, 508, gelijk, 3), true, false},
        {"Record onbevestigd", getalregel(502, 513, gelijk, 2), true, false},
        {"Alles onbevestigd: the stored counter", getalregel(502, 505, gelijk, 7), true, false},
        {"Record bevestigd > 0", getalregel(502, 514, groter, 0), true, false},
    });
    EXPECT_FALSE(voldoet(cees, getalregel(502, 504, gelijk, 0))) << "never matched";
    EXPECT_FALSE(voldoet(cees, getalregel(502, 508, kleiner, 1))) << "never matched";
}

TEST_F(Selectie, EenRelatieveldOpElkePlaatsMaaktLedenVerouderd) {
    ClsSelectie leeg(*db);
    EXPECT_FALSE(leeg.gebruiktRelatieveld());
    // The rules all have subject 86, so it is the field that decides: 284 gives yes and 274 gives
    // no. The cases with field 3 in front show that a later rule counts as much as the first.
    const struct {
        std::vector<qint32> velden;
        bool uitkomst;
    } gevallen[] = {{{284}, true}, {{274}, false}, {{3, 284}, true}, {{3, -985}, true},
                    {{88, 600, 131}, false}, {{3, 71}, true}};
    for (const auto &g : gevallen) {
        ClsSelectie s(*db);
        for (qint32 veld : g.velden)
            s.voegRegelToe(tekstregel(86, veld, bevat, "x"));
        EXPECT_EQ(s.gebruiktRelatieveld(), g.uitkomst) << g.velden.size() << " " << g.velden.back();
    }
}
} // namespace
