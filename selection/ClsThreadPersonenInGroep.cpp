// The group-member thread, its holder and the registry of holders for the forced stops.
#include "selection/ClsThreadPersonenInGroep.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoonVergelijk.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "dates/nsThreadhouderLog.h"
#include "foundation/TFrmLog.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <mutex>
#include <set>

namespace {
// The set is a local static, built at the first call. It has no lock, so holders must be
// constructed, destroyed and stopped on one thread.
std::set<ClsThreadOndersteuningPersonenInGroep *> &houders() {
    static std::set<ClsThreadOndersteuningPersonenInGroep *> alle;
    return alle;
}
} // namespace

ClsThreadPersonenInGroep::ClsThreadPersonenInGroep(ClsDatabase &db, quint32 groep, std::vector<ClsPersoon> &personen)
    : m_db(db), m_groep(groep), m_personen(personen) {
    setNaam(QStringLiteral("Personen in groep"));
}

ClsThreadPersonenInGroep::~ClsThreadPersonenInGroep() {
    // Execute uses this object's fields: it must have returned before they go.
    if (!Suspended() && !Finished()) {
        // Terminate only asks; Execute notices it at its next Terminated test, so the wait lasts
        // until that test is reached.
        Terminate();
        WaitFor();
    }
}

void ClsThreadPersonenInGroep::Execute() {
    // Lives until Execute returns, so the mode covers the search and lookups as well as the sort.
    const ClsTijdelijkePrivacyModus modus(2);
    if (Terminated())
        return;
    if (m_groep != 0) {
        std::vector<ClsGroepJoinRecord> joins;
        // The callback lets the search itself break off on a stop request; the loop below then
        // tests again before each member.
        m_db.groepkoppelingen.zoekJoinrecords(m_groep, 6, joins, [this] { return moetStoppen(); });
        for (const ClsGroepJoinRecord &j : joins) {
            if (Terminated())
                return;
            // Locked per member rather than around the loop, so other threads can reach the list
            // in between. The lock must span both lookup and copy, because p points into the
            // shared list. An id that is not found is skipped.
            std::lock_guard slot(m_db.personenlijst.vergrendeling());
            if (const ClsPersoon *p = m_db.personenlijst.zoekOpId(j.id2))
                m_personen.push_back(*p);
        }
    }
    if (Terminated())
        return;
    // Also the whole job for group 0. After a stop this is not reached, so the list may be partly
    // filled and unsorted.
    ClsPersonenInGroepVergelijk(m_db).sorteer(m_personen);
}

ClsThreadOndersteuningPersonenInGroep::ClsThreadOndersteuningPersonenInGroep() {
    houders().insert(this);
}

ClsThreadOndersteuningPersonenInGroep::~ClsThreadOndersteuningPersonenInGroep() {
    // Leaves the registry first, so that stopAlle can no longer find a holder that is being torn
    // down.
    houders().erase(this);
    if (m_houder.loopt())
        stop(false);
}

void ClsThreadOndersteuningPersonenInGroep::start(ClsDatabase &db, quint32 groep, std::vector<ClsPersoon> &personen,
                                                  std::function<void()> klaar) {
    // A refused start is only logged: the list stays untouched and `klaar` is dropped without
    // being called.
    if (!m_houder.kanStarten()) {
        nsThreadhouderLog::start("groep", m_houder.thread(), true);
        return;
    }
    auto t = std::make_unique<ClsThreadPersonenInGroep>(db, groep, personen);
    // The handler must be in place before the holder takes the thread over and starts it.
    t->setOnTerminate(std::move(klaar));
    nsThreadhouderLog::start("groep", &m_houder.start(std::move(t)));
    if (uitgebreidLoggen)
        starttijd.zetNu();
}

void ClsThreadOndersteuningPersonenInGroep::stop(bool normaal) {
    // Logged first, while the holder still has the thread and its state to report.
    nsThreadhouderLog::stop("groep", m_houder.thread(), starttijd, normaal, m_houder.isGestopt());
    if (normaal)
        m_houder.laatLos();
    else
        m_houder.stopGeforceerd();
}

void ClsThreadOndersteuningPersonenInGroep::wachtOpEinde() {
    m_houder.wachtOpEinde();
}

void nsGroepsleden::stopAlle() {
    // The holders belong to the main thread; a worker's change has no listing of its own to stop.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    // Walks a copy, so changes to the registry during a stop do not disturb the iteration.
    for (ClsThreadOndersteuningPersonenInGroep *h : std::set(houders()))
        h->stop(false);
}
