// Inserting, finding and removing entries in memory: positions, equal keys, and a failed write.
#include "IndexbestandFixture.h"

#include "support/Koppelingrecord.h"
#include "support/LogOpvanger.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

#include <atomic>
#include <thread>

namespace {
// 2 to the power 31, the first value with the top bit set. Compared as a signed number it would
// come before 1, so it shows whether keys are ordered as unsigned.
constexpr quint32 hoog = 2147483648u;

ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, quint32 relatie = 0) {
    return nsKoppelingrecord::link(persoon, ander, rol, 0, relatie);
}

// Copies the entries out, so that they can be examined after leesRecords has returned.
template <typename B> auto alle(const B &b) {
    return b.leesRecords([](auto r) { return std::vector(r.begin(), r.end()); });
}
} // namespace

TEST_F(IndexbestandTest, VoegToeZetVoorGelijkeSleutelsEnSchrijft) {
    vul({{1, 0}, {4, 1}, {4, 2}, {hoog, 3}});
    // The new entry goes in front of the equal keys at positions 1 and 2, not behind them.
    EXPECT_EQ(index.voegToe({4, 9}), 1);
    // The array is now 1, 4, 4, 4, 2147483648, so the largest signed value belongs at position 4.
    // The next key goes after all six entries.
    EXPECT_EQ(index.voegToe({2147483647, 8}), 4);
    EXPECT_EQ(index.voegToe({hoog + 1, 7}), 6);
    EXPECT_EQ(alleRecords(index),
              (std::vector<ClsIndexRecord>{
                  {1, 0}, {4, 9}, {4, 1}, {4, 2}, {2147483647, 8}, {hoog, 3}, {hoog + 1, 7}}));
    EXPECT_EQ(leesBytes(naam).size(), 20 + 7 * 8);
    EXPECT_EQ(index.zoekPositie({4, 0}), 1);
    // Finds the key behind the four smaller ones and 2147483647. A key that is absent gives -1,
    // not the place where it would go.
    EXPECT_EQ(index.zoekEerste({hoog, 0}), 5);
    EXPECT_EQ(index.zoekEerste({3, 0}), -1);
}

TEST_F(IndexbestandTest, VoegToeDatNietGeschrevenWordtLaatGeenRecordAchter) {
    vul({{1, 0}, {5, 1}});
    index.schrijfIndex(true);
    const QByteArray opSchijf = leesBytes(naam);
    {
        ClsFoutBestandssysteem f;
        f.faalOpenen(tijdelijk);
        // The entry is already in the array when the rewrite fails, so it has to be taken out
        // again before -1 is returned.
        EXPECT_EQ(index.voegToe({3, 2}), -1); // would name the slot the next appended record takes
    }
    EXPECT_EQ(alleRecords(index), (std::vector<ClsIndexRecord>{{1, 0}, {5, 1}}));
    {
        ClsFoutBestandssysteem f;
        // Lets the header and 4 bytes through, so this failure arrives as an exception. The array
        // must be restored on that path as well as on the one that returns a value.
        f.faalSchrijvenNa(tijdelijk, 24);
        EXPECT_THROW(index.voegToe({3, 2}), EKwendelFout);
    }
    EXPECT_EQ(alleRecords(index), (std::vector<ClsIndexRecord>{{1, 0}, {5, 1}}));
    EXPECT_EQ(leesBytes(naam), opSchijf);
    // The same entry is accepted once the faults are gone, at the position it would have had the
    // first time.
    EXPECT_EQ(index.voegToe({3, 2}), 1);
}

