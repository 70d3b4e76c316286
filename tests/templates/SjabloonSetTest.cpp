// The template sets: order model, keys, cuts, replacement, the container.
#include "database/ActieveDatabase.h"
#include "support/ClsTestStamboom.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSetOpruimen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
// Only the record id is filled in; no name, code or lineage. That is enough wherever a test turns
// on identity, adding order or a number it sets itself. The tests that sort on a name or code take
// their persons from a test tree instead.
ClsSjabloonPersoonData persoon(quint32 id) {
    ClsPersoon p;
    p.record.id = id;
    return ClsSjabloonPersoonData(p);
}

ClsSjabloonEvent ev(const QString &t, quint32 datum = 0) { return {ClsDatum::vanWaarde(datum), t}; }

// Reads the elements by index and so reports the order the set is in at that moment. It does not
// ask for a sort: call `sorteerOpSleutels` or `positie` first if the key order is what has to be
// compared.
std::vector<quint32> ids(ClsSjabloonSetPersonen &s) {
    std::vector<quint32> r;
    for (qint32 i = 0; i < qint32(s.aantal()); ++i)
        r.push_back(s.element(i)->persoon.recordId());
    return r;
}

QStringList teksten(ClsSjabloonSetEvents &s) {
    QStringList r;
    for (qint32 i = 0; i < qint32(s.aantal()); ++i)
        r << s.element(i)->tekst;
    return r;
}

// Makes its own test tree the active database for as long as it lives. `boom` has to stay declared
// before `vorige`, whose initialiser takes the address of `boom.db`. The destructor body runs
// before the members are destroyed, so the global pointer is put back while the tree still exists.
struct ActieveBoom {
    ClsTestStamboom boom;
    ClsDatabase *vorige = actieveDatabase.exchange(&boom.db);
    ~ActieveBoom() { actieveDatabase.store(vorige); }
};
} // namespace

TEST(SjabloonSet, UniekeSetEnLijst) {
    ClsSjabloonSetPersonen uniek(true), lijst(false);
    EXPECT_EQ(uniek.voegToe(persoon(7)), eSetResultaat::Toegevoegd);
    EXPECT_EQ(uniek.voegToe(persoon(7)), eSetResultaat::Dubbel);
    EXPECT_EQ(lijst.voegToe(persoon(7)), eSetResultaat::Toegevoegd);
    EXPECT_EQ(lijst.voegToe(persoon(7)), eSetResultaat::Toegevoegd);
    EXPECT_EQ(uniek.aantal(), 1u);
    EXPECT_EQ(lijst.aantal(), 2u);
    // One removal takes out both equal elements of the list, not just the first: the count goes
    // from 2 to 0, and a second removal finds nothing.
    EXPECT_EQ(lijst.verwijder(persoon(7)), eSetResultaat::Verwijderd);
    EXPECT_EQ(lijst.aantal(), 0u);
    EXPECT_EQ(lijst.verwijder(persoon(7)), eSetResultaat::NietGevonden);
}

