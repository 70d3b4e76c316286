// The privacy mode of every thread: whether the privacy filter applies to that thread's output.
#pragma once

#include <QtGlobal>
#include <map>
#include <mutex>

// Shared by the main thread and the worker threads, each working on its own entry; every access
// holds the one lock of the map.
class ClsPrivacyModusPerThread {
public:
    // The mode of a thread; a thread without an entry is entered with mode 0.
    qint32 modus(quint32 threadId);
    void zetModus(quint32 threadId, qint32 modus);
    bool bevat(quint32 threadId) const;
    // Takes the entry of a finished thread out.
    void verwijder(quint32 threadId);
    std::size_t aantal() const;

    // The same for the calling thread.
    qint32 modus();
    void zetModus(qint32 modus);

private:
    mutable std::mutex m_slot;
    std::map<quint32, qint32> m_modi;
};
