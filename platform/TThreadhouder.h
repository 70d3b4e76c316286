// The life cycle every holder of one background thread shares: at most one thread of its own at a
// time, owned here, and the threads it let go of, freed once they have finished.
#pragma once

#include "platform/TThread.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Main thread only. A thread let go of (by a normal end from inside its own termination handler, or
// by a stop that does not wait) is freed once it has finished, at the next start or stop or with the
// holder, never inside that handler. The owner writes the log lines and keeps its own start data.
template <class T> class TThreadhouder {
public:
    // afbreken: what cuts a thread short before a forced end waits for it (a transfer in progress).
    explicit TThreadhouder(std::function<void(T &)> afbreken = {}) : m_afbreken(std::move(afbreken)) {}
    // Cuts short and waits for every thread still held; their termination handlers no longer run.
    // An owner whose threads use its other members declares the holder after them.
    ~TThreadhouder() {
        if (m_thread)
            beeindig(*m_thread);
        for (auto &t : m_losgelaten)
            beeindig(*t);
    }
    TThreadhouder(const TThreadhouder &) = delete;
    TThreadhouder &operator=(const TThreadhouder &) = delete;

    bool isGestopt() const { return m_gestopt; }
    // Its own thread (not one let go of), or null.
    T *thread() const { return m_thread.get(); }
    bool isHuidig(const T &t) const { return m_thread.get() == &t; }
    // A thread of its own that has not been stopped.
    bool loopt() const { return m_thread && !m_gestopt; }
    // Stopped and without a thread of its own: a start may go ahead.
    bool kanStarten() const { return m_gestopt && !m_thread; }

    // Only when kanStarten: takes the new thread (suspended, its handler set), which never frees
    // itself, marks the holder running and starts it.
    T &start(std::unique_ptr<T> nieuw) {
        ruimAfgelopenOp();
        m_thread = std::move(nieuw);
        m_thread->setFreeOnTerminate(false);
        m_gestopt = false;
        m_thread->Start();
        return *m_thread;
    }
    // The normal end, from the termination handler: marks the holder stopped and lets go of the
    // thread, which is still inside that handler.
    void laatLos() {
        m_gestopt = true;
        if (m_thread)
            m_losgelaten.push_back(std::move(m_thread));
    }
    // A forced stop: the thread is cut short, its handler does not run, and it is waited for (its
    // synchronised calls are served meanwhile) and freed. Nothing when stopped already.
    void stopGeforceerd() {
        ruimAfgelopenOp();
        if (T *t = markeerGestopt()) {
            beeindig(*t);
            m_thread.reset();
        }
    }
    // A forced stop that does not wait: the thread is asked to stop, its handler does not run, and
    // it is let go of. Nothing when stopped already.
    void stopZonderWachten() {
        T *t = markeerGestopt();
        if (!t)
            return;
        t->setOnTerminate(nullptr);
        t->Terminate();
        if (t->Suspended())
            t->Start();
        m_losgelaten.push_back(std::move(m_thread));
        ruimAfgelopenOp();
    }
    // Waits for the thread started just before to end by itself (its handler does not run), marks
    // the holder stopped and frees it. False when there was none.
    bool wachtOpEinde() {
        ruimAfgelopenOp();
        if (!m_thread)
            return false;
        m_thread->setOnTerminate(nullptr);
        if (m_thread->Suspended())
            m_thread->Start();
        m_thread->WaitFor();
        m_gestopt = true;
        m_thread.reset();
        return true;
    }

private:
    // Marks the holder stopped; its own thread when it was running, else null.
    T *markeerGestopt() {
        if (m_gestopt)
            return nullptr;
        m_gestopt = true;
        return m_thread.get();
    }
    void beeindig(T &t) {
        t.setOnTerminate(nullptr);
        if (m_afbreken)
            m_afbreken(t);
        t.StopEnWacht();
    }
    void ruimAfgelopenOp() {
        std::erase_if(m_losgelaten, [](const std::unique_ptr<T> &t) { return t->Finished(); });
    }

    bool m_gestopt = true;
    std::unique_ptr<T> m_thread;
    std::vector<std::unique_ptr<T>> m_losgelaten;
    std::function<void(T &)> m_afbreken;
};
