// The table-driven automaton that recognises well-formed UTF-8 (RFC 3629), a chunk at a time.
#pragma once

#include <QtGlobal>
#include <array>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace nsUtf8Automaat {
// States: 0 accepting (between characters), 1 rejecting (for good), 2..8 inside a sequence.
constexpr quint8 aanvaard = 0;
constexpr quint8 verworpen = 1;

// Byte classes: 0 ASCII, 1 80-8F, 2 90-9F, 3 A0-BF, 4 C2-DF, 5 E0, 6 E1-EC and EE-EF, 7 ED,
// 8 F0, 9 F1-F3, 10 F4, 11 C0, C1 and F5-FF.
constexpr std::array<quint8, 256> maakKlassen() {
    std::array<quint8, 256> k{};
    for (int b = 0; b < 256; ++b) {
        k[b] = b < 0x80    ? 0
               : b < 0x90  ? 1
               : b < 0xA0  ? 2
               : b < 0xC0  ? 3
               : b < 0xC2  ? 11
               : b < 0xE0  ? 4
               : b == 0xE0 ? 5
               : b == 0xED ? 7
               : b < 0xF0  ? 6
               : b == 0xF0 ? 8
               : b < 0xF4  ? 9
               : b == 0xF4 ? 10
                           : 11;
    }
    return k;
}
constexpr std::array<quint8, 256> klassen = maakKlassen();

// Transitions of 9 states by 16 columns (classes 12-15 unused).
constexpr std::array<quint8, 9 * 16> maakOvergangen() {
    std::array<quint8, 9 * 16> t{};
    for (auto &x : t)
        x = verworpen;
    auto zet = [&t](int toestand, int klasse, quint8 naar) { t[toestand * 16 + klasse] = naar; };
    zet(0, 0, 0);
    zet(0, 4, 2);  // one continuation byte to come
    zet(0, 5, 4);  // E0: A0-BF, then one
    zet(0, 6, 3);  // two to come
    zet(0, 7, 5);  // ED: 80-9F (no surrogates), then one
    zet(0, 8, 6);  // F0: 90-BF (no overlong), then two
    zet(0, 9, 7);  // three to come
    zet(0, 10, 8); // F4: 80-8F (nothing above U+10FFFF), then two
    for (int k = 1; k <= 3; ++k) {
        zet(2, k, 0);
        zet(3, k, 2);
        zet(7, k, 3);
    }
    zet(4, 3, 2);
    zet(5, 1, 2);
    zet(5, 2, 2);
    zet(6, 2, 3);
    zet(6, 3, 3);
    zet(8, 1, 3);
    return t;
}
constexpr std::array<quint8, 9 * 16> overgangen = maakOvergangen();

// The length of the run of ASCII bytes at the start of data, sixteen bytes at a time.
inline size_t asciiLengte(const unsigned char *data, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16) {
        const int masker = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)));
        if (masker)
            return i + size_t(std::countr_zero(unsigned(masker)));
    }
#endif
    while (i < n && data[i] < 0x80)
        ++i;
    return i;
}

// The same run copied to uit as UTF-16 units; returns its length.
inline size_t kopieerAscii(const unsigned char *data, size_t n, char16_t *uit) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i nul = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const int masker = _mm_movemask_epi8(v);
        if (masker) {
            const size_t einde = i + size_t(std::countr_zero(unsigned(masker)));
            for (; i < einde; ++i)
                uit[i] = data[i];
            return i;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(uit + i), _mm_unpacklo_epi8(v, nul));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(uit + i + 8), _mm_unpackhi_epi8(v, nul));
    }
#endif
    for (; i < n && data[i] < 0x80; ++i)
        uit[i] = data[i];
    return i;
}

