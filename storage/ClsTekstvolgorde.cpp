// The blocked text order of a text table and its key comparisons.
#include "storage/ClsTekstvolgorde.h"

#include "platform/nsCollatie.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

namespace {
// A full block is split in two halves. A build fills its blocks: a loaded table mostly serves
// searches, and the blocks that take inserts split as they fill.
constexpr size_t maxBlok = 512;
constexpr size_t bouwBlok = maxBlok - 1;
// Below this many texts the keys are made on the calling thread alone.
constexpr size_t draadDrempel = 20000;
constexpr unsigned maxDraden = 4;
} // namespace

void ClsTekstvolgorde::wis() {
    std::vector<std::vector<Ingang>>().swap(m_blokken);
    std::vector<size_t>().swap(m_begin);
    std::vector<Ingang>().swap(m_laatste);
    m_grootte = 0;
    m_gelijkeSleutels = false;
    m_sleutels = QByteArray();
}

ClsTekstvolgorde::Voorvoegsel ClsTekstvolgorde::voorvoegselVan(const char *bytes, qsizetype lengte) {
    unsigned char zestien[16] = {};
    if (lengte > 0)
        std::memcpy(zestien, bytes, size_t(qMin<qsizetype>(lengte, 16)));
    return {qFromBigEndian<quint64>(zestien), qFromBigEndian<quint64>(zestien + 8)};
}

ClsTekstvolgorde::Ingang ClsTekstvolgorde::voegSleutelToe(QByteArray &sleutels, quint32 positie, const char *sleutel,
                                                         qsizetype lengte) {
    Ingang ingang;
    ingang.positie = positie;
    ingang.sleutel = static_cast<quint32>(sleutels.size());
    ingang.voorvoegsel = voorvoegselVan(sleutel, lengte);
    // The length in one byte, or 0xFF and four bytes for a key of 255 bytes or more (a long note).
    if (lengte < 0xFF) {
        sleutels.append(char(lengte));
    } else {
        char woord[5] = {char(0xFF)};
        qToLittleEndian<quint32>(static_cast<quint32>(lengte), woord + 1);
        sleutels.append(woord, 5);
    }
    sleutels.append(sleutel, lengte);
    return ingang;
}

ClsTekstvolgorde::Ingang ClsTekstvolgorde::maakIngang(quint32 positie, const QByteArray &sleutel) {
    return voegSleutelToe(m_sleutels, positie, sleutel.constData(), sleutel.size());
}

const char *ClsTekstvolgorde::sleutelbytes(quint32 offset, qsizetype &lengte) const {
    const char *begin = m_sleutels.constData() + offset;
    const auto kort = static_cast<quint8>(*begin);
    if (kort < 0xFF) {
        lengte = kort;
        return begin + 1;
    }
    lengte = qFromLittleEndian<quint32>(begin + 1);
    return begin + 5;
}

int ClsTekstvolgorde::vergelijkIngangen(const Ingang &a, const Ingang &b) const {
    if (a.voorvoegsel != b.voorvoegsel)
        return a.voorvoegsel < b.voorvoegsel ? -1 : 1;
    qsizetype la, lb;
    const char *x = sleutelbytes(a, la), *y = sleutelbytes(b, lb);
    return nsCollatie::vergelijkSleutels(x, la, y, lb);
}

int ClsTekstvolgorde::vergelijk(const char *sleutel, qsizetype lengte, const Ingang &ingang) const {
    return vergelijk(sleutel, lengte, voorvoegselVan(sleutel, lengte), ingang);
}

int ClsTekstvolgorde::vergelijk(const char *sleutel, qsizetype lengte, const Voorvoegsel &voor,
                                const Ingang &ingang) const {
    // A zero-padded prefix that differs decides as the whole key would: where the padding of the
    // shorter key meets a byte of the longer one, the shorter key sorts first, as it must.
    if (voor != ingang.voorvoegsel)
        return voor < ingang.voorvoegsel ? -1 : 1;
    qsizetype andere;
    const char *bytes = sleutelbytes(ingang, andere);
    return nsCollatie::vergelijkSleutels(sleutel, lengte, bytes, andere);
}