// A pair that is not written leaves the array as it was, wherever its two entries landed.
TEST_F(IndexbestandTest, PaarDatNietGeschrevenWordtLaatGeenRecordAchter) {
    vul({{1, 0}, {5, 1}, {5, 2}});
    index.schrijfIndex(true);
    const std::vector<ClsIndexRecord> voor = alleRecords(index);
    // The second entry can move the first: {3, 2} goes to position 1, then {2, 9} takes that place
    // and pushes it to 2. Undoing by the position where each was first put would then hit the
    // wrong entry. The other pairs try equal keys and both ends, in either order.
    const std::vector<std::pair<ClsIndexRecord, ClsIndexRecord>> paren{
        {{3, 2}, {2, 9}}, {{2, 2}, {7, 9}}, {{5, 7}, {5, 8}}, {{0, 1}, {9, 1}}, {{9, 1}, {0, 1}}};
    for (const auto &[eerste, tweede] : paren) {
        {
            ClsFoutBestandssysteem f;
            f.faalOpenen(tijdelijk);
            EXPECT_FALSE(index.voegPaarToe(eerste, tweede));
        }
        EXPECT_EQ(alleRecords(index), voor) << eerste.sleutel << " " << tweede.sleutel;
        {
            ClsFoutBestandssysteem f;
            f.faalSchrijvenNa(tijdelijk, 24);
            EXPECT_THROW(index.voegPaarToe(eerste, tweede), EKwendelFout);
        }
        EXPECT_EQ(alleRecords(index), voor) << eerste.sleutel << " " << tweede.sleutel;
    }
    // Both entries go in with one call, and their order in the array follows the keys, not the
    // order of the arguments.
    EXPECT_TRUE(index.voegPaarToe({3, 2}, {2, 9}));
    EXPECT_EQ(alleRecords(index),
              (std::vector<ClsIndexRecord>{{1, 0}, {2, 9}, {3, 2}, {5, 1}, {5, 2}}));
}

// A series lands where voegToe one after another puts it, and a failed write leaves the array as it was.
TEST_F(IndexbestandTest, ReeksZoalsEenVoorEenEnNietGeschrevenLaatNietsAchter) {
    const std::vector<ClsIndexRecord> bestaand{{1, 0}, {5, 1}, {5, 2}, {hoog, 3}};
    // Has equal keys inside the series and against the array, and is not sorted. As each entry
    // goes before its equals, the keys 5 end up as 9, 8, 7, 1, 2 by record number: the series
    // reversed, then the stored ones.
    const std::vector<ClsIndexRecord> reeks{{5, 7}, {0, 1}, {5, 8}, {9, 4}, {1, 6}, {hoog, 5}, {5, 9}};
    const auto vulBestaand = [&] { vul({{1, 0}, {5, 1}, {5, 2}, {hoog, 3}}); };
    vulBestaand();
    // Builds the expected array with single additions, so the bulk method is measured against
    // voegToe itself and not against a list written by hand.
    for (const ClsIndexRecord &r : reeks)
        index.voegToe(r);
    const std::vector<ClsIndexRecord> eenVoorEen = alleRecords(index);

    // Starts again from the same four entries and writes them, so that the file and the array
    // agree before the failures.
    vulBestaand();
    index.schrijfIndex(true);
    const QByteArray opSchijf = leesBytes(naam);
    {
        ClsFoutBestandssysteem f;
        f.faalOpenen(tijdelijk);
        EXPECT_FALSE(index.voegReeksToe(reeks));
    }
    EXPECT_EQ(alleRecords(index), bestaand);
    {
        ClsFoutBestandssysteem f;
        f.faalSchrijvenNa(tijdelijk, 24);
        EXPECT_THROW(index.voegReeksToe(reeks), EKwendelFout);
    }
    EXPECT_EQ(alleRecords(index), bestaand);
    EXPECT_EQ(leesBytes(naam), opSchijf);
    EXPECT_TRUE(index.voegReeksToe(reeks));
    EXPECT_EQ(alleRecords(index), eenVoorEen);
    EXPECT_EQ(leesBytes(naam).size(), 20 + 11 * 8);
}

