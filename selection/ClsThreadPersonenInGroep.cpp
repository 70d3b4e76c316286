// The group-member thread, its holder and the registry of holders for the forced stops.
#include "selection/ClsThreadPersonenInGroep.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoonVergelijk.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/TFrmLog.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <set>

namespace {
std::set<ClsThreadOndersteuningPersonenInGroep *> &houders() {
    static std::set<ClsThreadOndersteuningPersonenInGroep *> alle;
    return alle;
}

QString threadId(const TThread *thread) {
    return QString::number(thread ? thread->ThreadID() : 0, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}
} // namespace

ClsThreadPersonenInGroep::ClsThreadPersonenInGroep(ClsDatabase &db, quint32 groep, std::vector<ClsPersoon> &personen)
    : m_db(db), m_groep(groep), m_personen(personen) {
    setNaam(QStringLiteral("Personen in groep"));
}

ClsThreadPersonenInGroep::~ClsThreadPersonenInGroep() {
    // Execute uses this object's fields: it must have returned before they go.
    if (!Suspended() && !Finished()) {
        Terminate();
        WaitFor();
    }
}

void ClsThreadPersonenInGroep::Execute() {
    const ClsTijdelijkePrivacyModus modus(2);
    if (Terminated())
        return;
    if (m_groep != 0) {
        std::vector<ClsGroepJoinRecord> joins;
        m_db.groepkoppelingen.zoekJoinrecords(m_groep, 6, joins, [this] { return moetStoppen(); });
        for (const ClsGroepJoinRecord &j : joins) {
            if (Terminated())
                return;
            std::lock_guard slot(m_db.personenlijst.vergrendeling());
            if (const ClsPersoon *p = m_db.personenlijst.zoekOpId(j.id2))
                m_personen.push_back(*p);
        }
    }
    if (Terminated())
        return;
    ClsPersonenInGroepVergelijk(m_db).sorteer(m_personen);
}

ClsThreadOndersteuningPersonenInGroep::ClsThreadOndersteuningPersonenInGroep() {
    houders().insert(this);
}

ClsThreadOndersteuningPersonenInGroep::~ClsThreadOndersteuningPersonenInGroep() {
    houders().erase(this);
    if (thread && !gestopt)
        stop(false);
    ruimAfgelopenOp();
}

void ClsThreadOndersteuningPersonenInGroep::ruimAfgelopenOp() {
    if (!afgelopen)
        return;
    afgelopen->WaitFor();
    delete afgelopen;
    afgelopen = nullptr;
}

void ClsThreadOndersteuningPersonenInGroep::start(ClsDatabase &db, quint32 groep, std::vector<ClsPersoon> &personen,
                                                  std::function<void()> klaar) {
    const QString nul = QStringLiteral("00:00:00:00");
    if (!gestopt || thread) {
        if (uitgebreidLoggen) {
            TFrmLog::Log(QString());
            TFrmLog::Log(nul + " start groep-thread [" + threadId(thread) + "]: [FOUT] thread loopt nog");
        }
        return;
    }
    ruimAfgelopenOp();
    thread = new ClsThreadPersonenInGroep(db, groep, personen);
    thread->setOnTerminate(std::move(klaar));
    gestopt = false;
    thread->Start();
    if (uitgebreidLoggen) {
        TFrmLog::Log(QString());
        TFrmLog::Log(nul + " start groep-thread [" + threadId(thread) + "]");
        starttijd.zetNu();
    }
}

void ClsThreadOndersteuningPersonenInGroep::stop(bool normaal) {
    if (uitgebreidLoggen) {
        const char *reden = normaal ? "]: normaal gestopt" : gestopt ? "]: thread was niet gestart" : "]: afgebroken";
        const ClsTijd verstreken = starttijd.verstrekenTijd();
        // No time at all has no text of its own: the start lines' zeros stand in the same column.
        const QString duur = verstreken.waarde() == 0 ? QStringLiteral("00:00:00:00") : verstreken.alsTekst(3);
        TFrmLog::Log(duur + " stop groep-thread [" + threadId(thread) +
                     QString::fromLatin1(reden));
    }
    if (normaal) {
        gestopt = true;
        afgelopen = thread;
        thread = nullptr;
        return;
    }
    ruimAfgelopenOp();
    if (gestopt)
        return;
    gestopt = true;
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

void ClsThreadOndersteuningPersonenInGroep::wachtOpEinde() {
    ruimAfgelopenOp();
    if (!thread)
        return;
    thread->setOnTerminate(nullptr);
    thread->setFreeOnTerminate(false);
    if (thread->Suspended())
        thread->Start();
    thread->WaitFor();
    gestopt = true;
    delete thread;
    thread = nullptr;
}

void nsGroepsleden::stopAlle() {
    // The holders belong to the main thread; a worker's change has no listing of its own to stop.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    for (ClsThreadOndersteuningPersonenInGroep *h : std::set(houders()))
        h->stop(false);
}
