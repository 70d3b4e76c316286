// The stored online matches on a real tree in both access modes: adding, overwriting, listing and
// deleting matches and value-adds, the entries that read as absent, and a failing append.
#include "GroepFixture.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

#include <algorithm>

namespace {
// Counts how often the group upkeep asks a selection group about a person.
class TellendeSelectie final : public nsDatabaseHaken::IGroepSelectie {
public:
    // The counter is borrowed. The hook hands each selection over as a unique_ptr, so the count
    // has to live outside it and outlast it.
    explicit TellendeSelectie(qint32 &teller) : m_teller(teller) {}
    // Answering false keeps everyone out of the group, so the number of questions is the only
    // thing this selection leaves behind.
    bool voldoet(const ClsPersoon &) override {
        ++m_teller;
        return false;
    }
    bool gebruiktRelatieveld() const override { return false; }

private:
    qint32 &m_teller;
};

// Two calls with the same arguments give equal records, which lets the tests compare a stored
// match with a freshly built one.
ClsMyHeritageMatchRecord match(quint32 persoon, const char *requestId = "req", qint32 matches = 1) {
    ClsMyHeritageMatchRecord m;
    m.persoonId = persoon;
    m.provider = 1;
    m.zetRequestId(QString::fromUtf8(requestId));
    m.recordMatches.inAfwachting = matches;
    return m;
}

ClsMyHeritageValueAddRecord valueAdd(quint32 persoon, qint32 matchsoort, qint32 veldsoort) {
    ClsMyHeritageValueAddRecord v;
    v.persoonId = persoon;
    v.provider = 1;
    v.matchsoort = matchsoort;
    v.veldsoort = veldsoort;
    return v;
}

// Keeps the order of the list, so callers can check sorting as well as content.
std::vector<std::pair<qint32, qint32>> soorten(const std::vector<ClsMyHeritageValueAddRecord> &lijst) {
    std::vector<std::pair<qint32, qint32>> uit;
    for (const auto &v : lijst)
        uit.emplace_back(v.matchsoort, v.veldsoort);
    return uit;
}

// A file that can't be opened reads as empty, the same as a file without content.
QByteArray bytes(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fields are copied inside the callback, so the result doesn't depend on the span afterwards.
// The record number is included, which makes a comparison cover the slot an entry points to.
std::vector<std::array<qint64, 4>> ingangen(ClsDatabase &d) {
    return d.myHeritageValueAddIndex.leesRecords([](std::span<const ClsMyHeritageValueAddIndexRecord> r) {
        std::vector<std::array<qint64, 4>> uit;
        for (const auto &i : r)
            uit.push_back({i.persoonId, i.provider, i.matchsoort, i.recordnummer});
        return uit;
    });
}

// The same index entries (all four fields), the same slots with the same status, the same dirty mark.
void verwachtZelfdeValueAdds(ClsDatabase &a, ClsDatabase &b) {
    EXPECT_EQ(ingangen(a), ingangen(b));
    // The loop reads slot n from both trees, so the counts must match first. This ASSERT leaves
    // only the helper; the calling test goes on.
    ASSERT_EQ(a.myHeritageValueAdds.aantalRecords(), b.myHeritageValueAdds.aantalRecords());
    for (quint32 n = 0; n < b.myHeritageValueAdds.aantalRecords(); ++n) {
        ClsMyHeritageValueAddRecord x, y;
        // Comparing the read results as well as the records makes a slot that is deleted in one
        // tree and live in the other a difference.
        EXPECT_EQ(a.myHeritageValueAdds.leesRecord(x, n), b.myHeritageValueAdds.leesRecord(y, n));
        EXPECT_EQ(x, y) << n;
    }
    EXPECT_EQ(a.myHeritageValueAdds.aantalVerwijderdeRecords(), b.myHeritageValueAdds.aantalVerwijderdeRecords());
    EXPECT_EQ(a.myHeritageValueAdds.dirty, b.myHeritageValueAdds.dirty);
}

class MyHeritageOpslag : public ::testing::TestWithParam<qint32> {
protected:
    // The persons and the group are made before the hook is installed, so making them adds nothing
    // to the counter.
    MyHeritageOpslag() {
        p = t.persoon("Piet", "Bos");
        q = t.persoon("Klaas", "Bos");
        nsGroeptest::groep(db, ClsGroepRecord::selectiegroep, "Met matches");
        nsDatabaseHaken::zetGroepselectie([this](ClsDatabase &, quint32) {
            return std::make_unique<TellendeSelectie>(bijgewerkt);
        });
    }
    // The installed lambda holds this fixture's pointer and must be gone before the fixture is.
    ~MyHeritageOpslag() override { nsDatabaseHaken::zetGroepselectie({}); }

    ClsTestStamboom t{GetParam()};
    // Refers into t, so t has to be declared first.
    ClsDatabase &db = t.db;
    quint32 p = 0, q = 0;
    qint32 bijgewerkt = 0;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(BeideModi, MyHeritageOpslag, ::testing::Values(geheugenModus, directeModus));

TEST_P(MyHeritageOpslag, ToevoegenNogmaalsToevoegenEnOverschrijven) {
    const ClsMyHeritageMatchRecord eerste = match(p, "eerste");
    EXPECT_TRUE(db.voegMyHeritageMatchToe(eerste, true));
    EXPECT_EQ(db.geefMyHeritageMatch(p, 1), eerste);
    // One person and one selection group make exactly one question.
    EXPECT_EQ(bijgewerkt, 1);
    EXPECT_EQ(db.myHeritageMatches.dirty, 1);

    const struct {
        const char *wat;
        std::function<bool()> doe;
        bool antwoord;
        ClsMyHeritageMatchRecord verwacht;
        bool geschreven;
    } gevallen[] = {
        {"add again: unchanged", [&] { return db.voegMyHeritageMatchToe(match(p, "tweede"), true); }, true, eerste,
         false},
        {"overwrite with an equal record",
         [&] {
             ClsMyHeritageMatchRecord gelijk = eerste;
             // The text "eerste" has six characters, so index 20 lies well past its end. Equality
             // has to stop at the end of the text, or this would count as a change and be written.
             gelijk.requestId[20] = 'x'; // after the terminating zero: not part of the text
             return db.schrijfMyHeritageMatch(gelijk, true);
         },
         true, eerste, false},
        {"overwrite with another", [&] { return db.schrijfMyHeritageMatch(match(p, "ander", 7), true); }, true,
         match(p, "ander", 7), true},
        {"overwrite a person without a match", [&] { return db.schrijfMyHeritageMatch(match(q), true); }, false,
         match(p, "ander", 7), false},
    };
    // The cases build on each other: the third stores "ander", and the fourth, refused because
    // Klaas has no match, must still find it there.
    for (const auto &g : gevallen) {
        // The mark is reset for each case and the counter is compared with its earlier value, so
        // each case is judged on its own write.
        db.myHeritageMatches.dirty = 0;
        const qint32 voor = bijgewerkt;
        EXPECT_EQ(g.doe(), g.antwoord) << g.wat;
        EXPECT_EQ(db.geefMyHeritageMatch(p, 1), g.verwacht) << g.wat;
        EXPECT_EQ(db.myHeritageMatches.dirty, g.geschreven ? 1 : 0) << g.wat;
        EXPECT_EQ(bijgewerkt, voor + (g.geschreven ? 1 : 0)) << g.wat;
    }
    // Overwriting reuses the slot and the repeated add appends nothing, so one record and one
    // entry remain after all the calls.
    EXPECT_EQ(db.myHeritageMatches.aantalRecords(), 1u);
    EXPECT_EQ(db.myHeritageMatchIndex.aantal(), 1u);
    // Every stored record has provider 1.
    EXPECT_EQ(db.geefMyHeritageMatch(p, 2).persoonId, 0u);
    // An absent match comes back as a record with person 0 and not as an error, so callers test
    // persoonId.
    EXPECT_EQ(db.geefMyHeritageMatch(q, 1).persoonId, 0u);
}

TEST_P(MyHeritageOpslag, ValueAddsPerSoortInIndexvolgordeEnVerwijderen) {
    db.voegMyHeritageMatchToe(match(p), false);
    db.voegMyHeritageMatchToe(match(q), false);
    // Added with the kinds mixed, 2, 1, 2, 1, so that an ordered list can only come from the index
    // and not from the order of storing.
    for (const auto &[soort, veld] : std::vector<std::pair<qint32, qint32>>{{2, 3}, {1, 1}, {2, 5}, {1, 18}})
        EXPECT_TRUE(db.voegMyHeritageValueAddToe(valueAdd(p, soort, veld), false));
    db.voegMyHeritageValueAddToe(valueAdd(q, 1, 4), false);
    // An empty match, as returned for an absent one, can be passed on and gives no value-adds.
    EXPECT_TRUE(db.geefMyHeritageValueAdds(ClsMyHeritageMatchRecord(), 0).empty());

    // Brings a list into one fixed form for comparing: first by kind, then by field within each
    // run of one kind. The pairs (2,3) (1,1) (2,5) (1,18) become (1,1) (1,18) (2,3) (2,5).
    const auto gesorteerd = [](std::vector<std::pair<qint32, qint32>> v) {
        // Within one kind the order is not defined.
        std::stable_sort(v.begin(), v.end(), [](auto a, auto b) { return a.first < b.first; });
        for (auto i = v.begin(); i != v.end();) {
            // Finds the end of the run that starts at i. At the last kind it returns end(), which
            // also ends the outer loop.
            auto j = std::find_if(i, v.end(), [i](auto e) { return e.first != i->first; });
            std::sort(i, j);
            i = j;
        }
        return v;
    };
    // Filter 0 stands for every kind; another value keeps just that kind.
    const struct {
        qint32 filter;
        std::vector<std::pair<qint32, qint32>> verwacht;
    } gevallen[] = {{0, {{1, 1}, {1, 18}, {2, 3}, {2, 5}}}, {1, {{1, 1}, {1, 18}}}, {2, {{2, 3}, {2, 5}}}};
    for (const auto &g : gevallen) {
        const auto lijst = soorten(db.geefMyHeritageValueAdds(match(p), g.filter));
        EXPECT_EQ(gesorteerd(lijst), g.verwacht) << g.filter;
        // Checked on the list as returned, because the helper above would hide a wrong order of
        // kinds.
        EXPECT_TRUE(std::is_sorted(lijst.begin(), lijst.end(), [](auto a, auto b) { return a.first < b.first; }));
    }

    bijgewerkt = 0;
    EXPECT_TRUE(db.verwijderMyHeritageMatch(match(p), true));
    EXPECT_GT(bijgewerkt, 0);
    EXPECT_EQ(db.geefMyHeritageMatch(p, 1).persoonId, 0u);
    EXPECT_TRUE(db.geefMyHeritageValueAdds(match(p), 0).empty());
    // Deleting marks slots and removes index entries. Piet's match and his four value-adds become
    // deleted slots, and of the five value-add entries only Klaas's is left.
    EXPECT_EQ(db.myHeritageMatches.aantalVerwijderdeRecords(), 1u);
    EXPECT_EQ(db.myHeritageValueAdds.aantalVerwijderdeRecords(), 4u);
    EXPECT_EQ(db.myHeritageValueAddIndex.aantal(), 1u);
    EXPECT_EQ(db.myHeritageValueAdds.dirty, 1);
    // With nothing left to delete, both calls answer false.
    EXPECT_FALSE(db.verwijderMyHeritageMatch(match(p), true));
    EXPECT_FALSE(db.verwijderMyHeritageValueAdds(match(p), true));
    // Klaas keeps his.
    EXPECT_EQ(db.geefMyHeritageMatch(q, 1), match(q));
    EXPECT_EQ(soorten(db.geefMyHeritageValueAdds(match(q), 0)), (std::vector<std::pair<qint32, qint32>>{{1, 4}}));
    // A new match of the person gets a new slot.
    db.voegMyHeritageMatchToe(match(p, "nieuw"), false);
    EXPECT_EQ(db.geefMyHeritageMatch(p, 1), match(p, "nieuw"));
}

// A reply's value-adds stored at once give the slots and index entries that storing them one by one
// gives, also beside entries of the same person and kind that are there already.
TEST_P(MyHeritageOpslag, ValueAddsInEenKeerZoalsEenVoorEen) {
    ClsTestStamboom ander{GetParam()};
    const quint32 p2 = ander.persoon("Piet", "Bos");
    const quint32 q2 = ander.persoon("Klaas", "Bos");
    // The records carry the ids of the first tree, so they only fit the second one if its persons
    // got the same numbers.
    ASSERT_EQ(p2, p);
    ASSERT_EQ(q2, q);
    nsGroeptest::groep(ander.db, ClsGroepRecord::selectiegroep, "Met matches");
    // One entry for each person is there beforehand, both of kind 1, so the new entries must be
    // placed among existing ones and not just into an empty index.
    const std::vector<ClsMyHeritageValueAddRecord> bestaand = {valueAdd(q, 1, 7), valueAdd(p, 1, 9)};
    std::vector<ClsMyHeritageValueAddRecord> antwoord;
    for (const auto &[soort, veld] :
         std::vector<std::pair<qint32, qint32>>{{2, 3}, {1, 1}, {2, 5}, {1, 18}, {1, 2}, {2, 6}})
        antwoord.push_back(valueAdd(p, soort, veld));
    antwoord.push_back(valueAdd(q, 1, 4));
    for (ClsDatabase *d : {&db, &ander.db})
        for (const auto &v : bestaand)
            d->voegMyHeritageValueAddToe(v, false);
    for (const auto &v : antwoord)
        db.voegMyHeritageValueAddToe(v, true);
    // Both trees report to the same counter through the one hook, so the first total is put aside
    // and the counter reset before the second tree is measured.
    const qint32 eenVoorEen = bijgewerkt;
    bijgewerkt = 0;
    EXPECT_TRUE(ander.db.voegMyHeritageValueAddsToe(antwoord, true));
    EXPECT_GT(bijgewerkt, 0);
    // Seven records for two persons must cost fewer questions than seven separate adds.
    EXPECT_LT(bijgewerkt, eenVoorEen);

    verwachtZelfdeValueAdds(ander.db, db);
    // Compared without sorting: the order within one kind must also be the same for both ways of
    // storing.
    EXPECT_EQ(soorten(ander.db.geefMyHeritageValueAdds(match(p), 0)), soorten(db.geefMyHeritageValueAdds(match(p), 0)));

    // Deleting the person's run at once leaves the other person's entries.
    EXPECT_TRUE(ander.db.verwijderMyHeritageValueAdds(match(p), true));
    EXPECT_TRUE(ander.db.geefMyHeritageValueAdds(match(p), 0).empty());
    // Piet's earlier entry (1,9) plus his six from the reply.
    EXPECT_EQ(ander.db.myHeritageValueAdds.aantalVerwijderdeRecords(), 7u);
    // Klaas's (1,4) was stored after (1,7) and is still listed first, so the expected list is not
    // in order of storing.
    EXPECT_EQ(soorten(ander.db.geefMyHeritageValueAdds(match(q), 0)),
              (std::vector<std::pair<qint32, qint32>>{{1, 4}, {1, 7}}));
}

// Replacing a person's value-adds stores, byte for byte, what deleting them and then adding the new
// ones stores; the neighbours' runs stay.
TEST_P(MyHeritageOpslag, VervangenZoalsVerwijderenEnToevoegen) {
    // The pair (1,1) occurs twice on purpose: both ways must treat a duplicate alike.
    const std::vector<ClsMyHeritageValueAddRecord> nieuw = {valueAdd(p, 2, 3), valueAdd(p, 1, 1), valueAdd(p, 2, 5),
                                                            valueAdd(p, 1, 1)};
    const struct {
        const char *naam;
        std::vector<ClsMyHeritageValueAddRecord> oud, erbij;
    } gevallen[] = {
        {"oude en nieuwe", {valueAdd(p, 1, 9), valueAdd(q, 1, 7), valueAdd(p, 2, 2)}, nieuw},
        {"zonder oude", {valueAdd(q, 1, 7)}, nieuw},
        {"zonder nieuwe", {valueAdd(p, 1, 9), valueAdd(q, 1, 7)}, {}},
        {"leeg", {}, {}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // New trees for every case, since deleted slots left by an earlier case would change the
        // files. The loop variable t hides the fixture's own tree.
        ClsTestStamboom tweeStappen{GetParam()}, vervangen{GetParam()};
        for (ClsTestStamboom *t : {&tweeStappen, &vervangen}) {
            t->persoon("Piet", "Bos");
            t->persoon("Klaas", "Bos");
            for (const auto &v : g.oud)
                t->db.voegMyHeritageValueAddToe(v, false);
        }
        // The answer is not checked, because it is false in the cases where Piet has nothing to
        // delete. Replacing must answer true in all four, even with nothing old and nothing new.
        tweeStappen.db.verwijderMyHeritageValueAdds(match(p), true);
        tweeStappen.db.voegMyHeritageValueAddsToe(g.erbij, true);
        EXPECT_TRUE(vervangen.db.vervangMyHeritageValueAdds(match(p), g.erbij, true));
        verwachtZelfdeValueAdds(vervangen.db, tweeStappen.db);
        for (ClsTestStamboom *t : {&tweeStappen, &vervangen}) {
            // The byte comparison reads the files, so what the tables still hold in memory has to
            // be written first.
            t->db.myHeritageValueAdds.bewaar();
            t->db.myHeritageValueAddIndex.bewaar();
        }
        EXPECT_EQ(bytes(vervangen.db.myHeritageValueAdds.bestandsnaam),
                  bytes(tweeStappen.db.myHeritageValueAdds.bestandsnaam));
        EXPECT_EQ(bytes(vervangen.db.myHeritageValueAddIndex.bestandsnaam),
                  bytes(tweeStappen.db.myHeritageValueAddIndex.bestandsnaam));
    }
}

// A refused rewrite of the index keeps the old value-adds readable and leaves no new one behind.
TEST(MyHeritageOpslagFout, EenMisluktVervangenHoudtDeOude) {
    LogOpvanger log;
    ClsTestStamboom t(directeModus);
    ClsDatabase &db = t.db;
    db.voegMyHeritageValueAddToe(valueAdd(1, 1, 9), false);
    db.voegMyHeritageValueAddToe(valueAdd(1, 2, 2), false);
    // Taken before the failure, both as entries and as raw bytes, so that the table and the file
    // can each be shown to be unchanged.
    const auto voor = ingangen(db);
    const QByteArray index = bytes(db.myHeritageValueAddIndex.bestandsnaam);
    {
        // The block ends the failing file system before the index file is read back.
        ClsFoutBestandssysteem fouten;
        // The index is rewritten through a temporary file with this ending. When that can't be
        // opened, the real index file is never touched.
        fouten.faalOpenen(QStringLiteral("_mvi.kwl$$$"));
        // The refused rewrite does not show in the answer, which is still true; the checks after
        // the block tell what was kept.
        EXPECT_TRUE(db.vervangMyHeritageValueAdds(match(1), std::vector{valueAdd(1, 1, 3), valueAdd(1, 1, 4)}, false));
    }
    EXPECT_EQ(ingangen(db), voor);
    EXPECT_EQ(bytes(db.myHeritageValueAddIndex.bestandsnaam), index);
    EXPECT_EQ(soorten(db.geefMyHeritageValueAdds(match(1), 0)), (std::vector<std::pair<qint32, qint32>>{{1, 9}, {2, 2}}));
    // The new records are appended before the index is rewritten. When that fails they are marked
    // deleted, so no live slot is left without an entry.
    EXPECT_EQ(db.myHeritageValueAdds.aantalVerwijderdeRecords(), 2u); // the two appended slots
}

TEST_P(MyHeritageOpslag, EenIngangZonderPassendLevendRecordLeestAlsAfwezig) {
    db.voegMyHeritageMatchToe(match(p), false);
    db.voegMyHeritageMatchToe(match(q), false);
    db.voegMyHeritageValueAddToe(valueAdd(p, 1, 1), false);
    db.voegMyHeritageValueAddToe(valueAdd(q, 1, 2), false);
    // Piet's slot deleted behind the index's back; Klaas's slot holding Piet's record; Klaas's
    // value-add slot holding another kind.
    db.myHeritageMatches.verwijderRecord(0, false);
    // Slots follow the order of adding: 0 is Piet's and 1 is Klaas's. The index still sends Klaas
    // to slot 1, where the record now names Piet.
    db.myHeritageMatches.schrijfRecord(match(p), 1, false);
    db.myHeritageValueAdds.schrijfRecord(valueAdd(q, 2, 2), 1, false);
    EXPECT_EQ(db.geefMyHeritageMatch(p, 1).persoonId, 0u);
    // A lookup compares the record it finds with what was asked for, so Klaas gets nothing and not
    // Piet's match.
    EXPECT_EQ(db.geefMyHeritageMatch(q, 1).persoonId, 0u);
    // Overwriting goes by the same check. Without it, Klaas's data would land in a slot that holds
    // another person's record.
    EXPECT_FALSE(db.schrijfMyHeritageMatch(match(q, "x"), false));
    EXPECT_TRUE(db.geefMyHeritageValueAdds(match(q), 0).empty());
    EXPECT_EQ(db.geefMyHeritageValueAdds(match(p), 0).size(), 1u);
    // An entry beyond the end of the file.
    db.myHeritageMatchIndex.geefRecord(1)->recordnummer = 99;
    EXPECT_EQ(db.geefMyHeritageMatch(q, 1).persoonId, 0u);
}

TEST_P(MyHeritageOpslag, AlleenLezenVoegtNietsToeEnMeldtToch) {
    // Must stand before the adds, as it decides that they store nothing.
    AlleenLezenAan alleenLezen;
    // True does not mean stored: the three adds report success while the indexes and the value-add
    // file stay empty.
    EXPECT_TRUE(db.voegMyHeritageMatchToe(match(p), false));
    EXPECT_TRUE(db.voegMyHeritageValueAddToe(valueAdd(p, 1, 1), false));
    EXPECT_TRUE(db.voegMyHeritageValueAddsToe(std::vector{valueAdd(p, 1, 1), valueAdd(p, 2, 3)}, false));
    EXPECT_EQ(db.myHeritageValueAddIndex.aantal(), 0u);
    EXPECT_EQ(db.myHeritageMatchIndex.aantal(), 0u);
    EXPECT_EQ(db.myHeritageValueAdds.aantalRecords(), 0u);
}

TEST(MyHeritageOpslagFout, EenMisluktToevoegenLaatGeenIngangEnDeVolgendeKlopt) {
    LogOpvanger log;
    ClsTestStamboom t(directeModus);
    ClsDatabase &db = t.db;
    // One good record in each file first, so the counts afterwards show that a failure neither
    // adds an entry nor harms an existing one.
    ASSERT_TRUE(db.voegMyHeritageMatchToe(match(1, "een"), false));
    ASSERT_TRUE(db.voegMyHeritageValueAddToe(valueAdd(1, 1, 1), false));
    const struct {
        const char *bestand;
        std::function<void()> voegToe;
        const char *melding;
    } gevallen[] = {
        {"_mm.kwl", [&] { db.voegMyHeritageMatchToe(match(2, "twee"), false); },
         "Kan record niet toevoegen aan MyHeritage Match"},
        {"_mv.kwl", [&] { db.voegMyHeritageValueAddToe(valueAdd(2, 2, 3), false); },
         "Kan record niet toevoegen aan MyHeritage Value Add"},
        {"_mv.kwl", [&] { db.voegMyHeritageValueAddsToe(std::vector{valueAdd(2, 2, 3), valueAdd(2, 1, 1)}, false); },
         "Kan record niet toevoegen aan MyHeritage Value Add"},
    };
    for (const auto &g : gevallen) {
        // A new failing file system for each case, gone at the end of the round, so the adds after
        // the loop write normally.
        ClsFoutBestandssysteem fouten;
        fouten.faalSchrijvenNa(QString::fromUtf8(g.bestand), 10);
        try {
            g.voegToe();
            // Reached only when the add raised nothing, which is itself the failure.
            ADD_FAILURE() << g.bestand;
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), QString::fromUtf8(g.melding));
        }
    }
    // Still one entry each: an append that failed must not leave an entry pointing at a slot
    // without its record.
    EXPECT_EQ(db.myHeritageMatchIndex.aantal(), 1u);
    EXPECT_EQ(db.myHeritageValueAddIndex.aantal(), 1u);
    EXPECT_EQ(db.geefMyHeritageMatch(2, 1).persoonId, 0u);
    // The next ones take the slots the failed ones would have had, and read back as themselves.
    db.voegMyHeritageMatchToe(match(2, "twee"), false);
    db.voegMyHeritageValueAddToe(valueAdd(2, 2, 3), false);
    EXPECT_EQ(db.geefMyHeritageMatch(2, 1), match(2, "twee"));
    EXPECT_EQ(db.geefMyHeritageMatch(1, 1), match(1, "een"));
    EXPECT_EQ(soorten(db.geefMyHeritageValueAdds(match(2), 0)), (std::vector<std::pair<qint32, qint32>>{{2, 3}}));
    // Two records after one failed and two successful adds, so the failed append left no slot
    // behind.
    EXPECT_EQ(db.myHeritageMatches.aantalRecords(), 2u);
}

TEST(MyHeritageOpslagLabels, VeldsoortenEnOnbekend) {
    // 17 is the highest number here with a label of its own. 0, 18 and -1 fall outside and give
    // "Onbekend".
    const std::pair<qint32, const char *> gevallen[] = {
        {0, "Onbekend"}, {1, "Vader"}, {9, "Persoonlijke foto"}, {16, "Echtgeno(o)t(e)"}, {17, "Kind"}, {18, "Onbekend"}, {-1, "Onbekend"}};
    for (const auto &[soort, label] : gevallen)
        EXPECT_EQ(ClsDatabase::valueAddSoortAlsTekst(soort), QString::fromUtf8(label)) << soort;
}

TEST(MyHeritageOpslagFout, EenOnleesbaarMatchbestandWordtBijHetOpenenGeweigerd) {
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
    ClsTestStamboom t(directeModus);
    t.db.voegMyHeritageMatchToe(match(1), false);
    t.db.voegMyHeritageValueAddToe(valueAdd(1, 1, 1), false);
    // The copies below are made from the tree file on disk, so both records must be saved into it
    // first.
    ASSERT_TRUE(t.db.bewaar());
    for (const char *bestand : {"_mmi.kwl", "_mvi.kwl"}) {
        // The third character tells the two index files apart: "_mmi.kwl" gives Kopiem.kwst and
        // "_mvi.kwl" gives Kopiev.kwst. Each round thus opens its own copy.
        const QString kopie = t.map.pad(QStringLiteral("Kopie%1.kwst").arg(bestand[2]));
        ASSERT_TRUE(QFile::copy(t.db.stamboompad, kopie));
        ClsDatabase db(kopie, directeModus);
        ClsFoutBestandssysteem fouten;
        fouten.faalLezenNa(QString::fromUtf8(bestand), 4);
        try {
            db.openStamboom(false);
            ADD_FAILURE() << bestand;
        } catch (const EKwendelFout &fout) {
            // The same character picks the name in the message, 'm' for Match and otherwise Value
            // Add.
            EXPECT_EQ(fout.bericht(), QStringLiteral("Lezen van indexrecords niet gelukt voor MyHeritage %1 index")
                                          .arg(bestand[2] == 'm' ? "Match" : "Value Add"));
        }
        // An open that raises must not leave the database marked as open.
        EXPECT_FALSE(db.isOpen) << bestand;
    }
}
