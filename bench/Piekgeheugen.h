// The process's peak memory, for the benchmarks' "piek MB" counter: over the whole process so far,
// or over one run alone.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <sys/resource.h>

inline double piekMB() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return double(gebruik.ru_maxrss) / 1024.0;
}

// The peak of the run made between its making and `mb()`: the kernel's high-water mark of the
// resident memory begins anew at today's resident size, so that what the process did before (a
// larger run, a yardstick's pass, making the tree) does not count. Where the mark cannot be reset,
// the process's peak so far, which is never less.
class ClsPiekVanEenRun {
public:
    ClsPiekVanEenRun() {
        QFile herstel(QStringLiteral("/proc/self/clear_refs"));
        m_opnieuw = herstel.open(QIODevice::WriteOnly) && herstel.write("5") == 1;
    }
    double mb() const {
        if (m_opnieuw) {
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly)) {
                static const QRegularExpression hoogste(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
                const QRegularExpressionMatch m = hoogste.match(QString::fromLatin1(status.readAll()));
                if (m.hasMatch())
                    return m.captured(1).toDouble() / 1024.0;
            }
        }
        return piekMB();
    }

private:
    bool m_opnieuw = false;
};
