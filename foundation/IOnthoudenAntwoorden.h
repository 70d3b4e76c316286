// Where numbered questions keep their remembered answers: a layer above fills it with the
// [DefaultAnswer] section of the current preferences profile, tests with a map.
#pragma once

#include <QtGlobal>

#include <atomic>

class IOnthoudenAntwoorden {
public:
    virtual ~IOnthoudenAntwoorden() = default;
    // The stored answer of the question (6 Ja, 7 Nee), or -1 when none is stored or it cannot be
    // read.
    virtual qint32 leesAntwoord(qint32 nummer) = 0;
    // Stores the answer; it is on disk when this returns. A failed write throws EKwendelFout.
    virtual void bewaarAntwoord(qint32 nummer, qint32 antwoord) = 0;

    // The store in use, or null (then no answer is read or remembered). The caller keeps it alive.
    static void installeer(IOnthoudenAntwoorden *opslag) { s_opslag.store(opslag); }
    static IOnthoudenAntwoorden *geinstalleerd() { return s_opslag.load(); }

private:
    static inline std::atomic<IOnthoudenAntwoorden *> s_opslag{nullptr};
};
