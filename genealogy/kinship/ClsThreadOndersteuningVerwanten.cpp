// Starting, stopping and waiting for the relatives thread.
#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"

#include "foundation/TFrmLog.h"

#include <memory>

namespace {
QString threadId(const TThread *thread) {
    return QString::number(thread ? thread->ThreadID() : 0, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}
QString tweeCijfers(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}
// hh:mm:ss:hh, also for no time elapsed.
QString alsDuur(ClsTijd t) {
    return tweeCijfers(t.uren()) + ':' + tweeCijfers(t.minuten()) + ':' + tweeCijfers(t.seconden()) + ':' +
           tweeCijfers(t.honderdsten());
}
} // namespace

ClsThreadOndersteuningVerwanten::~ClsThreadOndersteuningVerwanten() {
    if (m_houder.loopt())
        stop(false);
}

void ClsThreadOndersteuningVerwanten::start(const ClsPersoon &proband, ClsVerwantenverzameling &verwanten,
                                            qint32 maxGeneraties, VerwantenVoortgang voortgang,
                                            std::function<void()> eind) {
    const QString tekst = QStringLiteral("00:00:00:00");
    if (m_houder.kanStarten()) {
        auto t =
            std::make_unique<ClsThreadVerwanten>(proband, maxGeneraties, std::move(voortgang), verwanten);
        t->setOnTerminate(std::move(eind));
        const ClsThreadVerwanten &thread = m_houder.start(std::move(t));
        if (uitgebreidLoggen) {
            TFrmLog::Log(QString());
            TFrmLog::Log(tekst + " start verwanten-thread [" + threadId(&thread) + "]");
            starttijd = ClsTijd::nu();
        }
    } else if (uitgebreidLoggen) {
        TFrmLog::Log(QString());
        TFrmLog::Log(tekst + " start verwanten-thread [" + threadId(m_houder.thread()) +
                     "]: [FOUT] thread loopt nog");
    }
}

void ClsThreadOndersteuningVerwanten::stop(bool normaal) {
    if (uitgebreidLoggen) {
        const bool gestopt = m_houder.isGestopt();
        const char *reden = normaal   ? "]: normaal gestopt"
                            : gestopt ? "]: thread was niet gestart"
                                      : "]: afgebroken";
        TFrmLog::Log(alsDuur(starttijd.verstrekenTijd()) + " stop verwanten-thread [" +
                     threadId(m_houder.thread()) + QString::fromLatin1(reden));
    }
    if (normaal) {
        // Called from its end handler: it is kept and freed here once finished, not by an event that
        // a program ending at that moment would never process.
        m_houder.laatLos();
        return;
    }
    // The person window never waits for it: the step in progress already ran on this thread, and
    // the ones still to come see the request and do nothing.
    m_houder.stopZonderWachten();
}

void ClsThreadOndersteuningVerwanten::wachtOpEinde() {
    m_houder.wachtOpEinde();
}
