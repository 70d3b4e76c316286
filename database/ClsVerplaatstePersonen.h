// The persons that a repair or clean-up gave another id, for what names persons by id outside the
// tree (the main window's navigation histories) to follow once the run is done.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>
#include <utility>
#include <vector>

class ClsVerplaatstePersonen {
public:
    using Verplaatsing = std::pair<quint32, quint32>; // old id, new id

    // Called on the run's thread for every person it moved.
    void voegToe(quint32 oud, quint32 nieuw) {
        const QMutexLocker slot(&m_slot);
        m_lijst.emplace_back(oud, nieuw);
    }
    // The moves since the last call, in their order; none are kept.
    std::vector<Verplaatsing> neem() {
        const QMutexLocker slot(&m_slot);
        return std::exchange(m_lijst, {});
    }

private:
    QMutex m_slot;
    std::vector<Verplaatsing> m_lijst;
};
