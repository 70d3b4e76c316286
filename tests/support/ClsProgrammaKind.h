// A test program started again in one role of a crash test: the child works on a tree as the
// program would and signals at the chosen moment; the parent then kills it with SIGKILL (by its own
// process, nothing else) and looks at what it left.
#pragma once

#include "support/Wachten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>
#include <cstdlib>

// The child's side: what its role reads of its start, and its signal.
namespace nsProgrammaKind {
inline constexpr const char *omgevingRol = "KWENDEL_TEST_ROL";
inline constexpr const char *omgevingStamboom = "KWENDEL_TEST_ROL_STAMBOOM";
inline constexpr const char *omgevingMap = "KWENDEL_TEST_ROL_MAP";
inline constexpr const char *omgevingModus = "KWENDEL_TEST_ROL_MODUS";

// Empty in the normal run: the role's test then has nothing to do.
inline QString rol() { return qEnvironmentVariable(omgevingRol); }
inline QString stamboom() { return qEnvironmentVariable(omgevingStamboom); }
inline QString inMap(const QString &naam) { return qEnvironmentVariable(omgevingMap) + u'/' + naam; }
inline void sein() {
    QFile klaar(inMap("sein"));
    if (klaar.open(QIODevice::WriteOnly))
        klaar.close();
}
// Killed by the parent; a parent that died leaves it to end by itself.
[[noreturn]] inline void wachtOpDood() {
    QThread::sleep(60);
    std::_Exit(1);
}
} // namespace nsProgrammaKind

class ClsProgrammaKind {
public:
    // Starts this program running only the test `filter` (a test that acts only when a role is set).
    ClsProgrammaKind(const QString &filter, const QString &rol, const QString &stamboom, const QString &map,
                     qint32 modus = 1)
        : m_map(map) {
        using namespace nsProgrammaKind;
        QDir().mkpath(map);
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("TMPDIR", map);
        omgeving.insert(omgevingRol, rol);
        omgeving.insert(omgevingStamboom, stamboom);
        omgeving.insert(omgevingMap, map);
        omgeving.insert(omgevingModus, QString::number(modus));
        m_proces.setProcessEnvironment(omgeving);
        m_proces.setProcessChannelMode(QProcess::ForwardedChannels);
        // An earlier test may have left the program in a folder that is gone since.
        m_proces.setWorkingDirectory(map);
        m_proces.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    }
    ~ClsProgrammaKind() { dood(); }
    ClsProgrammaKind(const ClsProgrammaKind &) = delete;
    ClsProgrammaKind &operator=(const ClsProgrammaKind &) = delete;

    // Waits until the child signals; false when it ended or hung (a start under a busy machine's
    // sanitizer build takes seconds).
    bool wachtOpSein() {
        if (!m_proces.waitForStarted(nsWachten::kRuimMs))
            return false;
        for (const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); !uiterlijk.hasExpired();) {
            if (QFile::exists(m_map + "/sein"))
                return true;
            if (m_proces.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(5);
        }
        return false;
    }
    // SIGKILL, and wait for the end.
    void dood() {
        if (m_proces.state() == QProcess::NotRunning)
            return;
        m_proces.kill();
        m_proces.waitForFinished(nsWachten::kRuimMs);
    }
    // Waits until the child ends by itself; its exit code, or -1 when it did not end or crashed.
    int wachtOpEinde(int wachttijd = nsWachten::kRuimMs) {
        if (!m_proces.waitForFinished(wachttijd) || m_proces.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_proces.exitCode();
    }
    // The text of a file the child wrote in its folder.
    QString lees(const QString &naam) const { return leesBestand(m_map + u'/' + naam); }
    // The text of a file, empty when it cannot be read.
    static QString leesBestand(const QString &pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QProcess m_proces;
    QString m_map;
};
