// Worker threads with synchronised calls on the main thread.
#include "platform/TThread.h"

#include "platform/nsThreadId.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <deque>
#include <thread>

namespace {

using Klok = std::chrono::steady_clock;

// A round trip through a sleep and a wake-up costs some 20 µs, more than many synchronised calls
// themselves (a report writing a page per person makes one per page). So each side first watches
// for a short while before it sleeps: the worker for its call to be done, the main thread for a
// worker's next call.
constexpr auto kKijktijd = std::chrono::microseconds(200);
// The longest stretch the main thread serves calls without returning to its event loop, so that
// the windows are painted and the user can cancel while a worker calls without a pause.
constexpr auto kTijdvak = std::chrono::milliseconds(10);

void ontspan() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Watches the condition for at most the watching time; true when it turned true. On a machine
// with one processor watching only delays the thread it waits for.
template <class Voorwaarde> bool kijkEvenNaar(Voorwaarde voorwaarde) {
    static const bool zinvol = std::thread::hardware_concurrency() > 1;
    if (!zinvol)
        return voorwaarde();
    const auto eind = Klok::now() + kKijktijd;
    do {
        for (int i = 0; i < 64; ++i) {
            if (voorwaarde())
                return true;
            ontspan();
        }
    } while (Klok::now() < eind);
    return voorwaarde();
}

// One synchronised call waiting for the main thread.
struct ClsSynchroonVerzoek {
    const std::function<void()> *aanroep = nullptr;
    std::exception_ptr fout;
    std::atomic<bool> klaar = false;
};

// The queue of synchronised calls of all workers, served by the main thread.
struct ClsSynchronisatie {
    std::mutex mutex;
    std::condition_variable cvHoofd; // the main thread: a call arrived or a thread finished
    // The workers: a call is done. It outlives every call, so the main thread can wake the worker
    // after letting go of the mutex, and the woken worker does not have to wait for it again.
    std::condition_variable cvKlaar;
    std::deque<ClsSynchroonVerzoek *> wachtrij;
    std::atomic<int> aantalWachtend = 0; // the queue's length, for the main thread's watching
    int hoofdWacht = 0; // the main thread serves in WaitFor: no event needed to wake it
    bool hoofdKijkt = false; // the main thread watches the queue: no event needed either
};

ClsSynchronisatie &synchronisatie() {
    static ClsSynchronisatie s;
    return s;
}

thread_local TThread *t_huidige = nullptr;

bool opHoofdthread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void voerVerzoekUit(ClsSynchronisatie &s, ClsSynchroonVerzoek *verzoek) {
    try {
        (*verzoek->aanroep)();
    } catch (...) {
        verzoek->fout = std::current_exception();
    }
    {
        // Once it is done the worker may return and free the call: nothing touches it after.
        std::lock_guard lock(s.mutex);
        verzoek->klaar.store(true, std::memory_order_release);
    }
    s.cvKlaar.notify_all();
}

// With the queue empty: watches it a moment for a worker's next call, within the slice that
// ends at the given time. False when none came; a call that comes later brings its own event.
bool kijkUitNaarVolgende(ClsSynchronisatie &s, Klok::time_point eind) {
    {
        std::lock_guard lock(s.mutex);
        if (!s.wachtrij.empty())
            return true;
        if (Klok::now() >= eind)
            return false;
        s.hoofdKijkt = true;
    }
    kijkEvenNaar([&s] { return s.aantalWachtend.load(std::memory_order_acquire) > 0; });
    std::lock_guard lock(s.mutex);
    s.hoofdKijkt = false;
    return !s.wachtrij.empty();
}

// Runs every waiting call; main thread only. Each call leaves the queue before it runs, so a call
// that waits for another thread or runs an event loop may serve the queue again itself.
void bedienWachtrij() {
    ClsSynchronisatie &s = synchronisatie();
    const auto eind = Klok::now() + kTijdvak;
    for (;;) {
        ClsSynchroonVerzoek *verzoek = nullptr;
        {
            std::lock_guard lock(s.mutex);
            if (!s.wachtrij.empty() && Klok::now() >= eind) {
                // The rest after the events that came meanwhile; the queue keeps its serving pass.
                QMetaObject::invokeMethod(QCoreApplication::instance(), &bedienWachtrij, Qt::QueuedConnection);
                return;
            }
            if (!s.wachtrij.empty()) {
                verzoek = s.wachtrij.front();
                s.wachtrij.pop_front();
                s.aantalWachtend.store(int(s.wachtrij.size()), std::memory_order_relaxed);
            }
        }
        if (verzoek)
            voerVerzoekUit(s, verzoek);
        else if (!kijkUitNaarVolgende(s, eind))
            return;
    }
}

// Hands the call to the main thread and blocks until it has run there.
void synchroonOpHoofdthread(const std::function<void()> &aanroep) {
    if (opHoofdthread()) {
        aanroep();
        return;
    }
    ClsSynchronisatie &s = synchronisatie();
    ClsSynchroonVerzoek verzoek;
    verzoek.aanroep = &aanroep;
    bool wekken, hoofdWacht;
    {
        std::lock_guard lock(s.mutex);
        // A queue that holds calls already has a serving pass on its way; a main thread that waits
        // in WaitFor serves without one, and only such a main thread waits for cvHoofd; a main
        // thread that watches the queue sees the call by itself.
        hoofdWacht = s.hoofdWacht > 0;
        wekken = s.wachtrij.empty() && !hoofdWacht && !s.hoofdKijkt;
        s.wachtrij.push_back(&verzoek);
        s.aantalWachtend.store(int(s.wachtrij.size()), std::memory_order_release);
    }
    if (hoofdWacht)
        s.cvHoofd.notify_all();
    if (wekken)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &bedienWachtrij, Qt::QueuedConnection);
    const auto gedaan = [&verzoek] { return verzoek.klaar.load(std::memory_order_acquire); };
    if (!kijkEvenNaar(gedaan)) {
        std::unique_lock lock(s.mutex);
        s.cvKlaar.wait(lock, gedaan);
    }
    if (verzoek.fout)
        std::rethrow_exception(verzoek.fout);
}

} // namespace

