// The orders of every entry type: unsigned ids, signed kinds, roles and providers, and what takes no part.
#include "IndexbestandFixture.h"

#include "support/Koppelingrecord.h"

namespace {
// -1: a before b, 0: equivalent, 1: b before a.
template <typename Cmp, typename T> int volgorde(const T &a, const T &b) {
    const Cmp cmp;
    // A strict order may not place two values before each other. Without this check such a
    // comparator would simply be reported as -1.
    EXPECT_FALSE(cmp(a, b) && cmp(b, a));
    return cmp(a, b) ? -1 : cmp(b, a) ? 1 : 0;
}

// One row of a table test: naam is printed when the row fails, and verwacht uses the scale of
// volgorde.
template <typename T> struct Geval {
    const char *naam;
    T a, b;
    int verwacht;
};

constexpr quint32 hoog = 2147483648u; // top bit set: after 2147483647 when compared unsigned

// Only volgorde can differ outside the four key fields; the padding is the same in every record
// made here.
ClsMateriaalJoinRecord media(quint32 id1, qint32 soort1, quint32 id2, qint32 soort2, qint32 volgorde = 0) {
    ClsMateriaalJoinRecord r(id1, soort1, id2, soort2);
    r.volgorde = volgorde;
    r.opvulling = {1, 2, 3};
    return r;
}

using nsKoppelingrecord::link;
} // namespace

