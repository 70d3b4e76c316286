// Worker threads with synchronised calls on the main thread.
#include "platform/TThread.h"

#include "platform/nsThreadId.h"

#include <QCoreApplication>
#include <QThread>

#include <deque>

namespace {

// One synchronised call waiting for the main thread.
struct ClsSynchroonVerzoek {
    const std::function<void()> *aanroep = nullptr;
    std::exception_ptr fout;
    bool klaar = false;
};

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

// Runs every waiting call; main thread only. Each call leaves the queue before it runs, so a call
// that waits for another thread or runs an event loop may serve the queue again itself.
void bedienWachtrij() {
    ClsSynchronisatie &s = synchronisatie();
    for (;;) {
        ClsSynchroonVerzoek *verzoek = nullptr;
        {
            std::lock_guard lock(s.mutex);
            if (s.wachtrij.empty())
                return;
            verzoek = s.wachtrij.front();
            s.wachtrij.pop_front();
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
        // in WaitFor serves without one, and only such a main thread waits for cvHoofd.
        hoofdWacht = s.hoofdWacht > 0;
        wekken = s.wachtrij.empty() && !hoofdWacht;
        s.wachtrij.push_back(&verzoek);
    }
    if (hoofdWacht)
        s.cvHoofd.notify_all();
    if (wekken)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &bedienWachtrij, Qt::QueuedConnection);
    {
        std::unique_lock lock(s.mutex);
        s.cvKlaar.wait(lock, [&] { return verzoek.klaar; });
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
