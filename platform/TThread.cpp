// Worker threads with synchronised calls on the main thread.
#include "platform/TThread.h"

#include "platform/nsThreadId.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <deque>

namespace {

using Klok = std::chrono::steady_clock;

// The longest stretch the main thread serves calls without returning to its event loop, so that
// the windows are painted and the user can cancel while a worker calls without a pause.
constexpr auto kTijdvak = std::chrono::milliseconds(10);

// The calls of Queue that a worker may have waiting before it waits for the main thread.
constexpr int kMaxUitgesteld = 64;

} // namespace

// One call waiting for the main thread: a synchronised one, whose worker waits for `klaar`, or one
// of Queue, which owns its call and goes once it has run.
struct ClsSynchroonVerzoek {
    const std::function<void()> *aanroep = nullptr;
    std::exception_ptr fout;
    bool klaar = false; // under the queue's mutex
    std::function<void()> eigen; // the call of Queue
    TThread *uitgesteldVan = nullptr;
    // The count of its thread's calls of Queue still to run.
    int &uitgesteld() { return uitgesteldVan->m_uitgesteld; }
};

namespace {

// The queue of synchronised calls of all workers, served by the main thread.
struct ClsSynchronisatie {
    std::mutex mutex;
    std::condition_variable cvHoofd; // the main thread: a call arrived or a thread finished
    // The workers: a call is done. It outlives every call, so the main thread can wake the worker
    // after letting go of the mutex, and the woken worker does not have to wait for it again.
    std::condition_variable cvKlaar;
    std::deque<ClsSynchroonVerzoek *> wachtrij;
    int hoofdWacht = 0; // the main thread serves in WaitFor: no event needed to wake it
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
    if (verzoek->uitgesteldVan) {
        try {
            verzoek->eigen();
        } catch (...) {
        }
        int over;
        {
            std::lock_guard lock(s.mutex);
            over = --verzoek->uitgesteld();
        }
        delete verzoek;
        // Only a worker held back at the limit and a thread's end wait for the count.
        if (over == 0 || over == kMaxUitgesteld - 1)
            s.cvKlaar.notify_all();
        return;
    }
    try {
        (*verzoek->aanroep)();
    } catch (...) {
        verzoek->fout = std::current_exception();
    }
    {
        // Once it is done the worker may return and free the call: nothing touches it after.
        std::lock_guard lock(s.mutex);
        verzoek->klaar = true;
    }
    s.cvKlaar.notify_all();
}

// Runs every waiting call and returns to the event loop once the queue is empty; main thread only.
// It never waits for a worker's next call: that call brings its own event (zetInWachtrij). Each call
// leaves the queue before it runs, so a call that waits for another thread or runs an event loop may
// serve the queue again itself.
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
            }
        }
        if (!verzoek)
            return;
        voerVerzoekUit(s, verzoek);
    }
}

// Puts the call in the queue (the lock held) and sees that the main thread serves it.
void zetInWachtrij(ClsSynchronisatie &s, ClsSynchroonVerzoek *verzoek, std::unique_lock<std::mutex> lock) {
    // A queue that holds calls already has a serving pass on its way; a main thread that waits in
    // WaitFor serves without one: it waits for cvHoofd.
    const bool hoofdWacht = s.hoofdWacht > 0;
    const bool wekken = s.wachtrij.empty() && !hoofdWacht;
    s.wachtrij.push_back(verzoek);
    lock.unlock();
    if (hoofdWacht)
        s.cvHoofd.notify_all();
    if (wekken)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &bedienWachtrij, Qt::QueuedConnection);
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
    zetInWachtrij(s, &verzoek, std::unique_lock(s.mutex));
    {
        std::unique_lock lock(s.mutex);
        s.cvKlaar.wait(lock, [&verzoek] { return verzoek.klaar; });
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

void TThread::Queue(std::function<void()> aanroep) {
    TThread *thread = t_huidige;
    if (!thread || opHoofdthread()) {
        Synchronize(aanroep);
        return;
    }
    thread->Veiligpunt();
    ClsSynchronisatie &s = synchronisatie();
    auto *verzoek = new ClsSynchroonVerzoek;
    verzoek->eigen = std::move(aanroep);
    verzoek->uitgesteldVan = thread;
    std::unique_lock lock(s.mutex);
    s.cvKlaar.wait(lock, [thread] { return thread->m_uitgesteld < kMaxUitgesteld; });
    ++thread->m_uitgesteld;
    zetInWachtrij(s, verzoek, std::move(lock));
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
    {
        // Its calls of Queue use this object: they have all run before it may go.
        std::unique_lock lock(synchronisatie().mutex);
        synchronisatie().cvKlaar.wait(lock, [this] { return m_uitgesteld == 0; });
    }
    std::function<void()> bijEinde;
    {
        std::lock_guard lock(m_mutex);
        bijEinde = m_bijEinde;
    }
    if (bijEinde) {
        try {
            // Taken again on the main thread: a forced stop there may have cleared it since.
            synchroonOpHoofdthread([this] {
                if (const std::function<void()> handler = OnTerminate())
                    handler();
            });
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
