// A worker thread over QThread with the habits the program's background work relies on: created
// suspended, a termination handler, terminate as a polled flag, wait, free on terminate, a name,
// synchronised calls that run on the main thread, and a pause at the thread's own safe points.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

class TThread {
public:
    // Created suspended: nothing runs until Start, so a derived class can finish its construction.
    TThread();
    // Terminates and waits for a running thread (serving its synchronised calls meanwhile). A
    // derived class whose Execute uses its own fields terminates and waits in its own destructor,
    // or its owner does so before deleting it.
    virtual ~TThread();

    TThread(const TThread &) = delete;
    TThread &operator=(const TThread &) = delete;

    // Starts a suspended thread; nothing when it runs already. It does not wait for the system to
    // run the thread: ThreadID does that, when asked.
    void Start();
    // Asks the thread to stop: Terminated turns true, a paused thread wakes up. Execute polls it.
    void Terminate();
    bool Terminated() const { return m_beeindigd.load(); }
    // Waits until Execute has returned and the termination handler has run. On the main thread
    // the synchronised calls of every worker are served meanwhile, so a worker that synchronises
    // while the main thread waits for it never deadlocks. A thread that was never started has
    // nothing to wait for: WaitFor returns at once.
    void WaitFor();
    // A forced end by its owner: the termination handler is cleared, the thread is terminated (and
    // started when still suspended, so that it can end) and waited for. The owner frees it after.
    void StopEnWacht();
    // True once Execute has returned and the termination handler has run.
    bool Finished() const { return m_klaar.load(); }
    // True until Start.
    bool Suspended() const { return !m_gestart.load(); }

    // With FreeOnTerminate the object deletes itself on the main thread after it finished. Such a
    // thread must not be waited for or deleted by anyone else.
    void setFreeOnTerminate(bool aan) { m_vrijBijEinde = aan; }
    bool FreeOnTerminate() const { return m_vrijBijEinde; }
    // Runs on the main thread after Execute returned (also after a terminate), unless cleared.
    void setOnTerminate(std::function<void()> handler);
    // The termination handler now set (a copy), empty when none.
    std::function<void()> OnTerminate();
    // The thread's name for debuggers and the system's thread list; set it before Start.
    void setNaam(const QString &naam);
    QString naam() const { return m_naam; }
    // The stack of the thread in bytes (0: the system's default); set it before Start.
    void setStapelgrootte(quint32 bytes) { m_stapelgrootte = bytes; }
    // The system's id of the running thread (nsThreadId); 0 until Start. After Start it waits until
    // the thread runs and knows its id.
    quint32 ThreadID() const;
    // What escaped from Execute, if anything; the thread ends normally after it.
    std::exception_ptr FatalException() const { return m_fatal; }

    // Pause and resume at the thread's safe points (Veiligpunt and every synchronised call).
    // Both may be called from any thread. Terminate ends a pause.
    void Pauzeer();
    void Hervat();
    bool Gepauzeerd() const { return m_pauze.load(); }
    // True while the thread stands still at a safe point because of a pause.
    bool StaatStil() const { return m_staatStil.load(); }

    // Runs the call on the main thread and returns when it has run; on the main thread itself it
    // runs at once. An exception thrown by the call is thrown again in the calling thread. Called
    // from a TThread's worker, it is also a safe point.
    static void Synchronize(const std::function<void()> &aanroep);
    // Hands the call to the main thread and returns without waiting for it; on the main thread, or
    // from a thread that is no TThread, it is Synchronize. The calls of a thread run in the order
    // given and before any later Synchronize of that thread, and all of them before the thread
    // counts as finished. An exception thrown by the call is lost: the call reports its own failures.
    // While the main thread is behind by many calls the worker waits for it.
    static void Queue(std::function<void()> aanroep);
    // The TThread whose Execute runs on the calling thread, or null.
    static TThread *huidige();

protected:
    // The work. Poll Terminated; call Veiligpunt where a pause may take effect.
    virtual void Execute() = 0;
    // Waits here while a pause is requested and the thread is not terminated.
    void Veiligpunt();

private:
    void voerThreadUit();
    void wachtOpWerkthread();

    std::unique_ptr<QThread> m_qthread;
    QString m_naam;
    quint32 m_stapelgrootte = 0;
    std::function<void()> m_bijEinde;
    mutable std::mutex m_mutex; // guards m_bijEinde and the pause and start handshakes
    mutable std::condition_variable m_cv;
    std::atomic<bool> m_gestart{false};
    std::atomic<bool> m_beeindigd{false};
    std::atomic<bool> m_klaar{false};
    std::atomic<bool> m_pauze{false};
    std::atomic<bool> m_staatStil{false};
    std::atomic<quint32> m_threadId{0};
    int m_uitgesteld = 0; // calls of Queue not yet run, under the synchronisation's mutex
    friend struct ClsSynchroonVerzoek;
    bool m_vrijBijEinde = false;
    std::exception_ptr m_fatal;
};
