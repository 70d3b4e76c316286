// A report thread that shows nothing and writes nothing (every file write succeeds): the base of the
// tests' and benchmarks' report threads, which override only the calls they watch.
#pragma once

#include "templates/IRapportThread.h"

class ClsStilleRapportThread : public IRapportThread {
public:
    void voegLogtekstToe(const QString &) override {}
    void toonFoutmelding(const QString &) override {}
    void toonInformatie(const QString &) override {}
    void zetVoortgangMaximum(qint32) override {}
    void zetVoortgang(qint32) override {}
    void stapVoortgang() override {}
    bool schrijfTekstbestand(const QString &, const QString &, qint32) override { return true; }
    void debuggerStap(const QString &) override {}
    void debuggerFlow(const QString &) override {}
    void debuggerMelding(const ClsSjabloonDebuggerInformatie &) override {}
    void debuggerUitvoer(const QString &) override {}
    void debuggerSleutelwoord(const QString &) override {}
    void debuggerPositie(const ClsSjabloonDebuggerInformatie &) override {}
    bool debuggerToontUitvoer() override { return false; }
    void zetDebuggerActief(bool) override {}
};