TEST(Joinvolgorde, IdsOngetekendSoortenGetekendKenmerkenTellenNiet) {
    // Each row is settled by the first key field that differs. In the first row the linked fields
    // run the other way, 9 against 0, so comparing them before the id would turn -1 into 1. The
    // last row differs only in volgorde and must be a tie.
    const std::vector<Geval<ClsMateriaalJoinRecord>> gevallen{
        {"id", media(1, 1, 9, 9), media(2, 1, 0, 0), -1},
        {"id bovenste bit", media(hoog, 1, 0, 0), media(2147483647, 1, 0, 0), 1},
        {"soort -1 voor 0", media(7, -1, 0, 0), media(7, 0, 0, 0), -1},
        {"gekoppeld id", media(7, 1, hoog, 5), media(7, 1, 5, 5), 1},
        {"gekoppelde soort", media(7, 1, 3, -1), media(7, 1, 3, 1), -1},
        {"kenmerken breken geen gelijkspel", media(7, 1, 3, 5, 1), media(7, 1, 3, 5, 2), 0},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(volgorde<ClsJoinRecordVergelijk>(g.a, g.b), g.verwacht) << g.naam;
    // The run of one object ignores the other end.
    EXPECT_EQ(volgorde<ClsJoinObjectVergelijk>(media(7, 1, 3, 5), media(7, 1, 9, -4)), 0);
    // The kind belongs to the object's key: 1 comes before 6 under the same id, although the
    // linked id 3 is larger than 0.
    EXPECT_EQ(volgorde<ClsJoinObjectVergelijk>(media(7, 1, 3, 5), media(7, 6, 0, 0)), -1);
}

TEST(Koppelingvolgorde, VijfVeldenInVolgordeDeRestTeltNiet) {
    // Equal to link(5, 6, 2, 0, 3) in the five compared fields and different in the others, so the
    // last row fails as soon as one of those others joins the comparison.
    ClsKoppelingRecord anders = link(5, 6, 2, 0, 3);
    anders.zekerheid = 2;
    anders.sorteerpositie = 9;
    anders.gereserveerd1 = {7, 7};
    anders.gereserveerd2 = 11;
    // Where a row has later fields that differ, they point against the expected result, which
    // fixes the priority as well as the sign. For the link kind, -1 against 0 must win although
    // the relation ids are 9 and 0.
    const std::vector<Geval<ClsKoppelingRecord>> gevallen{
        {"persoon bovenste bit", link(hoog, 0, 0, 0, 0), link(2147483647, 9, 9, 9, 9), 1},
        {"andere persoon ongetekend", link(5, hoog, 0, 0, 0), link(5, 1, 9, 9, 9), 1},
        {"rol getekend", link(5, 6, -32768, 9, 9), link(5, 6, 1, 0, 0), -1},
        {"koppelingsoort -1 voor 0", link(5, 6, 2, -1, 9), link(5, 6, 2, 0, 0), -1},
        {"relatie-id 0 eerst", link(5, 6, 2, 0, 0), link(5, 6, 2, 0, 1), -1},
        {"relatie-id ongetekend", link(5, 6, 2, 0, hoog), link(5, 6, 2, 0, 1), 1},
        {"zekerheid, sorteerpositie, gereserveerd", link(5, 6, 2, 0, 3), anders, 0},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(volgorde<ClsKoppelingRecordVolledigVergelijk>(g.a, g.b), g.verwacht) << g.naam;
    // The file's comparator looks at the person alone; the full order refines it.
    EXPECT_EQ(volgorde<ClsKoppelingRecordIdVergelijk>(link(5, 6, 2, 0, 0), link(5, 1, 9, 9, 9)), 0);
    EXPECT_EQ(volgorde<ClsKoppelingRecordIdVergelijk>(link(hoog, 0, 0, 0, 0), link(5, 0, 0, 0, 0)), 1);
}

TEST(Sleutelvolgorde, SleutelOngetekendRecordnummerTeltNiet) {
    // The record numbers 0 and 9 would give the opposite answer, so the result 1 can only come
    // from the unsigned key.
    EXPECT_EQ(volgorde<ClsIndexRecordVergelijk>(ClsIndexRecord(hoog, 0), ClsIndexRecord(2147483647, 9)), 1);
    EXPECT_EQ(volgorde<ClsIndexRecordVergelijk>(ClsIndexRecord(4, 1), ClsIndexRecord(4, 0)), 0);
    ClsRelatieIndexRecord a(hoog), b(2147483647);
    b.persoon1 = 99;
    EXPECT_EQ(volgorde<ClsRelatieIndexRecordVergelijk>(a, b), 1);
    // Only the relation id is made equal; persoon1 is still 0 against 99, and the tie shows that
    // it is not compared.
    b.relatieId = hoog;
    EXPECT_EQ(volgorde<ClsRelatieIndexRecordVergelijk>(a, b), 0);
}

TEST(MyHeritagevolgorde, PersoonOngetekendProviderEnSoortGetekend) {
    const auto match = [](quint32 persoon, qint32 provider, quint32 nummer) {
        ClsMyHeritageMatchIndexRecord r;
        r.persoonId = persoon;
        r.provider = provider;
        r.recordnummer = nummer;
        return r;
    };
    using M = ClsMyHeritageMatchIndexRecordVergelijk;
    EXPECT_EQ(volgorde<M>(match(hoog, 1, 0), match(1, 1, 0)), 1);
    // Read as unsigned, -1 would be 0xffffffff and sort last; the signed provider has to come
    // first.
    EXPECT_EQ(volgorde<M>(match(3, -1, 0), match(3, 1, 0)), -1);
    EXPECT_EQ(volgorde<M>(match(3, 1, 5), match(3, 1, 6)), 0);

    using V = ClsMyHeritageValueAddIndexRecordVergelijk;
    using W = ClsMyHeritageValueAddIndexRecord;
    EXPECT_EQ(volgorde<V>(W(hoog, 1, 1, 0), W(1, 1, 1, 0)), 1);
    // The provider outranks the match kind: -1 before 1 decides, although the kinds 2 and 1 point
    // the other way.
    EXPECT_EQ(volgorde<V>(W(3, -1, 2, 0), W(3, 1, 1, 0)), -1);
    EXPECT_EQ(volgorde<V>(W(3, 1), W(3, 1, 1, 0)), -1); // the key of a whole match comes first
    EXPECT_EQ(volgorde<V>(W(3, 1, 1, 0), W(3, 1, 2, 0)), -1);
    // The fourth constructor argument, 4 against 8, plays no part in the order.
    EXPECT_EQ(volgorde<V>(W(3, 1, 2, 4), W(3, 1, 2, 8)), 0);
    // The group comparator stops at person and provider, so a key without a match kind is
    // equivalent to an entry of kind 2. Under the full order the same key only comes before such
    // entries.
    EXPECT_EQ(volgorde<ClsMyHeritageValueAddGroepVergelijk>(W(3, 1), W(3, 1, 2, 8)), 0);
}

TEST(Indexvolgorde, DefaultsEnConstructoren) {
    const ClsMyHeritageValueAddIndexRecord w;
    // The full order relies on this default: a key built from person and provider alone sorts
    // before the entries with kind 0 or higher.
    EXPECT_EQ(w.matchsoort, -1);
    EXPECT_EQ(ClsMyHeritageValueAddIndexRecord(7, 1).matchsoort, -1);
    const ClsRelatieIndexRecord r(42);
    EXPECT_EQ(r.relatieId, 42u);
    // One sum checks the four remaining fields, which the constructor must leave at zero.
    EXPECT_EQ(r.persoon1 + r.persoon2 + r.recordnummer + r.relatievorm, 0u);
}
