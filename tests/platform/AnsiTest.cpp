/*
 * Checks the conversion between Unicode text and single-byte Windows-1252 in both directions,
 * including characters and bytes that have no counterpart.
 */
#include "platform/nsAnsi.h"

#include <gtest/gtest.h>

TEST(Ansi, HeenEnTerug) {
    const QString tekst = QString::fromUtf8("Jansen € ‘é’ Œ ž Ÿ");
    const QByteArray ansi = nsAnsi::naarAnsi(tekst);
    EXPECT_EQ(ansi, QByteArray("Jansen \x80 \x91\xE9\x92 \x8C \x9E \x9F"));
    EXPECT_EQ(nsAnsi::vanAnsi(ansi), tekst);
}

TEST(Ansi, OnvertaalbaarWordtVraagteken) {
    // One question mark per UTF-16 unit: the two letters give one each and the emoji, a surrogate
    // pair, gives two, four in all.
    EXPECT_EQ(nsAnsi::naarAnsi(QString::fromUtf8("a\u0411\u4E2D😀b")), QByteArray("a????b"));
}

TEST(Ansi, OngedefinieerdeBytesBlijvenBehouden) {
    // Windows-1252 assigns no character to these five bytes, yet they must survive the round trip
    // unchanged.
    const QByteArray bytes("\x81\x8D\x8F\x90\x9D", 5);
    EXPECT_EQ(nsAnsi::naarAnsi(nsAnsi::vanAnsi(bytes)), bytes);
}
