// The MD5 message digest of RFC 1321, computed by the program itself.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// An MD5 computation over a message given in any number of pieces.
class ClsMd5 {
public:
    ClsMd5();
    void voegToe(const unsigned char *data, std::size_t lengte);
    // The 16 digest bytes; the object is spent afterwards.
    std::array<std::uint8_t, 16> resultaat();

private:
    void verwerkBlok(const unsigned char *blok);

    std::uint32_t m_toestand[4];
    std::uint64_t m_aantalBytes = 0;
    unsigned char m_buffer[64];
};

// The digest of the bytes before the terminating zero, as 32 lower-case hexadecimal digits.
// A null pointer counts as the empty string.
QString md5AlsHex(const char *tekst);
