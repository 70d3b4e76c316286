// Open addressing over the kept pieces, compared by their spread and then their characters.
#include "gedcom/ClsGedeeldeTekstdelen.h"

#include <cstring>

quint32 ClsGedeeldeTekstdelen::spreiding(const char16_t *bron, quint32 aantal) {
    // Every character counts: values of one kind often share their start and end (notes, dates),
    // and a spread of only those piled them onto a few slots. Four characters at a time.
    quint64 h = 0x9E3779B97F4A7C15ull * (aantal + 1);
    const auto meng = [&h](quint64 stuk) {
        h ^= stuk * 0xBF58476D1CE4E5B9ull;
        h = (h << 27 | h >> 37) * 0x94D049BB133111EBull;
    };
    quint32 i = 0;
    for (; i + 4 <= aantal; i += 4) {
        quint64 stuk;
        std::memcpy(&stuk, bron + i, sizeof stuk);
        meng(stuk);
    }
    if (i < aantal) {
        quint64 stuk = 0;
        std::memcpy(&stuk, bron + i, (aantal - i) * sizeof(char16_t));
        meng(stuk);
    }
    h ^= h >> 31;
    return quint32(h ^ (h >> 32));
}

qint64 ClsGedeeldeTekstdelen::zoek(const char16_t *bron, quint32 aantal) const {
    const quint32 merk = spreiding(bron, aantal);
    const size_t masker = m_delen.size() - 1;
    for (size_t i = merk & masker;; i = (i + 1) & masker) {
        const Deel &d = m_delen[i];
        if (d.lengte == 0)
            return -1;
        if (d.merk == merk && d.lengte == aantal &&
            std::memcmp(m_tekst + d.begin, bron, aantal * sizeof(char16_t)) == 0)
            return d.begin;
    }
}

void ClsGedeeldeTekstdelen::bewaar(const char16_t *bron, quint32 begin, quint32 aantal) {
    if (2 * (m_aantal + 1) > m_delen.size())
        groei();
    const quint32 merk = spreiding(bron, aantal);
    const size_t masker = m_delen.size() - 1;
    size_t i = merk & masker;
    while (m_delen[i].lengte != 0)
        i = (i + 1) & masker;
    m_delen[i] = {begin, aantal, merk};
    ++m_aantal;
}

void ClsGedeeldeTekstdelen::groei() {
    std::vector<Deel> oud(m_delen.size() * 2);
    oud.swap(m_delen);
    const size_t masker = m_delen.size() - 1;
    for (const Deel &d : oud) {
        if (d.lengte == 0)
            continue;
        size_t i = d.merk & masker;
        while (m_delen[i].lengte != 0)
            i = (i + 1) & masker;
        m_delen[i] = d;
    }
}
