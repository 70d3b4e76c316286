// The progress window for the length of a scope: shown at the start, moved a step at a time,
// hidden again however the scope ends.
#pragma once

#include "foundation/IVoortgang.h"

// Does nothing when no progress window is installed.
class ClsVoortgangsstappen {
public:
    ClsVoortgangsstappen(const QString &titel, const QString &tekst, qint32 maximum)
        : m_venster(IVoortgang::geinstalleerd()) {
        if (m_venster)
            m_venster->toon(titel, tekst, maximum);
    }
    ~ClsVoortgangsstappen() {
        if (m_venster)
            m_venster->verberg();
    }
    ClsVoortgangsstappen(const ClsVoortgangsstappen &) = delete;
    ClsVoortgangsstappen &operator=(const ClsVoortgangsstappen &) = delete;

    void stap() {
        if (m_venster)
            m_venster->zetPositie(++m_positie);
    }

private:
    IVoortgang *m_venster;
    qint32 m_positie = 0;
};
