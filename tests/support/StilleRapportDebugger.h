// A template debugger that shows nothing: attached to a run window so that it stays unshown (and
// not modal), for tests and benchmarks that drive the run themselves.
#pragma once

#include "reports/IRapportDebugger.h"

struct ClsStilleRapportDebugger : IRapportDebugger {
    void zetInterpreter(ClsSjabloonParser *) override {}
    void toonPositie(const ClsSjabloonDebuggerInformatie &) override {}
    void voegMeldingToe(const ClsSjabloonDebuggerInformatie &) override {}
    void voegStapToe(const QString &) override {}
    void voegFlowToe(const QString &) override {}
    void voegUitvoerToe(const QString &) override {}
    void voegSleutelwoordToe(const QString &) override {}
};
