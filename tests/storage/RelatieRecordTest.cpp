// The relation record: its bytes, the comparison that skips the unused type bits, the end test and the
// order of the relation index.
#include "storage/ClsRelatieIndexRecord.h"
#include "storage/ClsRelatieRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Checks the relation record in memory, without files: where its fields lie in the 72 stored
// bytes, how the type word is divided, when two records are equal, when there are data on the end
// of the relation, and how ids are ordered. Byte comparisons go through this helper, which encodes
// a record with schrijfNaar. Its array starts uninitialised, so the comparisons hold only as long
// as schrijfNaar fills all 72 bytes.
std::array<quint8, 72> bytesVan(const ClsRelatieRecord &r) {
    std::array<quint8, 72> b;
    r.schrijfNaar(b);
    return b;
}
} // namespace

TEST(RelatieRecord, VeldenOpHunPlekInDeBytes) {
    std::array<quint8, 72> bytes;
    // Byte i holds i + 1, so the lowest byte of a little-endian word gives away its offset:
    // relatieId ends in 0x09 and thus starts at byte 8, notitie ends in 0x45 and starts at byte
    // 68.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = quint8(i + 1);
    ClsRelatieRecord r;
    r.leesVan(bytes);
    EXPECT_EQ(r.persoon1, 0x04030201u);
    EXPECT_EQ(r.relatieId, 0x0C0B0A09u);
    EXPECT_EQ(r.typewoord, 0x100F0E0Du);
    EXPECT_EQ(r.relatievorm(), 0x0E0Du);
    EXPECT_EQ(r.kerkelijkDatum.waarde(), 0x2C2B2A29u);
    EXPECT_EQ(r.scheidingReden, 0x403F3E3Du);
    EXPECT_EQ(r.notitie, 0x48474645u);
    EXPECT_EQ(bytesVan(r), bytes); // every byte back where it came from

    const ClsRelatieRecord nieuw(77);
    std::array<quint8, 72> verwacht{};
    // The id passed to the constructor lies at byte 8; everything else in a new record is zero.
    verwacht[8] = 77;
    EXPECT_EQ(bytesVan(nieuw), verwacht);
    EXPECT_EQ(nieuw.relatievorm(), 0); // huwelijk
}

TEST(RelatieRecord, BitsVanHetTypewoord) {
    ClsRelatieRecord r;
    r.typewoord = 0xFFF80000u; // the unused bits 19-31
    r.zetRelatievorm(eRelatievorm::Onbekend);
    r.zetScheidingstype(2);
    r.zetKinderloos(true);
    // The form 5 fills the low 16 bits, the type 2 sets bit 17 and childless sets bit 18; with
    // bits 19-31 untouched that makes 0xFFFE0005.
    EXPECT_EQ(r.typewoord, 0xFFFE0005u);
    EXPECT_EQ(r.scheidingstype(), 2u);
    EXPECT_TRUE(r.kinderloos());
    r.zetKinderloos(false);
    r.zetScheidingstype(1);
    // Bit 17 has to be cleared before bit 16 is set: merely adding type 1 to type 2 would read as
    // 3.
    EXPECT_EQ(r.typewoord, 0xFFF90005u);
}

TEST(RelatieRecord, GelijkNegeertDeOngebruikteTypebits) {
    ClsRelatieRecord a(5);
    a.persoon1 = 1;
    a.scheidingBron = 9;
    ClsRelatieRecord b = a;
    b.typewoord |= 0xFFF80000u;
    EXPECT_TRUE(relatieRecordsGelijk(a, b));
    const std::function<void(ClsRelatieRecord &)> anders[] = {
        [](ClsRelatieRecord &r) { r.persoon2 = 3; },
        [](ClsRelatieRecord &r) { r.relatieId = 6; },
        [](ClsRelatieRecord &r) { r.zetKinderloos(true); }, // bit 18 still counts
        [](ClsRelatieRecord &r) { r.zetScheidingstype(3); },
        [](ClsRelatieRecord &r) { r.ondertrouwDatum = ClsDatum::vanDagMaandJaar(1, 1, 1900); },
        [](ClsRelatieRecord &r) { r.notitie = 1; },
    };
    for (size_t i = 0; i < std::size(anders); ++i) {
        // A fresh copy each time, so that one changed field alone must make the records unequal.
        ClsRelatieRecord c = a;
        anders[i](c);
        EXPECT_FALSE(relatieRecordsGelijk(a, c)) << i;
    }
}

TEST(RelatieRecord, GegevensOverHetEinde) {
    const ClsDatum datum = ClsDatum::vanDagMaandJaar(2, 3, 1950);
    struct Geval {
        std::function<void(ClsRelatieRecord &)> vul;
        bool heeftGegevens;
    };
    // One filled field about the end is enough for true, whichever of the five it is.
    const Geval gevallen[] = {
        {[](ClsRelatieRecord &) {}, false},
        {[](ClsRelatieRecord &r) { r.zetScheidingstype(1); }, true},
        {[&](ClsRelatieRecord &r) { r.scheidingDatum = datum; }, true},
        {[](ClsRelatieRecord &r) { r.scheidingPlaats = 1; }, true},
        {[](ClsRelatieRecord &r) { r.scheidingReden = 1; }, true},
        {[](ClsRelatieRecord &r) { r.scheidingBron = 1; }, true},
        {[&](ClsRelatieRecord &r) {
             // Dates, places, sources, note and childless flag outside the end of the relation
             // must not count, even when filled together.
             r.ondertrouwDatum = r.relatieDatum = r.kerkelijkDatum = datum;
             r.ondertrouwPlaats = r.ondertrouwBron = r.relatiePlaats = r.relatieBron = 1;
             r.kerkelijkPlaats = r.kerkelijkBron = r.notitie = 1;
             r.zetKinderloos(true);
         },
         false},
    };
    for (size_t i = 0; i < std::size(gevallen); ++i) {
        ClsRelatieRecord r;
        gevallen[i].vul(r);
        EXPECT_EQ(r.heeftGegevens(), gevallen[i].heeftGegevens) << i;
    }
}

TEST(RelatieRecord, IndexOrdentIdsOngetekend) {
    const ClsRelatieIndexRecordVergelijk kleiner;
    // As signed 32-bit numbers 2147483648 would be negative and sort before 2147483647.
    EXPECT_TRUE(kleiner(ClsRelatieIndexRecord(2147483647u), ClsRelatieIndexRecord(2147483648u)));
    EXPECT_FALSE(kleiner(ClsRelatieIndexRecord(2147483648u), ClsRelatieIndexRecord(2147483647u)));
}
