// The exact bytes of the online match record and the value-add record, their defaults, their
// settings word and their match counts.
#include "storage/ClsMyHeritageMatchRecord.h"
#include "storage/ClsMyHeritageValueAddRecord.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {
// The filling of 0x5a makes a byte that schrijfNaar leaves out visible, also where the expected
// value is 0.
template <typename T> QByteArray bytesVan(const T &r) {
    QByteArray b(T::opgeslagenGrootte, '\x5a');
    r.schrijfNaar(std::span<quint8, T::opgeslagenGrootte>(reinterpret_cast<quint8 *>(b.data()), T::opgeslagenGrootte));
    return b;
}

// The span has a fixed length and does not look at the size of b, so b must hold at least
// opgeslagenGrootte bytes.
template <typename T> T vanBytes(const QByteArray &b) {
    T r;
    r.leesVan(std::span<const quint8, T::opgeslagenGrootte>(reinterpret_cast<const quint8 *>(b.constData()),
                                                            T::opgeslagenGrootte));
    return r;
}

// Puts the offset in the low byte and a marker in the high one: w(64) is 0xA0000040, stored as 40
// 00 00 a0. The top bit is set, so signed fields are tested with negative values too.
constexpr qint32 w(quint32 offset, quint32 basis = 0xA0000000u) {
    return qint32(basis + offset);
}

// Every word carries its own offset, so a field at the wrong place shows in the image.
ClsMyHeritageMatchRecord genummerdeMatch() {
    ClsMyHeritageMatchRecord m;
    m.persoonId = quint32(w(0));
    m.provider = w(4);
    // vanWaarde takes the raw word. 0xA0000008 need not be a real date; it only has to come back
    // unchanged.
    m.laatsteDatum = ClsDatum::vanWaarde(quint32(w(8)));
    m.laatsteTijd = ClsTijd::vanWaarde(quint32(w(12)));
    m.volgendeDatum = ClsDatum::vanWaarde(quint32(w(16)));
    m.volgendeTijd = ClsTijd::vanWaarde(quint32(w(20)));
    m.urlPrefix = quint32(w(24));
    // The text field fills offsets 28 to 63, 36 bytes, which is why the numbered words go on at
    // 64.
    m.zetRequestId(QStringLiteral("R-123"));
    m.matchConfidence = w(64);
    m.aantal = w(68);
    m.recordMatches = {w(72), w(76), w(80), w(84)};
    m.smartMatches = {w(88), w(92), w(96), w(100)};
    m.alleMatches = {w(104), w(108), w(112), w(116)};
    m.instellingenWoord = quint32(w(120));
    return m;
}
} // namespace

TEST(MyHeritageRecords, ElkVeldVanDeMatchOpZijnPlaats) {
    // 124 bytes in all. 52 2d 31 32 33 at offset 28 is "R-123", and the rest of the text field is
    // zero up to the word 400000a0 at 64.
    const QByteArray verwacht = QByteArray::fromHex(
        "000000a0040000a0080000a00c0000a0100000a0140000a0180000a0522d3132"
        "3300000000000000000000000000000000000000000000000000000000000000"
        "400000a0440000a0480000a04c0000a0500000a0540000a0580000a05c0000a0"
        "600000a0640000a0680000a06c0000a0700000a0740000a0780000a0");
    const ClsMyHeritageMatchRecord m = genummerdeMatch();
    EXPECT_EQ(bytesVan(m).toHex(), verwacht.toHex());
    EXPECT_EQ(vanBytes<ClsMyHeritageMatchRecord>(verwacht), m);
    EXPECT_EQ(m.requestIdAlsTekst(), "R-123");
}

TEST(MyHeritageRecords, ElkVeldVanDeValueAddOpZijnPlaats) {
    ClsMyHeritageValueAddRecord v;
    // The other base, 0xB0000000, keeps these words apart from those of the match record. Seven
    // words make 28 bytes.
    v.persoonId = quint32(w(0, 0xB0000000u));
    v.provider = w(4, 0xB0000000u);
    v.matchsoort = w(8, 0xB0000000u);
    v.veldsoort = w(12, 0xB0000000u);
    v.nieuwOfAanvulling = w(16, 0xB0000000u);
    v.gereserveerd = w(20, 0xB0000000u);
    v.vlaggen = quint32(w(24, 0xB0000000u));
    const QByteArray verwacht = QByteArray::fromHex("000000b0040000b0080000b00c0000b0100000b0140000b0180000b0");
    EXPECT_EQ(bytesVan(v).toHex(), verwacht.toHex());
    EXPECT_EQ(vanBytes<ClsMyHeritageValueAddRecord>(verwacht), v);
}

