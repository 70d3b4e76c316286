// The chunked signature check gives the same verdict as libcrypto's whole-message check, for
// good signatures and for every kind of damage.
#include "platform/nsEd25519.h"

#include "support/Pakketproef.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {
// The reference verdict. The key length is fixed at 32, so sleutel must hold at least 32 bytes;
// the shortened key further down goes to stukVoorStuk only.
bool volgensLibcrypto(const QByteArray &sleutel, const QByteArray &handtekening, const QByteArray &bericht) {
    EVP_PKEY *pkey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char *>(sleutel.constData()), 32);
    if (!pkey)
        return false;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // No digest is named because Ed25519 does its own hashing. Comparing with 1 matters: libcrypto
    // can also return a negative value for an error, which would otherwise count as true.
    const bool geldig = EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, pkey) == 1 &&
                        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(handtekening.constData()),
                                         size_t(handtekening.size()),
                                         reinterpret_cast<const unsigned char *>(bericht.constData()),
                                         size_t(bericht.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
    return geldig;
}

// The message in chunks of at most `stuk` bytes, whatever room the reader offers.
bool stukVoorStuk(const QByteArray &sleutel, const QByteArray &handtekening, const QByteArray &bericht, qint64 stuk) {
    qint64 positie = 0;
    return nsEd25519::isGeldig(sleutel, handtekening, [&](char *buffer, qint64 ruimte) {
        // The smallest of the room, the chunk size and what is left. With stuk 65536 and enough
        // room, 200000 bytes go out as three full chunks, then 3392, then 0 for the end.
        const qint64 n = std::min({ruimte, stuk, qint64(bericht.size()) - positie});
        std::copy(bericht.constData() + positie, bericht.constData() + positie + n, buffer);
        positie += n;
        return n;
    });
}

// b is a copy, so the caller's key, signature or message stays intact for the other cases.
QByteArray metBit(QByteArray b, int byte, int bit) {
    b[byte] = char(b[byte] ^ (1 << bit));
    return b;
}

// S + L: the same point, a second encoding of the signature.
QByteArray metSPlusL(QByteArray handtekening) {
    // Lowest byte first, as S is stored in the second half of the signature, so the addition can
    // run upwards from index 0.
    static const unsigned char l[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                        0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                        0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
    int over = 0;
    for (int i = 0; i < 32; ++i) {
        // The cast keeps bytes from 0x80 up from counting as negative. For example 0xff + 0xed
        // gives 0x1ec: 0xec is stored and 1 carried over.
        const int som = quint8(handtekening[32 + i]) + l[i] + over;
        handtekening[32 + i] = char(som & 0xff);
        over = som >> 8;
    }
    return handtekening;
}
} // namespace

TEST(Ed25519, ZelfdeOordeelAlsLibcrypto) {
    nsTestPakket::Sleutel sleutel, ander;
    const QByteArray a = QByteArray::fromHex(sleutel.publiekHex().toLatin1());
    const QByteArray b = QByteArray::fromHex(ander.publiekHex().toLatin1());
    QByteArray groot(200000, Qt::Uninitialized);
    for (char &c : groot)
        c = char(QRandomGenerator::global()->bounded(256));
    struct Geval {
        const char *naam;
        QByteArray sleutel, handtekening, bericht;
        bool geldig;
    };
    const QByteArray kort = "pakket";
    const QByteArray sig = sleutel.teken(groot);
    // Bytes 0 to 31 of a signature are R and 32 to 63 are S, so byte 5 damages R and byte 40
    // damages S.
    const Geval gevallen[] = {
        {"leeg bericht", a, sleutel.teken({}), {}, true},
        {"kort bericht", a, sleutel.teken(kort), kort, true},
        {"groot bericht", a, sig, groot, true},
        {"een bit van het bericht", a, sig, metBit(groot, 123456, 3), false},
        {"bericht korter", a, sig, groot.chopped(1), false},
        {"een bit van R", a, metBit(sig, 5, 0), groot, false},
        {"een bit van S", a, metBit(sig, 40, 6), groot, false},
        {"S plus L", a, metSPlusL(sig), groot, false},
        {"een andere sleutel", b, sig, groot, false},
        {"een sleutel die geen punt is", metBit(a, 0, 1), sig, groot, false},
        {"alles nul", QByteArray(32, 0), QByteArray(64, 0), kort, false},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Libcrypto must agree with the table as well, so the expected verdicts do not rest on the
        // code under test alone.
        EXPECT_EQ(volgensLibcrypto(g.sleutel, g.handtekening, g.bericht), g.geldig);
        // Chunks of 7 bytes do not line up with the 128-byte blocks of SHA-512, so block borders
        // fall inside a chunk.
        for (const qint64 stuk : {qint64(1) << 16, qint64(7)})
            EXPECT_EQ(stukVoorStuk(g.sleutel, g.handtekening, g.bericht, stuk), g.geldig) << stuk;
    }
}

TEST(Ed25519, EenLeesfoutOfVerkeerdeLengteIsNietGeldig) {
    nsTestPakket::Sleutel sleutel;
    const QByteArray a = QByteArray::fromHex(sleutel.publiekHex().toLatin1());
    const QByteArray sig = sleutel.teken("x");
    // Key and signature have the right length here, so the refusal comes from the reader's -1.
    EXPECT_FALSE(nsEd25519::isGeldig(a, sig, [](char *, qint64) { return qint64(-1); }));
    EXPECT_FALSE(stukVoorStuk(a, sig.chopped(1), "x", 1));
    EXPECT_FALSE(stukVoorStuk(a.chopped(1), sig, "x", 1));
    // The same key and signature at full length pass, which ties the two refusals above to the
    // missing byte.
    EXPECT_TRUE(stukVoorStuk(a, sig, "x", 1));
}
