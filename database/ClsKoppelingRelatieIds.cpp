#include "database/ClsKoppelingRelatieIds.h"

bool ClsKoppelingRelatieIds::bevat(quint32 relatieId, const ClsKoppelingIndexbestand &koppelingen) {
    std::lock_guard slot(m_slot);
    if (!m_gebouwd) {
        koppelingen.leesRecords([this](std::span<const ClsKoppelingRecord> alle) {
            for (const ClsKoppelingRecord &k : alle)
                if (k.relatieId != 0)
                    m_ids.insert(k.relatieId);
        });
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