// Replacing a run gives what removing it and then adding the series gives, in both modes, with one
// rewrite; positions outside the array and a failed rewrite change nothing.
TEST(IndexbestandVervangen, ZoalsVerwijderenEnToevoegenEnNietGeschrevenLaatAllesStaan) {
    struct Geval {
        const char *naam;
        // The run goes from eerste up to, but not including, tweede: 1 and 4 take out the three
        // entries with key 5, and two equal positions take out nothing.
        qint32 eerste, tweede;
        std::vector<ClsIndexRecord> reeks;
        bool antwoord;
    };
    const std::vector<ClsIndexRecord> bestaand{{1, 0}, {5, 1}, {5, 2}, {5, 3}, {9, 4}, {hoog, 5}};
    const std::vector<Geval> gevallen{
        {"de run in het midden", 1, 4, {{5, 7}, {0, 1}, {5, 8}, {9, 6}, {hoog, 9}}, true},
        {"een lege run voegt alleen toe", 4, 4, {{5, 7}, {9, 8}}, true},
        {"een lege reeks haalt alleen weg", 1, 4, {}, true},
        {"alles", 0, 6, {{3, 1}, {3, 2}}, true},
        {"buiten de rij", 4, 7, {{3, 1}}, false},
        {"omgekeerd", 4, 3, {{3, 1}}, false},
        {"negatief", -1, 2, {{3, 1}}, false},
    };
    for (qint32 modus : {geheugenModus, directeModus})
        for (const Geval &g : gevallen) {
            SCOPED_TRACE(testing::Message() << g.naam << ", modus " << modus);
            TijdelijkeMap map;
            // Two indexes with the same content, each on its own file: one removes and adds in two
            // calls, the other replaces in one, so that both arrays and files can be compared.
            ClsSleutelIndexbestand tweeStappen{"Geboorte index", 15, modus}, vervangen{"Geboorte index", 15, modus};
            tweeStappen.initialiseer(map.pad("a_xpi.kwl"));
            vervangen.initialiseer(map.pad("b_xpi.kwl"));
            for (auto *b : {&tweeStappen, &vervangen})
                b->wijzigRecords([&](std::vector<ClsIndexRecord> &r) { r = bestaand; });
            if (g.antwoord) {
                // The call is skipped for an empty run, because verwijderPosities(4, 4) would
                // remove the entry {9, 4}.
                if (g.eerste != g.tweede) // verwijderPosities reads equal positions as one entry
                    tweeStappen.verwijderPosities(g.eerste, g.tweede, false);
                tweeStappen.voegReeksToe(g.reeks);
            }
            EXPECT_EQ(vervangen.vervangReeks(g.eerste, g.tweede, g.reeks), g.antwoord);
            // For refused positions the expected array is the starting one, so a bad range must be
            // noticed before anything is removed or added.
            EXPECT_EQ(alleRecords(vervangen), g.antwoord ? alleRecords(tweeStappen) : bestaand);
            // The file begins empty. It may hold bytes only when the replacement was accepted in
            // direct mode; this is checked before the forced writes below fill it.
            EXPECT_EQ(leesBytes(map.pad("b_xpi.kwl")).isEmpty(), modus == geheugenModus || !g.antwoord);
            tweeStappen.schrijfIndex(true);
            vervangen.schrijfIndex(true);
            if (g.antwoord) {
                // After the forced writes the files must match byte for byte, so the two ways also
                // agree on disk in memory mode.
                EXPECT_EQ(leesBytes(map.pad("b_xpi.kwl")), leesBytes(map.pad("a_xpi.kwl")));
            }
        }
}

TEST_F(IndexbestandTest, VervangenDatNietGeschrevenWordtLaatRijEnBestandStaan) {
    const std::vector<ClsIndexRecord> bestaand{{1, 0}, {5, 1}, {5, 2}, {9, 3}};
    const std::vector<ClsIndexRecord> reeks{{5, 7}, {0, 1}, {5, 8}};
    index.wijzigRecords([&](std::vector<ClsIndexRecord> &r) { r = bestaand; });
    index.schrijfIndex(true);
    const QByteArray opSchijf = leesBytes(naam);
    {
        ClsFoutBestandssysteem f;
        f.faalOpenen(tijdelijk);
        // The run holds {5, 1} and {5, 2}. Undoing has to put those back as well as take the three
        // new entries out.
        EXPECT_FALSE(index.vervangReeks(1, 3, reeks));
    }
    EXPECT_EQ(alleRecords(index), bestaand);
    {
        ClsFoutBestandssysteem f;
        f.faalSchrijvenNa(tijdelijk, 24);
        // The same replacement broken off after 24 bytes: the exception must leave the array and
        // the file just as the false answer did.
        EXPECT_THROW(index.vervangReeks(1, 3, reeks), EKwendelFout);
    }
    EXPECT_EQ(alleRecords(index), bestaand);
    EXPECT_EQ(leesBytes(naam), opSchijf);
    alleenLezenModus = true;
    // In read-only mode the replacement is refused without touching the array. The flag is global
    // and is switched off right after.
    EXPECT_FALSE(index.vervangReeks(1, 3, reeks));
    alleenLezenModus = false;
    EXPECT_EQ(alleRecords(index), bestaand);
    EXPECT_TRUE(index.vervangReeks(1, 3, reeks));
    // The series is not sorted, yet each entry lands by its key, and {5, 8} comes before {5, 7}
    // because the later of two equals goes first.
    EXPECT_EQ(alleRecords(index), (std::vector<ClsIndexRecord>{{0, 1}, {1, 0}, {5, 8}, {5, 7}, {9, 3}}));
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{0, 1}, {1, 0}, {5, 8}, {5, 7}, {9, 3}}));
}

