// Sharing one task among a few threads of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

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

// Merges the parts of a range, part d from begin + grens(d) to begin + grens(d + 1) and each sorted
// by `eerder`, into one sorted range: pairwise, the pairs of one round on threads of their own.
template <class It, class Grens, class Eerder>
void voegDelenSamen(It begin, std::size_t delen, const Grens &grens, const Eerder &eerder) {
    const auto op = [&](std::size_t deel) { return begin + static_cast<std::ptrdiff_t>(grens(deel)); };
    for (std::size_t breedte = 1; breedte < delen; breedte *= 2)
        opDraden((delen - 1) / (2 * breedte) + 1, [&](std::size_t paar) {
            const std::size_t links = paar * 2 * breedte;
            if (links + breedte < delen)
                std::inplace_merge(op(links), op(links + breedte), op(std::min(delen, links + 2 * breedte)), eerder);
        });
}
} // namespace nsDraden
