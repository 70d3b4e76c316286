// Sharing one task among a few threads of its own.
#include "platform/nsDraden.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

std::size_t nsDraden::aantalDelen(std::size_t items, std::size_t perDeel) {
    // With perDeel 100, 199 items stay in 1 part; 350 items on eight hardware threads give min(4,
    // 3) = 3.
    if (items < 2 * perDeel)
        return 1;
    const std::size_t draden = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, maxDelen);
    return std::min(draden, items / perDeel);
}

void nsDraden::opDraden(std::size_t delen, const std::function<void(std::size_t)> &werk) {
    // A slot per part: the threads store their failures without a lock.
    std::vector<std::exception_ptr> fouten(delen);
    const auto deel = [&](std::size_t d) {
        try {
            werk(d);
        } catch (...) {
            // An exception that left a thread's function would end the program.
            fouten[d] = std::current_exception();
        }
    };
    {
        // Leaving this block joins the threads, so the failures are read only after the last part
        // ended.
        std::vector<std::jthread> draden;
        draden.reserve(delen);
        for (std::size_t d = 1; d < delen; ++d) {
            try {
                draden.emplace_back(deel, d);
            } catch (const std::system_error &) {
                deel(d);
            }
        }
        deel(0);
    }
    for (const std::exception_ptr &fout : fouten)
        if (fout)
            std::rethrow_exception(fout);
}
