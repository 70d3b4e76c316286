// The blocked text order of a text table and its key comparisons.
#include "storage/ClsTekstvolgorde.h"

#include "platform/nsCollatie.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// A full block is split in two halves; a bulk build fills blocks to three quarters.
constexpr size_t maxBlok = 1024;
constexpr size_t bouwBlok = 768;
} // namespace

void ClsTekstvolgorde::wis() {
    std::vector<std::vector<Ingang>>().swap(m_blokken);
    std::vector<size_t>().swap(m_begin);
    m_grootte = 0;
    m_sleutels = QByteArray();
}

quint64 ClsTekstvolgorde::voorvoegselVan(const char *bytes, qsizetype lengte) {
    unsigned char acht[8] = {};
    std::memcpy(acht, bytes, size_t(qMin<qsizetype>(lengte, 8)));
    return qFromBigEndian<quint64>(acht);
}

ClsTekstvolgorde::Ingang ClsTekstvolgorde::maakIngang(quint32 positie, const QByteArray &sleutel) {
    Ingang ingang;
    ingang.positie = positie;
    ingang.sleutel = static_cast<quint32>(m_sleutels.size());
    ingang.voorvoegsel = voorvoegselVan(sleutel.constData(), sleutel.size());
    char lengte[4];
    qToLittleEndian<quint32>(static_cast<quint32>(sleutel.size()), lengte);
    m_sleutels.append(lengte, 4);
    m_sleutels.append(sleutel);
    return ingang;
}

const char *ClsTekstvolgorde::sleutelbytes(const Ingang &ingang, qsizetype &lengte) const {
    const char *begin = m_sleutels.constData() + ingang.sleutel;
    lengte = qFromLittleEndian<quint32>(begin);
    return begin + 4;
}

int ClsTekstvolgorde::vergelijkIngangen(const Ingang &a, const Ingang &b) const {
    if (a.voorvoegsel != b.voorvoegsel)
        return a.voorvoegsel < b.voorvoegsel ? -1 : 1;
    qsizetype la, lb;
    const char *x = sleutelbytes(a, la), *y = sleutelbytes(b, lb);
    return nsCollatie::vergelijkSleutels(x, la, y, lb);
}

int ClsTekstvolgorde::vergelijk(const QByteArray &sleutel, const Ingang &ingang) const {
    // Zero padding makes a short key's prefix tie with a longer key that begins with zero bytes,
    // which keys never hold: a different prefix always decides as the whole key would.
    const quint64 voor = voorvoegselVan(sleutel.constData(), sleutel.size());
    if (voor != ingang.voorvoegsel)
        return voor < ingang.voorvoegsel ? -1 : 1;
    qsizetype lengte;
    const char *bytes = sleutelbytes(ingang, lengte);
    return nsCollatie::vergelijkSleutels(sleutel.constData(), sleutel.size(), bytes, lengte);
}

void ClsTekstvolgorde::bouw(std::vector<Ingang> ingangen) {
    std::sort(ingangen.begin(), ingangen.end(), [&](const Ingang &a, const Ingang &b) {
        const int c = vergelijkIngangen(a, b);
        return c != 0 ? c < 0 : a.positie < b.positie;
    });
    m_blokken.clear();
    for (size_t i = 0; i < ingangen.size(); i += bouwBlok) {
        const size_t einde = std::min(ingangen.size(), i + bouwBlok);
        std::vector<Ingang> blok;
        blok.reserve(maxBlok);
        blok.insert(blok.end(), ingangen.begin() + qsizetype(i), ingangen.begin() + qsizetype(einde));
        m_blokken.push_back(std::move(blok));
    }
    m_grootte = ingangen.size();
    herberekenBegin(0);
}

void ClsTekstvolgorde::herberekenBegin(size_t vanafBlok) {
    m_begin.resize(m_blokken.size());
    size_t rang = vanafBlok == 0 ? 0 : m_begin[vanafBlok - 1] + m_blokken[vanafBlok - 1].size();
    for (size_t b = vanafBlok; b < m_blokken.size(); ++b) {
        m_begin[b] = rang;
        rang += m_blokken[b].size();
    }
}

size_t ClsTekstvolgorde::blokVan(size_t rang) const {
    const auto na = std::upper_bound(m_begin.begin(), m_begin.end(), rang);
    return size_t(na - m_begin.begin()) - 1;
}

const ClsTekstvolgorde::Ingang &ClsTekstvolgorde::op(size_t rang) const {
    const size_t b = blokVan(rang);
    return m_blokken[b][rang - m_begin[b]];
}

void ClsTekstvolgorde::zetPositie(size_t rang, quint32 positie) {
    const size_t b = blokVan(rang);
    m_blokken[b][rang - m_begin[b]].positie = positie;
}

size_t ClsTekstvolgorde::ondergrens(const QByteArray &sleutel) const {
    // The first block whose last key does not sort before the key holds the bound.
    const auto blok = std::partition_point(m_blokken.begin(), m_blokken.end(), [&](const std::vector<Ingang> &b) {
        return vergelijk(sleutel, b.back()) > 0;
    });
    if (blok == m_blokken.end())
        return m_grootte;
    const auto plaats = std::partition_point(blok->begin(), blok->end(),
                                             [&](const Ingang &ingang) { return vergelijk(sleutel, ingang) > 0; });
    return m_begin[size_t(blok - m_blokken.begin())] + size_t(plaats - blok->begin());
}

void ClsTekstvolgorde::voegIn(size_t rang, const Ingang &ingang) {
    if (m_blokken.empty()) {
        m_blokken.emplace_back().reserve(maxBlok);
        m_begin.assign(1, 0);
    }
    const size_t b = rang >= m_grootte ? m_blokken.size() - 1 : blokVan(rang);
    std::vector<Ingang> &blok = m_blokken[b];
    blok.insert(blok.begin() + qsizetype(rang - m_begin[b]), ingang);
    ++m_grootte;
    if (blok.size() < maxBlok) {
        for (size_t k = b + 1; k < m_begin.size(); ++k)
            ++m_begin[k];
        return;
    }
    std::vector<Ingang> tweede;
    tweede.reserve(maxBlok);
    tweede.insert(tweede.end(), blok.begin() + qsizetype(maxBlok / 2), blok.end());
    blok.resize(maxBlok / 2);
    m_blokken.insert(m_blokken.begin() + qsizetype(b) + 1, std::move(tweede));
    herberekenBegin(b);
}

void ClsTekstvolgorde::verwijder(size_t rang) {
    const size_t b = blokVan(rang);
    std::vector<Ingang> &blok = m_blokken[b];
    blok.erase(blok.begin() + qsizetype(rang - m_begin[b]));
    --m_grootte;
    if (blok.empty())
        m_blokken.erase(m_blokken.begin() + qsizetype(b));
    herberekenBegin(b);
}
