// Sharing one task among a few threads of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace nsDraden {
// At most this many parts: the machine is shared with the user's other programs.
constexpr std::size_t maxDelen = 4;
// The number of parts for this many items when each part should hold at least `perDeel`:
// 1 below that, else up to the hardware threads and maxDelen.
std::size_t aantalDelen(std::size_t items, std::size_t perDeel);
// Runs werk(deel) for every part 0 … delen-1: the first on the calling thread, each other one on a
// thread of its own, or on the calling thread too when no thread is to be had. Returns when all
// ended; the first failure of a part is then thrown.
void opDraden(std::size_t delen, const std::function<void(std::size_t deel)> &werk);

namespace detail {
// How many of the first k items of the merge of a (na items) and b (nb items) come from a: the
// merge takes b's item first only when eerder(b, a), as std::merge does.
template <class T, class Eerder>
std::size_t uitEerste(const T *a, std::size_t na, const T *b, std::size_t nb, std::size_t k, const Eerder &eerder) {
    std::size_t laag = k > nb ? k - nb : 0, hoog = std::min(k, na);
    while (laag < hoog) {
        const std::size_t i = laag + (hoog - laag) / 2;
        if (!eerder(b[k - i - 1], a[i]))
            laag = i + 1; // a[i] still comes before the last of b's k - i
        else
            hoog = i;
    }
    return laag;
}
} // namespace detail

// Merges the parts of a contiguous range, part d from begin + grens(d) to begin + grens(d + 1) and
// each sorted by `eerder`, into one sorted range, as pairwise std::merge rounds give it (on a tie
// the earlier part first). Each round's merges are split among the threads, the last one too.
template <class It, class Grens, class Eerder>
void voegDelenSamen(It begin, std::size_t delen, const Grens &grens, const Eerder &eerder) {
    using T = typename std::iterator_traits<It>::value_type;
    if (delen < 2)
        return;
    const std::size_t n = grens(delen);
    // Uninitialised: the merges write every item, on the threads that first touch its pages.
    const auto buffer = std::make_unique_for_overwrite<T[]>(n);
    T *bron = std::to_address(begin), *doel = buffer.get();
    for (std::size_t breedte = 1; breedte < delen; breedte *= 2) {
        const std::size_t paren = (delen - 1) / (2 * breedte) + 1;
        const std::size_t stukken = std::max<std::size_t>(1, delen / paren);
        // A pair's two halves in the source and where their merge starts; b is empty for a part
        // that has no partner this round.
        struct Paar {
            const T *a, *b;
            std::size_t na, nb, begin;
        };
        const auto paarVan = [&](std::size_t paar) {
            const std::size_t links = paar * 2 * breedte, midden = std::min(delen, links + breedte),
                              rechts = std::min(delen, links + 2 * breedte);
            return Paar{bron + grens(links), bron + grens(midden), grens(midden) - grens(links),
                        grens(rechts) - grens(midden), grens(links)};
        };
        // Where each piece of each pair starts in both halves, found before the threads. Kept in step
        // whatever the order says, so that no piece runs outside its halves.
        std::vector<std::size_t> inEerste(paren * (stukken + 1));
        for (std::size_t paar = 0; paar < paren; ++paar) {
            const Paar p = paarVan(paar);
            std::size_t *i = &inEerste[paar * (stukken + 1)];
            for (std::size_t s = 1, vorigeK = 0; s <= stukken; ++s) {
                const std::size_t k = (p.na + p.nb) * s / stukken;
                const std::size_t gevonden = detail::uitEerste(p.a, p.na, p.b, p.nb, k, eerder);
                const std::size_t minst = std::max(i[s - 1], k > p.nb ? k - p.nb : 0);
                i[s] = std::clamp(gevonden, minst, std::max(minst, std::min({i[s - 1] + (k - vorigeK), p.na, k})));
                vorigeK = k;
            }
        }
        opDraden(paren * stukken, [&](std::size_t taak) {
            const std::size_t paar = taak / stukken, s = taak % stukken;
            const Paar p = paarVan(paar);
            const std::size_t k0 = (p.na + p.nb) * s / stukken, k1 = (p.na + p.nb) * (s + 1) / stukken;
            const std::size_t *i = &inEerste[paar * (stukken + 1)];
            std::merge(p.a + i[s], p.a + i[s + 1], p.b + (k0 - i[s]), p.b + (k1 - i[s + 1]), doel + p.begin + k0, eerder);
        });
        std::swap(bron, doel);
    }
    if (bron != std::to_address(begin))
        opDraden(delen, [&](std::size_t deel) {
            std::copy(bron + grens(deel), bron + grens(deel + 1), std::to_address(begin) + grens(deel));
        });
}
} // namespace nsDraden
