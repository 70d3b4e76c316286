// Sorting through callbacks and binary search: order, callback ranges, threads, nesting.
#include "foundation/Sorteren.h"

#include <QList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {
// Parallel arrays, the way callers keep their own storage: the keys order, the labels follow.
struct Rijen {
    std::vector<int> sleutels;
    // The starting position of each element, so the labels show afterwards how equal keys were
    // arranged.
    std::vector<int> labels;
    // The allowed indices run from eerste up to but not including einde; an index outside them
    // sets buitenBereik.
    qint32 eerste = 0;
    qint32 einde = 0;
    bool buitenBereik = false;
};

// Compares two rows by key and notes any index outside the range. The user data points to 1 for
// ascending or -1 for descending order.
qint16 vergelijkRijen(void *context, qint32 i, qint32 j, void *gebruikersdata) {
    auto *r = static_cast<Rijen *>(context);
    if (i < r->eerste || i >= r->einde || j < r->eerste || j >= r->einde)
        r->buitenBereik = true;
    const int richting = *static_cast<int *>(gebruikersdata);
    return static_cast<qint16>(richting *
                               ((r->sleutels[i] > r->sleutels[j]) - (r->sleutels[i] < r->sleutels[j])));
}

void wisselRijen(void *context, qint32 i, qint32 j, void *) {
    auto *r = static_cast<Rijen *>(context);
    std::swap(r->sleutels[i], r->sleutels[j]);
    std::swap(r->labels[i], r->labels[j]);
}

// Keys run from 0 to verschillend - 1, so 1 makes all of them equal. The same seed gives the same
// rows again.
Rijen maakRijen(int aantal, int verschillend, unsigned zaad) {
    std::mt19937 toeval(zaad);
    Rijen r;
    for (int k = 0; k < aantal; ++k) {
        r.sleutels.push_back(static_cast<int>(toeval() % verschillend));
        r.labels.push_back(k);
    }
    r.einde = aantal;
    return r;
}

// The quicksort as first designed, left part by recursion and right part by the loop, with
// its scans bounded by the range; the arrangement of equal elements must come out the same.
void referentieSorteer(std::vector<int> &s, std::vector<int> &l, int lo, int hi) {
    for (;;) {
        // The pivot is followed by its index, not its value, and hi is included in the range,
        // unlike the end passed to sorteer.
        int p = (lo + hi) / 2, i = lo, j = hi;
        auto cmp = [&](int a, int b) { return (s[a] > s[b]) - (s[a] < s[b]); };
        for (;;) {
            while (i <= hi && i != p && cmp(i, p) < 0)
                ++i;
            while (j >= lo && j != p && cmp(j, p) > 0)
                --j;
            if (i > j)
                break;
            // Equal elements are not swapped; doing so would change the labels the test compares.
            if (i != j && cmp(i, j) != 0) {
                std::swap(s[i], s[j]);
                std::swap(l[i], l[j]);
                // When the pivot itself is swapped, its index moves along. With 3, 1, 2 the pivot
                // is the 1 at index 1; swapping indices 0 and 1 gives 1, 3, 2 and p becomes 0.
                p = p == j ? i : (p == i ? j : p);
            }
            const int oud = i;
            ++i;
            --j;
            // Uses i from before the step: the scans go on only if the old i is still below the
            // new j. Neighbours that have just been handled end the partition.
            if (!(oud < j))
                break;
        }
        if (j > lo)
            referentieSorteer(s, l, lo, j);
        if (i >= hi)
            return;
        lo = i;
    }
}
} // namespace

TEST(Sorteren, MinderDanTweeElementenRoeptNiets) {
    int aanroepen = 0;
    // The comma expression counts the call and then returns 0, for equal.
    auto tel = [&aanroepen](qint32, qint32) { return ++aanroepen, 0; };
    auto wissel = [&aanroepen](qint32, qint32) { ++aanroepen; };
    sorteer(0, 0, tel, wissel);
    sorteer(0, 1, tel, wissel);
    sorteer(5, 6, tel, wissel);
    // An end before the start counts as an empty range, not as an error.
    sorteer(3, 2, tel, wissel);
    EXPECT_EQ(aanroepen, 0);
}

TEST(Sorteren, SorteertParalleleRijenZoalsOntworpen) {
    for (int aantal : {2, 3, 7, 64, 1000}) {
        for (int verschillend : {1, 3, 1000}) {
            Rijen r = maakRijen(aantal, verschillend, static_cast<unsigned>(aantal * 31 + verschillend));
            // Copied before sorting, so both sorts start from the same arrangement.
            auto referentie = r;
            int oplopend = 1;
            sorteer(0, aantal, vergelijkRijen, &r, wisselRijen, &r, &oplopend);
            ASSERT_TRUE(std::is_sorted(r.sleutels.begin(), r.sleutels.end()));
            referentieSorteer(referentie.sleutels, referentie.labels, 0, aantal - 1);
            // Equal keys look alike, so only the labels can show that the swaps gave the same
            // arrangement as the reference.
            ASSERT_EQ(r.labels, referentie.labels) << aantal << " " << verschillend;
            ASSERT_FALSE(r.buitenBereik);
        }
    }
}

TEST(Sorteren, DeelbereikEnGebruikersdata) {
    Rijen r = maakRijen(50, 20, 7);
    const auto voor = r.sleutels;
    // Narrower than the 50 rows, so that a comparison outside 10 to 39 is noticed.
    r.eerste = 10;
    r.einde = 40;
    int aflopend = -1;
    sorteer(10, 40, vergelijkRijen, &r, wisselRijen, &r, &aflopend);
    EXPECT_TRUE(std::is_sorted(r.sleutels.begin() + 10, r.sleutels.begin() + 40, std::greater<>()));
    // The rows before and after the range must be untouched.
    EXPECT_TRUE(std::equal(voor.begin(), voor.begin() + 10, r.sleutels.begin()));
    EXPECT_TRUE(std::equal(voor.begin() + 40, voor.end(), r.sleutels.begin() + 40));
    EXPECT_FALSE(r.buitenBereik);
}

