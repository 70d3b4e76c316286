// The blocked text order of a text table and its key comparisons.
#include "storage/ClsTekstvolgorde.h"

#include "platform/nsCollatie.h"
#include "platform/nsDraden.h"

#include <QHashFunctions>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// A full block is split in two halves. A build fills its blocks: a loaded table mostly serves
// searches, and the blocks that take inserts split as they fill.
constexpr size_t maxBlok = 512;
constexpr size_t bouwBlok = maxBlok - 1;
// Below this many texts the keys are made on the calling thread alone.
constexpr size_t draadDrempel = 20000;
// Waiting entries go in one by one while there are fewer than the blocks' entries divided by this:
// an insert shifts a few kilobytes, a merge copies every entry.
constexpr size_t samenvoegFactor = 16;
// Beyond this many, the waiting entries' storage is given back after they went in.
constexpr size_t bewaarWachtruimte = 4096;

// The blocks of keys of the parts in one, each given back as it is copied; the entries of each
// part (those from grens(deel) on) get their offsets moved to where its keys now lie.
template <class Grens>
QByteArray samen(std::vector<QByteArray> &delen, const Grens &grens, std::vector<ClsTekstvolgorde::Ingang> &alle) {
    qsizetype totaal = 0;
    for (const QByteArray &deel : delen)
        totaal += deel.size();
    QByteArray samen;
    samen.reserve(totaal);
    for (size_t deel = 0; deel < delen.size(); ++deel) {
        const auto basis = static_cast<quint32>(samen.size());
        samen.append(delen[deel]);
        delen[deel] = QByteArray();
        for (size_t i = grens(deel); i < grens(deel + 1); ++i)
            alle[i].sleutel += basis;
    }
    return samen;
}
} // namespace

void ClsTekstvolgorde::wis() {
    std::vector<std::vector<Ingang>>().swap(m_blokken);
    std::vector<size_t>().swap(m_begin);
    std::vector<Ingang>().swap(m_laatste);
    m_grootte = 0;
    m_gelijkeSleutels = false;
    m_sleutels = QByteArray();
    std::vector<Wachtend>().swap(m_wachtend);
    std::vector<Wachtslot>().swap(m_wachtslots);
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
    return sleutelbytesIn(m_sleutels.constData(), offset, lengte);
}

const char *ClsTekstvolgorde::sleutelbytesIn(const char *sleutels, quint32 offset, qsizetype &lengte) {
    const char *begin = sleutels + offset;
    const auto kort = static_cast<quint8>(*begin);
    if (kort < 0xFF) {
        lengte = kort;
        return begin + 1;
    }
    lengte = qFromLittleEndian<quint32>(begin + 1);
    return begin + 5;
}

int ClsTekstvolgorde::vergelijkIngangen(const Ingang &a, const Ingang &b) const {
    return vergelijkIngangen(m_sleutels.constData(), a, b);
}

