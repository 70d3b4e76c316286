// The per-thread privacy modes behind one lock.
#include "foundation/ClsPrivacyModusPerThread.h"

#include "platform/nsThreadId.h"

qint32 ClsPrivacyModusPerThread::modus(quint32 threadId) {
    std::lock_guard lock(m_slot);
    // The index operator inserts a missing thread with mode 0, so this lookup changes the map and
    // bevat answers true afterwards.
    return m_modi[threadId];
}

void ClsPrivacyModusPerThread::zetModus(quint32 threadId, qint32 modus) {
    std::lock_guard lock(m_slot);
    m_modi[threadId] = modus;
}

bool ClsPrivacyModusPerThread::bevat(quint32 threadId) const {
    std::lock_guard lock(m_slot);
    // Counting inserts nothing, unlike modus.
    return m_modi.count(threadId) != 0;
}

void ClsPrivacyModusPerThread::verwijder(quint32 threadId) {
    std::lock_guard lock(m_slot);
    m_modi.erase(threadId);
}

std::size_t ClsPrivacyModusPerThread::aantal() const {
    std::lock_guard lock(m_slot);
    return m_modi.size();
}

qint32 ClsPrivacyModusPerThread::modus() {
    // The lock is taken in the called overload; std::mutex is not recursive, so it must not be
    // held here.
    return modus(nsThreadId::huidige());
}

void ClsPrivacyModusPerThread::zetModus(qint32 modus) {
    zetModus(nsThreadId::huidige(), modus);
}
