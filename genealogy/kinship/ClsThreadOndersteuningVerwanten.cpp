// Starting, stopping and waiting for the relatives thread.
#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"

#include "foundation/TFrmLog.h"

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
    if (thread && !gestopt)
        stop(false);
    for (ClsThreadVerwanten *t : afgebroken) {
        t->WaitFor();
        delete t;
    }
}

void ClsThreadOndersteuningVerwanten::ruimAfgebrokenOp() {
    std::erase_if(afgebroken, [](ClsThreadVerwanten *t) {
        if (!t->Finished())
            return false;
        delete t;
        return true;
    });
}

void ClsThreadOndersteuningVerwanten::start(const ClsPersoon &proband, ClsVerwantenverzameling &verwanten,
                                            qint32 maxGeneraties, VerwantenVoortgang voortgang,
                                            std::function<void()> eind) {
    const QString tekst = QStringLiteral("00:00:00:00");
    ruimAfgebrokenOp();
    if (gestopt == 1 && !thread) {
        thread = new ClsThreadVerwanten(proband, maxGeneraties, std::move(voortgang), verwanten);
        thread->setOnTerminate(std::move(eind));
        gestopt = 0;
        thread->Start();
        if (uitgebreidLoggen) {
            TFrmLog::Log(QString());
            TFrmLog::Log(tekst + " start verwanten-thread [" + threadId(thread) + "]");
            starttijd = ClsTijd::nu();
        }
    } else if (uitgebreidLoggen) {
        TFrmLog::Log(QString());
        TFrmLog::Log(tekst + " start verwanten-thread [" + threadId(thread) + "]: [FOUT] thread loopt nog");
    }
}

void ClsThreadOndersteuningVerwanten::stop(bool normaal) {
    if (uitgebreidLoggen) {
        const char *reden = normaal ? "]: normaal gestopt" : gestopt == 1 ? "]: thread was niet gestart" : "]: afgebroken";
        TFrmLog::Log(alsDuur(starttijd.verstrekenTijd()) + " stop verwanten-thread [" + threadId(thread) +
                     QString::fromLatin1(reden));
    }
    if (normaal) {
        gestopt = 1;
        // Called from its end handler: it is kept and freed here once finished, not by an event that
        // a program ending at that moment would never process.
        if (thread) {
            thread->setFreeOnTerminate(false);
            afgebroken.push_back(thread);
        }
        thread = nullptr;
        return;
    }
    if (gestopt == 1)
        return;
    gestopt = 1;
    if (!thread)
        return;
    // The person window never waits for it: the step in progress already ran on this thread, and
    // the ones still to come see the request and do nothing.
    thread->setOnTerminate(nullptr);
    thread->setFreeOnTerminate(false);
    thread->Terminate();
    if (thread->Suspended())
        thread->Start();
    afgebroken.push_back(thread);
    thread = nullptr;
    ruimAfgebrokenOp();
}

void ClsThreadOndersteuningVerwanten::wachtOpEinde() {
    if (!thread)
        return;
    thread->setOnTerminate(nullptr);
    thread->setFreeOnTerminate(false);
    if (thread->Suspended())
        thread->Start();
    thread->WaitFor();
    gestopt = 1;
    delete thread;
    thread = nullptr;
}
