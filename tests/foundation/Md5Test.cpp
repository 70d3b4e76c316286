// The MD5 digest against the test suite of RFC 1321 and across block boundaries.
#include "foundation/Md5.h"
#include "support/QStringAfdruk.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

TEST(Md5, TestreeksVanDeStandaard) {
    const std::pair<const char *, const char *> gevallen[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &[invoer, verwacht] : gevallen)
        EXPECT_EQ(md5AlsHex(invoer), QString(verwacht)) << invoer;
    // A null pointer gives the digest of the empty text, the same value as in the first row.
    EXPECT_EQ(md5AlsHex(nullptr), QString("d41d8cd98f00b204e9800998ecf8427e"));
    // The é goes in as two UTF-8 bytes, so these 12 characters are digested as 13 bytes.
    EXPECT_EQ(md5AlsHex(QString::fromUtf16(u"Jan de Vriés").toUtf8()),
              QString("3de4fc58143813521171c1a24365f347"));
}

// Lengths around the 56- and 64-byte edges of the padding, fed whole and in uneven pieces.
TEST(Md5, LengtesRondDeBlokgrenzen) {
    // Padding adds at least one byte plus an 8-byte length. 55 + 9 = 64 just fills one block,
    // while 56 needs a second; 119 and 120 are the same edge one block further.
    for (int lengte : {54, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000}) {
        QByteArray data(lengte, Qt::Uninitialized);
        // Only letters, never a zero byte: the call below passes a bare pointer, so the text's
        // length has to come from its terminating zero.
        for (int k = 0; k < lengte; ++k)
            data[k] = static_cast<char>('a' + (k * 7) % 26);
        const QString verwacht =
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
        EXPECT_EQ(md5AlsHex(data.constData()), verwacht) << lengte;

        ClsMd5 md5;
        // 64 is no multiple of 13, so from 65 bytes on a piece straddles the block edge and has to
        // be split. The last piece is shorter: 54 bytes go in as four pieces of 13 and one of 2.
        for (int k = 0; k < lengte; k += 13)
            md5.voegToe(reinterpret_cast<const unsigned char *>(data.constData()) + k,
                        std::min(13, lengte - k));
        const auto digest = md5.resultaat();
        EXPECT_EQ(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest.data()), 16).toHex()),
                  verwacht);
    }
}
