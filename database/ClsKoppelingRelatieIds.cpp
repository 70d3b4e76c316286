/*
 * Keeps a set of relation ids that is filled from the link index at the first question and
 * adjusted afterwards; a separate flag tells a set not yet built from a built one that is empty.
 */
#include "database/ClsKoppelingRelatieIds.h"

#include <algorithm>

bool ClsKoppelingRelatieIds::bevat(quint32 relatieId, const ClsKoppelingIndexbestand &koppelingen) {
    std::lock_guard slot(m_slot);
    if (!m_gebouwd) {
        koppelingen.leesRecords([this](std::span<const ClsKoppelingRecord> alle) {
            for (const ClsKoppelingRecord &k : alle)
                if (k.relatieId != 0)
                    m_ids.insert(k.relatieId);
        });
        // Set after the read, so an exception in it leaves the set unbuilt and the next question
        // reads again.
        m_gebouwd = true;
    }
    return m_ids.contains(relatieId);
}

void ClsKoppelingRelatieIds::noteer(quint32 relatieId) {
    std::lock_guard slot(m_slot);
    if (m_gebouwd && relatieId != 0)
        m_ids.insert(relatieId);
}

void ClsKoppelingRelatieIds::wis() {
    std::lock_guard slot(m_slot);
    m_ids.clear();
    m_gebouwd = false;
}

void ClsKoppelingRelatieIds::vergeet(quint32 relatieId, const ClsKoppelingIndexbestand &koppelingen) {
    std::lock_guard slot(m_slot);
    if (!m_gebouwd || !m_ids.contains(relatieId))
        return;
    // Other links may share the id. The index must have dropped the removed link already, or the
    // id stays.
    const bool gedragen = koppelingen.leesRecords([relatieId](std::span<const ClsKoppelingRecord> alle) {
        return std::any_of(alle.begin(), alle.end(),
                           [relatieId](const ClsKoppelingRecord &k) { return k.relatieId == relatieId; });
    });
    if (!gedragen)
        m_ids.erase(relatieId);
}