TEST_F(IndexbestandTest, VerwijderPositiesTabel) {
    struct Geval {
        qint32 eerste, tweede, antwoord;
        std::vector<quint32> over;
    };
    // The second position is not included, except when both are equal, which means one entry: 3, 5
    // removes entries 3 and 4, while 3, 3 removes entry 3. The answer 1 means done and is no
    // count, and a range that does not fit removes nothing.
    const std::vector<Geval> gevallen{
        {3, 3, 1, {0, 1, 2, 4, 5}},     {3, 5, 1, {0, 1, 2, 5}},       {0, 6, 1, {}},
        {5, 5, 1, {0, 1, 2, 3, 4}},     {6, 6, 0, {0, 1, 2, 3, 4, 5}}, {0, 7, 0, {0, 1, 2, 3, 4, 5}},
        {-1, 2, 0, {0, 1, 2, 3, 4, 5}}, {4, 3, 0, {0, 1, 2, 3, 4, 5}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.eerste << ", " << g.tweede);
        // Refilled in each round, because the cases count on six entries whose keys equal their
        // positions.
        vul({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
        EXPECT_EQ(index.verwijderPosities(g.eerste, g.tweede, false), g.antwoord);
        std::vector<quint32> over;
        for (const ClsIndexRecord &r : alleRecords(index))
            over.push_back(r.sleutel);
        EXPECT_EQ(over, g.over);
    }
    EXPECT_EQ(leesBytes(naam), QByteArray()); // without the write flag nothing is written
    // The last case of the table removed nothing, so six entries are left. This removes the first
    // two and, with the flag set, rewrites the file.
    index.verwijderPosities(0, 2, true);
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(IndexbestandTest, GeefRecordToetstDePositie) {
    vul({{1, 0}, {2, 0}});
    EXPECT_EQ(index.geefRecord(1)->sleutel, 2u);
    // The first position past the end, and the largest unsigned value, which is -1 when taken as a
    // signed number. Both must be refused.
    for (quint32 positie : {2u, 4294967295u}) {
        try {
            index.geefRecord(positie);
            ADD_FAILURE() << positie;
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "Onjuiste indexpositie in: Geboorte index");
        }
    }
    // The result gives access to the entry in the array itself. Changing the record number is
    // harmless to the order, as the entries are sorted by key.
    index.geefRecord(0)->recordnummer = 8; // changed in place, then written
    index.schrijfIndex(false);
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 8}, {2, 0}}));
}

TEST(Koppelingindex, VolledigeVolgordeBijToevoegenEnZoeken) {
    TijdelijkeMap map;
    ClsKoppelingIndexbestand kp("Koppelingen index", 21, geheugenModus);
    kp.initialiseer(map.pad("boom_kp.kwl"));
    // Both searches answer -1 on an empty index.
    EXPECT_EQ(kp.zoekPositie(link(1, 2, 1)), -1);
    EXPECT_EQ(kp.zoekEerste(link(1, 0, 0)), -1);
    EXPECT_EQ(kp.voegToe(link(5, 6, 2, 3)), 0);
    EXPECT_EQ(kp.voegToe(link(5, 6, 2, 0)), 0); // relation id 0 first among otherwise equal links
    EXPECT_EQ(kp.voegToe(link(hoog, 1, 3)), 2);
    // Goes before the link of person 2147483648, so person ids are ordered as unsigned numbers
    // here too.
    EXPECT_EQ(kp.voegToe(link(2147483647, 1, 3)), 2);
    EXPECT_EQ(kp.voegToe(link(5, 1, 3)), 0);
    ClsKoppelingRecord zelfde = link(5, 6, 2, 3);
    zelfde.zekerheid = 3;
    zelfde.sorteerpositie = 4;
    EXPECT_EQ(kp.zoekPositie(zelfde), 2);       // certainty and sort position take no part
    EXPECT_EQ(kp.voegToe(zelfde), 2);           // an equal link goes before the stored one
    // This search looks at the person alone: no link equal to (5, 0, 0) exists, yet it gives the
    // position of the first link of person 5.
    EXPECT_EQ(kp.zoekEerste(link(5, 0, 0)), 0); // the links of person 5 start here
    EXPECT_EQ(kp.zoekEerste(link(hoog, 0, 0)), 5);
    EXPECT_EQ(kp.zoekEerste(link(6, 0, 0)), -1);
    // The bulk add keeps the full order, so the searches still find every link.
    const std::vector<ClsKoppelingRecord> erbij{link(5, 6, 1), link(5, 1, 2)};
    EXPECT_TRUE(kp.voegRecordsToe(erbij));
    // The other person counts before the role: (5, 1, 2) and (5, 1, 3) come first, then (5, 6, 1)
    // at position 2, although its role is the lowest.
    EXPECT_EQ(kp.zoekPositie(link(5, 1, 2)), 0);
    EXPECT_EQ(kp.zoekPositie(link(5, 6, 1)), 2);
    const auto links = alle(kp);
    EXPECT_TRUE(std::is_sorted(links.begin(), links.end(), ClsKoppelingRecordVolledigVergelijk{}));
}

