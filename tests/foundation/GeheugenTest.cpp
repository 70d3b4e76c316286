/*
 * Exercises a memory pool that puts a header of 8 bytes before each block, rounds the size up to a
 * power of two and hands freed blocks out again from a list per size class. Requests that no
 * longer fit in 1 MiB are counted together in class 21. Releasing a block also sets the caller's
 * pointer to null, so tests that compare addresses keep a copy first. Counters and free lists are
 * shared by the whole process; the fixture resets just the counters before each of its tests. The
 * last test looks at the general allocator instead.
 */
#include "foundation/nsGeheugen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <thread>
#include <vector>

namespace {
// The capacity is what the caller may use; adding the header gives the size of the whole block,
// such as 24 + 8 = 32.
quint32 opgeslagenGrootte(const void *blok) {
    return static_cast<quint32>(nsGeheugen::capaciteit(blok)) + 8;
}

class Geheugen : public ::testing::Test {
protected:
    // Absolute counts such as 0, 2 or 80,000 hold only because the counters start at zero here,
    // whatever tests ran before.
    void SetUp() override { nsGeheugen::nulStatistiek(); }
};
} // namespace

TEST_F(Geheugen, NulBytesGeeftGeenBlokEnTeltNiets) {
    // Zero and negative sizes give null instead of a small block, and the counters must not notice
    // them.
    EXPECT_EQ(nsGeheugen::reserveer(0), nullptr);
    EXPECT_EQ(nsGeheugen::reserveer(-5), nullptr);
    for (const auto &t : nsGeheugen::statistiek())
        EXPECT_EQ(t.gereserveerd, 0u);
}

TEST_F(Geheugen, GrootteklassenVolgenUitDeKopVanAchtBytes) {
    struct Geval {
        qint32 n;
        quint32 grootte;
    };
    // The block must be larger than n + 8, not equal to it: 7 gives 15 and fits in 16, but 8 gives
    // 16 and moves on to 32. From 1,048,568 on, the size is n + 8 plus 1 MiB, which for that first
    // value happens to be 2,097,152.
    for (const Geval g : {Geval{1, 16},
                          {7, 16},
                          {8, 32},
                          {23, 32},
                          {24, 64},
                          {1'048'567, 1'048'576},
                          {1'048'568, 2'097'152},
                          {3'000'000, 3'000'000 + 0x100008}}) {
        void *blok = nsGeheugen::reserveer(g.n);
        EXPECT_EQ(opgeslagenGrootte(blok), g.grootte) << g.n;
        std::memset(blok, 0xAB, size_t(g.n)); // the caller's bytes are all there
        nsGeheugen::geefVrij(blok);
        EXPECT_EQ(blok, nullptr);
    }
    const auto s = nsGeheugen::statistiek();
    // Only the two largest requests land in class 21. Blocks there are taken and returned but
    // never counted as created.
    EXPECT_EQ(s[21].gereserveerd, 2u);
    EXPECT_EQ(s[21].vrijgegeven, 2u);
    EXPECT_EQ(s[21].aangemaakt, 0u);
}

TEST_F(Geheugen, VrijgegevenBlokWordtHergebruikt) {
    // Free lists outlive the counters, so a block may already wait in class 6: count from here.
    void *a = nsGeheugen::reserveer(40);
    const auto voor = nsGeheugen::statistiek()[6];
    void *oud = a;
    nsGeheugen::geefVrij(a);
    // 40 + 8 and 50 + 8 both fall in the class of 64 bytes, so the second request must get the
    // very block that was just returned, and no new one is created.
    void *b = nsGeheugen::reserveer(50);
    EXPECT_EQ(b, oud);
    const auto na = nsGeheugen::statistiek()[6];
    EXPECT_EQ(na.aangemaakt, voor.aangemaakt);
    EXPECT_EQ(na.gereserveerd, voor.gereserveerd + 1);
    EXPECT_EQ(na.vrijgegeven, voor.vrijgegeven + 1);
    nsGeheugen::geefVrij(b);
}

TEST_F(Geheugen, VrijeLijstHoudtMeerdereBlokkenApart) {
    void *a = nsGeheugen::reserveer(100);
    void *b = nsGeheugen::reserveer(100);
    std::memset(a, 1, 100);
    std::memset(b, 2, 100);
    void *oudA = a, *oudB = b;
    nsGeheugen::geefVrij(a);
    nsGeheugen::geefVrij(b);
    void *c = nsGeheugen::reserveer(100);
    void *d = nsGeheugen::reserveer(100);
    // The list works as a stack: b was returned last and comes out first.
    EXPECT_EQ(c, oudB);
    EXPECT_EQ(d, oudA);
    nsGeheugen::geefVrij(c);
    nsGeheugen::geefVrij(d);
    void *niets = nullptr;
    nsGeheugen::geefVrij(niets);
    EXPECT_EQ(niets, nullptr);
}

