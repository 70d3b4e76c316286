// The bit sequence and its value as a number.
#include "foundation/ClsBitset.h"

#include <gtest/gtest.h>

namespace {
ClsBitset bits(std::initializer_list<int> reeks) {
    ClsBitset b;
    for (int bit : reeks)
        b.push_back(bit != 0);
    return b;
}
} // namespace

TEST(Bitset, AlsGetal) {
    EXPECT_EQ(bits({1, 0, 1}).alsGetal(), 5u);
    EXPECT_EQ(bits({0, 0, 1}).alsGetal(), 1u);
    EXPECT_EQ(bits({}).alsGetal(), 0u);
    EXPECT_EQ(bits({1}).alsGetal(), 1u);
}

TEST(Bitset, OverWoordgrenzenEnMeerDan64Bits) {
    ClsBitset b;
    for (int k = 0; k < 70; ++k)
        b.push_back(k == 0 || k == 6 || k == 33 || k == 69);
    ASSERT_EQ(b.size(), 70);
    EXPECT_TRUE(b[0]);
    EXPECT_FALSE(b[32]);
    EXPECT_TRUE(b[33]);
    EXPECT_TRUE(b[69]);
    // Only the last 64 bits (6 to 69) count: bit 6 is the most significant one.
    EXPECT_EQ(b.alsGetal(), (quint64(1) << 63) | (quint64(1) << (69 - 33)) | 1u);
    b.clear();
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(b.alsGetal(), 0u);
}
