/*
 * Destroys large sets on one worker thread, started at the first handover. Sets are queued under
 * m_slot, and the worker takes them one at a time, releasing the lock while it frees one. m_bezig
 * marks that gap, in which the queue may already be empty, so wacht does not return too early.
 */
#include "templates/nsSetOpruimen.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
class ClsOpruimer {
public:
    ~ClsOpruimer() {
        {
            std::lock_guard slot(m_slot);
            m_stoppen = true;
        }
        m_wekker.notify_all();
        if (m_draad.joinable())
            m_draad.join();
    }

    void geefAf(std::unique_ptr<ClsSjabloonSetBasis> set) {
        std::lock_guard slot(m_slot);
        m_wachtrij.push_back(std::move(set));
        if (!m_draad.joinable()) {
            try {
                // The new thread first waits for m_slot, which is still held here.
                m_draad = std::thread([this] { werk(); });
            } catch (const std::system_error &) {
                m_wachtrij.clear(); // no thread to be had: freed here after all
                return;
            }
        }
        m_wekker.notify_all();
    }

    void wacht() {
        std::unique_lock slot(m_slot);
        m_leeg.wait(slot, [this] { return m_wachtrij.empty() && !m_bezig; });
    }

private:
    void werk() {
        std::unique_lock slot(m_slot);
        for (;;) {
            m_wekker.wait(slot, [this] { return m_stoppen || !m_wachtrij.empty(); });
            // Tests the queue and not m_stoppen, so sets still waiting at shutdown are freed
            // before the thread ends.
            if (m_wachtrij.empty())
                return;
            std::unique_ptr<ClsSjabloonSetBasis> set = std::move(m_wachtrij.front());
            m_wachtrij.pop_front();
            m_bezig = true;
            slot.unlock();
            set.reset();
            slot.lock();
            m_bezig = false;
            m_leeg.notify_all();
        }
    }

    std::mutex m_slot;
    std::condition_variable m_wekker, m_leeg;
    std::deque<std::unique_ptr<ClsSjabloonSetBasis>> m_wachtrij;
    bool m_bezig = false;
    bool m_stoppen = false;
    std::thread m_draad;
};

ClsOpruimer &opruimer() {
    static ClsOpruimer o;
    return o;
}
} // namespace

void nsSetOpruimen::geefAf(std::unique_ptr<ClsSjabloonSetBasis> set) {
    if (!set)
        return;
    // Returning destroys the set on the caller's thread: 9999 elements are freed here, 10000 go to
    // the worker.
    if (set->aantal() < kGroteSet)
        return;
    opruimer().geefAf(std::move(set));
}

void nsSetOpruimen::wacht() {
    opruimer().wacht();
}