TThread::TThread() = default;

TThread::~TThread() {
    if (m_gestart.load() && !m_klaar.load()) {
        Terminate();
        WaitFor();
    }
    if (m_qthread)
        m_qthread->wait();
}

void TThread::Start() {
    if (m_gestart.exchange(true))
        return;
    m_qthread.reset(QThread::create([this] { voerThreadUit(); }));
    if (!m_naam.isEmpty())
        m_qthread->setObjectName(m_naam);
    if (m_stapelgrootte)
        m_qthread->setStackSize(m_stapelgrootte);
    m_qthread->start();
}

quint32 TThread::ThreadID() const {
    if (!m_gestart.load())
        return 0;
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return m_threadId.load() != 0; });
    return m_threadId.load();
}

void TThread::Terminate() {
    {
        std::lock_guard lock(m_mutex);
        m_beeindigd = true;
    }
    m_cv.notify_all();
}

void TThread::StopEnWacht() {
    setOnTerminate(nullptr);
    setFreeOnTerminate(false);
    Terminate();
    if (Suspended())
        Start();
    WaitFor();
}

void TThread::WaitFor() {
    if (!m_gestart.load())
        return;
    if (opHoofdthread())
        wachtOpWerkthread();
    m_qthread->wait();
}

// The main thread's wait: serve synchronised calls until this thread has finished.
void TThread::wachtOpWerkthread() {
    ClsSynchronisatie &s = synchronisatie();
    std::unique_lock lock(s.mutex);
    ++s.hoofdWacht;
    while (!m_klaar.load()) {
        if (!s.wachtrij.empty()) {
            lock.unlock();
            bedienWachtrij();
            lock.lock();
            continue;
        }
        s.cvHoofd.wait(lock);
    }
    // Calls queued without an event while this wait served them go to the event loop now.
    if (--s.hoofdWacht == 0 && !s.wachtrij.empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &bedienWachtrij, Qt::QueuedConnection);
}

void TThread::setOnTerminate(std::function<void()> handler) {
    std::lock_guard lock(m_mutex);
    m_bijEinde = std::move(handler);
}

std::function<void()> TThread::OnTerminate() {
    std::lock_guard lock(m_mutex);
    return m_bijEinde;
}

void TThread::setNaam(const QString &naam) {
    m_naam = naam;
    if (m_qthread && !m_gestart.load())
        m_qthread->setObjectName(naam);
}

void TThread::Pauzeer() {
    std::lock_guard lock(m_mutex);
    m_pauze = true;
}

void TThread::Hervat() {
    {
        std::lock_guard lock(m_mutex);
        m_pauze = false;
    }
    m_cv.notify_all();
}

void TThread::Veiligpunt() {
    std::unique_lock lock(m_mutex);
    if (!m_pauze.load() || m_beeindigd.load())
        return;
    m_staatStil = true;
    m_cv.wait(lock, [this] { return !m_pauze.load() || m_beeindigd.load(); });
    m_staatStil = false;
}

void TThread::Synchronize(const std::function<void()> &aanroep) {
    if (TThread *thread = t_huidige)
        thread->Veiligpunt();
    synchroonOpHoofdthread(aanroep);
}

TThread *TThread::huidige() {
    return t_huidige;
}

// The body of the system thread: Execute, then the termination handler on the main thread.
void TThread::voerThreadUit() {
    t_huidige = this;
    {
        std::lock_guard lock(m_mutex);
        m_threadId = nsThreadId::huidige();
    }
    m_cv.notify_all();
    try {
        Execute();
    } catch (...) {
        m_fatal = std::current_exception();
    }
    std::function<void()> bijEinde;
    {
        std::lock_guard lock(m_mutex);
        bijEinde = m_bijEinde;
    }
    if (bijEinde) {
        try {
            synchroonOpHoofdthread(bijEinde);
        } catch (...) {
            if (!m_fatal)
                m_fatal = std::current_exception();
        }
    }
    const bool vrijgeven = m_vrijBijEinde;
    t_huidige = nullptr;
    {
        // Once finished is set, a waiting owner may delete this object: touch nothing after it.
        std::lock_guard lock(synchronisatie().mutex);
        m_klaar = true;
    }
    synchronisatie().cvHoofd.notify_all();
    if (vrijgeven)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { delete this; }, Qt::QueuedConnection);
}