TEST_F(Geheugen, ReserveerNulMaaktNul) {
    void *a = nsGeheugen::reserveer(200);
    // The block is filled with 0xFF and returned, so the next request of this size gets dirty
    // memory; zeros afterwards prove that it was wiped.
    std::memset(a, 0xFF, 200);
    nsGeheugen::geefVrij(a);
    auto *b = static_cast<unsigned char *>(nsGeheugen::reserveerNul(200));
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(b[i], 0) << i;
    nsGeheugen::geefVrij(b);
}

TEST_F(Geheugen, VergrootBehoudtInhoudEnAdresBinnenCapaciteit) {
    void *blok = nullptr;
    // Growing a null pointer to 0 bytes fails and leaves it null; any real size makes a first
    // block.
    EXPECT_FALSE(nsGeheugen::vergroot(blok, 0));
    EXPECT_TRUE(nsGeheugen::vergroot(blok, 10));
    ASSERT_NE(blok, nullptr);
    std::memcpy(blok, "0123456789", 10);
    void *oud = blok;
    EXPECT_TRUE(nsGeheugen::vergroot(blok, 20)); // a 32-byte block holds 24
    EXPECT_EQ(blok, oud);
    // 100 bytes do not fit in the 24 that are there, so the block moves. The ten bytes must come
    // along, and every older copy of the pointer is invalid from here on.
    EXPECT_TRUE(nsGeheugen::vergroot(blok, 100));
    EXPECT_NE(blok, oud);
    EXPECT_EQ(std::memcmp(blok, "0123456789", 10), 0);
    EXPECT_GE(nsGeheugen::capaciteit(blok), 100);
    nsGeheugen::geefVrij(blok);
}

TEST_F(Geheugen, VerwijderDeel) {
    void *blok = nsGeheugen::reserveer(10);
    std::memcpy(blok, "abcdefghij", 10);
    // The end is exclusive: 2 to 5 removes c, d and e, and the five bytes from f on move to
    // position 2, which leaves seven.
    EXPECT_TRUE(nsGeheugen::verwijderDeel(blok, 2, 5, 10));
    EXPECT_EQ(std::memcmp(blok, "abfghij", 7), 0);
    EXPECT_TRUE(nsGeheugen::verwijderDeel(blok, 5, 7, 7)); // a tail: nothing moves
    EXPECT_EQ(std::memcmp(blok, "abfghij", 7), 0);
    struct Ongeldig {
        qint32 van, tot, lengte;
    };
    // In order: a negative start, an end before the start, an empty range, an end past the length,
    // a length of 0, and a length of 100 that the block of 24 usable bytes cannot hold.
    for (const Ongeldig o : {Ongeldig{-1, 2, 5}, {3, 2, 5}, {5, 5, 5}, {0, 6, 5}, {0, 0, 0}, {0, 1, 100}}) {
        EXPECT_FALSE(nsGeheugen::verwijderDeel(blok, o.van, o.tot, o.lengte))
            << o.van << " " << o.tot << " " << o.lengte;
    }
    // Removing everything that is left returns the block to the pool and sets the pointer to null.
    EXPECT_TRUE(nsGeheugen::verwijderDeel(blok, 0, 5, 5));
    EXPECT_EQ(blok, nullptr);
    void *niets = nullptr;
    EXPECT_FALSE(nsGeheugen::verwijderDeel(niets, 0, 1, 1));
}

