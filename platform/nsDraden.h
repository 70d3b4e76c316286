// Sharing one task among a few threads of its own.
#pragma once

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
} // namespace nsDraden
