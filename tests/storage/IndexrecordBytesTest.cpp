// The exact bytes of every entry type and of a rewritten file; decoding and encoding give the same bytes.
#include "IndexbestandFixture.h"

namespace {
// Two little-endian bytes of a signed 16-bit value, the counterpart of woord for the one narrow
// field: half(-7) gives f9 ff.
QByteArray half(qint16 w) {
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(w, b.data());
    return b;
}

template <Indexrecord T> QByteArray bytesVan(const T &r) {
    // Prefilled with 0x5a rather than zero, so a byte that schrijfNaar leaves unwritten shows up
    // in the comparison, also where the expected value is 0.
    QByteArray b(T::grootte, '\x5a');
    r.schrijfNaar(std::span<quint8, T::grootte>(reinterpret_cast<quint8 *>(b.data()), T::grootte));
    return b;
}

// Decodes the bytes and encodes them again.
template <Indexrecord T> QByteArray rondgang(const QByteArray &bytes) {
    // The record starts from its defaults; a field that leesVan skips would be encoded with its
    // default instead of the given bytes.
    T r;
    r.leesVan(
        std::span<const quint8, T::grootte>(reinterpret_cast<const quint8 *>(bytes.constData()), T::grootte));
    return bytesVan(r);
}
} // namespace

TEST(IndexrecordBytes, ElkSoortVeldVoorVeld) {
    // An id with the top bit set, to prove that the full unsigned range survives.
    ClsMateriaalJoinRecord m(0x80000001u, 1, 7, 5);
    m.volgorde = -2;
    m.beschrijvingTekstId = 300;
    m.publiceren = 1;
    // Padding gets three different non-zero values, so that clearing or reordering it fails the
    // test.
    m.opvulling = {0xaa, 0xbb, 0xcc};
    m.gebeurteniscode = 590;
    m.gebeurtenisId = 0x01020304;
    // Nine groups of four bytes make 36: six words, then publiceren in one byte with its three
    // padding bytes, then two words. The volgorde of -2 is stored as fe ff ff ff.
    EXPECT_EQ(bytesVan(m), woord(0x80000001u) + woord(1) + woord(7) + woord(5) + woord(quint32(-2)) +
                               woord(300) + QByteArray("\x01\xaa\xbb\xcc", 4) + woord(590) +
                               woord(0x01020304));

    ClsMateriaalJoinRecordVersie72 v(3, 5, 4, 1);
    v.volgorde = 2;
    v.publiceren = 1;
    // The same leading fields without the last two words, 28 bytes in all. The sixth word was
    // never set and must still be written as zero over the 0x5a fill.
    EXPECT_EQ(bytesVan(v),
              woord(3) + woord(5) + woord(4) + woord(1) + woord(2) + woord(0) + QByteArray("\x01\0\0\0", 4));

    EXPECT_EQ(bytesVan(ClsFeitJoinRecord(1, 1, 2, 4)), woord(1) + woord(1) + woord(2) + woord(4));

    ClsKoppelingRecord k;
    k.persoon = 1;
    k.anderePersoon = 2;
    k.relatieId = 3;
    k.KoppelingRol = -7;
    k.gereserveerd1 = {0x11, 0x22};
    k.zekerheid = 2;
    k.Koppelingsoort = 4;
    k.sorteerpositie = 6;
    k.gereserveerd2 = 0xdeadbeef;
    // KoppelingRol takes only two bytes; the two of gereserveerd1 fill up that word, so zekerheid
    // starts at byte 16 and the entry is 32 bytes long.
    EXPECT_EQ(bytesVan(k), woord(1) + woord(2) + woord(3) + half(-7) + QByteArray("\x11\x22", 2) + woord(2) +
                               woord(4) + woord(6) + woord(0xdeadbeef));

    // The explicit length 8 is needed because the literal holds zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(bytesVan(ClsIndexRecord(0x01020304, 5)), QByteArray("\x04\x03\x02\x01\x05\0\0\0", 8));

    // The constructor takes the relation id, yet that id is the fourth word of the entry, after
    // both persons and the record number.
    ClsRelatieIndexRecord r(9);
    r.persoon1 = 1;
    r.persoon2 = 2;
    r.recordnummer = 3;
    r.relatievorm = 4;
    EXPECT_EQ(bytesVan(r), woord(1) + woord(2) + woord(3) + woord(9) + woord(4));

    ClsMyHeritageMatchIndexRecord mm;
    mm.persoonId = 8;
    mm.provider = -1;
    mm.recordnummer = 2;
    EXPECT_EQ(bytesVan(mm), woord(8) + woord(0xffffffff) + woord(2));
    EXPECT_EQ(bytesVan(ClsMyHeritageValueAddIndexRecord(8, 1, 2, 3)),
              woord(8) + woord(1) + woord(2) + woord(3));
}

