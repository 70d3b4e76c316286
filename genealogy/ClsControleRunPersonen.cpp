// The person pass of the check run: each person's check, on a few threads while marking is off.
#include "genealogy/ClsControleRun.h"

#include "genealogy/nsControleDraden.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "platform/nsDraden.h"
#include "settings/nsProgrammastatus.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace Check = nsProgrammaSettings::Check;

namespace {
// Persons a thread checks at a time; the main thread, checking one such block, keeps the events
// waiting no longer than that.
constexpr std::size_t kPersonenPerBlok = 128;

// The blocks of the pass, handed out one after the other, and which of them are checked.
class Blokken {
public:
    Blokken(ClsControlePersonen &controle, const std::vector<quint32> &ids)
        : m_controle(controle), m_ids(ids), m_aantal((ids.size() + kPersonenPerBlok - 1) / kPersonenPerBlok),
          m_klaar(std::make_unique<std::atomic<bool>[]>(m_aantal)), uitkomsten(ids.size()) {}

    std::size_t aantal() const { return m_aantal; }
    std::size_t begin(std::size_t blok) const { return blok * kPersonenPerBlok; }
    std::size_t einde(std::size_t blok) const { return std::min(m_ids.size(), begin(blok) + kPersonenPerBlok); }
    bool isKlaar(std::size_t blok) const { return m_klaar[blok].load(std::memory_order_acquire); }

    // Checks the next block not handed out yet; false when there is none or the pass stopped. A
    // failure stops the pass and is kept for the main thread.
    bool werkVolgende() {
        if (m_stoppen.load())
            return false;
        const std::size_t blok = m_volgende.fetch_add(1);
        if (blok >= m_aantal)
            return false;
        try {
            for (std::size_t i = begin(blok); i < einde(blok); ++i)
                uitkomsten[i] = m_controle.beoordeelPersoon(m_ids[i]);
        } catch (...) {
            std::lock_guard slot(m_slot);
            if (!m_fout)
                m_fout = std::current_exception();
            m_stoppen = true;
        }
        {
            std::lock_guard slot(m_slot);
            m_klaar[blok].store(true, std::memory_order_release);
        }
        m_gereed.notify_all();
        return true;
    }
    // Waits a moment for the block that another thread checks.
    void wachtOp(std::size_t blok) {
        std::unique_lock slot(m_slot);
        m_gereed.wait_for(slot, std::chrono::milliseconds(2), [&] { return isKlaar(blok); });
    }
    void stop() { m_stoppen = true; }
    // The first failure of a check, thrown again.
    void gooiFout() {
        std::lock_guard slot(m_slot);
        if (m_fout)
            std::rethrow_exception(m_fout);
    }

private:
    ClsControlePersonen &m_controle;
    const std::vector<quint32> &m_ids;
    const std::size_t m_aantal;
    std::unique_ptr<std::atomic<bool>[]> m_klaar;
    std::atomic<std::size_t> m_volgende{0};
    std::atomic<bool> m_stoppen{false};
    std::mutex m_slot;
    std::condition_variable m_gereed;
    std::exception_ptr m_fout;

public:
    std::vector<ClsControlePersonen::PersoonUitkomst> uitkomsten;
};
} // namespace

void ClsControleRun::personenPass(ClsControlePersonen &controle) {
    const std::vector<quint32> ids = lijstIds();
    // The log, the findings, the bar and the stop go person by person in the list's order, as
    // one thread would give them: only the checks themselves run ahead on the other threads.
    const auto meld = [this](quint32 p, ClsControlePersonen::PersoonUitkomst uitkomst) {
        if (m_venster)
            m_venster->verwerkBerichten();
        stap();
        if (!uitkomst.logregel.isEmpty())
            TFrmLog::Log(uitkomst.logregel);
        if (!uitkomst.tekst.isEmpty())
            voegToe("Controle persoon [" + QString::number(qint32(p)) + "]: " + uitkomst.tekst, p, 0, uitkomst.tekst);
        return m_doorgaan;
    };
    // Marking writes the tree in the middle of a check: then one person after the other.
    if (Check::Mark) {
        for (quint32 p : ids)
            if (!meld(p, controle.beoordeelPersoon(p)))
                break;
        return;
    }
    Blokken blokken(controle, ids);
    nsControleDraden::opDraden(nsDraden::aantalDelen(ids.size(), kPersonenPerBlok),
                               nsKwendel::privacyModusPerThread.modus(), [&](std::size_t deel) {
        if (deel != 0) {
            while (blokken.werkVolgende()) {
            }
            return;
        }
        for (std::size_t blok = 0; blok < blokken.aantal();) {
            if (!blokken.isKlaar(blok)) {
                if (!blokken.werkVolgende()) {
                    blokken.gooiFout();
                    if (m_venster)
                        m_venster->verwerkBerichten();
                    blokken.wachtOp(blok);
                }
                continue;
            }
            blokken.gooiFout();
            for (std::size_t i = blokken.begin(blok); i < blokken.einde(blok); ++i)
                if (!meld(ids[i], std::move(blokken.uitkomsten[i]))) {
                    blokken.stop();
                    return;
                }
            ++blok;
        }
    });
}