// A comparison that is no order at all may give any arrangement, but never an index outside
// the range.
TEST(Sorteren, WillekeurigeVergelijkingBlijftBinnenHetBereik) {
    std::mt19937 toeval(3);
    bool buiten = false;
    std::vector<int> v(200);
    for (int ronde = 0; ronde < 50; ++ronde)
        sorteer(
            20, 180,
            [&](qint32 i, qint32 j) {
                buiten = buiten || i < 20 || i >= 180 || j < 20 || j >= 180;
                // Gives -1, 0 or 1 at random, so even the same pair can get contradictory answers;
                // scans that trusted the order to stop them would run out of the range.
                return static_cast<int>(toeval() % 3) - 1;
            },
            [&](qint32 i, qint32 j) { std::swap(v[i], v[j]); });
    EXPECT_FALSE(buiten);
}

// No shared state: a comparison may sort on its own, and threads sort at the same time.
TEST(Sorteren, GenestEnInMeerdereThreads) {
    std::vector<QList<int>> rijen(3, QList<int>{5, 3, 9, 1});
    QList<int> buiten{2, 1, 0};
    sorteer(
        0, 3,
        [&](qint32 i, qint32 j) {
            auto &rij = rijen[i];
            // The inner sort runs in the middle of the outer one, with its own callbacks and
            // range. If the two shared a position or pivot, the outer order would break.
            sorteer(
                0, 4, [&](qint32 a, qint32 b) { return rij[a] - rij[b]; },
                [&](qint32 a, qint32 b) { rij.swapItemsAt(a, b); });
            return buiten[i] - buiten[j];
        },
        [&](qint32 i, qint32 j) { buiten.swapItemsAt(i, j); });
    EXPECT_EQ(buiten, (QList<int>{0, 1, 2}));
    // The outer swaps touch only buiten, so rijen[0] is still the same row, sorted by the
    // comparisons that had it as i.
    EXPECT_EQ(rijen[0], (QList<int>{1, 3, 5, 9}));

    std::vector<Rijen> werk;
    for (unsigned t = 0; t < 4; ++t)
        werk.push_back(maakRijen(20000, 500, t));
    std::vector<std::thread> threads;
    int oplopend = 1;
    // werk is complete before the first thread starts, since growing it would move the rows the
    // threads refer to. Each thread changes only its own rows; oplopend is shared but only read.
    for (auto &r : werk)
        threads.emplace_back(
            [&r, &oplopend] { sorteer(0, r.einde, vergelijkRijen, &r, wisselRijen, &r, &oplopend); });
    for (auto &t : threads)
        t.join();
    for (const auto &r : werk)
        EXPECT_TRUE(std::is_sorted(r.sleutels.begin(), r.sleutels.end()));
}

namespace {
// Gets the key first and the element second, and counts its calls through the context pointer.
qint16 vergelijkGetal(void *aanroepen, const void *sleutel, const void *element) {
    ++*static_cast<int *>(aanroepen);
    const qint32 a = *static_cast<const qint32 *>(sleutel);
    const qint32 b = *static_cast<const qint32 *>(element);
    return static_cast<qint16>((a > b) - (a < b));
}
} // namespace

TEST(ZoekBinair, VindtEersteGelijkeOfInvoegplaats) {
    const qint32 rij[] = {10, 20, 20, 20, 30};
    // Among equals the first one is found: 20 stands at 1, 2 and 3 and gives 1. A missing key
    // gives the place where it would keep the order: 25 goes to 4, before 30, and 40 to 5, just
    // past the end.
    const struct {
        qint32 sleutel;
        bool gevonden;
        qint32 index;
    } gevallen[] = {{20, true, 1},  {25, false, 4}, {5, false, 0},
                    {40, false, 5}, {10, true, 0},  {30, true, 4}};
    for (const auto &g : gevallen) {
        int aanroepen = 0;
        qint32 index = -1;
        EXPECT_EQ(zoekBinair(&g.sleutel, index, rij, sizeof(qint32), 5, vergelijkGetal, &aanroepen),
                  g.gevonden);
        EXPECT_EQ(index, g.index) << g.sleutel;
        qint32 index2 = -1;
        const QList<qint32> lijst(std::begin(rij), std::end(rij));
        // The form with a callback gets only an index; the sign of key minus element tells which
        // way to go, and it must agree with the pointer form.
        EXPECT_EQ(zoekBinair(index2, 5, [&](qint32 k) { return g.sleutel - lijst[k]; }), g.gevonden);
        EXPECT_EQ(index2, g.index);
    }
}

TEST(ZoekBinair, LeegOfNullRoeptNiets) {
    const qint32 rij[] = {1};
    const qint32 sleutel = 1;
    int aanroepen = 0;
    // Starts at 7 so that the 0 checked below must have been written by the call. A count of zero,
    // a null array and a negative count all give not found at index 0, without a single
    // comparison.
    qint32 index = 7;
    EXPECT_FALSE(zoekBinair(&sleutel, index, rij, 4, 0, vergelijkGetal, &aanroepen));
    EXPECT_EQ(index, 0);
    index = 7;
    EXPECT_FALSE(zoekBinair(&sleutel, index, nullptr, 4, 1, vergelijkGetal, &aanroepen));
    EXPECT_EQ(index, 0);
    index = 7;
    EXPECT_FALSE(zoekBinair(&sleutel, index, rij, 4, -3, vergelijkGetal, &aanroepen));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(aanroepen, 0);
}
