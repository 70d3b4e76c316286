#include "platform/nsAnsi.h"

namespace {
// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHogeHelft[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char nsAnsi::naarAnsiTeken(char16_t teken) {
    if (teken < 0x80 || (teken >= 0xA0 && teken <= 0xFF))
        return static_cast<char>(teken);
    for (int i = 0; i < 32; ++i)
        if (kHogeHelft[i] == teken)
            return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray nsAnsi::naarAnsi(const QString &tekst) {
    QByteArray uit(tekst.size(), Qt::Uninitialized);
    char *p = uit.data();
    for (QChar c : tekst)
        *p++ = naarAnsiTeken(c.unicode());
    return uit;
}

QString nsAnsi::vanAnsi(const char *data, qsizetype lengte) {
    QString uit(lengte, Qt::Uninitialized);
    QChar *p = uit.data();
    for (qsizetype i = 0; i < lengte; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        *p++ = QChar((b >= 0x80 && b < 0xA0) ? kHogeHelft[b - 0x80] : char16_t(b));
    }
    return uit;
}
