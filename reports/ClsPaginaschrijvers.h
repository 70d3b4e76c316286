// The pages of a site written on a few threads of their own while the report thread makes the
// next ones: each page a new file, made in the output folder that was held when the page was made.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ClsMapHandvat;

// Fed by one thread, the report thread; every call below is that thread's.
class ClsPaginaschrijvers {
public:
    // Why a page came back.
    enum class eTerug {
        NietNieuw,       // nothing was made: something stood at its name, or it could not be made
        SchrijfFout,     // it was made, but its text could not be written
        NietGeprobeerd,  // handed over after a page that came back: left to the feeder whole
    };
    struct Pagina {
        QString pad, tekst;
        qint32 modus = 0;
        std::shared_ptr<const ClsMapHandvat> map; // the held output folder, or null
        eTerug terug = eTerug::NietNieuw;
        qsizetype logStand = 0, uitvoerStand = 0; // the feeder's own: where its log stood at the page
        quint64 volgnummer = 0;
    };

    // `afgebroken`: the run's cancel flag, which outlives the writers; a page not yet written when
    // it is set is left unwritten. Raises std::system_error when not one thread can be had.
    ClsPaginaschrijvers(const std::atomic<bool> &afgebroken, std::size_t draden);
    // Writes what was handed over (unless cancelled) and ends the threads; what they give back then
    // is dropped.
    ~ClsPaginaschrijvers();
    ClsPaginaschrijvers(const ClsPaginaschrijvers &) = delete;
    ClsPaginaschrijvers &operator=(const ClsPaginaschrijvers &) = delete;

    // Hands the page over; it waits while its writer is far behind. Pages of one file name go to one
    // writer, so that they are made in the order given. Once a page came back, the pages handed
    // over after it are not made either but come back too (bar those another writer was making
    // meanwhile).
    void geef(Pagina pagina);
    // True once a page was given back since the last wachtTotKlaar.
    bool heeftTeruggegeven() const { return m_teruggegeven.load(); }
    // Waits until every page handed over is written or given back; returns the pages given back in
    // the order they were handed over.
    std::vector<Pagina> wachtTotKlaar();

private:
    static constexpr std::size_t kMaxWachtend = 64; // per writer: bounds the memory the pages hold
    struct Draad {
        std::mutex mutex;
        std::condition_variable werk, vrij; // a page or the end came; a page was done
        std::deque<Pagina> wachtrij;
        std::vector<Pagina> terug;
        bool bezig = false, einde = false, gevraagd = false; // gevraagd: the feeder waits on `vrij`
        std::thread thread;
    };
    void schrijf(Draad &d);

    const std::atomic<bool> &m_afgebroken;
    std::vector<std::unique_ptr<Draad>> m_draden;
    std::atomic<bool> m_teruggegeven{false};
    std::atomic<quint64> m_grens{~quint64(0)}; // the first page that came back: none after it is made
    quint64 m_volgende = 0;
};
