// Merging sorted parts on threads: what one stable sort of the whole gives, for any number and size
// of parts; and a comparison that contradicts itself leaves every item in the range.
#include "platform/nsDraden.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace {
struct Item {
    int sleutel = 0;
    int plaats = 0; // where it stood before the sort: tells equal keys apart
};
bool opSleutel(const Item &a, const Item &b) {
    return a.sleutel < b.sleutel;
}

// n items with keys below `sleutels` (many ties), in `delen` parts of unequal size, each sorted.
std::vector<Item> gesorteerdeDelen(size_t n, int sleutels, const std::vector<size_t> &grenzen) {
    std::mt19937 toeval(unsigned(n * 31 + grenzen.size()));
    std::vector<Item> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = {int(toeval() % unsigned(sleutels)), int(i)};
    for (size_t d = 0; d + 1 < grenzen.size(); ++d)
        std::stable_sort(v.begin() + std::ptrdiff_t(grenzen[d]), v.begin() + std::ptrdiff_t(grenzen[d + 1]), opSleutel);
    return v;
}
} // namespace

TEST(Draden, DelenSamenZijnEenStabieleSorteringVanHetGeheel) {
    struct Geval {
        size_t n;
        int sleutels;
        std::vector<size_t> grenzen; // part d from grenzen[d] to grenzen[d + 1]
    };
    const Geval gevallen[] = {
        {0, 1, {0, 0}},
        {10, 3, {0, 10}},
        {10, 3, {0, 0, 10}},                // an empty first part
        {1000, 7, {0, 1, 1000}},            // a part of one
        {1000, 1000, {0, 500, 1000}},
        {1001, 5, {0, 333, 667, 1001}},      // three parts: one stands alone in the first round
        {5000, 2, {0, 1250, 2500, 3750, 5000}},
        {5000, 100, {0, 10, 20, 4990, 5000}}, // very unequal
        {7000, 50, {0, 1000, 2500, 2600, 7000, 7000}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.n << " items in " << g.grenzen.size() - 1 << " delen");
        std::vector<Item> v = gesorteerdeDelen(g.n, g.sleutels, g.grenzen);
        std::vector<Item> verwacht = v;
        std::stable_sort(verwacht.begin(), verwacht.end(), [](const Item &a, const Item &b) {
            return a.sleutel != b.sleutel ? a.sleutel < b.sleutel : a.plaats < b.plaats;
        });
        nsDraden::voegDelenSamen(v.begin(), g.grenzen.size() - 1, [&](size_t d) { return g.grenzen[d]; }, opSleutel);
        for (size_t i = 0; i < g.n; ++i) {
            ASSERT_EQ(v[i].sleutel, verwacht[i].sleutel) << "op plaats " << i;
            ASSERT_EQ(v[i].plaats, verwacht[i].plaats) << "op plaats " << i;
        }
    }
}

TEST(Draden, EenTegenstrijdigeVergelijkingHoudtElkItem) {
    const std::vector<size_t> grenzen = {0, 3000, 6000, 9000, 12000};
    std::vector<Item> v = gesorteerdeDelen(12000, 1000, grenzen);
    // Answers that change from call to call, as no order does.
    std::atomic<unsigned> teller = 0;
    const auto willekeurig = [&](const Item &a, const Item &b) { return (a.sleutel ^ b.sleutel ^ int(teller++)) & 1; };
    nsDraden::voegDelenSamen(v.begin(), grenzen.size() - 1, [&](size_t d) { return grenzen[d]; }, willekeurig);
    std::vector<bool> gezien(v.size());
    for (const Item &i : v) {
        ASSERT_FALSE(gezien[size_t(i.plaats)]) << i.plaats << " twee keer";
        gezien[size_t(i.plaats)] = true;
    }
}