TEST(MyHeritageRecords, StandaardwaardenEnEenLegeRequestId) {
    const ClsMyHeritageMatchRecord m;
    EXPECT_EQ(bytesVan(m), QByteArray(124, '\0'));
    EXPECT_FALSE(m.heeftRequestId());
    EXPECT_EQ(m.requestIdAlsTekst(), "");
    const ClsMyHeritageValueAddRecord v;
    // The two words ffffffff are matchsoort at offset 8 and nieuwOfAanvulling at 16, which start
    // as -1.
    EXPECT_EQ(bytesVan(v).toHex(), QByteArray::fromHex("0000000000000000ffffffff00000000ffffffff0000000000000000").toHex());
    EXPECT_FALSE(v.isNieuw()); // the default -1 counts as an addition; only 0 is new
    ClsMyHeritageValueAddRecord nieuw;
    nieuw.nieuwOfAanvulling = 0;
    EXPECT_TRUE(nieuw.isNieuw());
}

TEST(MyHeritageRecords, EenLangeRequestIdWordtAfgekaptEnAlsTekstVergeleken) {
    ClsMyHeritageMatchRecord a;
    // 41 characters go into a field of 36 bytes. 35 are kept and the last byte stays the
    // terminating zero, so the é falls outside the cut.
    a.zetRequestId(QString(40, u'x') + u'é');
    EXPECT_EQ(a.requestIdAlsTekst(), QString(35, u'x'));
    EXPECT_EQ(a.requestId[35], '\0');
    // The bytes after the terminating zero are carried, but do not count.
    a.zetRequestId(QStringLiteral("abc"));
    ClsMyHeritageMatchRecord b = a;
    // Index 10 lies past the zero that follows "abc" at index 3, so the texts are still equal
    // while the stored bytes differ.
    b.requestId[10] = 'z';
    EXPECT_EQ(a, b);
    EXPECT_EQ(bytesVan(vanBytes<ClsMyHeritageMatchRecord>(bytesVan(b))), bytesVan(b));
    // Index 2 is part of the text, which now reads "abd".
    b.requestId[2] = 'd';
    EXPECT_FALSE(a == b);
}

TEST(MyHeritageRecords, CoderenDecoderenCoderenGeeftDezelfdeBytes) {
    // The multiplier 37 is odd, so the 124 bytes are all different, and none of them happens to be
    // 0. The request id therefore has no terminating zero in its 36 bytes and must still be
    // carried over whole.
    QByteArray willekeurig(124, '\0');
    for (int i = 0; i < willekeurig.size(); ++i)
        willekeurig[i] = char(i * 37 + 11);
    EXPECT_EQ(bytesVan(vanBytes<ClsMyHeritageMatchRecord>(willekeurig)), willekeurig);
    EXPECT_EQ(bytesVan(vanBytes<ClsMyHeritageValueAddRecord>(willekeurig.left(28))), willekeurig.left(28));
}

TEST(MyHeritageRecords, HetInstellingenwoord) {
    // The default preferences: type all, pending only, confidence 10.
    EXPECT_EQ(ClsMyHeritageMatchRecord::maakInstellingenWoord(0, false, false, true, 10), 336u);
    EXPECT_EQ(ClsMyHeritageMatchRecord::maakInstellingenWoord(2, true, true, false, 127), 2u | 4u | 8u | 127u << 5);
    // 128 leaves the confidence bits at 0. Shifted without a limit it would have set bit 12, 4096,
    // outside its field.
    EXPECT_EQ(ClsMyHeritageMatchRecord::maakInstellingenWoord(1, false, false, false, 128), 1u); // beyond 7 bits
}

TEST(MyHeritageRecords, AantalMatchesTeltDeAlleTellersNiet) {
    ClsMyHeritageMatchRecord m;
    m.aantal = 40;
    m.alleMatches = {5, 6, 7, 8};
    EXPECT_EQ(m.aantalMatches(), 0);
    // The fourth counter of a group is left out of its sum: 1 + 2 + 3 = 6 and 10 + 20 + 30 = 60.
    // The 100s are there to show it if it were added.
    m.recordMatches = {1, 2, 3, 100};
    m.smartMatches = {10, 20, 30, 100};
    EXPECT_EQ(m.aantalRecordMatches(), 6);
    EXPECT_EQ(m.aantalSmartMatches(), 60);
    EXPECT_EQ(m.aantalMatches(), 66);
}
