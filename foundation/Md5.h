// The MD5 message digest of RFC 1321, through Qt Core's hash functions.
#pragma once

#include <QCryptographicHash>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// An MD5 computation over a message given in any number of pieces.
class ClsMd5 {
public:
    void voegToe(const unsigned char *data, std::size_t lengte);
    // The 16 digest bytes; the object is spent afterwards.
    std::array<std::uint8_t, 16> resultaat();

private:
    QCryptographicHash m_hash{QCryptographicHash::Md5};
};

// The digest of the bytes before the terminating zero, as 32 lower-case hexadecimal digits.
// A null pointer counts as the empty string.
QString md5AlsHex(const char *tekst);
