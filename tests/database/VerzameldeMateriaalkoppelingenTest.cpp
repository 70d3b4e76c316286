// The media links an import collects: found by their four ends, the last one added for equal ends,
// in the order added, across many additions.
#include "database/ClsVerzameldeMateriaalkoppelingen.h"

#include <gtest/gtest.h>

namespace {
ClsMateriaalJoinRecord koppeling(quint32 persoon, quint32 materiaal, qint32 volgorde) {
    ClsMateriaalJoinRecord k(persoon, 1, materiaal, 5);
    k.volgorde = volgorde;
    return k;
}
ClsMateriaalJoinRecord omgekeerd(ClsMateriaalJoinRecord k) {
    k.draaiOm();
    return k;
}
} // namespace

TEST(VerzameldeMateriaalkoppelingen, VindtElkeKoppelingEnDeLaatsteBijGelijkeEinden) {
    ClsVerzameldeMateriaalkoppelingen verzameld;
    EXPECT_EQ(verzameld.zoek(ClsJoinRecord(1, 1, 2, 5)), nullptr);
    constexpr quint32 aantal = 20000;
    for (quint32 p = 1; p <= aantal; ++p) {
        const ClsMateriaalJoinRecord k = koppeling(p, 100000 + p % 7, qint32(p));
        verzameld.voegPaarToe(k, omgekeerd(k));
    }
    // The same ends again: the later one is found, the earlier one stays in the list.
    const ClsMateriaalJoinRecord later = koppeling(5, 100000 + 5 % 7, -1);
    verzameld.voegPaarToe(later, omgekeerd(later));
    ASSERT_EQ(verzameld.alle().size(), 2 * aantal + 2);
    EXPECT_EQ(verzameld.alle()[8].volgorde, 5);
    for (quint32 p = 1; p <= aantal; ++p) {
        const ClsMateriaalJoinRecord *heen = verzameld.zoek(ClsJoinRecord(p, 1, 100000 + p % 7, 5));
        const ClsMateriaalJoinRecord *terug = verzameld.zoek(ClsJoinRecord(100000 + p % 7, 5, p, 1));
        ASSERT_NE(heen, nullptr) << p;
        ASSERT_NE(terug, nullptr) << p;
        EXPECT_EQ(heen->volgorde, p == 5 ? -1 : qint32(p));
        EXPECT_EQ(terug->id2, p);
    }
    // Other kinds or a missing end find nothing.
    EXPECT_EQ(verzameld.zoek(ClsJoinRecord(1, 2, 100001, 5)), nullptr);
    EXPECT_EQ(verzameld.zoek(ClsJoinRecord(1, 1, 100002, 5)), nullptr);
    EXPECT_EQ(verzameld.zoek(ClsJoinRecord(aantal + 1, 1, 100000 + (aantal + 1) % 7, 5)), nullptr);

    // A change through the pointer is what the list holds.
    verzameld.zoek(ClsJoinRecord(7, 1, 100000, 5))->volgorde = 99;
    EXPECT_EQ(verzameld.alle()[12].volgorde, 99);

    verzameld.maakLeeg();
    EXPECT_TRUE(verzameld.leeg());
    EXPECT_EQ(verzameld.zoek(ClsJoinRecord(7, 1, 100000, 5)), nullptr);
    verzameld.voegPaarToe(later, omgekeerd(later));
    EXPECT_EQ(verzameld.zoek(ClsJoinRecord(5, 1, 100005, 5))->volgorde, -1);
}
