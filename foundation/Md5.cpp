// MD5 after RFC 1321: 64-byte blocks, four rounds of sixteen steps, little-endian words.
#include "foundation/Md5.h"

#include <algorithm>
#include <cstring>

namespace {
// Shift amounts per round and step, and the sine table T[i] = floor(abs(sin(i + 1)) * 2^32).
constexpr int kSchuif[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr std::uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

std::uint32_t roteerLinks(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

std::uint32_t leesU32LE(const unsigned char *p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
} // namespace

ClsMd5::ClsMd5() : m_toestand{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, m_buffer{} {
}

void ClsMd5::verwerkBlok(const unsigned char *blok) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = leesU32LE(blok + 4 * i);
    std::uint32_t a = m_toestand[0], b = m_toestand[1], c = m_toestand[2], d = m_toestand[3];
    for (int i = 0; i < 64; ++i) {
        const int ronde = i / 16;
        std::uint32_t f;
        int k;
        switch (ronde) {
        case 0:
            f = (b & c) | (~b & d);
            k = i;
            break;
        case 1:
            f = (b & d) | (c & ~d);
            k = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            k = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            k = (7 * i) % 16;
            break;
        }
        const std::uint32_t nieuw = b + roteerLinks(a + f + x[k] + kT[i], kSchuif[ronde][i % 4]);
        a = d;
        d = c;
        c = b;
        b = nieuw;
    }
    m_toestand[0] += a;
    m_toestand[1] += b;
    m_toestand[2] += c;
    m_toestand[3] += d;
}

void ClsMd5::voegToe(const unsigned char *data, std::size_t lengte) {
    std::size_t gevuld = m_aantalBytes % 64;
    m_aantalBytes += lengte;
    while (lengte > 0) {
        const std::size_t stuk = std::min(lengte, 64 - gevuld);
        std::memcpy(m_buffer + gevuld, data, stuk);
        gevuld += stuk;
        data += stuk;
        lengte -= stuk;
        if (gevuld == 64) {
            verwerkBlok(m_buffer);
            gevuld = 0;
        }
    }
}

std::array<std::uint8_t, 16> ClsMd5::resultaat() {
    // Padding: one 1 bit, zeros up to 56 bytes modulo 64, then the bit length, little endian.
    const std::uint64_t bits = m_aantalBytes * 8;
    const unsigned char een = 0x80;
    voegToe(&een, 1);
    const unsigned char nul[64] = {};
    voegToe(nul, (56 - m_aantalBytes % 64 + 64) % 64);
    unsigned char lengte[8];
    for (int i = 0; i < 8; ++i)
        lengte[i] = static_cast<unsigned char>(bits >> (8 * i));
    voegToe(lengte, 8);
    std::array<std::uint8_t, 16> uit;
    for (int i = 0; i < 16; ++i)
        uit[i] = static_cast<std::uint8_t>(m_toestand[i / 4] >> (8 * (i % 4)));
    return uit;
}

QString md5AlsHex(const char *tekst) {
    ClsMd5 md5;
    if (tekst)
        md5.voegToe(reinterpret_cast<const unsigned char *>(tekst), std::strlen(tekst));
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    QString uit(32, Qt::Uninitialized);
    QChar *p = uit.data();
    for (std::uint8_t byte : md5.resultaat()) {
        *p++ = QChar(kHex[byte >> 4]);
        *p++ = QChar(kHex[byte & 15]);
    }
    return uit;
}