// Runs the automaton over n bytes from the given state; stops at the rejecting state. eenheden
// counts the UTF-16 units the bytes give (lead and ASCII bytes one each, four-byte leads two).
inline quint8 loop(quint8 toestand, const unsigned char *data, size_t n, quint64 &eenheden) {
    size_t i = 0;
    while (i < n) {
        if (toestand == aanvaard) {
            const size_t ascii = asciiLengte(data + i, n - i);
            i += ascii;
            eenheden += ascii;
            if (i == n)
                break;
        }
        const quint8 klasse = klassen[data[i]];
        eenheden += (klasse == 0 || klasse >= 4) + (klasse >= 8 && klasse <= 10);
        toestand = overgangen[toestand * 16 + klasse];
        if (toestand == verworpen)
            return verworpen;
        ++i;
    }
    return toestand;
}
} // namespace nsUtf8Automaat

namespace nsUtf8Automaat {
// Decodes n bytes of UTF-8 into UTF-16 units at uit, which must have room for n units (a byte
// never gives more than one unit, a four-byte sequence two). Returns the number of units, or -1
// when the bytes are not well-formed UTF-8 or end inside a sequence.
inline qint64 decodeer(const unsigned char *data, size_t n, char16_t *uit) {
    char16_t *const begin = uit;
    quint8 toestand = aanvaard;
    quint32 teken = 0;
    size_t i = 0;
    while (i < n) {
        if (toestand == aanvaard) {
            const size_t ascii = kopieerAscii(data + i, n - i, uit);
            i += ascii;
            uit += ascii;
            if (i == n)
                break;
        }
        const unsigned char b = data[i++];
        const quint8 klasse = klassen[b];
        if (toestand == aanvaard) {
            teken = klasse == 0 ? b : klasse == 4 ? (b & 0x1Fu) : klasse <= 7 ? (b & 0x0Fu) : (b & 0x07u);
        } else {
            teken = (teken << 6) | (b & 0x3Fu);
        }
        toestand = overgangen[toestand * 16 + klasse];
        if (toestand == verworpen)
            return -1;
        if (toestand == aanvaard) {
            if (teken < 0x10000) {
                *uit++ = static_cast<char16_t>(teken);
            } else {
                *uit++ = static_cast<char16_t>(0xD800 + ((teken - 0x10000) >> 10));
                *uit++ = static_cast<char16_t>(0xDC00 + ((teken - 0x10000) & 0x3FF));
            }
        }
    }
    return toestand == aanvaard ? uit - begin : -1;
}
} // namespace nsUtf8Automaat

namespace nsUtf8Automaat {
// Decodes n bytes of UTF-8 into UTF-16 units at uit (room for n units, as for decodeer), with
// every ill-formed part (the bytes of a sequence up to where it fails, or one byte that begins
// none) replaced by one U+FFFD; `fout` is called with the byte offset of each. Returns the units.
template <typename F> size_t decodeerMetVervanging(const unsigned char *data, size_t n, char16_t *uit, F &&fout) {
    char16_t *const begin = uit;
    size_t i = 0;
    while (i < n) {
        const size_t ascii = kopieerAscii(data + i, n - i, uit);
        i += ascii;
        uit += ascii;
        if (i == n)
            break;
        const size_t start = i;
        quint8 toestand = aanvaard;
        quint32 teken = 0;
        do {
            const unsigned char b = data[i];
            const quint8 klasse = klassen[b];
            const quint8 volgende = overgangen[toestand * 16 + klasse];
            if (volgende == verworpen)
                break;
            teken = toestand != aanvaard ? (teken << 6) | (b & 0x3Fu)
                    : klasse == 4        ? (b & 0x1Fu)
                    : klasse <= 7        ? (b & 0x0Fu)
                                         : (b & 0x07u);
            toestand = volgende;
            ++i;
        } while (toestand != aanvaard && i < n);
        if (toestand == aanvaard && i > start) {
            if (teken < 0x10000) {
                *uit++ = static_cast<char16_t>(teken);
            } else {
                *uit++ = static_cast<char16_t>(0xD800 + ((teken - 0x10000) >> 10));
                *uit++ = static_cast<char16_t>(0xDC00 + ((teken - 0x10000) & 0x3FF));
            }
            continue;
        }
        // The byte that broke a sequence begins the next part; one that begins none goes with it.
        if (i == start)
            ++i;
        fout(start);
        *uit++ = 0xFFFD;
    }
    return size_t(uit - begin);
}
} // namespace nsUtf8Automaat
