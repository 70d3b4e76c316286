// The media records of a current and of a version-7 tree: their exact bytes and their defaults.
#include "storage/ClsMateriaalRecord.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <array>

namespace {
// The buffer starts as 0xEE, so a byte that schrijfNaar skips shows up as EE instead of passing
// for a zero.
template <typename R> QByteArray bytesVan(const R &r) {
    std::array<quint8, R::opgeslagenGrootte> b;
    b.fill(0xEE);
    r.schrijfNaar(b);
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// The caller must pass exactly opgeslagenGrootte bytes: the copy follows the length of the input,
// not that of the array.
template <typename R> R uitBytes(const QByteArray &bytes) {
    std::array<quint8, R::opgeslagenGrootte> b;
    std::copy(bytes.begin(), bytes.end(), b.begin());
    R r;
    r.leesVan(b);
    return r;
}
} // namespace

TEST(MateriaalRecord, VeldenLittleEndianEnGereserveerdeBytesNul) {
    // The numbers are chosen so that a byte at offset k holds k + 1: 0x04030201 is stored as 01 02
    // 03 04. A swapped field or byte order shows at once. publiceren and soort have small values
    // of their own, with -2 stored as FE FF FF FF.
    ClsMateriaalRecord r(0x04030201);
    r.pad = 0x08070605;
    r.omschrijving = 0x0C0B0A09;
    r.publiceren = 1;
    r.soort = -2;
    r.recordnummer = 0x17161514;
    const QByteArray verwacht = QByteArray::fromHex("01020304"
                                                    "05060708"
                                                    "090A0B0C"
                                                    "01000000"
                                                    "FEFFFFFF"
                                                    "14151617");
    EXPECT_EQ(bytesVan(r), verwacht);
    // Reserved bytes are never read: a record read back encodes them as 0 again.
    QByteArray metRommel = verwacht;
    // publiceren takes byte 12 and the word after it starts at 16, so 13 is the first of three
    // reserved bytes.
    metRommel[13] = 'x';
    const auto terug = uitBytes<ClsMateriaalRecord>(metRommel);
    EXPECT_EQ(terug, r);
    EXPECT_EQ(bytesVan(terug), verwacht);

    const ClsMateriaalRecord nieuw;
    // A new record is zero except for soort at offset 16, which starts as 4.
    EXPECT_EQ(bytesVan(nieuw), QByteArray::fromHex("000000000000000000000000000000000400000000000000"));
    EXPECT_EQ(ClsMateriaalRecord(7).recordId(), 7u);
}

TEST(MateriaalRecord, Versie72HeeftZijnEigenLaatsteAchtBytes) {
    // Seven words, 28 bytes, against 24 in the current record. The first 20 bytes have the same
    // layout; then vervallen stands at 20 and recordnummer moves from 20 to 24. Reading one format
    // as the other would take vervallen for the record number.
    const QByteArray bytes = QByteArray::fromHex("01000000"
                                                 "02000000"
                                                 "03000000"
                                                 "02000000"
                                                 "00000000"
                                                 "FFFFFFFF"
                                                 "09000000");
    const auto r = uitBytes<ClsMateriaalRecordVersie72>(bytes);
    EXPECT_EQ(r.id, 1u);
    EXPECT_EQ(r.pad, 2u);
    EXPECT_EQ(r.omschrijving, 3u);
    EXPECT_EQ(r.publiceren, 2);
    // 0 differs from the default 4, so this value must have come from the bytes.
    EXPECT_EQ(r.soort, 0);
    EXPECT_EQ(r.vervallen, -1);
    EXPECT_EQ(r.recordnummer, 9);
    EXPECT_EQ(bytesVan(r), bytes);
    EXPECT_EQ(bytesVan(ClsMateriaalRecordVersie72()),
              QByteArray::fromHex("00000000000000000000000000000000040000000000000000000000"));
}
