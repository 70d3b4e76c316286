// A log window for tests: collects what the log hands it, with detailed logging on while it lives.
#pragma once

#include "foundation/TFrmLog.h"

#include <QMutex>
#include <QStringList>

// Collects log lines and reported problems in two lists behind one mutex, so adding and reading
// may happen on different threads. The constructor registers the object as the log's window, so a
// second instance takes the first one's place.
class LogOpvanger : public ILogVenster {
public:
    explicit LogOpvanger(bool uitgebreid = true) {
        uitgebreidLoggen = uitgebreid;
        TFrmLog::zetVenster(this);
    }
    ~LogOpvanger() override {
        // Leaves no window set, whichever was registered before.
        TFrmLog::zetVenster(nullptr);
        uitgebreidLoggen = false;
    }
    void voegRegelToe(const QString &tekst) override {
        QMutexLocker lock(&m_mutex);
        m_regels.append(tekst);
    }
    void meldProbleem(const QString &melding) override {
        QMutexLocker lock(&m_mutex);
        m_problemen.append(melding);
    }
    // The copy is made under the lock, so lines added later don't change it.
    QStringList regels() const {
        QMutexLocker lock(&m_mutex);
        return m_regels;
    }
    QStringList problemen() const {
        QMutexLocker lock(&m_mutex);
        return m_problemen;
    }
    // Empties the lines only; collected problems stay.
    void wis() {
        QMutexLocker lock(&m_mutex);
        m_regels.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_regels, m_problemen;
};