void ClsTekstvolgorde::bouw(const std::vector<quint32> &posities, const SleutelMaker &maak) {
    wis();
    // Making the keys is most of the work of a load: a large table shares it among threads, each
    // with its own block of keys, joined afterwards.
    const size_t n = posities.size();
    const size_t delen = n < draadDrempel ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, maxDraden);
    std::vector<QByteArray> sleutels(delen);
    std::vector<std::vector<Ingang>> ingangen(delen);
    std::vector<std::exception_ptr> fouten(delen);
    const auto werk = [&](size_t deel) {
        try {
            const size_t van = n * deel / delen, tot = n * (deel + 1) / delen;
            ingangen[deel].reserve(tot - van);
            QByteArray sleutel;
            for (size_t i = van; i < tot; ++i) {
                sleutel.clear();
                maak(posities[i], sleutel);
                ingangen[deel].push_back(voegSleutelToe(sleutels[deel], posities[i], sleutel.constData(), sleutel.size()));
            }
        } catch (...) {
            fouten[deel] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> draden;
        for (size_t deel = 1; deel < delen; ++deel) {
            try {
                draden.emplace_back(werk, deel);
            } catch (const std::system_error &) {
                werk(deel); // no thread to be had: this one does that part too
            }
        }
        werk(0);
    }
    for (const std::exception_ptr &fout : fouten)
        if (fout)
            std::rethrow_exception(fout);
    std::vector<Ingang> alle;
    alle.reserve(n);
    for (size_t deel = 0; deel < delen; ++deel) {
        const auto basis = static_cast<quint32>(m_sleutels.size());
        m_sleutels.append(sleutels[deel]);
        sleutels[deel] = QByteArray();
        for (Ingang ingang : ingangen[deel]) {
            ingang.sleutel += basis;
            alle.push_back(ingang);
        }
        std::vector<Ingang>().swap(ingangen[deel]);
    }
    std::sort(alle.begin(), alle.end(), [&](const Ingang &a, const Ingang &b) {
        const int c = vergelijkIngangen(a, b);
        return c != 0 ? c < 0 : a.positie < b.positie;
    });
    for (size_t i = 1; i < alle.size() && !m_gelijkeSleutels; ++i)
        m_gelijkeSleutels = vergelijkIngangen(alle[i - 1], alle[i]) == 0;
    legSleutelsInVolgorde(alle);
    for (size_t i = 0; i < alle.size(); i += bouwBlok) {
        const size_t einde = std::min(alle.size(), i + bouwBlok);
        std::vector<Ingang> blok;
        blok.reserve(maxBlok);
        blok.insert(blok.end(), alle.begin() + qsizetype(i), alle.begin() + qsizetype(einde));
        m_blokken.push_back(std::move(blok));
    }
    m_grootte = alle.size();
    herberekenBegin(0);
}

void ClsTekstvolgorde::legSleutelsInVolgorde(std::vector<Ingang> &ingangen) {
    // Neighbours in the order get neighbouring keys: the last steps of a search then stay in a
    // few cache lines instead of jumping through the whole block of keys.
    QByteArray geordend;
    geordend.reserve(m_sleutels.size());
    for (Ingang &ingang : ingangen) {
        qsizetype lengte;
        const char *begin = m_sleutels.constData() + ingang.sleutel;
        const char *bytes = sleutelbytes(ingang, lengte);
        ingang.sleutel = static_cast<quint32>(geordend.size());
        geordend.append(begin, (bytes - begin) + lengte);
    }
    m_sleutels = std::move(geordend);
}

void ClsTekstvolgorde::herberekenBegin(size_t vanafBlok) {
    m_begin.resize(m_blokken.size());
    m_laatste.resize(m_blokken.size());
    size_t rang = vanafBlok == 0 ? 0 : m_begin[vanafBlok - 1] + m_blokken[vanafBlok - 1].size();
    for (size_t b = vanafBlok; b < m_blokken.size(); ++b) {
        m_begin[b] = rang;
        m_laatste[b] = m_blokken[b].back();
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
    m_laatste[b] = m_blokken[b].back();
}

QByteArray ClsTekstvolgorde::sleutel(quint32 offset) const {
    qsizetype lengte;
    const char *bytes = sleutelbytes(offset, lengte);
    return QByteArray(bytes, lengte);
}

size_t ClsTekstvolgorde::ondergrensVanSleutel(quint32 offset) const {
    qsizetype lengte;
    const char *bytes = sleutelbytes(offset, lengte);
    return ondergrens(bytes, lengte);
}

size_t ClsTekstvolgorde::ondergrens(const char *sleutel, qsizetype lengte) const {
    // The first block whose last key does not sort before the key holds the bound.
    const Voorvoegsel voor = voorvoegselVan(sleutel, lengte);
    const auto laatste = std::partition_point(m_laatste.begin(), m_laatste.end(), [&](const Ingang &ingang) {
        return vergelijk(sleutel, lengte, voor, ingang) > 0;
    });
    if (laatste == m_laatste.end())
        return m_grootte;
    const size_t b = size_t(laatste - m_laatste.begin());
    // A lower bound by hand: while one entry is compared, the two that the next step may compare
    // are fetched, so that the search does not wait for memory at every step.
    const Ingang *rij = m_blokken[b].data();
    size_t laag = 0, n = m_blokken[b].size();
    while (n > 0) {
        const size_t helft = n / 2, midden = laag + helft, rechts = n - helft - 1;
        __builtin_prefetch(rij + laag + helft / 2);
        __builtin_prefetch(rij + midden + 1 + rechts / 2);
        if (vergelijk(sleutel, lengte, voor, rij[midden]) > 0) {
            laag = midden + 1;
            n = rechts;
        } else {
            n = helft;
        }
    }
    return m_begin[b] + laag;
}

quint32 ClsTekstvolgorde::wenkVan(size_t rang) const {
    const size_t b = blokVan(rang);
    return wenkVan(b, rang - m_begin[b]);
}

bool ClsTekstvolgorde::rangVanWenk(quint32 wenk, quint32 positie, size_t &rang) const {
    static_assert(maxBlok <= size_t(1) << wenkBits);
    const size_t b = wenk >> wenkBits, plek = wenk & ((1u << wenkBits) - 1);
    if (b >= m_blokken.size() || plek >= m_blokken[b].size() || m_blokken[b][plek].positie != positie)
        return false;
    rang = m_begin[b] + plek;
    return true;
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
        m_laatste.resize(m_blokken.size());
        m_laatste[b] = blok.back();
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