TEST(Joinbestand, BeideKantenLijstenEnVerwijderen) {
    TijdelijkeMap map;
    LogOpvanger log;
    ClsGroepJoinbestand gr("Groepkoppelingen", 19, directeModus);
    gr.initialiseer(map.pad("boom_grkp.kwl"));
    // Each join is given twice, once from either side, so that the joins of an id can be found as
    // one run whichever side is asked for.
    const std::vector<ClsGroepJoinRecord> paar{{7, 1, 3, 6}, {3, 6, 7, 1}, {3, 1, 9, 6}, {9, 6, 3, 1}};
    EXPECT_TRUE(gr.voegRecordsToe(paar));
    const auto joins = alle(gr);
    EXPECT_TRUE(std::is_sorted(joins.begin(), joins.end(), ClsJoinRecordVergelijk{}));
    const auto leden = gr.geefJoinsVan(3, 6);
    // Only {3, 6, 7, 1} starts with id 3 and kind 6; {3, 1, 9, 6} has the same id but belongs to
    // another run.
    ASSERT_EQ(leden.size(), 1u);
    EXPECT_EQ(leden[0].id2, 7u);
    EXPECT_EQ(gr.geefJoinsVan(3, 1).size(), 1u); // the same id with another kind is another run
    EXPECT_EQ(gr.geefJoinsVan(7, 1)[0].id2, 3u);
    EXPECT_TRUE(gr.geefJoinsVan(8, 1).empty());

    // Removing one side takes its mirror {3, 6, 7, 1} along, so four entries become two.
    EXPECT_TRUE(gr.verwijderIndexrecord({7, 1, 3, 6}));
    EXPECT_EQ(gr.aantal(), 2u);
    EXPECT_EQ(gr.bestandsgrootte(), 20u + 4 * 16); // not written by the removal
    // Both sides are gone by now, so a second removal finds nothing, answers false and leaves a
    // line in the log.
    EXPECT_FALSE(gr.verwijderIndexrecord({7, 1, 3, 6}));
    EXPECT_TRUE(log.regels().contains("Groepkoppelingen record niet gevonden"));
}

TEST(Joinbestand, MediaparenMetVerschillendeOpvullingBlijvenEenPaar) {
    TijdelijkeMap map;
    ClsMateriaalJoinbestand ma("Materiaalkoppelingen", 29, geheugenModus);
    ma.initialiseer(map.pad("boom_makp.kwl"));
    ClsMateriaalJoinRecord heen(7, 1, 4, 5), terug(4, 5, 7, 1);
    // The two sides of one pair get different padding bytes, which must not keep them from being
    // recognised as each other's mirror.
    heen.opvulling = {1, 1, 1};
    terug.opvulling = {2, 2, 2};
    heen.volgorde = terug.volgorde = 3;
    EXPECT_EQ(ma.voegToe(heen), 0);
    EXPECT_EQ(ma.voegToe(terug), 0);
    // A fresh record with just the ids and kinds finds the stored one, at position 1 because 4
    // sorts before 7.
    EXPECT_EQ(ma.zoekPositie(ClsMateriaalJoinRecord(7, 1, 4, 5)), 1);
    // Removes by the second side, and the first goes too: matching the mirror on all bytes would
    // have left one entry behind.
    EXPECT_TRUE(ma.verwijderIndexrecord(terug));
    EXPECT_EQ(ma.aantal(), 0u);
}

