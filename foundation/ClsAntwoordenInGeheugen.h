// Remembered answers in memory, for tests. Installs
// itself while it lives and puts back the store it replaced.
#pragma once

#include "foundation/IOnthoudenAntwoorden.h"

#include <QMap>

class ClsAntwoordenInGeheugen : public IOnthoudenAntwoorden {
public:
    ClsAntwoordenInGeheugen() : m_vorige(IOnthoudenAntwoorden::geinstalleerd()) { installeer(this); }
    ~ClsAntwoordenInGeheugen() override {
        if (geinstalleerd() == this)
            installeer(m_vorige);
    }

    qint32 leesAntwoord(qint32 nummer) override {
        ++m_gelezen;
        return m_antwoorden.value(nummer, -1);
    }
    void bewaarAntwoord(qint32 nummer, qint32 antwoord) override { m_antwoorden[nummer] = antwoord; }

    QMap<qint32, qint32> &antwoorden() { return m_antwoorden; }
    // How often an answer was looked up.
    int gelezen() const { return m_gelezen; }

private:
    IOnthoudenAntwoorden *m_vorige;
    QMap<qint32, qint32> m_antwoorden;
    int m_gelezen = 0;
};
