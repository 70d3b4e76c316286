// The checks' share of a task among a few threads, each reading the tree as the run's thread does.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace nsControleDraden {
// As nsDraden::opDraden, every part under the privacy mode given (the mode of the thread the run
// belongs to), so that each masks the persons it reads as that thread would; a thread of its own
// leaves no mode behind.
void opDraden(std::size_t delen, qint32 privacymodus, const std::function<void(std::size_t deel)> &werk);
// The parts for `items` items of blocks of `perBlok`.
std::size_t aantalDelen(std::size_t items, std::size_t perBlok);
// The calling thread's privacy mode.
qint32 privacymodus();

// Items weighed on a few threads a block at a time and reported one after the other in their order
// on the calling thread: `beoordeel(i)` may run on any thread and ahead of the reports; `meld(i,
// uitkomst)` runs on the calling thread for 0, 1, … until it returns false, and `wacht()` there
// while the next block is still being weighed. The calling thread weighs blocks too, so it never
// keeps its events waiting longer than one block takes. The first failure of a weighing is thrown.
template <typename Uitkomst>
void inVolgorde(std::size_t aantal, std::size_t perBlok, const std::function<Uitkomst(std::size_t)> &beoordeel,
                const std::function<bool(std::size_t, Uitkomst &&)> &meld, const std::function<void()> &wacht) {
    const std::size_t blokken = (aantal + perBlok - 1) / perBlok;
    std::vector<Uitkomst> uitkomsten(aantal);
    const auto klaar = std::make_unique<std::atomic<bool>[]>(blokken);
    std::atomic<std::size_t> volgende{0};
    std::atomic<bool> stoppen{false};
    std::mutex slot;
    std::condition_variable gereed;
    std::exception_ptr fout;
    const auto einde = [&](std::size_t blok) { return std::min(aantal, (blok + 1) * perBlok); };
    // Weighs the next block not handed out yet; false when there is none or the reports stopped.
    const auto werkVolgende = [&] {
        if (stoppen.load())
            return false;
        const std::size_t blok = volgende.fetch_add(1);
        if (blok >= blokken)
            return false;
        try {
            for (std::size_t i = blok * perBlok; i < einde(blok); ++i)
                uitkomsten[i] = beoordeel(i);
        } catch (...) {
            std::lock_guard vast(slot);
            if (!fout)
                fout = std::current_exception();
            stoppen = true;
        }
        {
            std::lock_guard vast(slot);
            klaar[blok].store(true, std::memory_order_release);
        }
        gereed.notify_all();
        return true;
    };
    const auto gooiFout = [&] {
        std::lock_guard vast(slot);
        if (fout)
            std::rethrow_exception(fout);
    };
    opDraden(aantalDelen(aantal, perBlok), privacymodus(), [&](std::size_t deel) {
        if (deel != 0) {
            while (werkVolgende()) {
            }
            return;
        }
        for (std::size_t blok = 0; blok < blokken;) {
            if (!klaar[blok].load(std::memory_order_acquire)) {
                if (!werkVolgende()) {
                    gooiFout();
                    wacht();
                    std::unique_lock vast(slot);
                    gereed.wait_for(vast, std::chrono::milliseconds(2),
                                    [&] { return klaar[blok].load(std::memory_order_acquire); });
                }
                continue;
            }
            gooiFout();
            for (std::size_t i = blok * perBlok; i < einde(blok); ++i)
                if (!meld(i, std::move(uitkomsten[i]))) {
                    stoppen = true;
                    return;
                }
            ++blok;
        }
    });
}
} // namespace nsControleDraden
