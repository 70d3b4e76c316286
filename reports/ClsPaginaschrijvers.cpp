// The writers of a site's pages.
#include "reports/ClsPaginaschrijvers.h"

#include "foundation/ClsMapHandvat.h"
#include "templates/nsSjabloonRapport.h"

#include <QHash>
#include <algorithm>
#include <exception>
#include <system_error>

// Spreads page writes over a few threads, each with its own queue, mutex and condition variables.
// The feeder chooses a queue by the hash of the file name, and that queue's writer takes pages
// from the front. A page that fails lowers the shared m_grens, after which writers hand back
// higher-numbered pages untried. wachtTotKlaar lets the queues run empty, collects what came back
// and lifts the limit for the next batch.
ClsPaginaschrijvers::ClsPaginaschrijvers(const std::atomic<bool> &afgebroken, std::size_t draden)
    : m_afgebroken(afgebroken) {
    m_draden.reserve(std::max<std::size_t>(draden, 1));
    for (std::size_t i = 0; i < std::max<std::size_t>(draden, 1); ++i) {
        auto d = std::make_unique<Draad>();
        try {
            d->thread = std::thread([this, p = d.get()] { schrijf(*p); });
        } catch (const std::system_error &) {
            // geef divides by the number of writers, so at least one must exist.
            if (m_draden.empty())
                throw;
            break; // fewer writers will do
        }
        m_draden.push_back(std::move(d));
    }
}

ClsPaginaschrijvers::~ClsPaginaschrijvers() {
    // Every writer is told to end before the first join, so they empty their queues side by side.
    for (const auto &d : m_draden) {
        {
            std::lock_guard lock(d->mutex);
            d->einde = true;
        }
        d->werk.notify_one();
    }
    for (const auto &d : m_draden)
        d->thread.join();
}

void ClsPaginaschrijvers::geef(Pagina pagina) {
    const QStringView naam = QStringView(pagina.pad).sliced(pagina.pad.lastIndexOf(u'/') + 1);
    // Only the name after the last slash counts: a/x.html and b/x.html share a writer.
    Draad &d = *m_draden[qHash(naam) % m_draden.size()];
    pagina.volgnummer = m_volgende++;
    std::unique_lock lock(d.mutex);
    if (d.wachtrij.size() >= kMaxWachtend) {
        d.gevraagd = true;
        d.vrij.wait(lock, [&d] { return d.wachtrij.size() < kMaxWachtend; });
        d.gevraagd = false;
    }
    // A writer at work looks at its queue again before it waits.
    const bool wekken = d.wachtrij.empty() && !d.bezig;
    d.wachtrij.push_back(std::move(pagina));
    lock.unlock();
    if (wekken)
        d.werk.notify_one();
}

std::vector<ClsPaginaschrijvers::Pagina> ClsPaginaschrijvers::wachtTotKlaar() {
    std::vector<Pagina> terug;
    for (const auto &d : m_draden) {
        std::unique_lock lock(d->mutex);
        d->gevraagd = true;
        // An empty queue is not enough: the last page leaves it before it is written, and bezig
        // covers that gap.
        d->vrij.wait(lock, [&d] { return d->wachtrij.empty() && !d->bezig; });
        d->gevraagd = false;
        std::move(d->terug.begin(), d->terug.end(), std::back_inserter(terug));
        d->terug.clear();
    }
    // The writers are idle and only this thread feeds them, so nothing can change these two
    // between the wait and the reset.
    m_teruggegeven = false;
    m_grens = ~quint64(0);
    std::sort(terug.begin(), terug.end(), [](const Pagina &a, const Pagina &b) { return a.volgnummer < b.volgnummer; });
    return terug;
}

void ClsPaginaschrijvers::schrijf(Draad &d) {
    std::unique_lock lock(d.mutex);
    for (;;) {
        d.werk.wait(lock, [&d] { return !d.wachtrij.empty() || d.einde; });
        // The end flag counts only once the queue is empty, so pages already handed over are still
        // handled.
        if (d.wachtrij.empty())
            return;
        Pagina pagina = std::move(d.wachtrij.front());
        d.wachtrij.pop_front();
        d.bezig = true;
        lock.unlock();
        // Stays true for a cancelled page, which is therefore dropped and not given back.
        bool geschreven = true;
        if (m_afgebroken.load()) {
            // a cancelled run writes nothing more
        } else if (pagina.volgnummer > m_grens.load()) {
            geschreven = false;
            pagina.terug = eTerug::NietGeprobeerd;
        } else {
            try {
                geschreven = nsSjabloonRapport::schrijfNieuwePagina(pagina.map.get(), pagina.pad, pagina.tekst, pagina.modus);
            } catch (...) {
                geschreven = false;
                pagina.terug = eTerug::SchrijfFout;
            }
            // Keeps the lowest failed number: with 9 stored and page 7 failing, 7 goes in; if
            // another writer stored 5 meanwhile, the reloaded grens is 5 and the loop ends.
            for (quint64 grens = m_grens.load(); !geschreven && pagina.volgnummer < grens;)
                m_grens.compare_exchange_weak(grens, pagina.volgnummer);
        }
        if (geschreven)
            pagina = {}; // its text is freed here, not under the lock
        lock.lock();
        if (!geschreven) {
            d.terug.push_back(std::move(pagina));
            m_teruggegeven = true;
        }
        d.bezig = false;
        if (d.gevraagd)
            d.vrij.notify_one();
    }
}
