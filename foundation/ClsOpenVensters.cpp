// The ordered list of opened tool windows behind its lock.
#include "foundation/ClsOpenVensters.h"

#include <algorithm>

namespace {
// Strictly smaller, so lower_bound stops at the first of several entries of equal kind.
bool soortVoor(const ClsOpenVenster &a, qint32 soort) {
    return a.soort < soort;
}
} // namespace

void ClsOpenVensters::registreer(qint32 soort, QObject *venster, std::function<void()> ververs) {
    std::lock_guard lock(m_slot);
    // With kinds 2, 5, 5, 9 in the list, a new 5 lands at index 1, before both older ones.
    const auto plek = std::lower_bound(m_lijst.begin(), m_lijst.end(), soort, soortVoor);
    m_lijst.insert(plek, ClsOpenVenster{soort, venster, std::move(ververs)});
}

QObject *ClsOpenVensters::zoek(qint32 soort) const {
    std::lock_guard lock(m_slot);
    const auto plek = std::lower_bound(m_lijst.cbegin(), m_lijst.cend(), soort, soortVoor);
    // Only the first entry of the kind counts: if its window was destroyed the result is null,
    // even when an older entry still has one.
    return plek != m_lijst.cend() && plek->soort == soort ? plek->venster.data() : nullptr;
}

bool ClsOpenVensters::ververs(qint32 soort) const {
    std::function<void()> functie;
    {
        std::lock_guard lock(m_slot);
        const auto plek = std::lower_bound(m_lijst.cbegin(), m_lijst.cend(), soort, soortVoor);
        if (plek == m_lijst.cend() || plek->soort != soort || !plek->venster || !plek->ververs)
            return false;
        // Copied under the lock, so the function outlives its entry if that is removed meanwhile.
        functie = plek->ververs;
    }
    // The refresh may open or close windows, which takes the lock again.
    functie();
    return true;
}

QList<ClsOpenVenster> ClsOpenVensters::alle() const {
    std::lock_guard lock(m_slot);
    return m_lijst;
}

void ClsOpenVensters::leeg() {
    std::lock_guard lock(m_slot);
    m_lijst.clear();
}