TEST(IndexrecordBytes, RondgangBewaartElkeByteOokOpvullingEnGereserveerd) {
    QByteArray willekeurig(36, '\0');
    // Steps of 7 modulo 256 give 36 different bytes, from 0x80 up to a wrapped 0x75. Neither 0x00
    // nor the 0x5a fill is among them, so a cleared or unwritten byte cannot pass as a kept one.
    for (int i = 0; i < willekeurig.size(); ++i)
        willekeurig[i] = char(0x80 + 7 * i);
    EXPECT_EQ(rondgang<ClsMateriaalJoinRecord>(willekeurig), willekeurig);
    // The prefix must be exactly T::grootte long: leesVan reads that many bytes through a raw
    // pointer, and the result is compared at that length.
    EXPECT_EQ(rondgang<ClsMateriaalJoinRecordVersie72>(willekeurig.left(28)), willekeurig.left(28));
    EXPECT_EQ(rondgang<ClsGroepJoinRecord>(willekeurig.left(16)), willekeurig.left(16));
    EXPECT_EQ(rondgang<ClsKoppelingRecord>(willekeurig.left(32)), willekeurig.left(32));
    EXPECT_EQ(rondgang<ClsIndexRecord>(willekeurig.left(8)), willekeurig.left(8));
    EXPECT_EQ(rondgang<ClsRelatieIndexRecord>(willekeurig.left(20)), willekeurig.left(20));
    EXPECT_EQ(rondgang<ClsMyHeritageMatchIndexRecord>(willekeurig.left(12)), willekeurig.left(12));
    EXPECT_EQ(rondgang<ClsMyHeritageValueAddIndexRecord>(willekeurig.left(16)), willekeurig.left(16));
}

TEST_F(IndexbestandTest, HerschrevenBestandIsKopMetNullenEnDanDeRecordsInArrayvolgorde) {
    EXPECT_EQ(leesBytes(naam), QByteArray()); // created empty, no header
    ASSERT_TRUE(index.schrijfIndex(true));
    EXPECT_EQ(leesBytes(naam), QByteArray(20, '\0'));
    vul({{1, 7}, {2, 0}, {0x80000000u, 3}});
    ASSERT_TRUE(index.schrijfIndex(false));
    // The write replaces the old header-only file instead of adding to it: one header and three
    // entries of 8 bytes, 44 in total.
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 7}, {2, 0}, {0x80000000u, 3}}));
    EXPECT_EQ(leesBytes(naam).size(), 20 + 3 * 8);
}

TEST_F(IndexbestandTest, LadenEnHerschrijvenGeeftDezelfdeBytesBehalveEenStaartfragment) {
    // A media join file read as it lies and written again: padding kept, the fragment dropped.
    const QString pad = map.pad("boom_makp.kwl");
    QByteArray entries;
    for (int i = 0; i < 2 * 36; ++i)
        entries += char(i * 13);
    // The 5 trailing bytes are less than one 36-byte entry, so the loader must count 72 / 36 = 2
    // entries and the rewrite must end at byte 92.
    schrijfBytes(pad, QByteArray(20, '\0') + entries + QByteArray(5, '\x77'));
    ClsMateriaalJoinbestand media("Materiaalkoppelingen", 29, directeModus);
    media.initialiseer(pad);
    media.leesIndex();
    ASSERT_EQ(media.aantal(), 2u);
    ASSERT_TRUE(media.schrijfIndex(true));
    EXPECT_EQ(leesBytes(pad), QByteArray(20, '\0') + entries);
}
