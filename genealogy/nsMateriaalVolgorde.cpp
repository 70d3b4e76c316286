// The order rules of a person's media strip.
#include "genealogy/nsMateriaalVolgorde.h"

namespace nsMateriaalVolgorde {

namespace {
// The sign is tested before the size, so -1 for "no selection" is simply outside the list.
bool binnen(const std::vector<qint32> &v, qint32 i) { return i >= 0 && i < qint32(v.size()); }
Uitkomst niets(const std::vector<qint32> &v, qint32 s) { return {v, s, false}; }
} // namespace

// Orders 0, 1, 2 with s = 2 become 0, 2, 1 and index 1 is selected. Both new values are read from
// the untouched input, so the sequence of the assignments does not matter.
Uitkomst naarVoren(const std::vector<qint32> &v, qint32 s) {
    if (!binnen(v, s) || v[size_t(s)] == 0 || !binnen(v, s - 1))
        return niets(v, s);
    Uitkomst u{v, s - 1, true};
    u.volgorden[size_t(s - 1)] = v[size_t(s)];
    u.volgorden[size_t(s)] = v[size_t(s)] - 1;
    return u;
}

// Orders 0, 1, 2 with s = 0 become 1, 0, 2, and index 1 is selected.
Uitkomst naarAchteren(const std::vector<qint32> &v, qint32 s) {
    const qint32 n = qint32(v.size());
    if (!binnen(v, s) || v[size_t(s)] + 1 == n || !binnen(v, s + 1))
        return niets(v, s);
    Uitkomst u{v, s + 1, true};
    u.volgorden[size_t(s + 1)] = v[size_t(s)];
    u.volgorden[size_t(s)] = v[size_t(s)] + 1;
    return u;
}

// Renumbers by list position, not by old order: 0, 2, 5 with s = 2 becomes 1, 2, 0.
Uitkomst vooraan(const std::vector<qint32> &v, qint32 s) {
    if (!binnen(v, s) || v[size_t(s)] == 0)
        return niets(v, s);
    Uitkomst u{v, 0, true};
    qint32 volgende = 1;
    for (qint32 i = 0; i < qint32(v.size()); ++i)
        u.volgorden[size_t(i)] = i == s ? 0 : volgende++;
    return u;
}

// Orders 0, 1, 2, 3 with s = 1 become 0, 3, 1, 2: only rows above the old order move up.
Uitkomst achteraan(const std::vector<qint32> &v, qint32 s) {
    const qint32 n = qint32(v.size());
    if (!binnen(v, s) || v[size_t(s)] + 1 == n)
        return niets(v, s);
    const qint32 a = v[size_t(s)];
    Uitkomst u{v, n - 1, true};
    for (qint32 i = 0; i < n; ++i)
        if (i == s)
            u.volgorden[size_t(i)] = n - 1;
        else if (v[size_t(i)] > a)
            u.volgorden[size_t(i)] = v[size_t(i)] - 1;
    return u;
}

Uitkomst naKoppelen(const std::vector<qint32> &v, qint32 s) {
    Uitkomst u{v, s + 1, false};
    // Numbers by index: three rows with s = 1 give the last row order 3, leaving 2 free for the
    // new file.
    for (qint32 i = qMax(s + 1, 0); i < qint32(v.size()); ++i) {
        u.volgorden[size_t(i)] = i + 1;
        u.handelt = true;
    }
    return u;
}

Uitkomst naOntkoppelen(const std::vector<qint32> &v, qint32 s) {
    if (!binnen(v, s))
        return niets(v, s);
    Uitkomst u{{}, 0, true};
    for (qint32 i = 0; i < qint32(v.size()); ++i)
        if (i != s)
            u.volgorden.push_back(i > s ? v[size_t(i)] - 1 : v[size_t(i)]);
    const qint32 n = qint32(u.volgorden.size());
    // Removing the last of three rows selects 1; removing the only row gives -1.
    u.selectie = s < n ? s : n - 1;
    return u;
}

} // namespace nsMateriaalVolgorde
