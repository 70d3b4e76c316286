// The group and condition records: their exact bytes, kinds, defaults and copies.
#include "storage/ClsConditieRecord.h"
#include "storage/ClsGroepRecord.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {
// The buffer takes its size from the record type and starts at zero, so a byte that schrijfNaar
// skipped would read as 0 here.
template <typename R> QByteArray bytesVan(const R &r) {
    std::array<quint8, R::opgeslagenGrootte> b{};
    r.schrijfNaar(b);
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}
// b must hold at least R::opgeslagenGrootte bytes: the span's length comes from that constant, not
// from b.size().
template <typename R> R leesUit(const QByteArray &b) {
    R r;
    r.leesVan(std::span<const quint8, R::opgeslagenGrootte>(reinterpret_cast<const quint8 *>(b.constData()),
                                                            R::opgeslagenGrootte));
    return r;
}
QByteArray hex(const char *t) {
    return QByteArray::fromHex(t);
}
// No terminator is written, so this relies on the zeros of a fresh rule; a text may have at most
// 63 units to leave one of the 64 for it.
void zetTekst(ClsConditieRegel &regel, const QString &tekst) {
    std::copy_n(reinterpret_cast<const char16_t *>(tekst.utf16()), tekst.size(), regel.tekst.begin());
}
} // namespace

TEST(GroepRecord, BytesSoortEnGelijkheid) {
    ClsGroepRecord g;
    EXPECT_EQ(bytesVan(g), QByteArray(20, '\0'));
    g.id = 7;
    g.naam = 0x01020304;
    g.vlaggen = 0x81;
    g.soortwoord = 0x12;
    g.gereserveerd = 0xAABBCCDD;
    const QByteArray b = bytesVan(g);
    // Each word is little-endian: naam 0x01020304 is stored as 04 03 02 01.
    EXPECT_EQ(b, hex("07000000" "04030201" "81000000" "12000000" "DDCCBBAA"));
    EXPECT_EQ(leesUit<ClsGroepRecord>(b), g);
    EXPECT_EQ(g.soort(), 2); // bits 0-3 alone
    // Only 1 and 2 are kinds of their own; other values in the low four bits, such as 3 and 0xF,
    // give 0.
    for (auto [woord, soort] : {std::pair{1u, 1}, {2u, 2}, {0u, 0}, {3u, 0}, {0xFu, 0}})
        EXPECT_EQ(ClsGroepRecord{.soortwoord = woord}.soort(), soort) << woord;
    ClsGroepRecord andereVlaggen = g;
    andereVlaggen.vlaggen = 0x01;
    // The flags go from 0x81 to 0x01 and still count as equal, so bit 7 is left out of the
    // comparison; 0x80 differs in bit 0, which does count.
    EXPECT_TRUE(g.isGelijkOpgeslagen(andereVlaggen));
    andereVlaggen.vlaggen = 0x80;
    EXPECT_FALSE(g.isGelijkOpgeslagen(andereVlaggen));
}

TEST(ConditieRecord, RegelMetLangsteTekstInBytes) {
    ClsConditieRegel regel;
    regel.onderwerp = 81;
    regel.veld = -985;
    regel.operatorCode = -1991;
    zetTekst(regel, QString(63, u'x'));
    regel.getal = -2;
    regel.opties = 5;
    ClsConditieRecord c(9, regel);
    c.recordnummer = 3;
    const QByteArray b = bytesVan(c);
    ASSERT_EQ(b.size(), 172);
    EXPECT_EQ(b.left(16), hex("09000000" "00000000" "03000000" "01000000"));
    // In two's complement -985 is 0xFFFFFC27 in four bytes and -1991 is 0xF839 in two, so the text
    // starts at byte 26, straight after the operator.
    EXPECT_EQ(b.mid(16, 10), hex("51000000" "27fcffff" "39f8"));
    QByteArray tekst;
    for (int i = 0; i < 63; ++i)
        tekst += hex("7800");
    EXPECT_EQ(b.mid(26, 128), tekst + hex("0000"));
    // Two zero bytes of padding bring the number to offset 156, a multiple of four. The last two
    // words are the default scope 1 and degree 3, which a rule condition stores as well.
    EXPECT_EQ(b.mid(154, 18), hex("0000" "feffffff" "05000000" "01000000" "03000000"));
    const ClsConditieRecord terug = leesUit<ClsConditieRecord>(b);
    EXPECT_EQ(terug.regel.tekstwaarde(), QString(63, u'x'));
    EXPECT_EQ(bytesVan(terug), b);
}

TEST(ConditieRecord, BereikBehoudtAlleBitsEnDeStandaardregel) {
    const ClsConditiePersoon bereik{0xFFF00012u, 2};
    const ClsConditieRecord c(4, 11, bereik);
    const QByteArray b = bytesVan(c);
    EXPECT_EQ(b.left(16), hex("04000000" "0b000000" "00000000" "02000000"));
    EXPECT_EQ(b.mid(16, 10), hex("00000000" "00000000" "30f8")); // operator -2000
    // These 138 bytes are the empty text (128), the padding (2), the number (4) and the options
    // (4), which brings the scope to offset 164.
    EXPECT_EQ(b.mid(26, 138), QByteArray(138, '\0'));
    EXPECT_EQ(b.mid(164), hex("1200f0ff" "02000000"));
    EXPECT_EQ(bytesVan(leesUit<ClsConditieRecord>(b)), b);
}

TEST(ConditieRecord, ConstructorenEnZetters) {
    const ClsConditieRecord leeg(5, 6);
    EXPECT_EQ(leeg.soort, 0);
    EXPECT_EQ(leeg.regel.operatorCode, -2000);
    EXPECT_EQ(leeg.persoon.bereik, 1u);
    EXPECT_EQ(leeg.persoon.graad, 3);

    ClsConditieRecord c(1, 2, ClsConditiePersoon{0x10, 7});
    ClsConditieRegel regel;
    regel.veld = 3;
    c.zetRegel(regel);
    EXPECT_EQ(c.soort, 1);
    EXPECT_EQ(c.persoon.bereik, 0x10u); // the scope stays
    // The argument is the record's own member, so the setter has to cope with being handed what it
    // overwrites.
    c.zetConditiePersoon(c.persoon);
    EXPECT_EQ(c.soort, 2);
    EXPECT_EQ(c.regel.veld, 3); // the rule stays
}

TEST(ConditieRegel, KopieNeemtDeTekstTotHetEindteken) {
    ClsConditieRegel lang, kort;
    zetTekst(lang, QStringLiteral("abcdef"));
    zetTekst(kort, QStringLiteral("xy"));
    kort.opties = 0xFF;
    lang = kort;
    EXPECT_EQ(lang.tekstwaarde(), QStringLiteral("xy"));
    EXPECT_EQ(lang.tekst[3], u'd'); // units after the terminator are not cleared
    EXPECT_EQ(lang.opties, 7u);     // the three option bits
    // A newly constructed copy has no earlier text to leave behind, so the unit after the
    // terminator is zero here, unlike after the assignment above.
    const ClsConditieRegel kopie(kort);
    EXPECT_EQ(kopie.tekst[3], u'\0');
}
