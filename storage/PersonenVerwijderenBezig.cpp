/*
 * Collects index files in stelUit while the switch is on; zetUit writes them after releasing the
 * mutex.
 */
#include "storage/PersonenVerwijderenBezig.h"

#include "storage/ClsIndexbestand.h"

#include "platform/nsThreadId.h"

#include <algorithm>

ClsPersonenVerwijderenBezig personenVerwijderenBezig;

void ClsPersonenVerwijderenBezig::zetAan() {
    QMutexLocker slot(&m_mutex);
    // Stored before the flag, so a thread that sees the switch on also sees its owner.
    m_thread.store(nsThreadId::huidige());
    m_aan.store(true);
}

bool ClsPersonenVerwijderenBezig::isAanOpDezeThread() const {
    return m_aan.load() && m_thread.load() == nsThreadId::huidige();
}

bool ClsPersonenVerwijderenBezig::zetUit() {
    std::vector<ClsIndexbestand *> bestanden;
    {
        QMutexLocker slot(&m_mutex);
        m_aan.store(false);
        // Swapped out under the lock, written outside it: QMutex is not recursive, so a stelUit or
        // vergeet during the writing would deadlock.
        bestanden.swap(m_uitgesteld);
    }
    bool gelukt = true;
    // The call stands left of &&, so an earlier failure skips no file.
    for (ClsIndexbestand *bestand : bestanden)
        gelukt = bestand->schrijfUitgesteld() && gelukt;
    return gelukt;
}

bool ClsPersonenVerwijderenBezig::stelUit(ClsIndexbestand *bestand) {
    QMutexLocker slot(&m_mutex);
    if (!m_aan.load())
        return false;
    if (std::find(m_uitgesteld.begin(), m_uitgesteld.end(), bestand) == m_uitgesteld.end())
        m_uitgesteld.push_back(bestand);
    return true;
}

void ClsPersonenVerwijderenBezig::vergeet(ClsIndexbestand *bestand) {
    QMutexLocker slot(&m_mutex);
    std::erase(m_uitgesteld, bestand);
}
