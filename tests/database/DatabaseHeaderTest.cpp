// The header record's bytes, its GUID layout and the classification bits.
#include "database/ClsDatabaseHeader.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace nsKopregel;

TEST(DatabaseHeader, EenNieuwRecordIsNulMetDrieOp136) {
    const ClsDatabaseHeader kop;
    // Checks each byte by itself, so a field with a default other than zero shows up with its
    // offset.
    for (qsizetype i = 0; i < ClsDatabaseHeader::grootte; ++i)
        EXPECT_EQ(kop.bytes()[i], i == 136 ? 3 : 0) << i;
}

TEST(DatabaseHeader, VeldenLiggenLittleEndianOpHunPlaats) {
    ClsDatabaseHeader kop;
    // The lowest byte comes first: 0xBE7C4800 is stored as 00 48 7C BE, and the version 0x01020304
    // puts 04 at 916 and 01 at 919.
    kop.zetMagie(0xBE7C4800u);
    kop.zetProgrammaversie(0x01020304u);
    kop.zetAantalPersonen(7);
    // A negative value tests the sign: -2 is FE FF FF FF in 32-bit two's complement, and the
    // getter has to turn it back into -2.
    kop.zetPersonenlijstvolgorde(-2);
    const auto &b = kop.bytes();
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[1], 0x48);
    EXPECT_EQ(b[2], 0x7C);
    EXPECT_EQ(b[3], 0xBE);
    EXPECT_EQ(b[916], 0x04);
    EXPECT_EQ(b[919], 0x01);
    EXPECT_EQ(b[1180], 7);
    EXPECT_EQ(b[920], 0xFE);
    EXPECT_EQ(b[923], 0xFF);
    EXPECT_EQ(kop.personenlijstvolgorde(), -2);

    ClsDatabaseHeader kopie;
    kopie.leesVan(kop.bytes());
    EXPECT_EQ(kopie, kop);
}

TEST(DatabaseHeader, GuidInWindowsIndeling) {
    ClsDatabaseHeader kop;
    EXPECT_TRUE(kop.heeftGeenGuid());
    kop.zetNieuweGuid();
    EXPECT_FALSE(kop.heeftGeenGuid());
    // QUuid parses the text form, so the stored bytes are compared with a reading of the GUID that
    // does not depend on the header's own layout code. The first three fields are numbers stored
    // low byte first at 24, 28 and 30; the last eight bytes keep their order from 32 to 39.
    const QUuid uuid(kop.guidTekst());
    const auto &b = kop.bytes();
    EXPECT_EQ(b[24], uuid.data1 & 0xFF); // Data1 little endian
    EXPECT_EQ(b[27], uuid.data1 >> 24);
    EXPECT_EQ(b[28], uuid.data2 & 0xFF);
    EXPECT_EQ(b[30], uuid.data3 & 0xFF);
    EXPECT_EQ(b[32], uuid.data4[0]); // Data4 as bytes
    EXPECT_EQ(b[39], uuid.data4[7]);

    // Data4 alone does not count as an identifier.
    ClsDatabaseHeader alleenData4;
    std::array<quint8, ClsDatabaseHeader::grootte> bytes = alleenData4.bytes();
    // Byte 35 lies within Data4 (32 to 39), so bytes 24 to 31 stay zero.
    bytes[35] = 9;
    alleenData4.leesVan(bytes);
    EXPECT_TRUE(alleenData4.heeftGeenGuid());
}

TEST(DatabaseHeader, EditieLaatAndereBitsStaan) {
    ClsDatabaseHeader kop;
    // The edition takes the two lowest bits and the setter replaces both: 0xF1 becomes 0xF2 for
    // (false, true), then 0xF1 again for (true, false). The high bits 0xF0 must survive each call.
    kop.zetEditievlaggen(0xF0u | 1u);
    kop.zetEditie(false, true);
    EXPECT_EQ(kop.editievlaggen(), 0xF2u);
    kop.zetEditie(true, false);
    EXPECT_EQ(kop.editievlaggen(), 0xF1u);
}

namespace {
struct Geval {
    quint32 magie;
    quint32 vlaggen;
    qint64 gelezen;
    bool test;
    bool rc;
    quint32 verwacht;
};

// Sets just the magic and the flags and leaves the other fields at their defaults, so a row's
// result depends on nothing but the values in that row.
quint32 classificeerGeval(const Geval &g) {
    ClsDatabaseHeader kop;
    kop.zetMagie(g.magie);
    kop.zetEditievlaggen(g.vlaggen);
    return classificeer(kop, g.gelezen, g.test, g.rc);
}
} // namespace

TEST(DatabaseHeader, Classificatie) {
    // The first rows sit on both sides of each limit: 4801 is newer, 47FF and 4700 are older but
    // convertible, 46FF is not, and 0x000BE7C3 is just below the oldest known word. The last rows
    // vary the edition flags: flag 1 silences the first-time bit of a test version and flag 2 that
    // of an rc, while a release reports its first time for any flag set and nothing for 0. Results
    // are bits, so one case can carry two.
    const Geval gevallen[] = {
        {0xBE7C4800u, 0, 1956, false, false, 0},
        {0xBE7C4801u, 0, 1956, false, false, nieuwereVersie},
        {0xBE7C47FFu, 0, 1956, false, false, ouderFormaat},
        {0xBE7C4700u, 0, 1956, false, false, ouderFormaat},
        {0xBE7C46FFu, 0, 1956, false, false, nietConverteerbaar | ouderFormaat},
        {0x000BE7C4u, 0, 1956, false, false, nietConverteerbaar | ouderFormaat},
        {0x000BE7C3u, 0, 1956, false, false, teKortOfGeenStamboom | ouderFormaat},
        {0xBE7C4800u, 0, 1000, false, false, teKortOfGeenStamboom},
        // Words no format ever had (a file of other bytes): no tree, neither old nor newer.
        {0x12345678u, 0, 1956, false, false, teKortOfGeenStamboom},
        {0xFFFFFFFFu, 0, 1956, false, false, teKortOfGeenStamboom},
        {0xBE7C5000u, 0, 1956, false, false, teKortOfGeenStamboom},
        {0x000BE8C4u, 0, 1956, false, false, teKortOfGeenStamboom},
        {0xBE7C4800u, 0, 1956, true, false, eersteKeerTestversie},
        {0xBE7C4800u, 1, 1956, true, false, 0},
        {0xBE7C4800u, 1, 1956, false, true, eersteKeerRc},
        {0xBE7C4800u, 2, 1956, false, true, 0},
        {0xBE7C4800u, 1, 1956, false, false, eersteKeerRelease},
        {0xBE7C4800u, 2, 1956, false, false, eersteKeerRelease},
        {0xBE7C4800u, 3, 1956, false, false, eersteKeerRelease},
        {0xBE7C4800u, 0, 1956, true, true, eersteKeerTestversie | eersteKeerRc},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(classificeerGeval(g), g.verwacht)
            << std::hex << g.magie << " vlaggen " << g.vlaggen << " gelezen " << std::dec << g.gelezen;
}
