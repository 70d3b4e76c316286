// The packed date word: layout, special values and construction.
#include "DatumHulp.h"

#include <QDate>
#include <QtEndian>
#include <gtest/gtest.h>

// Pins down the packed 32-bit word that the date consists of. Bit 0 is the era, then come 15 bits
// of year, 4 of month, 6 of day and 2 of qualifier, with the top four bits unused. The tests build
// words from parts, take them over with vanWaarde and check that each setter stays within its own
// field.
TEST(DatumWoord, VoorbeeldenVanDeIndeling) {
    struct {
        ClsDatum d;
        quint32 woord;
    } gevallen[] = {
        {datum(15, 3, 1900), 0x00F30ED8},     {datum(G, GM, 1900, K::Omstreeks), 0x0A1E0ED8},
        {bc(G, GM, 44, K::Voor), 0x061E0059}, {datum(G, 5, OJ), 0x02157FFA},
        {datum(OD, OM, 1900), 0x020D0ED8},    {ClsDatum(), 0},
    };
    // For 15-3-1900 the year gives 1900 * 2 = 0xED8, month 3 goes to bit 16 and day 15 to bit 20:
    // 0x00F30ED8. For 44 BC the era bit makes 44 * 2 + 1 = 0x59.
    for (const auto &g : gevallen) {
        EXPECT_EQ(g.d.waarde(), g.woord);
        EXPECT_EQ(ClsDatum::vanWaarde(g.woord), g.d);
    }
}

TEST(DatumWoord, LegeDatum) {
    for (ClsDatum d : {ClsDatum(), ClsDatum::vanWaarde(0)}) {
        EXPECT_TRUE(d.isLeeg());
        EXPECT_EQ(d.dag(), 0);
        EXPECT_EQ(d.maand(), 0);
        EXPECT_EQ(d.jaar(), 0);
        EXPECT_FALSE(d.voorChristus());
        EXPECT_EQ(d.kwalificatie(), K::Exact);
    }
}

TEST(DatumWoord, VanWaardeBewaartElkWoordTotOpDeByte) {
    // These include words no normal date has, such as one with the top bits set; vanWaarde must
    // not tidy them up.
    for (quint32 woord : {0x00000003u, 0x00E00ED8u, 0x0F3FFFFFu, 0xF0000001u, 0x02157FFAu}) {
        const ClsDatum d = ClsDatum::vanWaarde(woord);
        uchar bytes[4];
        qToLittleEndian(d.waarde(), bytes);
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes), woord);
        EXPECT_EQ(bytes[0], woord & 0xFF);
    }
}

TEST(DatumWoord, VanDagMaandJaarToetstNietEnKaptAf) {
    const ClsDatum d = ClsDatum::vanDagMaandJaar(31, 2, 1900);
    EXPECT_EQ(d.dag(), 31);
    EXPECT_EQ(d.maand(), 2);
    EXPECT_EQ(d.jaar(), 1900);
    // Each part is cut to its own width: 70 & 63 = 6, 18 & 15 = 2, and 0x8005 loses its top bit
    // and becomes 5.
    EXPECT_EQ(ClsDatum::vanDagMaandJaar(70, 18, 0x8000 + 5).waarde(),
              ClsDatum::vanDagMaandJaar(6, 2, 5).waarde());
    EXPECT_EQ(ClsDatum::vanDagMaandJaar(63, 15, 0x7FFF).waarde() >> 28, 0u);
}

TEST(DatumWoord, VeldenSchrijvenAlleenHunEigenBits) {
    ClsDatum d = datum(3, 5, 1900);
    d.zetKwalificatie(K::Na);
    d.zetVoorChristus(true);
    EXPECT_EQ(d.dag(), 3);
    EXPECT_EQ(d.maand(), 5);
    EXPECT_EQ(d.jaar(), 1900);
    // The year lies directly above the era bit, so writing it must leave that bit standing.
    d.zetJaar(44);
    EXPECT_TRUE(d.voorChristus());
    EXPECT_EQ(d.kwalificatie(), K::Na);
    d.zetDag(100); // 6 bits: 100 & 63
    EXPECT_EQ(d.dag(), 36);
    EXPECT_EQ(d.maand(), 5);
    EXPECT_EQ(d.waarde() >> 28, 0u);
}

TEST(DatumWoord, VandaagIsVolledigEnExact) {
    const ClsDatum d = ClsDatum::vandaag();
    EXPECT_TRUE(d.isVolledig());
    EXPECT_EQ(d.kwalificatie(), K::Exact);
    EXPECT_FALSE(d.voorChristus());
    const QDate nu = QDate::currentDate();
    EXPECT_EQ(d.jaar(), nu.year());
}