// A small set is searched through and a larger one gets its index: across the bound, and back
// below it after a removal, a person is in the set once, with the number of its first adding.
TEST(SjabloonSet, UniekeSetHoudtElkePersoonEenKeerOverDeGrensVanEenKleineSet) {
    ClsSjabloonSetPersonen s(true);
    for (quint32 id = 1; id <= 40; ++id) {
        const quint32 nieuw = 41 - id; // descending, so that the identity order is not the adding order
        EXPECT_EQ(s.voegToe(persoon(nieuw)), eSetResultaat::Toegevoegd) << nieuw;
        EXPECT_EQ(s.voegToe(persoon(nieuw)), eSetResultaat::Dubbel) << nieuw;
        // Person 40 came in during the first round, so this asks after the oldest element at each
        // size of the set, while the line before asks after the newest.
        EXPECT_EQ(s.voegToe(persoon(40)), eSetResultaat::Dubbel);
        EXPECT_EQ(s.zoekVolgnummer(persoon(nieuw)), id) << nieuw;
        EXPECT_EQ(s.zoekVolgnummer(persoon(40)), 1u);
        EXPECT_EQ(s.zoekVolgnummer(persoon(99)), 0u);
    }
    EXPECT_EQ(s.aantal(), 40u);
    // Takes out persons 1 to 30, the last thirty added. Persons 31 to 40 remain, and they keep the
    // numbers they were given: person 35 came in round 6 (41 - 6) and still has number 6.
    for (quint32 id = 1; id <= 30; ++id)
        EXPECT_EQ(s.verwijder(persoon(id)), eSetResultaat::Verwijderd) << id;
    ASSERT_EQ(s.aantal(), 10u);
    EXPECT_EQ(s.voegToe(persoon(35)), eSetResultaat::Dubbel);
    EXPECT_EQ(s.zoekVolgnummer(persoon(35)), 6u);
    EXPECT_EQ(s.zoekVolgnummer(persoon(30)), 0u);
    EXPECT_EQ(s.voegToe(persoon(30)), eSetResultaat::Toegevoegd);
    EXPECT_EQ(ids(s), (std::vector<quint32>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
}

TEST(SjabloonSet, OrdeModel) {
    ClsSjabloonSetPersonen s(true);
    for (quint32 id : {30u, 10u, 20u})
        s.voegToe(persoon(id));
    // Adding leaves the set in identity order, reported as 0: the persons read back by ascending
    // id, although 30 came first.
    EXPECT_EQ(s.ordening(), 0);
    EXPECT_EQ(ids(s), (std::vector<quint32>{10, 20, 30}));
    s.sorteerOpSleutels();
    // With no key chosen, sorting by keys gives the adding order, reported as 245. The next
    // addition drops that order again, so 5 shows up in front until the set is sorted once more.
    EXPECT_EQ(s.ordening(), 245);
    EXPECT_EQ(ids(s), (std::vector<quint32>{30, 10, 20}));
    s.voegToe(persoon(5));
    EXPECT_EQ(ids(s), (std::vector<quint32>{5, 10, 20, 30}));
    // Descending does not apply to insertion order.
    s.zetOmgekeerd(1);
    s.sorteerOpSleutels();
    EXPECT_EQ(ids(s), (std::vector<quint32>{30, 10, 20, 5}));
    // Indexes run from 0 to 3 for these four persons; one step outside on either side gives a null
    // pointer.
    EXPECT_EQ(s.element(-1), nullptr);
    EXPECT_EQ(s.element(4), nullptr);
    // Three ways to ask for a place, each with its own base. `zoekVolgnummer` gives the adding
    // number from 1, `zoekIndex` the index from 0 in the present order {30, 10, 20, 5}, and
    // `positie` a place from 1. Absent is therefore 0 for the first and last, but -1 for
    // `zoekIndex`, where 0 is a valid answer.
    EXPECT_EQ(s.zoekVolgnummer(persoon(5)), 4u);
    EXPECT_EQ(s.zoekIndex(persoon(20)), 2);
    EXPECT_EQ(s.zoekIndex(persoon(99)), -1);
    EXPECT_EQ(s.positie(persoon(99)), 0u);
}

TEST(SjabloonSet, HerhaaldVolgnummerNaVerwijderen) {
    ClsSjabloonSetEvents s(false);
    for (auto t : {"a", "b", "c"})
        s.voegToe(ev(t));
    s.sorteerOpSleutels();
    s.verwijder(ev("a"));
    s.voegToe(ev("d"));
    // Adding numbers are not unique after a removal. With a, b and c numbered 1 to 3, removing a
    // leaves two elements; c keeps 3 and the new d also gets 3, one more than the count. Don't use
    // the number as a key.
    EXPECT_EQ(s.zoekVolgnummer(ev("c")), 3u);
    EXPECT_EQ(s.zoekVolgnummer(ev("d")), 3u);
}

TEST(SjabloonSet, AfkappenMetAfwezigePersoon) {
    struct Geval {
        bool voor;
        quint32 referentie;
        std::vector<quint32> over;
    };
    // The reference person itself stays: in adding order {3, 1, 2}, cutting before 1 leaves {1, 2}
    // and cutting after 1 leaves {3, 1}. An absent person counts as lying past the end, so cutting
    // before it empties the set and cutting after it removes nothing.
    for (const Geval &g : {Geval{true, 99, {}}, Geval{false, 99, {3, 1, 2}}, Geval{true, 1, {1, 2}},
                           Geval{false, 1, {3, 1}}}) {
        ClsSjabloonSetPersonen s(true);
        for (quint32 id : {3u, 1u, 2u})
            s.voegToe(persoon(id));
        s.sorteerOpSleutels();
        if (g.voor)
            s.afkappenVoor(persoon(g.referentie));
        else
            s.afkappenNa(persoon(g.referentie));
        EXPECT_EQ(ids(s), g.over) << g.voor << " " << g.referentie;
    }
}

TEST(SjabloonSet, EventsInInvoegvolgordeKappenBijHetEersteAf) {
    ClsSjabloonSetEvents s(true);
    for (auto t : {"x", "y", "z"})
        s.voegToe(ev(t));
    s.sorteerOpSleutels();
    // Both cuts return how many elements they removed. For events in adding order an absent
    // reference works the other way round from persons: cutting before it removes nothing, cutting
    // after it leaves just the first of the three.
    EXPECT_EQ(s.afkappenVoor(ev("q")), 0u);
    EXPECT_EQ(s.afkappenNa(ev("q")), 2u);
    EXPECT_EQ(s.aantal(), 1u);
}

TEST(SjabloonSet, Vervang) {
    ClsSjabloonSetEvents s(true);
    for (auto t : {"a", "b", "c"})
        s.voegToe(ev(t));
    const ClsSjabloonEvent a = ev("a"), b = ev("b");
    // The index counts from 0, so 3 is one past the end of this set.
    EXPECT_EQ(s.vervang(3, &a), eSetResultaat::BuitenBereik);
    EXPECT_EQ(s.vervang(0, nullptr), eSetResultaat::NietVervangen);
    // Index 1 holds b. Putting a there would give the unique set a second a, so it is refused;
    // putting b over itself is allowed, because the only equal element is the one being replaced.
    EXPECT_EQ(s.vervang(1, &a), eSetResultaat::NietVervangen);
    EXPECT_EQ(s.vervang(1, &b), eSetResultaat::Vervangen);
    EXPECT_EQ(teksten(s), (QStringList{"a", "b", "c"}));
}

TEST(SjabloonSet, EventSleutels) {
    struct Geval {
        qint32 sleutel;
        qint16 omlaag;
        QStringList verwacht;
    };
    // Key 247 ignores case (a, B, c) and key 246 does not, which puts the capital B before a. Key
    // 248 orders by number.
    for (const Geval &g : {Geval{247, 0, {"a", "B", "c"}}, Geval{247, 1, {"c", "B", "a"}},
                           Geval{246, 0, {"B", "a", "c"}}, Geval{248, 0, {"a", "B", "c"}}}) {
        ClsSjabloonSetEvents s(false);
        for (auto t : {"c", "a", "B"})
            s.voegToe(ev(t));
        // Key 248 gets texts of its own. By value 9 comes before 10, where a comparison as text
        // would put "10" first; the text that is no number goes ahead of both.
        if (g.sleutel == 248) {
            s.wis();
            for (auto t : {"10", "9", "x"})
                s.voegToe(ev(t));
        }
        s.zetSleutel1(g.sleutel);
        s.zetOmgekeerd(g.omlaag);
        s.sorteerOpSleutels();
        EXPECT_EQ(teksten(s), g.sleutel == 248 ? QStringList({"x", "9", "10"}) : g.verwacht) << g.sleutel;
    }
}

TEST(SjabloonSet, PersoonSleutels) {
    ActieveBoom a;
    auto &b = a.boom;
    const quint32 jan = b.persoon("Jan", "Smit"), piet = b.persoon("Piet", "Bakker"), kees = b.persoon("Kees", "smit");
    const quint32 zonder = b.persoon("Ans", "Aalders");
    b.wijzig(jan, [&](ClsPersoonRecord &r) { r.code = ClsTestStamboom::tekst(b.db.codes, "B"); });
    b.wijzig(kees, [&](ClsPersoonRecord &r) { r.code = ClsTestStamboom::tekst(b.db.codes, "A"); });
    b.wijzig(piet, [&](ClsPersoonRecord &r) { r.code = ClsTestStamboom::tekst(b.db.codes, "C"); });
    // The adding order differs from each order expected below, so a set that was left unsorted
    // can't pass by accident.
    auto vul = [&](ClsSjabloonSetPersonen &s) {
        for (quint32 id : {zonder, kees, piet, jan})
            s.voegToe(ClsSjabloonPersoonData(b.db.geefPersoon(id)));
    };
    ClsSjabloonSetPersonen s(true);
    vul(s);
    s.zetSleutel1(3);
    // `positie` brings the set into key order itself: no sort is called here, yet `ids` below
    // reads the persons by surname.
    EXPECT_EQ(s.positie(ClsSjabloonPersoonData(b.db.geefPersoon(jan))), 3u); // Smit before smit by id
    EXPECT_EQ(s.positie(ClsSjabloonPersoonData(b.db.geefPersoon(zonder))), 1u);
    EXPECT_EQ(ids(s), (std::vector<quint32>{zonder, piet, jan, kees}));
    for (qint16 omlaag : {0, 1}) {
        ClsSjabloonSetPersonen c(true);
        vul(c);
        c.zetSleutel1(106);
        c.zetOmgekeerd(omlaag);
        c.sorteerOpSleutels();
        // Kees has code A, Jan B and Piet C. The person without a code stands last in both
        // directions; descending turns round only those that have one.
        const std::vector<quint32> verwacht = omlaag ? std::vector<quint32>{piet, jan, kees, zonder}
                                                     : std::vector<quint32>{kees, jan, piet, zonder};
        EXPECT_EQ(ids(c), verwacht);
    }
}

TEST(SjabloonSet, AfstammingsnummerSleutels) {
    // Copies the branches to the front of the person's fixed row of places and leaves the rest as
    // they were. There is no length check, so a case must not list more branches than that row
    // holds.
    auto tak = [](quint32 id, qint32 generatie, std::vector<quint16> takken) {
        ClsSjabloonPersoonData p = persoon(id);
        p.generatie = generatie;
        std::copy(takken.begin(), takken.end(), p.takken.begin());
        return p;
    };
    // The generation is padded to three characters and each branch to two. The cases below show
    // that wider numbers are written in full, that a zero branch is skipped without ending the
    // number, and that a minus sign counts towards the width: -5 becomes "-05".
    EXPECT_EQ(ClsSjabloonSetPersonen::sorteerbaarAfstammingsnummer(tak(1, 2, {3, 12})), "002.03.12");
    // Numbers wider than their field, a branch without number between, a generation below zero.
    const struct {
        qint32 generatie;
        std::vector<quint16> takken;
        const char *verwacht;
    } gevallen[] = {
        {0, {}, "000"},
        {1234, {100, 0, 65535}, "1234.100.65535"},
        {-5, {7}, "-05.07"},
        {-123, {}, "-123"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsSjabloonSetPersonen::sorteerbaarAfstammingsnummer(tak(1, g.generatie, g.takken)), g.verwacht);
    ClsSjabloonPersoonData metTekst = persoon(9);
    metTekst.nummerTekst = "IV.2";
    // A number given as text replaces generation and branches and is padded with spaces on the
    // left to 40 characters: 36 spaces and the 4 of "IV.2".
    EXPECT_EQ(ClsSjabloonSetPersonen::sorteerbaarAfstammingsnummer(metTekst), QString(36, ' ') + "IV.2");
    for (qint32 sleutel : {243, 244}) {
        ClsSjabloonSetPersonen s(true);
        s.voegToe(tak(1, 3, {1}));
        s.voegToe(tak(2, 2, {5}));
        s.zetSleutel1(sleutel);
        s.sorteerOpSleutels();
        // Key 243 looks at the generation first, so person 2 of generation 2 leads; key 244 goes
        // by the branches alone, so branch 1 comes before branch 5.
        const std::vector<quint32> verwacht = sleutel == 243 ? std::vector<quint32>{2, 1} : std::vector<quint32>{1, 2};
        EXPECT_EQ(ids(s), verwacht);
    }
    // A parent's children in their order also from the hundredth place on, each child before its
    // own descendants and after the descendants of the child before it.
    const std::vector<std::vector<quint16>> plaatsen = {{1, 9}, {1, 10}, {1, 10, 2}, {1, 11}, {1, 99},
                                                        {1, 99, 100}, {1, 100}, {1, 100, 1}, {1, 101}, {1, 101, 9},
                                                        {1, 101, 10}, {1, 1000}};
    for (qint32 sleutel : {243, 244}) {
        ClsSjabloonSetPersonen s(true);
        // Index i of the table becomes person i + 1, added in shuffled order, so the expected
        // lists below can be read as places in the table. The generation is the length of the
        // path. Branches have to compare as numbers: as padded text "100" would come before "99".
        for (quint32 i : {6u, 11u, 3u, 0u, 8u, 5u, 1u, 10u, 7u, 2u, 9u, 4u})
            s.voegToe(tak(i + 1, qint32(plaatsen[i].size()), plaatsen[i]));
        s.zetSleutel1(sleutel);
        s.sorteerOpSleutels();
        const std::vector<quint32> opTak = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // by generation first: the children (generation 2), then the grandchildren
        const std::vector<quint32> opGeneratie = {1, 2, 4, 5, 7, 9, 12, 3, 6, 8, 10, 11};
        EXPECT_EQ(ids(s), sleutel == 243 ? opGeneratie : opTak) << sleutel;
    }
    // Ancestor numbers of any length in their order, across the 40 digits of the padded form.
    const QString negens(40, u'9');
    // Lengths of 1, 2, 36, 37, 40, 41, 41 and 75 digits, in ascending value. The two of 41 digits
    // differ in their first digit, so length alone does not settle the order.
    const QString nummers[] = {"5", "12", QString(36, u'7'), QString(37, u'2'), negens, "1" + QString(40, u'0'),
                               "2" + negens, "1" + QString(74, u'0')};
    for (qint32 sleutel : {243, 244}) {
        ClsSjabloonSetPersonen s(true);
        for (quint32 i : {7u, 3u, 5u, 1u, 6u, 0u, 4u, 2u}) {
            ClsSjabloonPersoonData p = persoon(i + 1);
            p.nummerTekst = nummers[i];
            s.voegToe(p);
        }
        s.zetSleutel1(sleutel);
        s.sorteerOpSleutels();
        EXPECT_EQ(ids(s), (std::vector<quint32>{1, 2, 3, 4, 5, 6, 7, 8})) << sleutel;
    }
}

TEST(SjabloonSet, ToewijzingHoudtEigenUniekVlag) {
    ClsSjabloonSetEvents bron(false), doel(true);
    bron.voegToe(ev("x"));
    bron.voegToe(ev("x"));
    doel = bron;
    // Assignment copies the elements as they are, without testing them against the target's own
    // flag. `doel` now holds x twice and still reports itself unique.
    EXPECT_EQ(doel.aantal(), 2u);
    EXPECT_TRUE(doel.uniek());
    auto kopie = bron.kopie();
    EXPECT_EQ(kopie->aantal(), 2u);
}

TEST(SjabloonSet, DialoogsetsHoudenAankomstvolgorde) {
    ClsSjabloonSetDialoogTabbladen s(1, "t");
    s.voegToe({"b"});
    s.voegToe({"a"});
    s.voegToe({"a"});
    // Tabs with equal titles are all kept and adding does not reorder them, so b stays in front of
    // a.
    ASSERT_EQ(s.aantal(), 3u);
    EXPECT_EQ(s.element(0)->titel, "b");
}

TEST(SjabloonSet, TweeSorteringenOpTweeDradenTegelijk) {
    auto vul = [](ClsSjabloonSetEvents &s, bool omlaag) {
        // 7919 and 20000 have no common factor, so each value from 0 to 19999 occurs exactly once,
        // in scattered order: 0, 7919, 15838, 3757 and so on. That is why element i can be
        // compared with i itself afterwards.
        for (int i = 0; i < 20000; ++i)
            s.voegToe(ev(QString::number((i * 7919) % 20000)));
        s.zetSleutel1(248);
        s.zetOmgekeerd(omlaag);
    };
    ClsSjabloonSetEvents op(false), neer(false);
    vul(op, false);
    vul(neer, true);
    // Each thread sorts a set of its own, in opposite directions; a key or direction shared
    // between the sorts would show up as a wrong order. `op` may only be read after the join.
    std::thread t([&] { op.sorteerOpSleutels(); });
    neer.sorteerOpSleutels();
    t.join();
    for (qint32 i = 0; i < 20000; ++i) {
        ASSERT_EQ(op.element(i)->tekst.toInt(), i);
        ASSERT_EQ(neer.element(i)->tekst.toInt(), 19999 - i);
    }
}

// A cancel while a large set sorts stops the sort: every element stays, in its old place, and the
// order counts as stale, so that the next sort (without a cancel) does the whole work.
TEST(SjabloonSet, AfbrekenStoptHetSorterenZonderElementenTeVerliezen) {
    constexpr int n = 5000;
    ClsSjabloonSetEvents s(false);
    // Added from 4999 down to 0, so an ascending sort has to move every element and a half-done
    // one would be noticed.
    for (int i = 0; i < n; ++i)
        s.voegToe(ev(QString::number(n - 1 - i)));
    s.zetSleutel1(248);
    std::atomic<bool> afgebroken{true};
    // The cancel flag is set on the class, not on one set, so it would outlast this test. The
    // guard clears it at the end of each block, before `afgebroken` itself goes out of scope.
    struct Vlag {
        explicit Vlag(const std::atomic<bool> *v) { ClsSjabloonSetBasis::zetAfbreekvlag(v); }
        ~Vlag() { ClsSjabloonSetBasis::zetAfbreekvlag(nullptr); }
    };
    {
        Vlag vlag(&afgebroken);
        s.sorteerOpSleutels();
    }
    EXPECT_NE(s.ordening(), 248);
    ASSERT_EQ(s.aantal(), quint32(n));
    for (qint32 i = 0; i < n; ++i)
        ASSERT_EQ(s.element(i)->tekst.toInt(), n - 1 - i) << i;
    {
        // A flag that is not set changes nothing.
        afgebroken = false;
        Vlag vlag(&afgebroken);
        s.sorteerOpSleutels();
    }
    EXPECT_EQ(s.ordening(), 248);
    for (qint32 i = 0; i < n; ++i)
        ASSERT_EQ(s.element(i)->tekst.toInt(), i) << i;
}

// The sets of a cancelled run: the large ones are freed by the worker, the small ones at once.
TEST(SjabloonSetContainer, GeeftDeSetsVanEenAfgebrokenRunAf) {
    ClsSjabloonSetContainer c;
    ClsSjabloonSetPositie positie;
    ASSERT_EQ(c.maakEventset("groot", positie, false), ClsSjabloonSetContainer::kGemaakt);
    ASSERT_EQ(c.maakEventset("klein", positie, false), ClsSjabloonSetContainer::kGemaakt);
    ClsSjabloonSetIdentifier groot;
    ASSERT_EQ(c.zoek("groot", groot), ClsSjabloonSetContainer::kGevonden);
    // Filled up to the bound for a large set, while "klein" stays empty, so both ways of freeing
    // are used. The cast holds because `maakEventset` made this set.
    for (quint32 i = 0; i < nsSetOpruimen::kGroteSet; ++i)
        static_cast<ClsSjabloonSetEvents *>(groot.set)->voegToe(ev(QString::number(i)));
    c.geefAlleSetsAf();
    EXPECT_FALSE(c.bestaat("groot"));
    EXPECT_FALSE(c.bestaat("klein"));
    // The names are gone at once, but freeing may still be going on in the worker; waiting keeps
    // it from running on past this test.
    nsSetOpruimen::wacht();
}

TEST(SjabloonSetContainer, DefinitiesEnNamen) {
    ClsSjabloonSetContainer c;
    ClsSjabloonSetPositie eerste{"a.ksj", 3}, tweede{"b.ksj", 9};
    EXPECT_EQ(c.maakEventset("s", eerste, true), 2);
    ClsSjabloonSetIdentifier e;
    ASSERT_EQ(c.zoek("s", e), 1);
    static_cast<ClsSjabloonSetEvents *>(e.set)->voegToe(ev("x"));
    // Defining a name again is refused, and the position passed in is overwritten with that of the
    // first definition: `tweede` goes from b.ksj, 9 to a.ksj, 3. The existing set keeps its
    // element.
    EXPECT_EQ(c.maakEventset("s", tweede, true), -1);
    EXPECT_EQ(tweede.bestand, "a.ksj");
    EXPECT_EQ(tweede.regel, 3);
    ASSERT_EQ(c.zoek("s", e), 1);
    EXPECT_EQ(e.set->aantal(), 1u);
    EXPECT_EQ(e.soort, 5);
    ClsSjabloonSetPositie p;
    // Names are case-sensitive: "S" is a new set beside "s", and removing it leaves "s" alone.
    EXPECT_EQ(c.maakPersonenset("S", p, true, 6), 2);
    EXPECT_TRUE(c.bestaat("S"));
    EXPECT_EQ(c.verwijderSet("onbekend"), 3);
    EXPECT_EQ(c.sets().size(), 2u);
    EXPECT_EQ(c.verwijderSet("S"), 4);
    EXPECT_FALSE(c.bestaat("S"));
    EXPECT_EQ(c.verwijderAlleSets(), 0);
    EXPECT_FALSE(c.bestaat("s"));
    EXPECT_EQ(c.zoek("s", e), 3);
}