TEST(MyHeritageIndex, NieuwsteVanGelijkeValueAddsEerstEnGroepOpzoeken) {
    TijdelijkeMap map;
    ClsMyHeritageValueAddIndexbestand mv("MyHeritage Value Add index", 27, geheugenModus);
    mv.initialiseer(map.pad("boom_mvi.kwl"));
    using W = ClsMyHeritageValueAddIndexRecord;
    EXPECT_EQ(mv.voegToe(W(8, 1, 2, 0)), 0);
    EXPECT_EQ(mv.voegToe(W(8, 1, 1, 1)), 0);
    // Equal to the entry before it except for the record number, so it goes in front of it. That
    // puts the latest added first.
    EXPECT_EQ(mv.voegToe(W(8, 1, 1, 2)), 0); // newest of its kind first
    EXPECT_EQ(mv.voegToe(W(hoog, 1, 1, 3)), 3);
    EXPECT_EQ(mv.zoekPositie(W(8, 1)), -1); // the key of a whole match is no entry
    // The record number plays no part in the search: 9 was never stored, and the entry with record
    // number 0 is found.
    EXPECT_EQ(mv.zoekPositie(W(8, 1, 2, 9)), 2);
    // The group comparison stops at the first two values, so it gathers the three entries that the
    // normal search cannot find with this key. The entry of the other person stays out.
    const auto groep = mv.geefReeks(W(8, 1), ClsMyHeritageValueAddGroepVergelijk{});
    ASSERT_EQ(groep.size(), 3u);
    EXPECT_EQ(groep[0].recordnummer, 2u);
    EXPECT_EQ(groep[1].recordnummer, 1u);
    EXPECT_EQ(groep[2].recordnummer, 0u);
    EXPECT_EQ(mv.zoekEerste(W(8, 1), ClsMyHeritageValueAddGroepVergelijk{}), 0);

    ClsMyHeritageMatchIndexbestand mm("MyHeritage Match index", 24, geheugenModus);
    mm.initialiseer(map.pad("boom_mmi.kwl"));
    ClsMyHeritageMatchIndexRecord m;
    m.persoonId = 8;
    m.provider = 1;
    EXPECT_EQ(mm.zoekPositie(m), -1);
    EXPECT_EQ(mm.voegToe(m), 0);
    m.provider = -1;
    // -1 goes before 1, so the provider is compared as a signed number, unlike the person ids.
    EXPECT_EQ(mm.voegToe(m), 0);
}

TEST_F(IndexbestandTest, LezersOpEenAndereThreadZienAltijdEenGeordendeArray) {
    // Memory mode keeps the 2000 insertions from each rewriting the file, so the threads meet in
    // the array far more often.
    index.zetModus(geheugenModus);
    std::atomic<bool> klaar{false};
    // The reader just counts what it sees; the check is made on the main thread after the join.
    std::atomic<int> fouten{0};
    std::thread lezer([&] {
        while (!klaar.load()) {
            // The order is judged inside the callback, while the entries may be looked at. An
            // insertion that became visible halfway would show here as an unsorted array.
            const bool geordend = index.leesRecords([](std::span<const ClsIndexRecord> r) {
                return std::is_sorted(r.begin(), r.end(), ClsIndexRecordVergelijk{});
            });
            if (!geordend)
                ++fouten;
            // The result does not matter; the search only has to run while the array grows and
            // shrinks.
            index.zoekPositie({500, 0});
        }
    });
    for (quint32 i = 0; i < 2000; ++i) {
        // Spreads the insertions over the keys 0 to 999, and i and i + 1000 give the same key, so
        // equal keys come up as well.
        index.voegToe({(i * 7919u) % 1000u, i});
        if (i % 3 == 0)
            index.verwijderPosities(0, 0, false);
    }
    // Has to come before the join, because the reader loops until it sees this flag.
    klaar = true;
    lezer.join();
    EXPECT_EQ(fouten.load(), 0);
    // i is divisible by 3 for 0, 3, up to 1998, which is 667 times. Each of those rounds removes
    // one entry right after an addition, so the array is never empty then and 1333 entries remain.
    EXPECT_EQ(index.aantal(), 2000u - 667u);
}
