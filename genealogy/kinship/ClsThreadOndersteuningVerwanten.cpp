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
}

void ClsThreadOndersteuningVerwanten::start(const ClsPersoon &proband, ClsVerwantenverzameling &verwanten,
                                            qint32 maxGeneraties, VerwantenVoortgang voortgang,
                                            std::function<void()> eind) {
    const QString tekst = QStringLiteral("00:00:00:00");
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
        thread = nullptr; // it frees itself after its last pause
        return;
    }
    if (gestopt == 1)
        return;
    gestopt = 1;
    if (!thread)
        return;
    thread->setOnTerminate(nullptr);
    thread->setFreeOnTerminate(false);
    thread->Terminate();
    if (thread->Suspended())
        thread->Start();
    thread->WaitFor();
    delete thread;
    thread = nullptr;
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