TEST_F(Geheugen, ElementenInvoegenEnVerwijderen) {
    qint32 *rij = nullptr;
    qint32 aantal = 0;
    for (qint32 i = 0; i < 40; ++i) {
        // The call makes room but does not change the count; the caller stores the element and
        // raises the count himself, after success only.
        ASSERT_TRUE(nsGeheugen::voegElementToe(rij, aantal));
        rij[aantal++] = i * 10;
    }
    ASSERT_TRUE(nsGeheugen::voegElementIn(rij, 0, aantal));
    rij[0] = -1;
    ++aantal;
    ASSERT_TRUE(nsGeheugen::voegElementIn(rij, 20, aantal));
    rij[20] = -2;
    ++aantal;
    EXPECT_EQ(rij[1], 0);
    // After the first insertion each value stands one place further, so 180 is at 19. The
    // insertion at 20 then pushes 190 to 21 and the last value, 390, to 41.
    EXPECT_EQ(rij[19], 180);
    EXPECT_EQ(rij[21], 190);
    EXPECT_EQ(rij[41], 390);
    ASSERT_TRUE(nsGeheugen::verwijderElement(rij, 20, aantal));
    --aantal;
    EXPECT_EQ(rij[20], 190);
    // An index equal to the count is past the last element and cannot be removed. For insertion
    // that index is still valid, as it means appending; one further is not.
    EXPECT_FALSE(nsGeheugen::verwijderElement(rij, aantal, aantal));
    EXPECT_FALSE(nsGeheugen::voegElementIn(rij, aantal + 1, aantal));
    EXPECT_FALSE(nsGeheugen::voegElementIn(rij, -1, aantal));
    // More elements than the block holds would read beyond it.
    EXPECT_FALSE(nsGeheugen::voegElementToe(rij, 10'000));
    nsGeheugen::geefVrij(rij);
}

TEST_F(Geheugen, LeegBlokKrijgtRuimteVoorAlleGetelde) {
    // A null block is a block of capacity 0: inserting at 5 of 5 must leave room for 6 elements.
    qint32 *rij = nullptr;
    ASSERT_TRUE(nsGeheugen::voegElementIn(rij, 5, 5));
    EXPECT_GE(nsGeheugen::capaciteit(rij), 6 * 4);
    rij[5] = 42;
    // The elements before the inserted one were never written, so a new block must hand them over
    // as zeros.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rij[i], 0);
    nsGeheugen::geefVrij(rij);
    ASSERT_TRUE(nsGeheugen::voegElementToe(rij, 7));
    EXPECT_GE(nsGeheugen::capaciteit(rij), 8 * 4);
    rij[7] = 1;
    nsGeheugen::geefVrij(rij);
}

TEST_F(Geheugen, TeGroteRijIsOngeldig) {
    void *blok = nullptr;
    // 0x40000000 elements of 4 bytes make 2^32 bytes, more than a 32-bit size can hold. The call
    // must refuse before it reserves anything; a wrapped product would look like a small request.
    EXPECT_FALSE(nsGeheugen::voegElementToe(blok, 0x40000000, 4));
    EXPECT_FALSE(nsGeheugen::voegElementIn(blok, 0, 0x40000000, 4));
    EXPECT_EQ(blok, nullptr);
}

TEST_F(Geheugen, GelijktijdigGebruikVanuitThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 20'000; ++i) {
                // Sizes run from 16 to 215 bytes, which spreads the requests over the classes of
                // 32 to 256 bytes, so the threads constantly take from and return to the same
                // lists.
                auto *a = static_cast<unsigned char *>(nsGeheugen::reserveer(16 + (i % 200)));
                a[0] = static_cast<unsigned char>(t);
                nsGeheugen::geefVrij(a);
            }
        });
    }
    for (auto &t : threads)
        t.join();
    // The totals are taken after the threads have joined; 4 times 20,000 on both sides shows that
    // no count was lost.
    quint32 gereserveerd = 0, vrijgegeven = 0;
    for (const auto &t : nsGeheugen::statistiek()) {
        gereserveerd += t.gereserveerd;
        vrijgegeven += t.vrijgegeven;
    }
    EXPECT_EQ(gereserveerd, 80'000u);
    EXPECT_EQ(vrijgegeven, 80'000u);
}

#if !defined(__SANITIZE_ADDRESS__)
// The general allocator's limits stay where the program fixed them: once a block of 24 MiB is
// freed, the allocator left alone would take the next block below that size from its heap (where it
// stays after it is freed); fixed, a block of 12 MiB, more than a heap keeps free at its top, is
// mapped by itself and counted as such.
TEST(GeheugenGrenzen, EenGrootBlokNaEenVrijgegevenGroterBlokIsEenEigenBlok) {
    // The second block must be larger than what a heap may keep free at its top; otherwise it
    // could be served from there and the count below would not change.
    static_assert(3 * nsGeheugen::eigenBlokVanaf > nsGeheugen::teruggaveBoven);
    void *groter = std::malloc(6 * size_t(nsGeheugen::eigenBlokVanaf));
    ASSERT_NE(groter, nullptr);
    std::free(groter);
    // hblks is the number of blocks that are mapped separately. It is read after the larger block
    // is freed, so a difference of one can only come from the next request.
    const size_t eigenBlokken = mallinfo2().hblks;
    void *groot = std::malloc(3 * size_t(nsGeheugen::eigenBlokVanaf));
    ASSERT_NE(groot, nullptr);
    EXPECT_EQ(mallinfo2().hblks, eigenBlokken + 1);
    std::free(groot);
    EXPECT_EQ(mallinfo2().hblks, eigenBlokken);
}
#endif
