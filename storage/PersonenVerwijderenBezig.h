// The switch that is on while persons are deleted; index and join files put their rewrites off meanwhile.
#pragma once

#include <QMutex>
#include <atomic>
#include <vector>

class ClsIndexbestand;

// Deleting many persons changes the same indexes again and again; while the switch is on, each index
// or join file keeps its changes in memory and writes them once when the switch goes off. Switched on
// and off by the main thread.
class ClsPersonenVerwijderenBezig {
public:
    bool isAan() const { return m_aan.load(); }
    explicit operator bool() const { return isAan(); }
    // On, and switched on by the calling thread: only that thread's work belongs to the deletion.
    bool isAanOpDezeThread() const;

    // On, remembering the calling thread.
    void zetAan();
    // Off, then every file whose rewrite was put off is written now, in the order in which they were
    // put off. False when one of them failed (each failure is logged with "[FOUT]"); the others are
    // written all the same, and a failed one keeps its changes for its next rewrite.
    bool zetUit();

    // For the index files: true, and remembered for the switch-off, when the switch is on.
    bool stelUit(ClsIndexbestand *bestand);
    // An index file that goes away is never written afterwards.
    void vergeet(ClsIndexbestand *bestand);

private:
    std::atomic<bool> m_aan{false};
    std::atomic<quint32> m_thread{0};
    QMutex m_mutex;
    std::vector<ClsIndexbestand *> m_uitgesteld;
};

extern ClsPersonenVerwijderenBezig personenVerwijderenBezig;