int ClsTekstvolgorde::vergelijkIngangen(const char *sleutels, const Ingang &a, const Ingang &b) {
    if (a.voorvoegsel != b.voorvoegsel)
        return a.voorvoegsel < b.voorvoegsel ? -1 : 1;
    qsizetype la, lb;
    const char *x = sleutelbytesIn(sleutels, a.sleutel, la), *y = sleutelbytesIn(sleutels, b.sleutel, lb);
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

void ClsTekstvolgorde::bouw(const std::vector<quint32> &posities, const SleutelMaker &maak, const WaardeMaker &waarde,
                            std::vector<quint32> *waarden) {
    wis();
    // Making the keys is most of the work of a load: a large table shares it among threads. Each
    // part makes its keys into a block of its own and sorts its entries by them; the sorted parts
    // are then merged, and the keys copied in the order, a range of ranks per thread.
    const size_t n = posities.size();
    const size_t delen = n < draadDrempel ? 1 : nsDraden::aantalDelen(n, 1);
    const auto grens = [&](size_t deel) { return n * deel / delen; };
    std::vector<QByteArray> sleutels(delen);
    std::vector<Ingang> alle(n);
    nsDraden::opDraden(delen, [&](size_t deel) {
        QByteArray &blok = sleutels[deel];
        QByteArray sleutel;
        for (size_t i = grens(deel); i < grens(deel + 1); ++i) {
            sleutel.clear();
            maak(posities[i], sleutel);
            alle[i] = voegSleutelToe(blok, posities[i], sleutel.constData(), sleutel.size());
        }
        std::sort(alle.begin() + qsizetype(grens(deel)), alle.begin() + qsizetype(grens(deel + 1)),
                  [&](const Ingang &a, const Ingang &b) {
                      const int c = vergelijkIngangen(blok.constData(), a, b);
                      return c != 0 ? c < 0 : a.positie < b.positie;
                  });
    });
    m_sleutels = samen(sleutels, grens, alle);
    // By key and then by position, a total order: the merged parts are what one sort of all gives.
    const auto eerder = [&](const Ingang &a, const Ingang &b) {
        const int c = vergelijkIngangen(a, b);
        return c != 0 ? c < 0 : a.positie < b.positie;
    };
    nsDraden::voegDelenSamen(alle.begin(), delen, grens, eerder);
    // Neighbours across the parts' borders here; those within a part in its thread, before its keys move.
    for (size_t deel = 1; deel < delen && !m_gelijkeSleutels; ++deel)
        m_gelijkeSleutels = grens(deel) > 0 && grens(deel) < n &&
                            vergelijkIngangen(alle[grens(deel) - 1], alle[grens(deel)]) == 0;
    if (waarden)
        waarden->assign(n, 0);
    std::vector<QByteArray> geordend(delen);
    std::vector<char> gelijkInDeel(delen, 0);
    nsDraden::opDraden(delen, [&](size_t deel) {
        const size_t van = grens(deel), tot = grens(deel + 1);
        QByteArray &blok = geordend[deel];
        blok.reserve(qsizetype(quint64(m_sleutels.size()) * (tot - van) / qMax<size_t>(n, 1)) + 64);
        for (size_t i = van; i < tot; ++i) {
            if (i + 1 < tot && !gelijkInDeel[deel])
                gelijkInDeel[deel] = vergelijkIngangen(alle[i], alle[i + 1]) == 0;
            qsizetype lengte;
            const char *begin = m_sleutels.constData() + alle[i].sleutel;
            const char *bytes = sleutelbytes(alle[i], lengte);
            alle[i].sleutel = static_cast<quint32>(blok.size());
            blok.append(begin, (bytes - begin) + lengte);
            if (waarden)
                (*waarden)[i] = waarde(alle[i].positie);
        }
    });
    m_gelijkeSleutels = m_gelijkeSleutels || std::find(gelijkInDeel.begin(), gelijkInDeel.end(), 1) != gelijkInDeel.end();
    m_sleutels = QByteArray(); // the unordered keys go before their copy in the order is joined
    m_sleutels = samen(geordend, grens, alle);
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

QByteArray ClsTekstvolgorde::geordendeSleutels(std::vector<std::vector<Ingang>> &blokken) const {
    // Neighbours in the order get neighbouring keys: the last steps of a search then stay in a
    // few cache lines instead of jumping through the whole block of keys. The keys of deleted
    // entries stay behind.
    QByteArray geordend;
    geordend.reserve(m_sleutels.size());
    for (auto &blok : blokken)
        for (Ingang &ingang : blok) {
            qsizetype lengte;
            const char *begin = m_sleutels.constData() + ingang.sleutel;
            const char *bytes = sleutelbytes(ingang, lengte);
            ingang.sleutel = static_cast<quint32>(geordend.size());
            geordend.append(begin, (bytes - begin) + lengte);
        }
    return geordend;
}

void ClsTekstvolgorde::beginEnLaatste(const std::vector<std::vector<Ingang>> &blokken, std::vector<size_t> &begin,
                                      std::vector<Ingang> &laatste) {
    begin.resize(blokken.size());
    laatste.resize(blokken.size());
    size_t rang = 0;
    for (size_t b = 0; b < blokken.size(); ++b) {
        begin[b] = rang;
        laatste[b] = blokken[b].back();
        rang += blokken[b].size();
    }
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
    zorgSamengevoegd();
    const size_t b = blokVan(rang);
    return m_blokken[b][rang - m_begin[b]];
}

void ClsTekstvolgorde::zetPositie(size_t rang, quint32 positie) {
    zorgSamengevoegd();
    const size_t b = blokVan(rang);
    m_blokken[b][rang - m_begin[b]].positie = positie;
    m_laatste[b] = m_blokken[b].back();
}

QByteArray ClsTekstvolgorde::sleutel(quint32 offset) const {
    // An offset of an entry that op() gave: nothing waits any more, so the keys did not move.
    qsizetype lengte;
    const char *bytes = sleutelbytes(offset, lengte);
    return QByteArray(bytes, lengte);
}

size_t ClsTekstvolgorde::ondergrensVanSleutel(quint32 offset) const {
    zorgSamengevoegd();
    qsizetype lengte;
    const char *bytes = sleutelbytes(offset, lengte);
    return ondergrens(bytes, lengte);
}

size_t ClsTekstvolgorde::ondergrens(const char *sleutel, qsizetype lengte) const {
    zorgSamengevoegd();
    return ondergrensInBlokken(sleutel, lengte, voorvoegselVan(sleutel, lengte));
}

size_t ClsTekstvolgorde::ondergrensInBlokken(const char *sleutel, qsizetype lengte, const Voorvoegsel &voor) const {
    // The first block whose last key does not sort before the key holds the bound.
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
    zorgSamengevoegd();
    const size_t b = blokVan(rang);
    return wenkVan(b, rang - m_begin[b]);
}

bool ClsTekstvolgorde::rangVanWenk(quint32 wenk, quint32 positie, size_t &rang) const {
    static_assert(maxBlok <= size_t(1) << wenkBits);
    zorgSamengevoegd();
    const size_t b = wenk >> wenkBits, plek = wenk & ((1u << wenkBits) - 1);
    if (b >= m_blokken.size() || plek >= m_blokken[b].size() || m_blokken[b][plek].positie != positie)
        return false;
    rang = m_begin[b] + plek;
    return true;
}

void ClsTekstvolgorde::voegIn(size_t rang, const Ingang &ingang) {
    zorgSamengevoegd();
    voegInBlokken(rang, ingang);
}

void ClsTekstvolgorde::voegInBlokken(size_t rang, const Ingang &ingang) {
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
    zorgSamengevoegd();
    const size_t b = blokVan(rang);
    std::vector<Ingang> &blok = m_blokken[b];
    blok.erase(blok.begin() + qsizetype(rang - m_begin[b]));
    --m_grootte;
    if (blok.empty())
        m_blokken.erase(m_blokken.begin() + qsizetype(b));
    herberekenBegin(b);
}

// --- entries that wait beside the blocks -----------------------------------------------------------

quint32 ClsTekstvolgorde::sleutelhash(const char *sleutel, qsizetype lengte) {
    return quint32(qHashBits(sleutel, size_t(lengte), 0));
}

ClsTekstvolgorde::Plek ClsTekstvolgorde::zoekPlek(const QByteArray &sleutel) const {
    Plek plek;
    const char *bytes = sleutel.constData();
    const qsizetype lengte = sleutel.size();
    const Voorvoegsel voor = voorvoegselVan(bytes, lengte);
    plek.rang = ondergrensInBlokken(bytes, lengte, voor);
    if (plek.rang < m_grootte) {
        const size_t b = blokVan(plek.rang);
        const Ingang &ingang = m_blokken[b][plek.rang - m_begin[b]];
        if (vergelijk(bytes, lengte, voor, ingang) == 0) {
            plek.gelijk = true;
            plek.positie = ingang.positie;
            return plek;
        }
    }
    plek.hash = sleutelhash(bytes, lengte);
    if (m_wachtslots.empty())
        return plek;
    const size_t masker = m_wachtslots.size() - 1;
    for (size_t i = plek.hash & masker; m_wachtslots[i].plusEen != 0; i = (i + 1) & masker) {
        const Wachtslot &slot = m_wachtslots[i];
        if (slot.hash != plek.hash || slot.plusEen > m_wachtend.size())
            continue;
        const Wachtend &wachtend = m_wachtend[slot.plusEen - 1];
        qsizetype andere;
        const char *anderBytes = sleutelbytes(wachtend.sleutel, andere);
        if (andere == lengte && std::memcmp(bytes, anderBytes, size_t(lengte)) == 0) {
            plek.gelijk = true;
            plek.positie = wachtend.positie;
            return plek;
        }
    }
    return plek;
}

void ClsTekstvolgorde::plaatsWachtslot(quint32 index, quint32 hash) {
    const size_t masker = m_wachtslots.size() - 1;
    size_t i = hash & masker;
    while (m_wachtslots[i].plusEen != 0)
        i = (i + 1) & masker;
    m_wachtslots[i] = {index + 1, hash};
}

void ClsTekstvolgorde::vulWachtslots() {
    // In the slots there are: no allocation, so that it cannot fail.
    std::fill(m_wachtslots.begin(), m_wachtslots.end(), Wachtslot{});
    for (size_t w = 0; w < m_wachtend.size(); ++w)
        plaatsWachtslot(quint32(w), m_wachtend[w].hash);
}

void ClsTekstvolgorde::voegLaterIn(const Plek &plek, const Ingang &ingang) {
    // Grown first: a failure leaves the entry out and the rest as it was.
    if ((m_wachtend.size() + 1) * 2 > m_wachtslots.size()) {
        std::vector<Wachtslot> ruimer(std::max<size_t>(64, m_wachtslots.size() * 2));
        ruimer.swap(m_wachtslots);
        vulWachtslots();
    }
    m_wachtend.push_back({ingang.positie, ingang.sleutel, static_cast<quint32>(plek.rang), plek.hash});
    plaatsWachtslot(quint32(m_wachtend.size() - 1), plek.hash);
}

void ClsTekstvolgorde::voegWachtendeIn() {
    // Whole again, by rank and by key among those of one rank. The waiting entries themselves stay
    // as they are until all went in: a failure to allocate leaves them waiting, still found.
    std::vector<Inkomend> inkomend;
    inkomend.reserve(m_wachtend.size());
    for (const Wachtend &w : m_wachtend) {
        qsizetype lengte;
        const char *bytes = sleutelbytes(w.sleutel, lengte);
        inkomend.push_back({{voorvoegselVan(bytes, lengte), w.positie, w.sleutel}, w.rang, w.hash});
    }
    std::sort(inkomend.begin(), inkomend.end(), [&](const Inkomend &a, const Inkomend &b) {
        return a.rang != b.rang ? a.rang < b.rang : vergelijkIngangen(a.ingang, b.ingang) < 0;
    });
    if (inkomend.size() * samenvoegFactor < m_grootte)
        voegEenVoorEenIn(inkomend);
    else
        voegSamenIn(inkomend);
    if (m_wachtend.capacity() > bewaarWachtruimte) {
        std::vector<Wachtend>().swap(m_wachtend);
        std::vector<Wachtslot>().swap(m_wachtslots);
    } else {
        m_wachtend.clear();
        std::fill(m_wachtslots.begin(), m_wachtslots.end(), Wachtslot{});
    }
}

void ClsTekstvolgorde::voegEenVoorEenIn(const std::vector<Inkomend> &inkomend) {
    // The last first: an insert moves only the entries from its rank on, which no entry still to
    // go in goes after (one of the same rank has a smaller key and goes before it).
    size_t rest = inkomend.size();
    try {
        for (; rest > 0; --rest)
            voegInBlokken(inkomend[rest - 1].rang, inkomend[rest - 1].ingang);
    } catch (...) {
        // Those not yet in wait on (their ranks still hold); the storage is there already.
        m_wachtend.clear();
        for (size_t i = 0; i < rest; ++i)
            m_wachtend.push_back({inkomend[i].ingang.positie, inkomend[i].ingang.sleutel, inkomend[i].rang,
                                  inkomend[i].hash});
        vulWachtslots();
        throw;
    }
}

void ClsTekstvolgorde::voegSamenIn(const std::vector<Inkomend> &inkomend) {
    // New blocks, filled as a build fills them, beside the old ones until all is made: a failure
    // to allocate leaves the order as it was.
    const size_t totaal = m_grootte + inkomend.size();
    std::vector<std::vector<Ingang>> blokken;
    blokken.reserve(totaal / bouwBlok + 1);
    std::vector<Ingang> blok;
    const auto zet = [&](const Ingang &ingang) {
        if (blok.empty())
            blok.reserve(maxBlok);
        blok.push_back(ingang);
        if (blok.size() == bouwBlok) {
            blokken.push_back(std::move(blok));
            blok = {};
        }
    };
    size_t rang = 0, w = 0;
    for (const auto &oud : m_blokken)
        for (const Ingang &ingang : oud) {
            for (; w < inkomend.size() && inkomend[w].rang <= rang; ++w)
                zet(inkomend[w].ingang);
            zet(ingang);
            ++rang;
        }
    for (; w < inkomend.size(); ++w)
        zet(inkomend[w].ingang);
    if (!blok.empty())
        blokken.push_back(std::move(blok));
    QByteArray sleutels = geordendeSleutels(blokken);
    std::vector<size_t> begin;
    std::vector<Ingang> laatste;
    beginEnLaatste(blokken, begin, laatste);
    m_blokken.swap(blokken);
    m_begin.swap(begin);
    m_laatste.swap(laatste);
    m_sleutels = std::move(sleutels);
    m_grootte = totaal;
}
