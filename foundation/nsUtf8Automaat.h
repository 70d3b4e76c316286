// The table-driven automaton that recognises well-formed UTF-8 (RFC 3629), a chunk at a time.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstring>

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

// Runs the automaton over n bytes from the given state; stops at the rejecting state. eenheden
// counts the UTF-16 units the bytes give (lead and ASCII bytes one each, four-byte leads two).
inline quint8 loop(quint8 toestand, const unsigned char *data, size_t n, quint64 &eenheden) {
    size_t i = 0;
    while (i < n) {
        if (toestand == aanvaard) {
            // Runs of ASCII, eight bytes at a time.
            while (i + 8 <= n) {
                quint64 woord;
                std::memcpy(&woord, data + i, 8);
                if (woord & 0x8080808080808080ull)
                    break;
                i += 8;
                eenheden += 8;
            }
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
